#include "online/game_launch.h"

#include <string>

#include "automation/waits.h"
#include "online/online_context.h"
#include "online/settings_file.h"
#include "online/process_tools.h"
#include "online/version_check.h"
#include "ui/launch_controls.h"
#include "ui/templates.h"

namespace {

struct ClientMember {
  const char* registryKey;
  const char* registryValue;
  const char* dialog;
  const char* fileName;  // also the dialog's template file name, which a Cancel leaves
  const char* hint;      // the title while the install folder is unknown
  const char* field;
  const char* settingKey;
};

const ClientMember kMainClient{"Software\\DNF_china", "install", main_window::kMainClientDialog, "DNFchina.exe",
                               "...\\地下城与勇士\\start\\DNFchina.exe", main_window::kMainClientPath, "add1"};
const ClientMember kTestClient{"Software\\DNFTest", "Path", main_window::kTestClientDialog, "DNFchinaTest.exe",
                               "...\\地下城与勇士\\start\\DNFchinaTest.exe", main_window::kTestClientPath, "add2"};

// The game's own program file: the file-name part is exactly "DNF.exe".
bool NamesGameProgram(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  return path.substr(cut == std::string::npos ? 0 : cut + 1) == "DNF.exe";
}

void BrowseClientPath(OnlineContext& prog, const ClientMember& m) {
  plat::Gui& gui = prog.gui;
  const std::string folder = prog.sys.UserRegistryText(m.registryKey, m.registryValue);
  const std::string title = folder.empty() ? std::string(m.hint) : folder + "\\" + m.fileName;
  gui.ShowFileDialog(kMainWindow, m.dialog, folder, title);  // OK or Cancel: the file name tells
  std::string r = gui.GetText(kMainWindow, m.dialog);
  if (r.empty() || r == m.fileName) return;
  // The game's program file in the install folder becomes the launcher in its start folder.
  if (NamesGameProgram(r)) {
    r = r.substr(0, r.size() - 7) + "start\\" + m.fileName;
    // Past the system's path limit it would name no file: nothing is stored.
    if (!plat::PathFits(r)) return;
  }
  gui.SetText(kMainWindow, m.field, r);
  WriteSetting(prog, m.settingKey, gui.GetText(kMainWindow, m.field));
}

// How long a launch waits for the new client to take input before the main window hides.
constexpr int kClientIdleWaitMs = 1000;

bool StartClient(OnlineContext& prog, const std::string& path) {
  // The file itself, in its own folder, with no arguments.
  return StartProcessOrTell(prog, path, "\"" + path + "\"", kClientIdleWaitMs);
}

}  // namespace

void BrowseMainClientPath(OnlineContext& prog) { BrowseClientPath(prog, kMainClient); }
void BrowseTestClientPath(OnlineContext& prog) { BrowseClientPath(prog, kTestClient); }

void UpdateSpeedModeIcon(OnlineContext& prog) {
  bool on = prog.gui.GetChecked(kMainWindow, main_window::kSpeedModeBox);
  prog.gui.SetPicture(kMainWindow, main_window::kSpeedModePicture, on ? pic::kSpeedOn : pic::kSpeedOff);
}

void SpeedModeCall(OnlineContext& prog, int32_t mode) {
  plat::Optimizer* lib = prog.platform.optimizer;
  const std::string folder = prog.sys.ProgramFolder();
  if (!lib || !lib->Load(folder + "\\" + kOptimizerLibrary)) return;
  if (!lib->HasExport("getfile") || !lib->HasExport(mode == 1 ? "startoptimize" : "renewoptimize")) return;
  plat::Gui& gui = prog.gui;
  lib->GetFile(folder);
  if (mode == 1) {
    gui.ProcessMessages();
    gui.SetText(kMainWindow, main_window::kStatusLine, lib->StartOptimize());
    prog.systemTools.speedModeStarted = true;
    gui.ProcessMessages();
  } else {
    gui.SetText(kMainWindow, main_window::kStatusLine, lib->RenewOptimize());
    prog.systemTools.speedModeStarted = false;
    gui.ProcessMessages();
  }
}

void RestoreSpeedModeAtExit(OnlineContext& prog) {
  if (prog.systemTools.speedModeStarted) SpeedModeCall(prog, 0);
}

void LaunchGame(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  bool failed = false;  // a client that could not be started: the window stays for its message
  if (gui.GetText(kMainWindow, main_window::kClientBox) == "国服") {
    if (gui.GetText(kMainWindow, main_window::kMainClientPath).empty()) {
      gui.SetText(kMainWindow, main_window::kStatusLine, kStatusSetGamePath);
      // 基本功能, where the paths are, chosen through the left menu so menu and page agree.
      prog.frameCalls.selectMenuPage(main_window::kBasicMenuItem);
      BrowseMainClientPath(prog);
    } else {
      PumpingWait(prog, 50);
      failed = !StartClient(prog, gui.GetText(kMainWindow, main_window::kMainClientPath)) || failed;
    }
  }
  if (gui.GetText(kMainWindow, main_window::kClientBox) == "体验") {
    if (gui.GetText(kMainWindow, main_window::kTestClientPath).empty()) {
      gui.SetText(kMainWindow, main_window::kStatusLine, kStatusSetGamePath);
      BrowseTestClientPath(prog);
    } else {
      if (gui.GetChecked(kMainWindow, main_window::kSpeedModeBox)) SpeedModeCall(prog, 1);
      PumpingWait(prog, 50);
      failed = !StartClient(prog, gui.GetText(kMainWindow, main_window::kTestClientPath)) || failed;
    }
  }
  // The window stays reachable through the tray icon.
  if (!failed) gui.SetVisible(kMainWindow, "", false);
}

void BindGameLaunch(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  OnlineContext* p = &prog;
  gui.Bind(kMainWindow, main_window::kLaunchButton, plat::EventKind::Click, [p](const plat::Event&) { LaunchGame(*p); });
  gui.Bind(kMainWindow, main_window::kBrowseMainClient, plat::EventKind::Click, [p](const plat::Event&) { BrowseMainClientPath(*p); });
  gui.Bind(kMainWindow, main_window::kBrowseTestClient, plat::EventKind::Click, [p](const plat::Event&) { BrowseTestClientPath(*p); });
}
