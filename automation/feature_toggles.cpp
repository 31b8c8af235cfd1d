#include "automation/feature_toggles.h"

#include "frame/program.h"

void ToggleAutofire(Program& prog) {}
void ToggleShout(Program& prog) {}
