#include "tests/wine/autofire/program_driver.h"

#include <cstdio>

#include "tests/wine/input/fake_game_client.h"
#include "ui/templates.h"

namespace {

std::wstring Wide(const std::string& gbk) {
  int n = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring w(size_t(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), w.data(), n);
  return w;
}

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

struct Search {
  DWORD pid;
  int id;
  HWND found;
};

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
  Search s{pi.dwProcessId, 0, nullptr};
  wine_test::PumpUntil(
      [&] {
        EnumWindows(
            [](HWND h, LPARAM p) -> BOOL {
              auto* s = reinterpret_cast<Search*>(p);
              DWORD owner = 0;
              GetWindowThreadProcessId(h, &owner);
              wchar_t cls[64] = {};
              GetClassNameW(h, cls, 64);
              if (owner == s->pid && std::wstring(cls) == L"ZelqaDNF" && IsWindowVisible(h)) {
                s->found = h;
                return FALSE;
              }
              return TRUE;
            },
            LPARAM(&s));
        return s.found != nullptr;
      },
      30000);
  main = s.found;
  return main != nullptr;
}

ProgramDriver::~ProgramDriver() {
  if (!pi.hProcess) return;
  if (HWND close = main ? Control("关闭") : nullptr) PostMessageW(close, BM_CLICK, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

HWND ProgramDriver::Control(const std::string& name) {
  static const plat::WindowDef def = MainWindowTemplate();
  int index = -1;
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == name) index = int(i);
  if (index < 0 || !main) return nullptr;
  // The backend gives a control the id 1000 + its place in the template.
  Search s{0, 1000 + index, nullptr};
  EnumChildWindows(
      main,
      [](HWND h, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        if (GetDlgCtrlID(h) == s->id) {
          s->found = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&s));
  return s.found;
}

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
  wchar_t buf[512] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 512, LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &got);
  return Gbk(buf);
}

bool ProgramDriver::WaitForText(const std::string& name, const std::string& text, int timeoutMs) {
  return wine_test::PumpUntil([&] { return Text(name) == text; }, timeoutMs);
}
