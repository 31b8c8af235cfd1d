/*
 * Each call works on a fresh snapshot of the system's processes and keeps nothing for the next
 * one. KillProcessByName builds on FindProcessId, so with several processes of one name a call
 * ends at most the first.
 */
#include "automation/process_list.h"

#include "base/ascii.h"
#include "automation/automation_context.h"

int32_t SnapshotProcesses(AutomationContext& prog, std::vector<plat::ProcessEntry>& list) {
  list.clear();
  if (!prog.platform.processes->Snapshot(list)) {
    list.clear();
    return 0;
  }
  for (auto& e : list)
    if (e.exeFile.size() > 255) e.exeFile.resize(255);
  return int32_t(list.size());
}

bool IsProcessRunning(AutomationContext& prog, const std::string& name) {
  std::vector<plat::ProcessEntry> list;
  const int32_t count = SnapshotProcesses(prog, list);
  const std::string want = AsciiUpper(name);
  for (int32_t i = 0; i < count; ++i)
    if (AsciiUpper(list[i].exeFile) == want) return true;
  return false;
}

uint32_t FindProcessId(AutomationContext& prog, const std::string& name) {
  std::vector<plat::ProcessEntry> list;
  if (!prog.platform.processes->Snapshot(list)) return 0;
  const std::string want = AsciiLower(name);
  for (const auto& e : list)
    if (AsciiLower(e.exeFile.substr(0, 255)) == want) return e.pid;
  return 0;
}

bool KillProcessByName(AutomationContext& prog, const std::string& name) {
  const uint32_t pid = FindProcessId(prog, name);
  // 0 doubles as "not found" and is never opened.
  if (pid == 0) return false;
  plat::Processes& ps = *prog.platform.processes;
  const uint64_t process = ps.OpenProcess(plat::kProcessTerminate, pid);
  if (process == 0) return false;
  const int32_t ended = ps.TerminateProcess(process, 0);
  // The handle is closed whether or not the termination succeeded.
  ps.CloseHandle(process);
  return ended == 1;
}
