#pragma once
// The simulated process table: started and ended by tests and by the program.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/sim/sim_desktop.h"

namespace sim {

class Processes : public plat::Processes {
 public:
  Processes(Core& core, Desktop& desktop);

  bool Snapshot(std::vector<plat::ProcessEntry>& out) override;
  uint64_t OpenProcess(uint32_t access, uint32_t pid) override;
  int32_t TerminateProcess(uint64_t process, uint32_t exitCode) override;
  void CloseHandle(uint64_t handle) override;
  plat::StartResult StartProgram(const std::string& exePath, const std::string& commandLine,
                                 const std::string& folder, int idleWaitMs) override;
  bool ProcessIds(std::vector<uint32_t>& out, size_t max) override;
  bool TrimWorkingSet(uint32_t pid) override;

  // --- for tests ---
  // A new process at the end of the snapshot order; returns its id.
  uint32_t Start(const std::string& exeFile, uint32_t parentPid = 1234);
  // The process ends by itself: its entry and its windows go.
  void End(uint32_t pid);
  bool Running(uint32_t pid) const;

  std::vector<plat::ProcessEntry> table;
  bool failSnapshot = false;
  std::set<uint32_t> unopenable;  // OpenProcess fails (another user's process)
  std::set<uint32_t> unkillable;  // TerminateProcess fails
  std::vector<uint32_t> terminated;  // ended by TerminateProcess, in order
  std::map<uint64_t, uint32_t> openHandles;  // handle -> process id
  // Every StartProgram, whether it started a process or not (pid 0).
  struct Launch {
    std::string exePath, commandLine, folder;
    uint32_t pid = 0;
    int64_t atUs = 0;  // virtual time of the start
    int idleWaitMs = 0;
  };
  std::vector<Launch> launches;
  // Whether a program file exists; the world answers from its file system.
  std::function<bool(const std::string&)> programExists;
  // The reason a start of a missing program file gives (the sim's own words).
  static constexpr const char* kNoSuchProgram = "模拟系统：找不到程序文件。";
  // When not empty, every start fails with this reason.
  std::string refuseStarts;
  // How long a started program takes until it waits for input (-1: never); a start that
  // waits for that holds the clock, as the blocking call does.
  int idleAfterMs = 0;

  std::vector<uint32_t> trimmed;   // working sets emptied, in order
  std::set<uint32_t> untrimmable;  // the process refuses the trim's rights
  std::function<void(uint32_t)> onTrim;  // runs inside each trim, on the worker's pass

 private:
  Core& core_;
  Desktop& desktop_;
  uint32_t nextPid_ = 5000;
  uint64_t nextHandle_ = 0x300;
};

}  // namespace sim
