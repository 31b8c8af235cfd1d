#include "online/version_check.h"

#include "frame/program.h"

void SendUsageReport(Program& prog) {}
void CheckForUpdate(Program& prog) {}
