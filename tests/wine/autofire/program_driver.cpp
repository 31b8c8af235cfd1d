#include "tests/wine/autofire/program_driver.h"

#include <cstdio>

#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "ui/templates.h"

namespace {

using wine_test::Wide;

std::string Gbk(const std::wstring& w) {
  int n = WideCharToMultiByte(936, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(size_t(n), '\0');
  WideCharToMultiByte(936, 0, w.data(), int(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

void PutFile(const std::wstring& path, const std::string& bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD put = 0;
  WriteFile(h, bytes.data(), DWORD(bytes.size()), &put, nullptr);
  CloseHandle(h);
}

}  // namespace

bool ProgramDriver::Start() {
  // Inside the test's temporary folder, which goes when the test program ends.
  folder = Wide(wine_test::TempDir()) + L"\\program";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = folder + L"\\ZelqaDNFRavik.exe";
  if (!CopyFileW(Wide(wine_test::WindowsPath(ZELQA_EXE_PATH)).c_str(), exe.c_str(), FALSE)) return false;
  // No shortcut offer, the close button exits at once, the maker's services at a closed port.
  PutFile(folder + L"\\set.ini", "[useset]\r\nset3=0\r\nset1=0\r\n");
  PutFile(folder + L"\\zelqa-settings.ini",
          "[settings]\r\nproductHost=127.0.0.1:9\r\ngameZoneHost=127.0.0.1:9\r\ntoolsHost=127.0.0.1:9\r\n"
          "passportHost=127.0.0.1:9\r\nupdateHost=127.0.0.1:9\r\nrequestTimeoutMs=2000\r\n");
  SetEnvironmentVariableW(L"ZELQA_SETTINGS", nullptr);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  std::wstring cmd = L"\"" + exe + L"\"";
  if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
    return false;
  wine_test::PumpUntil([&] { return (main = wine_test::MainWindowOf(pi.dwProcessId)) != nullptr; }, 30000);
  return main != nullptr;
}

ProgramDriver::~ProgramDriver() {
  if (!pi.hProcess) return;
  if (HWND close = main ? Control("关闭") : nullptr) PostMessageW(close, BM_CLICK, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

HWND ProgramDriver::Control(const std::string& name) { return main ? wine_test::Control(main, name) : nullptr; }

void ProgramDriver::Click(const std::string& name) {
  HWND h = Control(name);
  if (h) PostMessageW(h, BM_CLICK, 0, 0);
  wine_test::PumpFor(200);
}

bool ProgramDriver::SetText(const std::string& name, const std::string& text) {
  HWND h = Control(name);
  if (!h) return false;
  const std::wstring w = Wide(text);
  DWORD_PTR r = 0;
  return SendMessageTimeoutW(h, WM_SETTEXT, 0, LPARAM(w.c_str()), SMTO_ABORTIFHUNG, 5000, &r) && r;
}

std::string ProgramDriver::Text(const std::string& name) {
  HWND h = Control(name);
  if (!h) return "";
  return Gbk(wine_test::TextOf(h));
}

bool ProgramDriver::WaitForText(const std::string& name, const std::string& text, int timeoutMs) {
  return wine_test::PumpUntil([&] { return Text(name) == text; }, timeoutMs);
}
