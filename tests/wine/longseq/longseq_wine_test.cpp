// The real program and the fake game: resizing moves the game's two windows where they
// belong (as the game reports them), the title option changes the style without leaving the
// window iconic, the boss key hides and shows both windows, and one fatigue pass reaches
// the game in order and with its gaps; a stop click ends a run.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/win32_gbk.h"
#include "tests/wine/input/button_checks.h"
#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "ui/templates.h"

namespace {

using namespace wine_test;

struct WindowState {
  long left = 0, top = 0, right = 0, bottom = 0, cx = 0, cy = 0;
  uint32_t style = 0;
  bool visible = false, enabled = false, iconic = false;
  long Width() const { return right - left; }
  long Height() const { return bottom - top; }
};

// The state of the game's windows as the game itself reports it.
bool ReadState(const FakeGame& game, WindowState& main, WindowState& chat) {
  const size_t before = game.Lines().size();
  game.Command("state");
  bool gotMain = false, gotChat = false;
  PumpUntil([&] {
    const auto lines = game.Lines();
    for (size_t i = before; i < lines.size(); ++i) {
      const LogLine& l = lines[i];
      if (l.Get("kind") != "state") continue;
      WindowState s;
      s.left = long(int32_t(l.Num("left")));
      s.top = long(int32_t(l.Num("top")));
      s.right = long(int32_t(l.Num("right")));
      s.bottom = long(int32_t(l.Num("bottom")));
      s.cx = long(int32_t(l.Num("cx")));
      s.cy = long(int32_t(l.Num("cy")));
      s.style = uint32_t(l.Num("style"));
      s.visible = l.Num("visible") != 0;
      s.enabled = l.Num("enabled") != 0;
      s.iconic = l.Num("iconic") != 0;
      if (l.Get("win") == "main") main = s, gotMain = true;
      if (l.Get("win") == "chat") chat = s, gotChat = true;
    }
    return gotMain && gotChat;
  }, 5000);
  return gotMain && gotChat;
}

// Polls the game's report until it satisfies pred.
bool StateBecomes(const FakeGame& game, const std::function<bool(const WindowState&, const WindowState&)>& pred,
                  WindowState& main, WindowState& chat, int timeoutMs = 8000) {
  return PumpUntil([&] { return ReadState(game, main, chat) && pred(main, chat); }, timeoutMs);
}

void SetText(HWND h, const std::string& gbk) {
  const std::wstring w = Wide(gbk);
  Send(h, WM_SETTEXT, 0, LPARAM(w.c_str()));
}

// The program, bound to the fake game, with the page of a left-menu item shown.
bool BoundProgram(TheProgram& prog, const FakeGame& game, const std::string& menuLabel) {
  if (!prog.Start()) return false;
  HWND status = Control(prog.main, main_window::kStatusLine);
  const std::wstring bound = Wide("游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。");
  if (!PumpUntil([&] { return TextOf(status) == bound; }, 15000)) return false;
  Click(Control(prog.main, menuLabel));
  PumpFor(300);
  return true;
}

TEST(LongSequencesWine, ResizeTitleAndBossKeyActOnTheGamesWindows) {
  using namespace basic_page;
  ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 0 600 --chat-pos 700 600"));
  TheProgram prog;
  ASSERT_TRUE(BoundProgram(prog, game, main_window::MenuItemLabel(main_window::kBasicMenuItem)));
  WindowState m, c;

  // Moves reach the game one after the other: each step waits until both windows are placed.
  auto placed = [](long width, long height, long chatOffset) {
    return [=](const WindowState& m, const WindowState& c) {
      return m.Width() == width && m.Height() == height && c.left == m.cx + chatOffset && c.top == m.cy &&
             c.Width() == 330 && c.Height() == 480;
    };
  };
  auto show = [](const WindowState& m, const WindowState& c) {
    return std::to_string(m.left) + "," + std::to_string(m.top) + " " + std::to_string(m.Width()) + "x" +
           std::to_string(m.Height()) + " client " + std::to_string(m.cx) + "," + std::to_string(m.cy) + "; chat " +
           std::to_string(c.left) + "," + std::to_string(c.top) + " " + std::to_string(c.Width()) + "x" +
           std::to_string(c.Height());
  };

  // 800 × 600 without a title: the chat window at the client's right edge, its top at the client's.
  Click(Control(prog.main, kPresetButtons[1]));
  ASSERT_TRUE(StateBecomes(game, placed(800, 600, 800), m, c)) << show(m, c);
  EXPECT_EQ(m.left, 0);
  EXPECT_EQ(m.top, 600);

  // With the title: the style changes (never iconic) and the window is 4 × 26 larger.
  Click(Control(prog.main, kTitleBox));
  ASSERT_TRUE(StateBecomes(game, placed(804, 626, 802), m, c)) << show(m, c);
  EXPECT_EQ(m.style & 0xFFFF0000u & ~uint32_t(WS_DISABLED), 0x94CB0000u) << std::hex << m.style;
  EXPECT_FALSE(m.iconic);
  EXPECT_TRUE(m.visible);
  EXPECT_GT(m.cy, m.top);  // a caption now lies above the client area
  EXPECT_EQ(m.left, 0);
  EXPECT_EQ(m.top, 600);

  // Without it again.
  Click(Control(prog.main, kTitleBox));
  ASSERT_TRUE(StateBecomes(game, placed(800, 600, 800), m, c)) << show(m, c);
  EXPECT_EQ(m.style & 0xFFFF0000u & ~uint32_t(WS_DISABLED), 0x94000000u) << std::hex << m.style;
  EXPECT_EQ(m.cy, m.top);

  // The boss key F9: pressed twice, then once more and disarmed.
  SetText(Control(prog.main, main_window::kBossHotkey), "F9键");
  HWND bossBox = Control(prog.main, main_window::kBossKeyBox);
  Click(bossBox);
  // The click's handler arms the key in the same step as the box is ticked.
  ASSERT_TRUE(PumpUntil([&] { return Send(bossBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000));
  const std::string pressF9 = PressKeyCommand("0x78");
  auto both = [](bool shown) {
    return [shown](const WindowState& m, const WindowState& c) { return m.visible == shown && c.visible == shown; };
  };
  ASSERT_TRUE(RunAndWait(pressF9));
  EXPECT_TRUE(StateBecomes(game, both(false), m, c));
  ASSERT_TRUE(RunAndWait(pressF9));
  EXPECT_TRUE(StateBecomes(game, both(true), m, c));
  EXPECT_FALSE(m.iconic);
  ASSERT_TRUE(RunAndWait(pressF9));
  EXPECT_TRUE(StateBecomes(game, both(false), m, c));
  Click(bossBox);
  EXPECT_TRUE(StateBecomes(game, both(true), m, c));
}

// The times the game window was disabled (0) and enabled (1), in order.
std::vector<std::pair<double, int>> EnableChanges(const FakeGame& game) {
  std::vector<std::pair<double, int>> out;
  for (const auto& l : game.Lines())
    if (l.Get("kind") == "msg" && l.Get("win") == "main" && l.Num("m") == WM_ENABLE)
      out.push_back({l.Time(), int(l.Num("w"))});
  return out;
}

HWND PopupOf(DWORD pid) {
  HWND found = nullptr;
  for (HWND h = FindWindowW(L"ZelqaDNFPopup", nullptr); h; h = FindWindowExW(nullptr, h, L"ZelqaDNFPopup", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(h, &owner);
    if (owner == pid) found = h;
  }
  return found;
}

TEST(LongSequencesWine, OneFatiguePassReachesTheGameInOrderAndAStopEndsARun) {
  using namespace fatigue_page;
  ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 630 560 --chat-pos 0 800"));
  TheProgram prog;
  ASSERT_TRUE(BoundProgram(prog, game, main_window::MenuItemLabel(main_window::kShoutMenuItem)));
  const char* values[8] = {"300", "200", "250", "100", "2000", "3000", "5000", "1"};
  for (int i = 0; i < 8; ++i) SetText(Control(prog.main, kFields[i]), values[i]);
  HWND button = Control(prog.main, kFatigueButton);
  HWND popup = PopupOf(prog.pi.dwProcessId);
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(IsWindowVisible(popup));

  Click(button);
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(popup) != 0; }, 5000));
  EXPECT_EQ(TextOf(button), Wide(kFatigueStop));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowEnabled(game.main); }, 3000));
  ASSERT_TRUE(PumpUntil([&] { return ButtonMessages(game).size() >= 12; }, 20000));
  ASSERT_TRUE(PumpUntil([&] { return TextOf(button) == Wide(kFatigueStart); }, 5000));
  PumpFor(300);
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_TRUE(IsWindowEnabled(game.main));

  const std::vector<ExpectedButton> want = {
      {WM_RBUTTONDOWN, 580, 355, 0},  {WM_RBUTTONUP, 580, 355, 100}, {WM_RBUTTONDOWN, 635, 355, 600},
      {WM_RBUTTONUP, 635, 355, 100},  {WM_LBUTTONDOWN, 150, 395, 600}, {WM_LBUTTONUP, 150, 395, 100},
      {WM_LBUTTONDOWN, 150, 395, 600}, {WM_LBUTTONUP, 150, 395, 100}, {WM_LBUTTONDOWN, 355, 455, 350},
      {WM_LBUTTONUP, 355, 455, 100},  {WM_LBUTTONDOWN, 315, 395, 600}, {WM_LBUTTONUP, 315, 395, 100},
  };
  const auto got = ButtonMessages(game);
  CheckButtonSequence(got, want);
  ASSERT_EQ(got.size(), want.size());
  // Disabled before the pop-up shows and its second passes (showing a window for the first
  // time may take Wine a while), enabled again after the last wait.
  const auto enables = EnableChanges(game);
  ASSERT_EQ(enables.size(), 2u);
  EXPECT_EQ(enables[0].second, 0);
  EXPECT_GE(got[0].t - enables[0].first, 1000.0 - 60.0);
  EXPECT_LT(got[0].t - enables[0].first, 3000.0);
  EXPECT_EQ(enables[1].second, 1);
  EXPECT_GE(enables[1].first - got.back().t, 200.0 - 60.0);
  EXPECT_LT(enables[1].first - got.back().t, 1500.0);

  // A run of three passes, stopped in the first pass's wait N1: nothing follows.
  SetText(Control(prog.main, kFields[7]), "3");
  SetText(Control(prog.main, kFields[0]), "2000");
  const size_t before = game.Lines().size();
  Click(button);
  ASSERT_TRUE(PumpUntil([&] { return ButtonMessages(game, before).size() >= 4; }, 10000));
  Click(button);
  EXPECT_TRUE(PumpUntil([&] { return TextOf(button) == Wide(kFatigueStart); }, 3000));
  EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(game.main) != 0; }, 3000));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(popup); }, 5000));
  PumpFor(1500);
  EXPECT_EQ(ButtonMessages(game, before).size(), 4u);
}

}  // namespace
