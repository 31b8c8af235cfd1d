// The real program beside the fake game: it finds and binds the game by itself, a key
// captured into a hotkey field becomes a global hotkey that keys pressed in another
// process fire, and exit gives the key back.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/win32_names.h"

#include <string>

#include "automation/game_client.h"
#include "automation/game_watch.h"
#include "tests/wine/input/fake_game_client.h"
#include "ui/templates.h"

namespace {

using wine_test::FakeGame;

std::wstring Wide(const std::string& gbk) {
  int n = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring w(size_t(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), w.data(), n);
  return w;
}

// Controls carry the id 1000 + their place in the window's template.
int ControlId(const std::string& name) {
  const plat::WindowDef def = MainWindowTemplate();
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == name) return 1000 + int(i);
  return -1;
}

struct Search {
  DWORD pid;
  int id;
  HWND found;
};

HWND MainWindowOf(DWORD pid) {
  Search s{pid, 0, nullptr};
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
  return s.found;
}

HWND Control(HWND main, const std::string& name) {
  Search s{0, ControlId(name), nullptr};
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

std::wstring TextOf(HWND h) {
  wchar_t buf[256] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 256, LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &got);
  return buf;
}

std::wstring ListRow(HWND list, int row) {
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &n) || int(n) <= row) return L"";
  wchar_t buf[64] = {};
  SendMessageTimeoutW(list, LB_GETTEXT, WPARAM(row), LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &n);
  return buf;
}

void Click(HWND h) {
  PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// The program in a folder of its own: no shortcut offer, the close button exits at once,
// and the maker's services point at a closed local port.
class TheProgram {
 public:
  bool Start() {
    static int n = 0;
    folder = wine_test::TempDir() + "\\prog" + std::to_string(++n);
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string exe = folder + "\\ZelqaDNFRavik.exe";
    if (!CopyFileA(wine_test::WindowsPath(wine_test::EnvOr("ZELQA_APP", "ZelqaDNFRavik.exe")).c_str(), exe.c_str(), FALSE))
      return false;
    WriteBytes(folder + "\\set.ini", "[useset]\r\nset3=0\r\nset1=0\r\n");
    WriteBytes(folder + "\\zelqa-settings.ini",
               "[settings]\r\nproductHost=127.0.0.1:9\r\ngameZoneHost=127.0.0.1:9\r\ntoolsHost=127.0.0.1:9\r\n"
               "passportHost=127.0.0.1:9\r\nupdateHost=127.0.0.1:9\r\nrequestTimeoutMs=1000\r\n");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string cmd = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
      return false;
    return wine_test::PumpUntil([&] { return (main = MainWindowOf(pi.dwProcessId)) != nullptr; }, 30000);
  }
  ~TheProgram() {
    if (!pi.hProcess) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  bool Ended(int ms) {
    return wine_test::PumpUntil([&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, ms);
  }
  std::string folder;
  PROCESS_INFORMATION pi{};
  HWND main = nullptr;
};

TEST(ProgramWithGame, BindsTheOneGameByItselfWithinASecond) {
  wine_test::ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 420 300 --chat-pos 0 760"));
  TheProgram prog;
  ASSERT_TRUE(prog.Start());
  HWND status = Control(prog.main, "透明标签_优化");
  HWND list = Control(prog.main, kGameList);
  ASSERT_NE(status, nullptr);
  ASSERT_NE(list, nullptr);
  const std::wstring bound = Wide("游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。");
  // The watch ticks a second after start-up; its first tick binds.
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == bound; }, 4000)) << "status: " << TextOf(status).size();
  EXPECT_EQ(ListRow(list, 0), std::to_wstring(game.pid));
  EXPECT_EQ(ListRow(list, 1), L"");
  // The game ends: the next tick says so and empties the list.
  game.Stop();
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == Wide(kStatusNoGame); }, 4000));
  EXPECT_EQ(ListRow(list, 0), L"");
}

TEST(ProgramWithGame, ACapturedHotkeyFiresFromAnotherProcessAndExitReleasesIt) {
  wine_test::ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 420 300 --chat-pos 0 760"));
  TheProgram prog;
  ASSERT_TRUE(prog.Start());
  HWND status = Control(prog.main, "透明标签_优化");
  const std::wstring bound = Wide("游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。");
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == bound; }, 4000));

  // The auto-fire page, then a click into its hotkey field, then F7 typed into the program.
  HWND menu = Control(prog.main, "透明标签_3");
  HWND field = Control(prog.main, "编辑框_按键8");
  HWND button = Control(prog.main, "按钮_按键");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(wine_test::PumpUntil([&] {
    SetForegroundWindow(prog.main);
    return GetForegroundWindow() == prog.main;
  }));
  Click(menu);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(field) != 0; }, 3000));
  Click(field);
  wine_test::PumpFor(200);
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x76")));
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(field) == Wide("F7键"); }, 3000)) << TextOf(field).size();

  // The program holds F7 now: nobody else can have it.
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  EXPECT_FALSE(RegisterHotKey(probe, 1, 0, VK_F7));

  // Pressed in another process with the game in front: the hotkey's callback switches auto-fire.
  const std::wstring before = TextOf(button);
  SetForegroundWindow(game.main);
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x76")));
#if __has_include("automation/autofire.h")
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(button) != before; }, 3000));
#endif
  // F7 going down went to the program, not to the game in front (its release does reach the game).
  wine_test::PumpFor(200);
  for (const auto& l : game.Lines())
    EXPECT_FALSE(l.Get("kind") == "key" && l.Num("vk") == 0x76 && l.Get("down") == "1");

  // Exit (the close button, set1=0) releases every hotkey.
  Click(Control(prog.main, "关闭"));
  ASSERT_TRUE(prog.Ended(10000));
  EXPECT_TRUE(RegisterHotKey(probe, 1, 0, VK_F7));
  UnregisterHotKey(probe, 1);
  DestroyWindow(probe);
}

}  // namespace
