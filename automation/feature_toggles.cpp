#include "automation/feature_toggles.h"

#include "frame/program.h"

void ToggleOutfitSwitching(Program& prog) {}
void ToggleFashionSwitching(Program& prog) {}
void ToggleUnequip(Program& prog) {}
