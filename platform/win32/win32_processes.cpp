#include "platform/win32/win32_processes.h"

#include <windows.h>

#include <tlhelp32.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_names.h"

namespace win32 {

bool Processes::Snapshot(std::vector<plat::ProcessEntry>& out) {
  out.clear();
  Kernel snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snap) return false;
  PROCESSENTRY32W pe{};
  pe.dwSize = sizeof pe;
  for (BOOL ok = Process32FirstW(snap.get(), &pe); ok; ok = Process32NextW(snap.get(), &pe)) {
    plat::ProcessEntry e;
    e.size = pe.dwSize;
    e.usage = pe.cntUsage;
    e.pid = pe.th32ProcessID;
    e.defaultHeap = uint64_t(pe.th32DefaultHeapID);
    e.moduleId = pe.th32ModuleID;
    e.threads = pe.cntThreads;
    e.parentPid = pe.th32ParentProcessID;
    e.basePriority = pe.pcPriClassBase;
    e.flags = pe.dwFlags;
    // The name as GBK bytes whatever the system's code page; the first 255 of them.
    char name[MAX_PATH * 2] = {};
    int n = WideCharToMultiByte(936, 0, pe.szExeFile, -1, name, sizeof name - 1, nullptr, nullptr);
    e.exeFile.assign(name, n > 0 ? strnlen(name, sizeof name) : 0);
    if (e.exeFile.size() > 255) e.exeFile.resize(255);
    out.push_back(std::move(e));
    pe.dwSize = sizeof pe;
  }
  return true;
}

uint64_t Processes::OpenProcess(uint32_t access, uint32_t pid) {
  return uint64_t(reinterpret_cast<uintptr_t>(::OpenProcess(access, FALSE, pid)));
}

int32_t Processes::TerminateProcess(uint64_t process, uint32_t exitCode) {
  return int32_t(::TerminateProcess(reinterpret_cast<HANDLE>(static_cast<uintptr_t>(process)), exitCode));
}

void Processes::CloseHandle(uint64_t handle) {
  if (handle) ::CloseHandle(reinterpret_cast<HANDLE>(static_cast<uintptr_t>(handle)));
}

plat::StartResult Processes::StartProgram(const std::string& exePath, const std::string& commandLine,
                                          const std::string& folder, int idleWaitMs) {
  std::wstring app = Wide(exePath), cmd = Wide(commandLine), dir = Wide(folder);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  plat::StartResult r;
  if (!CreateProcessW(app.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.empty() ? nullptr : dir.c_str(),
                      &si, &pi)) {
    DWORD error = GetLastError();
    // The system blames a missing working folder before a missing program file; the file
    // is what the user has to put right.
    if (GetFileAttributesW(app.c_str()) == INVALID_FILE_ATTRIBUTES &&
        (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND))
      error = ERROR_FILE_NOT_FOUND;
    r.failure = SystemErrorText(error);
    return r;
  }
  Kernel thread(pi.hThread), process(pi.hProcess);
  if (idleWaitMs > 0) WaitForInputIdle(process.get(), DWORD(idleWaitMs));
  r.pid = pi.dwProcessId;
  return r;
}

}  // namespace win32
