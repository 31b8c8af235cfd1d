#include "automation/fashion_sets.h"

#include "frame/program.h"

void FashionListChanged(Program& prog) {}
