#pragma once
struct AutomationContext;

// Each toggle reads its start/stop button's caption: the start caption starts the feature,
// any other stops it.
void ToggleAutofire(AutomationContext& prog);
void ToggleShout(AutomationContext& prog);
void ToggleOutfitSwitching(AutomationContext& prog);
void ToggleFashionSwitching(AutomationContext& prog);
void ToggleUnequip(AutomationContext& prog);

// A feature's left-menu state (item `box`): "开启" in black and ticked, or "关闭" in grey
// and unticked.
void ShowSwitchState(AutomationContext& prog, int box, bool on);
