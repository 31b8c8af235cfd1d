#include "tests/wine/frame/frame_wine_support.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"

namespace frame_test {

std::string FreshFolder(const std::string& name) {
  static int n = 0;
  std::string f = wine_test::TempDir() + "\\" + name + std::to_string(++n);
  CreateDirectoryA(f.c_str(), nullptr);
  return f;
}

std::string RecorderPath() { return wine_test::WindowsPath(wine_test::EnvOr("ZELQA_RECORDER", "zelqa_recorder.exe")); }

std::string Utf8(const std::wstring& w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(size_t(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::vector<std::string> RecordedLines(const std::string& log, size_t n, int ms) {
  std::vector<std::string> lines;
  wine_test::PumpUntil(
      [&] {
        lines.clear();
        std::ifstream in(log, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines.size() >= n;
      },
      ms);
  return lines;
}

RegistryValue::RegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& value,
                             DWORD type)
    : root_(root), key_(key), name_(name) {
  HKEY k = nullptr;
  if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return;
  DWORD size = 0;
  if (RegQueryValueExW(k, name.empty() ? nullptr : name.c_str(), nullptr, &oldType_, nullptr, &size) ==
      ERROR_SUCCESS) {
    old_.resize(size);
    had_ = RegQueryValueExW(k, name.empty() ? nullptr : name.c_str(), nullptr, &oldType_, old_.data(), &size) ==
           ERROR_SUCCESS;
  }
  ok = RegSetValueExW(k, name.empty() ? nullptr : name.c_str(), 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                      DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  RegCloseKey(k);
}

RegistryValue::~RegistryValue() {
  HKEY k = nullptr;
  if (RegOpenKeyExW(root_, key_.c_str(), 0, KEY_WRITE, &k) != ERROR_SUCCESS) return;
  const wchar_t* n = name_.empty() ? nullptr : name_.c_str();
  if (had_)
    RegSetValueExW(k, n, 0, oldType_, old_.data(), DWORD(old_.size()));
  else
    RegDeleteValueW(k, n);
  RegCloseKey(k);
}

namespace {
std::wstring BrowserCommand(const std::string& log) {
  std::string command(1, '"');
  command += RecorderPath();
  command += "\" \"" + log + "\" \"%1\"";
  return wine_test::Wide(command);
}
}  // namespace

RecordingBrowser::RecordingBrowser(const std::string& log)
    : http_(HKEY_LOCAL_MACHINE, L"Software\\Classes\\http\\shell\\open\\command", L"", BrowserCommand(log)),
      https_(HKEY_LOCAL_MACHINE, L"Software\\Classes\\https\\shell\\open\\command", L"", BrowserCommand(log)) {}

namespace {
struct TopSearch {
  DWORD pid;
  const wchar_t* cls;
  const wchar_t* caption;
  HWND found;
};
}  // namespace

HWND TopWindowCaptioned(DWORD pid, const wchar_t* cls, const wchar_t* caption) {
  TopSearch s{pid, cls, caption, nullptr};
  EnumWindows(
      [](HWND h, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<TopSearch*>(p);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        if (owner != s->pid || !IsWindowVisible(h)) return TRUE;
        wchar_t c[128] = {}, t[256] = {};
        GetClassNameW(h, c, 128);
        GetWindowTextW(h, t, 256);
        if (std::wstring(c) == s->cls && (!s->caption || std::wstring(t) == s->caption)) {
          s->found = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&s));
  return s.found;
}

int IdIn(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return 1000 + int(i);
  return -1;
}

namespace {
void Press(WORD vk) {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = vk;
  in[0].ki.wScan = in[1].ki.wScan = WORD(MapVirtualKeyW(vk, 0));
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
  wine_test::PumpFor(60);
}
}  // namespace

void ParkCursorForMenus() { SetCursorPos(100, 700); }

bool ChooseMenuItem(DWORD pid, int item) {
  HWND menu = nullptr;
  if (!wine_test::PumpUntil([&] { return (menu = TopWindowCaptioned(pid, L"#32768", nullptr)) != nullptr; }, 20000))
    return false;
  // The keys as the user presses them: the menu's loop reads the keyboard of its thread,
  // which is in front. Nothing is highlighted yet: the pointer rests on the menu's corner.
  // Keys go to the thread in front, and the menu shows a moment before its loop starts:
  // wait for both.
  const DWORD thread = GetWindowThreadProcessId(menu, nullptr);
  if (!wine_test::PumpUntil(
          [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE) &&
                   GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == thread;
          },
          20000))
    return false;
  for (int i = 0; i < item; ++i) Press(VK_DOWN);
  Press(VK_RETURN);
  return wine_test::PumpUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }, 20000);
}

void PauseForScreenshot(const std::string& name) {
  const std::string dir = wine_test::EnvOr("ZELQA_SHOT_DIR", "");
  if (dir.empty()) return;
  const std::string marker = wine_test::WindowsPath(dir) + "\\" + name + ".ready";
  std::ofstream(marker) << name;
  wine_test::PumpUntil([&] { return GetFileAttributesA(marker.c_str()) == INVALID_FILE_ATTRIBUTES; }, 30000);
}

}  // namespace frame_test
