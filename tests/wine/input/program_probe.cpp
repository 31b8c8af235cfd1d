#include "tests/wine/input/program_probe.h"

#include <cstdio>

#include "tests/wine/input/fake_game_client.h"
#include "ui/templates.h"

namespace wine_test {

namespace {
struct Search {
  DWORD pid;
  int id;
  HWND found;
};
}  // namespace

std::wstring Wide(const std::string& gbk) {
  int n = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring w(size_t(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), w.data(), n);
  return w;
}

int ControlId(const std::string& name) {
  const plat::WindowDef def = MainWindowTemplate();
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == name) return 1000 + int(i);
  return -1;
}

HWND MainWindowOf(DWORD pid) { return TopWindowOf(pid, L"ZelqaDNF"); }

HWND TopWindowOf(DWORD pid, const std::wstring& cls, const std::wstring& caption) {
  struct Top {
    DWORD pid;
    const std::wstring &cls, &caption;
    HWND found;
  } s{pid, cls, caption, nullptr};
  EnumWindows(
      [](HWND h, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Top*>(p);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t c[64] = {};
        GetClassNameW(h, c, 64);
        if (owner != s->pid || s->cls != c || !IsWindowVisible(h)) return TRUE;
        if (!s->caption.empty() && TextOf(h) != s->caption) return TRUE;
        s->found = h;
        return FALSE;
      },
      LPARAM(&s));
  return s.found;
}

HWND ChildWithId(HWND parent, int id) {
  Search s{0, id, nullptr};
  EnumChildWindows(
      parent,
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

HWND Control(HWND main, const std::string& name) {
  const int id = ControlId(name);
  HWND found = nullptr;
  // The controls of the pages not shown at first come a while after the window has painted.
  if (id >= 0) PumpUntil([&] { return (found = ChildWithId(main, id)) != nullptr; }, 15000);
  return found;
}

std::wstring TextOf(HWND h) {
  wchar_t buf[512] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 512, LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &got);
  return buf;
}

std::wstring ListRow(HWND list, int row) {
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &n) || int(n) <= row) return L"";
  wchar_t buf[64] = {};
  SendMessageTimeoutW(list, LB_GETTEXT, WPARAM(row), LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &n);
  return buf;
}

LRESULT Send(HWND h, UINT m, WPARAM w, LPARAM l) {
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, m, w, l, SMTO_ABORTIFHUNG, 5000, &got);
  return LRESULT(got);
}

void Click(HWND h) {
  PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

bool FocusOn(HWND h, int timeoutMs) {
  const DWORD thread = GetWindowThreadProcessId(h, nullptr);
  return PumpUntil(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus == h;
      },
      timeoutMs);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

bool TheProgram::Prepare() {
  static int n = 0;
  folder = TempDir() + "\\prog" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++n);
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string exe = folder + "\\ZelqaDNFRavik.exe";
  if (!CopyFileA(WindowsPath(EnvOr("ZELQA_APP", "ZelqaDNFRavik.exe")).c_str(), exe.c_str(), FALSE)) return false;
  if (!WriteBytes(folder + "\\set.ini", setIni)) return false;
  std::string settings = "[settings]\r\n";
  for (const char* key : {"productHost", "gameZoneHost", "toolsHost", "passportHost", "updateHost"})
    settings += std::string(key) + "=" + servicesHost + "\r\n";
  settings += "requestTimeoutMs=" + std::to_string(requestTimeoutMs) + "\r\n";
  return WriteBytes(folder + "\\zelqa-settings.ini", settings);
}

bool TheProgram::Launch() {
  const std::string exe = folder + "\\ZelqaDNFRavik.exe";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  std::string cmd = "\"" + exe + "\"";
  launchedAt = GetTickCount64();
  if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
    return false;
  if (!PumpUntil([&] { return (main = MainWindowOf(pi.dwProcessId)) != nullptr; }, 30000)) return false;
  shownAt = GetTickCount64();
  return true;
}

TheProgram::~TheProgram() {
  if (!pi.hProcess) return;
  if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

bool TheProgram::Ended(int ms) {
  return PumpUntil([&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, ms);
}

}  // namespace wine_test
