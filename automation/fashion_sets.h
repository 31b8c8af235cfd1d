#pragma once
// Fashion switching: fashion-set hotkeys that put a set on through the game's dress-up window.
struct AutomationContext;
class GameRun;

// Start or stop by the caption of 按钮_时装; on start one hotkey for each of the first five rows.
void ToggleFashionSwitching(AutomationContext& prog);
// The action of fashion-set row r (0..4; the row hotkeys' callback).
// Sends nothing unless the game is bound and in front; ends when that game goes.
void RunFashionSet(AutomationContext& prog, int row);
// The callback of fashion-set row r's hotkey.
struct FashionHotkeyAdapter {
  AutomationContext* prog;
  int row;
  void operator()() const { RunFashionSet(*prog, row); }
};
void OpenDressUpWindow(GameRun& run);
void CloseDressUpWindow(GameRun& run);
void ClickFashionSlot(GameRun& run, int row, int column);

// The fashion-set list has changed: while switching is on, its row hotkeys follow the rows.
void FashionListChanged(AutomationContext& prog);

void BindFashionSets(AutomationContext& prog);
