#pragma once
// The toolhelp process list and ending a process through the real API.
#include "platform/processes.h"
#include "platform/win32/win32_names.h"

namespace win32 {

class Processes : public plat::Processes {
 public:
  bool Snapshot(std::vector<plat::ProcessEntry>& out) override;
  uint64_t OpenProcess(uint32_t access, uint32_t pid) override;
  int32_t TerminateProcess(uint64_t process, uint32_t exitCode) override;
  void CloseHandle(uint64_t handle) override;
  plat::StartResult StartProgram(const std::string& exePath, const std::string& commandLine,
                                 const std::string& folder, int idleWaitMs) override;
  // win32_process_tools.cpp
  bool ProcessIds(std::vector<uint32_t>& out, size_t max) override;
  bool TrimWorkingSet(uint32_t pid) override;
};

}  // namespace win32
