#pragma once
// The machine's processes, found and ended by executable file name. Names are compared
// as 8-bit texts with the ASCII letters folded; entries hold bare file names, so a name
// with a folder part never matches.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/processes.h"

struct AutomationContext;

// Empties list, then one entry per running process; 0 when no snapshot could be taken.
int32_t SnapshotProcesses(AutomationContext& prog, std::vector<plat::ProcessEntry>& list);
bool IsProcessRunning(AutomationContext& prog, const std::string& name);
// The first process of that name in snapshot order; 0 when none.
uint32_t FindProcessId(AutomationContext& prog, const std::string& name);
// Ends the process FindProcessId names; true when the system said it ended it.
bool KillProcessByName(AutomationContext& prog, const std::string& name);
