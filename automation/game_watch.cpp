#include "automation/game_watch.h"

#include "automation/game_client.h"
#include "automation/hotkeys.h"
#include "automation/key_capture.h"
#include "automation/automation_context.h"
#include "automation/process_list.h"
#include "base/ascii.h"
#include "base/number_text.h"
#include "ui/templates.h"

namespace {

constexpr plat::Colour kHoverRed = 0xFF;

// Binds row s of the game list: its process, its main window and the chat window of the
// same process (-1 when that process has none), then says so in the status line.
void BindRow(AutomationContext& prog, int s) {
  plat::Gui& gui = prog.gui;
  if (s < 0 || s >= int(prog.game.gameListWindows.size())) return;
  const std::string pidText = gui.ListItem(kMainWindow, main_window::kGameList, s);
  prog.game.bound.gameProcessId = uint32_t(LeadingDigits(pidText, UINT32_MAX));  // the row holds the pid as the scan wrote it
  prog.game.bound.gameWindow = prog.game.gameListWindows[s];
  prog.game.bound.chatWindow = -1;
  for (size_t i = 0; i < prog.game.chatListWindows.size(); ++i)
    if (gui.ListItem(kMainWindow, main_window::kChatList, int(i)) == pidText) {
      prog.game.bound.chatWindow = int64_t(prog.game.chatListWindows[i]);
      break;
    }
  gui.SetText(kMainWindow, main_window::kStatusLine,
              "游戏窗口:" + std::to_string(prog.game.bound.gameProcessId) + "已开启，可以开始使用工具。");
}

// The five feature hotkeys from their fields; empty fields are left alone.
void RegisterFeatureHotkeys(AutomationContext& prog) {
  for (const auto& f : kHotkeyFields)
    if (!prog.gui.GetText(kMainWindow, f.field).empty()) RegisterFieldHotkey(prog, f);
}

void ClearGameList(AutomationContext& prog) {
  prog.gui.ListClear(kMainWindow, main_window::kGameList);
  prog.game.gameListWindows.clear();
}

}  // namespace

std::vector<uint32_t> ProcessIdsByName(AutomationContext& prog, const std::string& name, bool upper) {
  std::vector<uint32_t> ids;
  std::vector<plat::ProcessEntry> list;
  if (!prog.platform.processes->Snapshot(list)) return ids;
  const std::string want = upper ? AsciiUpper(name) : AsciiLower(name);
  for (const auto& e : list)
    if ((upper ? AsciiUpper(e.exeFile) : AsciiLower(e.exeFile)) == want) ids.push_back(e.pid);
  return ids;
}

std::vector<uint64_t> TopWindowsOfProcess(AutomationContext& prog, uint32_t pid) {
  std::vector<uint64_t> out;
  plat::Desktop& d = *prog.platform.desktop;
  for (uint64_t w : d.TopLevelWindows())
    if (d.WindowProcessId(w) == pid) out.push_back(w);
  return out;
}

std::string WindowClassName(AutomationContext& prog, uint64_t window) {
  std::string name = prog.platform.desktop->ClassName(window);
  if (name.size() > 254) name.resize(254);
  return name;
}

void GameWindowScan(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  ClearGameList(prog);
  gui.ListClear(kMainWindow, main_window::kChatList);
  prog.game.chatListWindows.clear();
  const std::vector<uint32_t> pids = ProcessIdsByName(prog, game::kProcessName, false);
  gui.ProcessMessages();
  for (uint32_t pid : pids) {
    for (uint64_t w : TopWindowsOfProcess(prog, pid)) {
      const std::string cls = WindowClassName(prog, w);
      if (cls == game::kMainWindowClass) {
        gui.ListAdd(kMainWindow, main_window::kGameList, std::to_string(pid));
        prog.game.gameListWindows.push_back(w);
      } else if (cls == game::kChatWindowClass) {
        gui.ListAdd(kMainWindow, main_window::kChatList, std::to_string(pid));
        prog.game.chatListWindows.push_back(w);
      }
    }
  }
  gui.ProcessMessages();
}

void SelectGameWindow(AutomationContext& prog, int row) {
  prog.gui.ProcessMessages();
  prog.gui.SetListSel(kMainWindow, main_window::kGameList, row);
  BindRow(prog, prog.gui.GetListSel(kMainWindow, main_window::kGameList));
  // A game the watch binds gets its feature hotkeys as a user's pick does, so they work
  // again after the game restarts.
  RegisterFeatureHotkeys(prog);
}

void BindSelectedGameWindow(AutomationContext& prog) {
  const int s = prog.gui.GetListSel(kMainWindow, main_window::kGameList);
  if (s < 0 || s >= int(prog.game.gameListWindows.size())) return;
  BindRow(prog, s);
  RegisterFeatureHotkeys(prog);
}

void GameWatchTick(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  gui.ProcessMessages();
  if (IsProcessRunning(prog, game::kProcessName)) {
    gui.ProcessMessages();
    // A filled list is left alone, whatever it holds.
    if (!gui.ListItem(kMainWindow, main_window::kGameList, 0).empty()) {
      gui.ProcessMessages();
      return;
    }
    GameWindowScan(prog);
    gui.ProcessMessages();
    if (gui.ListCount(kMainWindow, main_window::kGameList) == 1) {
      gui.ProcessMessages();
      SelectGameWindow(prog, 0);
    }
    return;
  }
  gui.SetText(kMainWindow, main_window::kStatusLine, kStatusNoGame);
  ClearGameList(prog);
  const uint64_t main = gui.WindowHandle(kMainWindow);
  const KeptHotkeyIds& ids = prog.hotkeys.ids;
  for (int32_t id : {ids.autofireHotkeyId, ids.outfitHotkeyId, ids.unequipHotkeyId, ids.fashionHotkeyId,
                     ids.shoutHotkeyId})
    ReleaseHotkey(prog, main, id);
}

void HoverGameWindowLabel(AutomationContext& prog) {
  if (prog.gui.GetTextColour(kMainWindow, main_window::kGameListLabel) == kHoverRed) return;
  prog.gui.SetTextColour(kMainWindow, main_window::kGameListLabel, kHoverRed);
  prog.gui.SetText(kMainWindow, main_window::kGameListLabel, "刷 新   窗 口：");
}

void PressGameWindowLabel(AutomationContext& prog) { prog.gui.SetTextColour(kMainWindow, main_window::kGameListLabel, kGreyColour); }

void RefreshGameWindows(AutomationContext& prog) {
  prog.gui.SetTextColour(kMainWindow, main_window::kGameListLabel, kLabelColour);
  prog.gui.SetText(kMainWindow, main_window::kGameListLabel, "游 戏   窗 口：");
  GameWindowScan(prog);
  prog.gui.SetText(kMainWindow, main_window::kStatusLine, kStatusDetecting);
}

void BindGameWatch(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  AutomationContext* p = &prog;
  using plat::EventKind;
  gui.Bind(kMainWindow, main_window::kGameWatchTimer, EventKind::Timer, [p](const plat::Event&) { GameWatchTick(*p); });
  gui.Bind(kMainWindow, main_window::kGameList, EventKind::SelChanged, [p](const plat::Event&) { BindSelectedGameWindow(*p); });
  gui.Bind(kMainWindow, main_window::kGameListLabel, EventKind::MouseMove, [p](const plat::Event&) { HoverGameWindowLabel(*p); });
  gui.Bind(kMainWindow, main_window::kGameListLabel, EventKind::LeftDown, [p](const plat::Event&) { PressGameWindowLabel(*p); });
  gui.Bind(kMainWindow, main_window::kGameListLabel, EventKind::LeftUp, [p](const plat::Event&) { RefreshGameWindows(*p); });
}
