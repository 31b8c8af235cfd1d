#include "automation/outfit_switching.h"

#include "frame/program.h"

void SuitListChanged(Program& prog) {}
