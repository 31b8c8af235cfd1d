#pragma once
class Program;

// Each toggle reads its start/stop button's caption: the start caption starts the feature,
// any other stops it.
void ToggleAutofire(Program& prog);
void ToggleShout(Program& prog);
void ToggleOutfitSwitching(Program& prog);
void ToggleFashionSwitching(Program& prog);
void ToggleUnequip(Program& prog);

// A feature's left-menu state (item `box`): "开启" in black and ticked, or "关闭" in grey
// and unticked.
void ShowSwitchState(Program& prog, int box, bool on);
