// Starting programs, the process id list and the working-set trim.
#include "platform/win32/win32_processes.h"

#include <windows.h>

#include <psapi.h>

#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_handles.h"

namespace win32 {

bool Processes::StartProgram(const std::string& path, const std::string& commandLine, int waitIdleMs) {
  const std::wstring app = Wide(path);
  std::wstring cmd = commandLine.empty() ? L"\"" + app + L"\"" : Wide(commandLine);
  // The program runs in its own folder, as a link to it would start it.
  const size_t cut = app.find_last_of(L"\\/");
  std::wstring folder = cut == std::wstring::npos ? L"" : app.substr(0, cut);
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  // The file is named, never searched for: the application name is the path itself.
  if (!CreateProcessW(app.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &si, &pi))
    return false;
  Kernel process(pi.hProcess), thread(pi.hThread);
  if (waitIdleMs > 0) WaitForInputIdle(process.get(), DWORD(waitIdleMs));
  return true;
}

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
