#pragma once
// The progress pop-up the long game sequences show: a small topmost window at the screen's
// bottom right with a status text and a bar that a timer advances.
#include <cstdint>
#include <string>

struct AutomationContext;

struct ProgressPopupState {
  uint64_t progressPopupHandle = 0;  // written once, when the pop-up is created
};

// Created event of ProgressPopup.
void ProgressPopupInit(AutomationContext& prog);
// Tick of 时钟1: the bar one step on (it shows full from its maximum on).
void ProgressTick(AutomationContext& prog);

// The pop-up placed at the screen's bottom right (its last 5 rows below the edge), its bar
// at 0 of 20.
void PlaceProgressPopup(AutomationContext& prog);
void SetProgressStatus(AutomationContext& prog, const std::string& text);
// The bar's timer: one step every ms (0 or less stops it).
void SetProgressInterval(AutomationContext& prog, int32_t ms);
// Shown without taking the focus; hidden.
void ShowProgressPopup(AutomationContext& prog);
void HideProgressPopup(AutomationContext& prog);

void BindProgressPopup(AutomationContext& prog);
