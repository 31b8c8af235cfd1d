#include "automation/game_sequences.h"

#include "automation/game_snapshot.h"
#include "automation/hotkeys.h"
#include "automation/input_primitives.h"
#include "automation/key_names.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "base/number_text.h"
#include "frame/program.h"
#include "ui/templates.h"

namespace {

uint64_t GameWindow(Program& prog) { return prog.game.bound.window; }

void Press(Program& prog, KeyRoutine how, uint32_t vk, int32_t mode) {
  if (how == KeyRoutine::Keybd)
    PressKeyKeybd(prog, vk, mode);
  else
    PressKeySendInput(prog, vk, mode);
}

}  // namespace

int32_t FieldMillis(Program& prog, const std::string& field) {
  return TruncateToInt(NumberOfText(prog.gui.GetText(kMainWindow, field)));
}

bool GameWindowAlive(Program& prog) { return GameWindow(prog) != 0 && prog.platform.desktop->Exists(GameWindow(prog)); }

bool GameInFront(Program& prog) {
  return GameWindow(prog) != 0 && prog.platform.desktop->Foreground() == GameWindow(prog);
}

void PostedClick(Program& prog, int32_t button, int x, int y, int holdMs) {
  PostMouseInput(prog, GameWindow(prog), x, y, button, kMouseDown);
  PumpingWait(prog, holdMs);
  PostMouseInput(prog, GameWindow(prog), x, y, button, kMouseUp);
}

void ClickL(Program& prog, int x, int y, int afterMs) {
  PostedClick(prog, kMouseLeft, x, y, 100);
  PumpingWait(prog, afterMs);
}

void ClickR(Program& prog, int x, int y) { PostedClick(prog, kMouseRight, x, y, 100); }

bool WindowKeyDown(Program& prog, KeyRoutine how, uint32_t vk) {
  if (!GameInFront(prog)) return false;
  Press(prog, how, vk, kKeyDownOnly);
  return true;
}

void WindowKeyUp(Program& prog, KeyRoutine how, uint32_t vk) { Press(prog, how, vk, kKeyUpOnly); }

bool ItemWindowShown(Program& prog, const plat::Picture& marker) {
  prog.outfit.gameSnapshot = TakeGameSnapshot(prog);
  return IsMarkerShown(prog.outfit.gameSnapshot, marker);
}

void RegisterRowHotkeys(Program& prog, const std::string& list, int maxRows, std::function<void(int)> run,
                        std::vector<int32_t>& ids) {
  const uint64_t mainWindow = prog.gui.WindowHandle(kMainWindow);
  const int rows = prog.gui.ListCount(kMainWindow, list);
  for (int r = 0; r < rows && r < maxRows; ++r) {
    const uint32_t vk = KeyNameToCode(RowCell(prog, list, r, 1));
    ids.push_back(AddGlobalHotkey(prog, mainWindow, 0, vk, [run, r] { run(r); }));
  }
}

void ReleaseRowHotkeys(Program& prog, std::vector<int32_t>& ids) {
  const uint64_t mainWindow = prog.gui.WindowHandle(kMainWindow);
  for (int32_t id : ids) ReleaseHotkey(prog, mainWindow, id);
  ids.clear();
}

void ShowSwitchState(Program& prog, int box, bool on) {
  const std::string n = std::to_string(box);
  prog.gui.SetText(kMainWindow, "透明标签_主" + n, on ? "开启" : "关闭");
  prog.gui.SetTextColour(kMainWindow, "透明标签_主" + n, on ? 0 : kGreyColour);
  prog.gui.SetChecked(kMainWindow, "选择框" + n, on);
}

namespace {
constexpr const char* kRowStartCaption = "启动换装";
constexpr const char* kRowStopCaption = "停止换装";

void RegisterRows(Program& prog, const RowSwitching& s) {
  Program* p = &prog;
  auto run = s.run;
  RegisterRowHotkeys(prog, s.list, s.maxRows, [p, run](int row) { run(*p, row); }, s.ids(prog));
}
}  // namespace

void ToggleRowSwitching(Program& prog, const RowSwitching& s) {
  plat::Gui& gui = prog.gui;
  const std::string caption = gui.GetText(kMainWindow, s.button);
  if (caption == kRowStartCaption && gui.ListCount(kMainWindow, s.list) > 0) {
    ShowSwitchState(prog, s.menuBox, true);
    gui.SetText(kMainWindow, s.button, kRowStopCaption);
    gui.SetEnabled(kMainWindow, s.editButton, false);
    RegisterRows(prog, s);
  } else if (caption == kRowStopCaption) {
    ShowSwitchState(prog, s.menuBox, false);
    gui.SetText(kMainWindow, s.button, kRowStartCaption);
    ReleaseRowHotkeys(prog, s.ids(prog));
    gui.SetEnabled(kMainWindow, s.editButton, true);
  }
}

void RowListChanged(Program& prog, const RowSwitching& s) {
  if (prog.gui.GetText(kMainWindow, s.button) != kRowStopCaption) return;
  ReleaseRowHotkeys(prog, s.ids(prog));
  RegisterRows(prog, s);
}

bool PressWindowKeyOfField(Program& prog, KeyRoutine how, const std::string& field, int waitMs) {
  const std::string key = prog.gui.GetText(kMainWindow, field);
  if (key.empty()) return false;
  const uint32_t vk = KeyNameToCode(key);
  const bool down = WindowKeyDown(prog, how, vk);
  PumpingWait(prog, waitMs);
  if (down) WindowKeyUp(prog, how, vk);
  PumpingWait(prog, waitMs);
  return true;
}
