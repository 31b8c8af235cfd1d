#include "online/process_tools.h"

#include <vector>

#include "automation/game_window_size.h"
#include "automation/waits.h"
#include "online/online_context.h"
#include "online/settings_file.h"
#include "automation/process_list.h"
#include "online/version_check.h"
#include "online/maker_services.h"
#include "ui/launch_controls.h"
#include "ui/templates.h"

namespace {

// The launcher repair's names, in order; the game clean-up adds the game itself.
const char* const kLauncherNames[] = {"DNFchina.exe", "DNFchinaTest.exe", "QQLogin.exe", "QQDL.exe", "TenSafe.exe"};

void EndEachRunning(OnlineContext& prog, bool withGame) {
  std::vector<const char*> names(std::begin(kLauncherNames), std::end(kLauncherNames));
  if (withGame) names.push_back("DNF.exe");
  for (const char* name : names)
    if (IsProcessRunning(prog, name)) KillProcessByName(prog, name);
}

bool AnyGameProcessRunning(OnlineContext& prog) {
  for (const char* name : kLauncherNames)
    if (IsProcessRunning(prog, name)) return true;
  return IsProcessRunning(prog, "DNF.exe");
}

// A helper of the tools folder, its full path quoted and its access argument after it; a
// start that failed is told.
void StartHelper(OnlineContext& prog, const std::string& file, const std::string& access) {
  const std::string path = prog.sys.ProgramFolder() + "\\tools\\" + file;
  StartProcessOrTell(prog, path, "\"" + path + "\" " + access);
}

void SetStatus(OnlineContext& prog, const std::string& text) { prog.gui.SetText(kMainWindow, main_window::kStatusLine, text); }

}  // namespace

void MemoryTrim(plat::Processes& processes) {
  std::vector<uint32_t> ids;
  if (!processes.ProcessIds(ids, 1024)) return;
  // A process that refuses the rights (a system process) keeps its working set.
  for (uint32_t pid : ids) processes.TrimWorkingSet(pid);
}

void StartMemoryTrim(OnlineContext& prog) {
  auto running = prog.systemTools.trimRunning;
  bool idle = false;
  if (!running->compare_exchange_strong(idle, true)) return;  // the last pass is still on its way
  plat::Processes* processes = prog.platform.processes;
  if (!prog.sys.StartThread([processes, running] {
        MemoryTrim(*processes);
        running->store(false);
      }))
    running->store(false);
}

void MemoryTrimTick(OnlineContext& prog) { StartMemoryTrim(prog); }

void KillGameProcesses(OnlineContext& prog) { EndEachRunning(prog, true); }

void RepairLauncher(OnlineContext& prog) {
  if (!prog.gui.GetChecked(kMainWindow, main_window::kRepairBox)) return;
  EndEachRunning(prog, false);
  SetStatus(prog, kStatusRepaired);
}

void KillQqdlIfChecked(OnlineContext& prog) {
  if (!prog.gui.GetChecked(kMainWindow, main_window::kQqdlBox)) return;
  if (!IsProcessRunning(prog, "QQDL.exe")) return;
  KillProcessByName(prog, "QQDL.exe");
  PumpingWait(prog, 500);
  SetStatus(prog, kStatusQqdlClosed);
  prog.gui.ProcessMessages();
  PumpingWait(prog, 1000);
  prog.gui.ProcessMessages();
  PumpingWait(prog, 1000);
  prog.gui.ProcessMessages();
  SetStatus(prog, "");
}

void OnQqdlOption(OnlineContext& prog) { KillQqdlIfChecked(prog); }

void DualInstanceLauncher(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  // A failed request reads as "", which does nothing.
  const ServiceReply answer = RequestDualInstanceSwitch(prog);
  const std::string& reply = answer.body;
  if (reply == "0") {
    gui.MessageBox(kDualPaused, "信息：", plat::kMbOk);
    return;
  }
  if (reply != "1") return;
  // The system's own word on its width: a localised architecture text says "64 位".
  const bool is64 = prog.sys.NativeSystemIs64Bit();
  const char* helper = is64 ? "zlqDouble64.exe" : "zlqDouble32.exe";
  // A second click while the helper runs ends nothing.
  if (IsProcessRunning(prog, helper)) {
    gui.MessageBox(kDualRunning, "警告！", plat::kMbOk);
    return;
  }
  if (ReadSetting(prog, "d2") != "1") {
    // The game and its launchers end only when the user agrees.
    if (AnyGameProcessRunning(prog)) {
      if (gui.MessageBox(kAskEndGame, "提示", plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes) return;
      KillGameProcesses(prog);
    }
    PumpingWait(prog, 100);
  }
  StartHelper(prog, helper, prog.settings.dualInstanceAccess);
}

void SyncToolLauncher(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  if (IsProcessRunning(prog, "zlqkyv.exe"))
    gui.MessageBox(kSyncRunning, "警告！", plat::kMbOk);
  else
    StartHelper(prog, "zlqkyv.exe", prog.settings.syncToolAccess);
  // Either way the game window goes without its title bar.
  DropGameWindowTitle(prog);
}

void BindProcessTools(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  OnlineContext* p = &prog;
  using plat::EventKind;
  gui.Bind(kMainWindow, main_window::kMemoryTrimTimer, EventKind::Timer, [p](const plat::Event&) { MemoryTrimTick(*p); });
  gui.Bind(kMainWindow, main_window::kQqdlBox, EventKind::Click, [p](const plat::Event&) { OnQqdlOption(*p); });
  gui.Bind(kMainWindow, main_window::kRepairBox, EventKind::Click, [p](const plat::Event&) { RepairLauncher(*p); });
  gui.Bind(kMainWindow, main_window::kDualInstanceButton, EventKind::Click, [p](const plat::Event&) { DualInstanceLauncher(*p); });
  gui.Bind(kMainWindow, main_window::kSyncButton, EventKind::Click, [p](const plat::Event&) { SyncToolLauncher(*p); });
}
