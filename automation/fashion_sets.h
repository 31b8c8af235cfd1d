#pragma once
// Fashion switching: fashion-set hotkeys that put a set on through the game's dress-up window.
class Program;

// Start or stop by the caption of 按钮_时装; on start one hotkey for each of the first five rows.
void ToggleFashionSwitching(Program& prog);
// The action of fashion-set row r (0..4; the row hotkeys' callback).
void RunFashionSet(Program& prog, int row);
void OpenDressUpWindow(Program& prog);
void CloseDressUpWindow(Program& prog);
void ClickFashionSlot(Program& prog, int row, int column);

// The fashion-set list has changed: while switching is on, its row hotkeys follow the rows.
void FashionListChanged(Program& prog);

void BindFashionSets(Program& prog);
