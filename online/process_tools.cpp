#include "online/process_tools.h"

#include "frame/program.h"

void MemoryTrimTick(Program& prog) {}
