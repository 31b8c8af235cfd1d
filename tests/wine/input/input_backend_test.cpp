// The real Desktop, Input and process services against the fake game under Wine.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/win32_names.h"

#include "automation/game_client.h"
#include "automation/input_primitives.h"
#include "platform/platform.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_processes.h"
#include "tests/contract/input_cases.h"
#include "tests/wine/input/fake_game_client.h"

namespace {

using wine_test::FakeGame;
using wine_test::LogLine;

constexpr UINT kMarker = WM_APP + 0x200;

uint64_t U(HWND h) { return uint64_t(reinterpret_cast<uintptr_t>(h)); }

class InputBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wine_test::ParkCursor();
    platform.desktop = &desktop;
    platform.input = &input;
    platform.processes = &processes;
  }
  win32::Desktop desktop;
  win32::Input input;
  win32::Processes processes;
  plat::Platform platform;
};

// The posted messages the game's main window logged between marker n and marker n+1.
std::vector<input_cases::Posted> Between(const std::vector<LogLine>& lines, uint64_t n) {
  std::vector<input_cases::Posted> out;
  bool in = false;
  for (const auto& l : lines) {
    if (l.Get("kind") != "msg" || l.Get("win") != "main") continue;
    const uint32_t m = uint32_t(l.Num("m"));
    if (m == kMarker) {
      if (in) break;
      in = l.Num("w") == n;
      continue;
    }
    if (in && l.Get("via") == "post") out.push_back({m, l.Num("w"), int64_t(l.Num("l"))});
  }
  return out;
}

TEST_F(InputBackendTest, FindsTheGameByItsGbkClassAndReadsItsWindows) {
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 100 100 --chat-pos 0 700"));
  EXPECT_EQ(desktop.FindWindow(std::string(game::kMainWindowClass), std::nullopt), U(game.main));
  EXPECT_EQ(desktop.FindWindow(std::string(game::kChatWindowClass), std::nullopt), U(game.chat));
  EXPECT_EQ(desktop.ClassName(U(game.main)), game::kMainWindowClass);
  EXPECT_EQ(desktop.WindowText(U(game.main)), "地下城与勇士");
  EXPECT_EQ(desktop.WindowProcessId(U(game.main), nullptr), game.pid);
  plat::Rect client;
  ASSERT_TRUE(desktop.ClientRect(U(game.main), client));
  EXPECT_EQ(client.right, game::kFrameWidth);
  EXPECT_EQ(client.bottom, game::kFrameHeight);
  plat::Point origin{0, 0};
  ASSERT_TRUE(desktop.ClientToScreen(U(game.main), origin));
  EXPECT_EQ(origin.x, 100);
  EXPECT_EQ(origin.y, 100);
  // The walk of the top-level windows holds both, each owned by the game's process.
  int seen = 0;
  for (uint64_t w : desktop.TopLevelWindows())
    if (w == U(game.main) || w == U(game.chat)) {
      ++seen;
      EXPECT_EQ(desktop.WindowProcessId(w, nullptr), game.pid);
    }
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(desktop.Exists(U(game.main)));
  EXPECT_TRUE(desktop.IsVisible(U(game.main)));
  EXPECT_FALSE(desktop.Exists(0));
  EXPECT_EQ(desktop.ClassName(0x12345678), "");
}

TEST_F(InputBackendTest, PostedInputReachesTheGameExactly) {
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 100 100 --chat-pos 0 700"));
  const plat::Point origin = ClientOrigin(platform, U(game.main));
  const int cx = origin.x + input_cases::kCursorInClient.x, cy = origin.y + input_cases::kCursorInClient.y;
  auto cursorThere = [&] {
    POINT p;
    GetCursorPos(&p);
    return p.x == cx && p.y == cy;
  };
  const auto& cases = input_cases::MouseCases();
  const auto& keys = input_cases::KeyPostCases();
  uint64_t n = 0;
  std::vector<uint64_t> markerOf;  // the marker each case's messages follow
  for (const auto& c : cases) {
    // The cursor is the desktop's: set it for every case that reads it, and take the case
    // again if something else moved it meanwhile.
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (!c.x || !c.y) {
        SetCursorPos(cx, cy);
        ASSERT_TRUE(wine_test::PumpUntil(cursorThere));
      }
      PostMessageA(game.main, kMarker, n, 0);
      PostMouseInput(platform, U(game.main), c.x, c.y, c.button, c.action);
      ++n;
      if ((c.x && c.y) || cursorThere()) break;
    }
    markerOf.push_back(n - 1);
  }
  for (const auto& k : keys) {
    PostMessageA(game.main, kMarker, n, 0);
    PostKeyByMode(platform, U(game.main), k.key, k.mode);
    markerOf.push_back(n++);
  }
  PostMessageA(game.main, kMarker, n, 0);
  ASSERT_TRUE(game.WaitFor([&](const LogLine& l) { return l.Num("m") == kMarker && l.Num("w") == n; }));
  const auto lines = game.Lines();
  size_t i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Between(lines, markerOf[i++]), c.expect);
  }
  for (const auto& k : keys) {
    SCOPED_TRACE(k.mode);
    EXPECT_EQ(Between(lines, markerOf[i++]), k.expect);
  }
}

TEST_F(InputBackendTest, InjectedKeysReachTheGameInFrontWithTheirScanCodes) {
  FakeGame game;
  ASSERT_TRUE(game.Start("--front --chat-pos 0 700"));
  ASSERT_TRUE(wine_test::BringToFront(game.main));
  PressKeySendInput(platform, 0x41, 0);
  PressKeyKeybd(platform, 0x42, 0);
  PressKeySendInput(platform, 0x28, 3, true);
  PressKeySendInput(platform, 0x28, 4, true);
  auto key = [&](uint64_t vk, int down) {
    return game.WaitFor([&](const LogLine& l) {
      return l.Get("kind") == "key" && l.Num("vk") == vk && int(l.Num("down")) == down;
    });
  };
  EXPECT_TRUE(key(0x41, 1));
  EXPECT_TRUE(key(0x41, 0));
  EXPECT_TRUE(key(0x42, 1));
  EXPECT_TRUE(key(0x42, 0));
  EXPECT_TRUE(key(0x28, 1));
  EXPECT_TRUE(key(0x28, 0));
  for (const auto& l : game.Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == 0x41) {
      EXPECT_EQ(l.Num("scan"), input.MapVirtualKey(0x41, 0));
    }
  EXPECT_NE(input.MapVirtualKey(0x41, 0), 0u);
}

TEST_F(InputBackendTest, ScreenPixelsAtGamePoints) {
  FakeGame game;
  ASSERT_TRUE(game.Start("--front --pos 100 100 --chat-pos 0 700"));
  SetForegroundWindow(game.main);
  PostMessageA(game.main, WM_APP + 1, MAKEWPARAM(game::kChatTestX, game::kChatTestY), 0x7832C8);
  ASSERT_TRUE(wine_test::PumpUntil([&] {
    return ReadPixel(platform, U(game.main), true, game::kChatTestX, game::kChatTestY) == 0x7832C8;
  }));
  EXPECT_EQ(ReadPixel(platform, U(game.main), true, game::kChatTestX, game::kChatTestY, 1), 200);
  EXPECT_EQ(ReadPixel(platform, U(game.main), true, game::kChatTestX, game::kChatTestY, 6), 150);
  EXPECT_EQ(ReadPixel(platform, 0, false, 100 + game::kChatTestX, 100 + game::kChatTestY), 0x7832C8);
  EXPECT_EQ(uint32_t(ReadPixel(platform, 0, false, -5, -5)), plat::kClrInvalid);
  // The command file paints too.
  game.Command("rect 10 10 4 4 0xAADDEE");
  ASSERT_TRUE(wine_test::PumpUntil([&] { return ReadPixel(platform, U(game.main), true, 12, 12) == 0xAADDEE; }));
}

TEST_F(InputBackendTest, HotkeyFromAnotherProcessReachesTheReplacedProcedure) {
  HWND w = CreateWindowExW(0, L"STATIC", L"hotkey target", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(w, nullptr);
  std::vector<std::pair<uint64_t, int64_t>> hotkeys;
  int others = 0;
  uint64_t saved = 0;
  saved = input.ReplaceWindowProc(U(w), [&](uint64_t h, uint32_t m, uint64_t wp, int64_t lp) -> int64_t {
    if (m == WM_HOTKEY) {
      hotkeys.push_back({wp, lp});
      return 0;
    }
    if (m == WM_APP + 7) ++others;
    return input.CallWindowProc(saved, h, m, wp, lp);
  });
  ASSERT_NE(saved, 0u);
  ASSERT_TRUE(input.RegisterHotKey(U(w), 1, 0, VK_F9));
  EXPECT_FALSE(input.RegisterHotKey(U(w), 2, 0, VK_F9));  // one owner per key
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x78")));
  ASSERT_TRUE(wine_test::PumpUntil([&] { return !hotkeys.empty(); }));
  EXPECT_EQ(hotkeys[0].first, 1u);
  EXPECT_EQ(uint64_t(hotkeys[0].second), uint64_t(VK_F9) << 16);
  // Other messages still reach the window's own procedure through ours.
  SendMessageW(w, WM_APP + 7, 0, 0);
  EXPECT_EQ(others, 1);
  // Unregistered and given back: the key no longer comes here.
  EXPECT_TRUE(input.UnregisterHotKey(U(w), 1));
  EXPECT_TRUE(input.RestoreWindowProc(U(w), saved));
  EXPECT_EQ(GetWindowLongPtrW(w, GWLP_WNDPROC), LONG_PTR(saved));
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x78")));
  wine_test::PumpFor(300);
  EXPECT_EQ(hotkeys.size(), 1u);
  DestroyWindow(w);
}

TEST_F(InputBackendTest, HooksSeeKeysFromOutside) {
  HWND w = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 300, 300, 100, 30, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(wine_test::PumpUntil([&] {
    SetForegroundWindow(w);
    SetFocus(w);
    return GetForegroundWindow() == w;
  }));
  std::vector<plat::HookCall> ll, thread;
  uint64_t llHook = 0, threadHook = 0;
  llHook = input.SetHook(plat::kWhKeyboardLL, [&](const plat::HookCall& c) -> int64_t {
    if (c.code == 0) ll.push_back(c);
    return input.CallNextHook(llHook, c);
  });
  threadHook = input.SetHook(plat::kWhKeyboard, [&](const plat::HookCall& c) -> int64_t {
    if (c.code == 0) thread.push_back(c);
    return input.CallNextHook(threadHook, c);
  });
  ASSERT_NE(llHook, 0u);
  ASSERT_NE(threadHook, 0u);
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x70")));
  ASSERT_TRUE(wine_test::PumpUntil([&] { return thread.size() >= 2 && ll.size() >= 2; }));
  // The low-level hook sees the record: injected, the scan code, the up flag.
  EXPECT_EQ(ll[0].vk, 0x70u);
  EXPECT_EQ(ll[0].wParam, uint64_t(WM_KEYDOWN));
  EXPECT_TRUE(ll[0].flags & plat::kLlkhfInjected);
  EXPECT_EQ(ll[0].scan, input.MapVirtualKey(0x70, 0));
  EXPECT_TRUE(ll[1].flags & plat::kLlkhfUp);
  // The thread hook: the key in wParam, the transition bit in lParam's bit 31.
  EXPECT_EQ(thread[0].wParam, 0x70u);
  EXPECT_GT(int32_t(thread[0].lParam), 0);
  EXPECT_LT(int32_t(thread[1].lParam), 0);
  EXPECT_TRUE(input.Unhook(llHook));
  EXPECT_TRUE(input.Unhook(threadHook));
  EXPECT_FALSE(input.Unhook(threadHook));
  DestroyWindow(w);
}

TEST_F(InputBackendTest, ProcessesAndWindowControl) {
  FakeGame a, b;
  ASSERT_TRUE(a.Start("--chat-pos 0 700"));
  ASSERT_TRUE(b.Start("--no-chat --pos 200 200"));
  EXPECT_EQ(b.chat, nullptr);
  std::vector<plat::ProcessEntry> list;
  ASSERT_TRUE(processes.Snapshot(list));
  int found = 0;
  for (const auto& e : list)
    if (e.pid == a.pid || e.pid == b.pid) {
      ++found;
      EXPECT_EQ(e.exeFile, "DNF.exe");
    }
  EXPECT_EQ(found, 2);
  // Disabling is a message the game sees; the state reads back.
  EXPECT_FALSE(desktop.EnableWindow(U(a.main), false));
  EXPECT_FALSE(desktop.IsEnabled(U(a.main)));
  EXPECT_TRUE(a.WaitFor([](const LogLine& l) { return l.Num("m") == WM_ENABLE && l.Num("w") == 0; }));
  desktop.EnableWindow(U(a.main), true);
  EXPECT_TRUE(desktop.MoveWindow(U(a.main), 50, 60, 640, 480, true));
  plat::Rect r;
  ASSERT_TRUE(desktop.WindowRect(U(a.main), r));
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 60);
  int64_t result = -1;
  EXPECT_TRUE(desktop.SendMessageTimeout(U(a.main), WM_APP + 9, 1, 2, plat::kSmtoAbortIfHung, 2000, result));
  EXPECT_EQ(result, 0);
  // Ending one process by its id leaves the other.
  const uint64_t h = processes.OpenProcess(plat::kProcessTerminate, b.pid);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(processes.TerminateProcess(h, 0), 1);
  processes.CloseHandle(h);
  EXPECT_EQ(WaitForSingleObject(b.process, 5000), WAIT_OBJECT_0);
  EXPECT_FALSE(desktop.Exists(U(b.main)));
  EXPECT_TRUE(desktop.Exists(U(a.main)));
  EXPECT_EQ(processes.OpenProcess(plat::kProcessTerminate, 0), 0u);
}

TEST_F(InputBackendTest, LateChatAndSeveralInstances) {
  FakeGame game;
  ASSERT_TRUE(game.Start("--chat-late 300 --copies 2 --chat-pos 0 700"));
  EXPECT_EQ(game.chat, nullptr);
  ASSERT_TRUE(game.WaitFor([](const LogLine& l) { return l.Get("kind") == "chat"; }));
  ASSERT_TRUE(game.WaitFor([](const LogLine& l) { return l.Get("kind") == "ready"; }, 10000, ".2"));
  LogLine second;
  for (const auto& l : game.Lines(".2"))
    if (l.Get("kind") == "ready") second = l;
  HWND other = reinterpret_cast<HWND>(static_cast<uintptr_t>(second.Num("main")));
  EXPECT_EQ(desktop.ClassName(U(other)), game::kMainWindowClass);
  EXPECT_NE(desktop.WindowProcessId(U(other), nullptr), game.pid);
  PostMessageA(other, WM_CLOSE, 0, 0);
}

}  // namespace
