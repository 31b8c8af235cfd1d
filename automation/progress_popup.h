#pragma once
// The progress pop-up the long game sequences show: a small topmost window at the screen's
// bottom right with a status text and a bar that a timer advances.
#include <cstdint>
#include <string>

class Program;

struct ProgressPopupState {
  uint64_t progressPopupHandle = 0;  // written once, when the pop-up is created
};

// Created event of ProgressPopup.
void ProgressPopupInit(Program& prog);
// Tick of 时钟1: the bar one step on (it shows full from its maximum on).
void ProgressTick(Program& prog);

// The pop-up placed at the screen's bottom right (its last 5 rows below the edge), its bar
// at 0 of 20.
void PlaceProgressPopup(Program& prog);
void SetProgressStatus(Program& prog, const std::string& text);
// The bar's timer: one step every ms (0 or less stops it).
void SetProgressInterval(Program& prog, int32_t ms);
// Shown without taking the focus; hidden.
void ShowProgressPopup(Program& prog);
void HideProgressPopup(Program& prog);

void BindProgressPopup(Program& prog);
