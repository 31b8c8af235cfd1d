#include "automation/feature_toggles.h"

#include "frame/program.h"

void ToggleAutofire(Program& prog) {}
void ToggleShout(Program& prog) {}
void ToggleOutfitSwitching(Program& prog) {}
void ToggleFashionSwitching(Program& prog) {}
void ToggleUnequip(Program& prog) {}
