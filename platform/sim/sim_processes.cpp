#include "platform/sim/sim_processes.h"

#include <algorithm>

namespace sim {

Processes::Processes(Core& core, Desktop& desktop) : core_(core), desktop_(desktop) {
  // What a snapshot always holds: the system's own entries and the program itself.
  plat::ProcessEntry idle;
  idle.exeFile = "[System Process]";
  table.push_back(idle);
  plat::ProcessEntry system;
  system.pid = 4;
  system.exeFile = "System";
  table.push_back(system);
  plat::ProcessEntry self;
  self.pid = desktop_.ownPid;
  self.exeFile = "ZelqaDNFRavik.exe";
  table.push_back(self);
}

uint32_t Processes::Start(const std::string& exeFile, uint32_t parentPid) {
  plat::ProcessEntry e;
  e.pid = nextPid_ += 4;
  e.parentPid = parentPid;
  e.threads = 1;
  e.basePriority = 8;
  e.exeFile = exeFile.substr(0, 255);
  table.push_back(e);
  return e.pid;
}

plat::StartResult Processes::StartProgram(const std::string& exePath, const std::string& commandLine,
                                          const std::string& folder, int idleWaitMs) {
  Launch l{exePath, commandLine, folder, 0, core_.nowUs, idleWaitMs};
  plat::StartResult r;
  if (!refuseStarts.empty()) {
    r.failure = refuseStarts;
  } else if (programExists && programExists(exePath)) {
    size_t slash = exePath.find_last_of("\\/");
    l.pid = r.pid = Start(slash == std::string::npos ? exePath : exePath.substr(slash + 1), desktop_.ownPid);
  } else {
    r.failure = kNoSuchProgram;
  }
  launches.push_back(l);
  if (r.pid && idleWaitMs > 0) {
    const int waited = idleAfterMs < 0 || idleAfterMs > idleWaitMs ? idleWaitMs : idleAfterMs;
    core_.nowUs += int64_t(waited) * 1000;
  }
  return r;
}

bool Processes::Running(uint32_t pid) const {
  return std::any_of(table.begin(), table.end(), [&](const plat::ProcessEntry& e) { return e.pid == pid; });
}

void Processes::End(uint32_t pid) {
  table.erase(std::remove_if(table.begin(), table.end(), [&](const plat::ProcessEntry& e) { return e.pid == pid; }),
              table.end());
  desktop_.DestroyWindowsOf(pid);
}

bool Processes::Snapshot(std::vector<plat::ProcessEntry>& out) {
  out.clear();
  if (failSnapshot) return false;
  out = table;
  for (auto& e : out) e.size = 568;  // the record's size, as the system fills it
  return true;
}

uint64_t Processes::OpenProcess(uint32_t access, uint32_t pid) {
  if (pid == 0 || !Running(pid) || unopenable.count(pid)) return 0;
  uint64_t h = nextHandle_ += 4;
  openHandles[h] = pid;
  return h;
}

int32_t Processes::TerminateProcess(uint64_t process, uint32_t exitCode) {
  auto it = openHandles.find(process);
  if (it == openHandles.end()) return 0;
  uint32_t pid = it->second;
  if (unkillable.count(pid) || !Running(pid)) return 0;
  terminated.push_back(pid);
  End(pid);
  return 1;
}

void Processes::CloseHandle(uint64_t handle) { openHandles.erase(handle); }

bool Processes::ProcessIds(std::vector<uint32_t>& out, size_t max) {
  out.clear();
  for (const auto& e : table)
    if (out.size() < max) out.push_back(e.pid);
  return true;
}

bool Processes::TrimWorkingSet(uint32_t pid) {
  if (onTrim) onTrim(pid);
  if (pid == 0 || !Running(pid) || untrimmable.count(pid)) return false;
  trimmed.push_back(pid);
  return true;
}

}  // namespace sim
