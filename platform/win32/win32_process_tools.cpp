// The process id list and the working-set trim.
#include "platform/win32/win32_processes.h"

#include <windows.h>

#include <psapi.h>

#include "platform/win32/win32_handles.h"

namespace win32 {

bool Processes::ProcessIds(std::vector<uint32_t>& out, size_t max) {
  out.clear();
  std::vector<DWORD> ids(max ? max : 1);
  DWORD bytes = 0;
  if (!EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &bytes)) return false;
  out.assign(ids.begin(), ids.begin() + bytes / sizeof(DWORD));
  return true;
}

bool Processes::TrimWorkingSet(uint32_t pid) {
  // Only what emptying the working set needs: set-quota and limited query.
  Kernel h(::OpenProcess(PROCESS_SET_QUOTA | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  return h && SetProcessWorkingSetSize(h.get(), SIZE_T(-1), SIZE_T(-1)) != FALSE;
}

}  // namespace win32
