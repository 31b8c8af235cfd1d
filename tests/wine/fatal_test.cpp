// The runtime's fatal stop, in a child run of this test program: exit code -1 and no exit
// routine, whether a handler throws or the program addresses a window that is not loaded.
#include "platform/win32/win32_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/win32/win32_gbk.h"
#include "wine_world.h"

namespace {

const wchar_t* kChildVar = L"ZELQA_FATAL_CHILD";

std::wstring ChildValue() {
  wchar_t buf[64] = {};
  DWORD n = GetEnvironmentVariableW(kChildVar, buf, 64);
  return n ? std::wstring(buf, n) : std::wstring();
}

// Runs this program again with only the child test; returns its exit code.
DWORD RunChild(const std::wstring& mode, const std::wstring& marker) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring cmd = L"\"" + std::wstring(self) + L"\" --gtest_filter=FatalChild.*";
  SetEnvironmentVariableW(kChildVar, (mode + L"|" + marker).c_str());
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  BOOL ok = CreateProcessW(self, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  SetEnvironmentVariableW(kChildVar, nullptr);
  if (!ok) return 9999;
  DWORD code = 9998;
  if (WaitForSingleObject(pi.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
  else TerminateProcess(pi.hProcess, 9997);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return code;
}

}  // namespace

TEST(FatalChild, Faults) {
  std::wstring value = ChildValue();
  if (value.empty()) GTEST_SKIP() << "runs only as the child of RuntimeFault";
  std::wstring mode = value.substr(0, value.find(L'|'));
  std::wstring marker = value.substr(value.find(L'|') + 1);
  win32::Gui& gui = TestWorld().gui;
  gui.SetExitRoutine([marker] {
    HANDLE h = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
  });
  plat::WindowDef def;
  def.name = "故障";
  def.className = "ZelqaFault";
  def.w = 100;
  def.h = 50;
  def.visible = false;
  gui.RegisterTemplate(def);
  gui.Bind("故障", "", plat::EventKind::Created, [&gui, mode](const plat::Event&) {
    if (mode == L"throw") throw std::runtime_error("处理程序出错");
    gui.GetText("没有的窗口", "");
  });
  gui.LoadWindow("故障", "", false);
  ADD_FAILURE() << "the fault did not end the program";
  gui.EndProgram(5);
}

TEST(RuntimeFault, EndsWithMinusOneWithoutTheExitRoutine) {
  for (const wchar_t* mode : {L"throw", L"missing"}) {
    std::wstring marker = FreshTempFolder(L"zelqa-fatal-") + L"\\exit-routine-ran";
    EXPECT_EQ(RunChild(mode, marker), 0xFFFFFFFFu) << win32::Gbk(mode);
    EXPECT_EQ(GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES) << win32::Gbk(mode);
  }
}
