#include "automation/game_sequences.h"

#include "automation/feature_toggles.h"
#include "automation/game_snapshot.h"
#include "automation/hotkeys.h"
#include "automation/key_names.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "base/number_text.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

int32_t FieldMillis(AutomationContext& prog, const std::string& field) {
  return TruncateToInt(NumberOfText(prog.gui.GetText(kMainWindow, field)));
}

bool ItemWindowShown(GameRun& run, const plat::Picture& marker) {
  AutomationContext& prog = run.prog();
  prog.outfit.gameSnapshot = run.Live() ? TakeGameSnapshot(prog, run.game()) : plat::Picture{};
  return IsMarkerShown(prog.outfit.gameSnapshot, marker);
}

void RegisterRowHotkeys(AutomationContext& prog, const std::string& list, int maxRows, RowHotkeyAdapter adapter,
                        std::vector<int32_t>& ids) {
  const uint64_t mainWindow = prog.gui.WindowHandle(kMainWindow);
  const int rows = prog.gui.ListCount(kMainWindow, list);
  for (int r = 0; r < rows && r < maxRows; ++r) {
    const uint32_t vk = KeyNameToCode(RowCell(prog, list, r, SetRowCells::kHotkey));
    ids.push_back(AddGlobalHotkey(prog, mainWindow, 0, vk, adapter(prog, r)));
  }
}

void ReleaseRowHotkeys(AutomationContext& prog, std::vector<int32_t>& ids) {
  const uint64_t mainWindow = prog.gui.WindowHandle(kMainWindow);
  for (int32_t id : ids) ReleaseHotkey(prog, mainWindow, id);
  ids.clear();
}

namespace {

void RegisterRows(AutomationContext& prog, const RowSwitching& s) {
  RegisterRowHotkeys(prog, s.list, s.maxRows, s.adapter, s.ids(prog));
}
}  // namespace

void ToggleRowSwitching(AutomationContext& prog, const RowSwitching& s) {
  plat::Gui& gui = prog.gui;
  const std::string caption = gui.GetText(kMainWindow, s.button);
  if (caption == kSwitchStartCaption && gui.ListCount(kMainWindow, s.list) > 0) {
    ShowSwitchState(prog, s.menuBox, true);
    gui.SetText(kMainWindow, s.button, kSwitchStopCaption);
    gui.SetEnabled(kMainWindow, s.editButton, false);
    RegisterRows(prog, s);
  } else if (caption == kSwitchStopCaption) {
    ShowSwitchState(prog, s.menuBox, false);
    gui.SetText(kMainWindow, s.button, kSwitchStartCaption);
    ReleaseRowHotkeys(prog, s.ids(prog));
    gui.SetEnabled(kMainWindow, s.editButton, true);
  }
}

void RowListChanged(AutomationContext& prog, const RowSwitching& s) {
  if (prog.gui.GetText(kMainWindow, s.button) != kSwitchStopCaption) return;
  ReleaseRowHotkeys(prog, s.ids(prog));
  RegisterRows(prog, s);
}

bool PressWindowKeyOfField(GameRun& run, KeyRoutine how, const std::string& field, int waitMs) {
  const std::string key = run.prog().gui.GetText(kMainWindow, field);
  if (key.empty()) return false;
  run.PressKey(how, KeyNameToCode(key), waitMs);
  return true;
}
