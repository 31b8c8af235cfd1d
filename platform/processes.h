#pragma once
// The machine's process list, and opening and ending a process by id.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// One process as the toolhelp snapshot gives it.
struct ProcessEntry {
  uint32_t size = 0, usage = 0, pid = 0;
  uint64_t defaultHeap = 0;
  uint32_t moduleId = 0, threads = 0, parentPid = 0;
  int32_t basePriority = 0;
  uint32_t flags = 0;
  std::string exeFile;  // bare file name, 8-bit bytes, at most 255
};

enum : uint32_t { kProcessTerminate = 1 };

// What a program start gave: the new process's id, or 0 and the system's reason.
struct StartResult {
  uint32_t pid = 0;
  std::string failure;  // the system's own text of why it could not be started
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Every running process in snapshot order; false when no snapshot could be taken.
  virtual bool Snapshot(std::vector<ProcessEntry>& out) = 0;
  virtual uint64_t OpenProcess(uint32_t access, uint32_t pid) = 0;  // 0 on failure
  virtual int32_t TerminateProcess(uint64_t process, uint32_t exitCode) = 0;  // the call's result
  virtual void CloseHandle(uint64_t handle) = 0;
  // Starts a program: exePath is the application, commandLine the whole command line as
  // given (nothing is put in front of it), folder its current folder ("" = ours); no
  // handles are inherited. With idleWaitMs > 0 it returns once the new process waits
  // for input or after that long, whichever comes first; its end is never waited for.
  virtual StartResult StartProgram(const std::string& exePath, const std::string& commandLine,
                                   const std::string& folder, int idleWaitMs) = 0;
  // The ids of the running processes (EnumProcesses), at most max of them.
  virtual bool ProcessIds(std::vector<uint32_t>& out, size_t max) = 0;
  // Empties a process's working set, opening it with only the rights that takes.
  virtual bool TrimWorkingSet(uint32_t pid) = 0;
};

}  // namespace plat
