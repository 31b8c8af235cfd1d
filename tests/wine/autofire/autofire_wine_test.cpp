// Key auto-fire and the timed shout of the real program against the fake game in front,
// with keys held from another process as a user at the keyboard would.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "automation/game_client.h"
#include "automation/input_primitives.h"
#include "tests/wine/autofire/program_driver.h"
#include "tests/wine/input/fake_game_client.h"

namespace {

using wine_test::FakeGame;
using wine_test::LogLine;

constexpr uint64_t kX = 0x58, kEnter = 0x0D;

// GBK text as UTF-8, for failure messages.
std::string Printable(const std::string& gbk) {
  int n = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring w(size_t(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), w.data(), n);
  int m = WideCharToMultiByte(CP_UTF8, 0, w.data(), n, nullptr, 0, nullptr, nullptr);
  std::string u(size_t(m), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), n, u.data(), m, nullptr, nullptr);
  return u;
}

// Times (ms, the fake game's clock) of the key-downs of vk it saw, the program's own or the user's.
std::vector<double> Downs(const FakeGame& g, uint64_t vk, bool own) {
  std::vector<double> t;
  for (const auto& l : g.Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == vk && l.Num("down") == 1 &&
        (l.Num("extra") == kOwnInputTag) == own)
      t.push_back(l.Time());
  return t;
}
std::vector<double> Ups(const FakeGame& g, uint64_t vk, bool own) {
  std::vector<double> t;
  for (const auto& l : g.Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == vk && l.Num("down") == 0 &&
        (l.Num("extra") == kOwnInputTag) == own)
      t.push_back(l.Time());
  return t;
}
// The last n key events of vk the fake game saw, for failure messages: "time v|^ own|user".
std::string KeyTrail(const FakeGame& g, uint64_t vk, size_t n = 12) {
  std::vector<std::string> trail;
  for (const auto& l : g.Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == vk)
      trail.push_back(l.Get("t") + (l.Num("down") == 1 ? " v " : " ^ ") +
                      (l.Num("extra") == kOwnInputTag ? "own" : "user"));
  std::string s;
  for (size_t i = trail.size() > n ? trail.size() - n : 0; i < trail.size(); ++i) s += "\n  " + trail[i];
  return s;
}
// Whether the last key event of vk the fake game saw (of the program's own ones only, or of
// all) is a key-up.
bool EndsWithKeyUp(const FakeGame& g, uint64_t vk, bool ownOnly) {
  int last = -1;
  for (const auto& l : g.Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == vk && (!ownOnly || l.Num("extra") == kOwnInputTag))
      last = int(l.Num("down"));
  return last == 0;
}
// The fake game's clock (the performance counter, in ms).
double NowMs() {
  LARGE_INTEGER c, f;
  QueryPerformanceCounter(&c);
  QueryPerformanceFrequency(&f);
  return double(c.QuadPart) * 1000.0 / double(f.QuadPart);
}
size_t CountIn(const std::vector<double>& t, double from, double to) {
  return size_t(std::count_if(t.begin(), t.end(), [&](double x) { return x >= from && x <= to; }));
}

// Processes that keep every core busy while the object lives.
class CoreLoad {
 public:
  CoreLoad() {
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    // A bound of their own, should the test end without ending them.
    std::string cmd = "\"";
    cmd += wine_test::WindowsPath(wine_test::EnvOr("ZELQA_BUSY", "zelqa_busy.exe"));
    cmd += "\" 120000";
    for (DWORD i = 0; i < si.dwNumberOfProcessors; ++i) {
      STARTUPINFOA start{};
      start.cb = sizeof start;
      PROCESS_INFORMATION pi{};
      std::string line = cmd;
      if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &pi)) continue;
      CloseHandle(pi.hThread);
      busy_.push_back(pi.hProcess);
    }
  }
  ~CoreLoad() {
    for (HANDLE h : busy_) {
      TerminateProcess(h, 0);
      WaitForSingleObject(h, 5000);
      CloseHandle(h);
    }
  }
  size_t Count() const { return busy_.size(); }
  // Whether every one is still running (none failed to start or ended early).
  bool Running() const {
    for (HANDLE h : busy_)
      if (WaitForSingleObject(h, 0) != WAIT_TIMEOUT) return false;
    return true;
  }

 private:
  std::vector<HANDLE> busy_;
};

// One key event as another program at the keyboard sends it.
void SendUserKey(WORD vk, bool down) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = WORD(MapVirtualKeyA(vk, 0));
  in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &in, sizeof in);
}

class AutofireWine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new FakeGame;
    ASSERT_TRUE(game_->Start("--front --pos 300 300 --chat-pos 0 900"));
    program_ = new ProgramDriver;
    ASSERT_TRUE(program_->Start());
    // The watch binds the one game by itself.
    ASSERT_TRUE(program_->WaitForText(
        "透明标签_优化", "游戏窗口:" + std::to_string(game_->pid) + "已开启，可以开始使用工具。", 15000))
        << "status line: " << Printable(program_->Text("透明标签_优化"));
    ready_ = true;
    xListed_ = false;  // a new program has only the template's rows
  }
  static void TearDownTestSuite() {
    delete program_;
    delete game_;
  }
  void SetUp() override { ASSERT_TRUE(ready_) << "the fake game or the program did not come up"; }
  void BringGameToFront() {
    ASSERT_TRUE(wine_test::BringToFront(game_->main));
  }
  // Holds a key down from another process for holdMs, without waiting for it.
  static HANDLE HoldKey(uint64_t vk, int holdMs) {
    std::string cmd = wine_test::PressKeyCommand(std::to_string(vk) + " --hold " + std::to_string(holdMs));
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
  }
  static bool Ended(HANDLE p, int ms) {
    bool done = wine_test::PumpUntil([&] { return WaitForSingleObject(p, 0) == WAIT_OBJECT_0; }, ms);
    CloseHandle(p);
    return done;
  }
  // Paints the game's chat-test pixel and waits until the game has done so.
  static bool SetChatPixel(uint32_t colour) {
    const size_t from = game_->Lines().size();
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%06X", unsigned(colour));
    game_->Command("pixel " + std::to_string(game::kChatTestX) + " " + std::to_string(game::kChatTestY) + " " + hex);
    return wine_test::PumpUntil([from] {
      const auto lines = game_->Lines();
      for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].Get("kind") == "cmd") return true;
      return false;
    });
  }
  // Switches auto-fire on or off with its button and waits for the caption to say so.
  void Switch(bool on) {
    program_->Click("按钮_按键");
    ASSERT_TRUE(program_->WaitForText("按钮_按键", on ? "关闭按键功能" : "开启按键功能", 5000));
  }

  // The list gets the template's key X once.
  static void ListX() {
    if (xListed_) return;
    program_->Click("按钮_按键添加");
    xListed_ = true;
  }

  static FakeGame* game_;
  static ProgramDriver* program_;
  static bool ready_, xListed_;
};
bool AutofireWine::xListed_ = false;
bool AutofireWine::ready_ = false;

FakeGame* AutofireWine::game_ = nullptr;
ProgramDriver* AutofireWine::program_ = nullptr;

TEST_F(AutofireWine, AHeldKeyRepeatsAtTheIntervalAndStopsOnRelease) {
  ListX();
  ASSERT_TRUE(program_->SetText("编辑框_按键频率", "20"));
  Switch(true);
  BringGameToFront();
  HANDLE hold = HoldKey(kX, 1000);
  ASSERT_TRUE(hold);
  ASSERT_TRUE(Ended(hold, 15000));
  // A press under way at the release ends with its key-up; then any late press would show.
  EXPECT_TRUE(wine_test::PumpUntil([] { return EndsWithKeyUp(*game_, kX, true); }, 5000)) << KeyTrail(*game_, kX);
  wine_test::PumpFor(400);
  const auto userDown = Downs(*game_, kX, false), userUp = Ups(*game_, kX, false);
  ASSERT_EQ(userDown.size(), 1u);
  ASSERT_EQ(userUp.size(), 1u);
  const auto own = Downs(*game_, kX, true);
  const double held = userUp[0] - userDown[0];
  const size_t during = CountIn(own, userDown[0], userUp[0]);
  // One press per 20 ms tick while held. Ticks are late on a busy machine, never early
  // (a late one is not made up for), so by the program's own times of its presses: at most
  // one per interval over their span, give or take the first and last.
  std::vector<double> postedDuring;
  for (const auto& l : game_->Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == kX && l.Num("down") == 1 && l.Num("extra") == kOwnInputTag &&
        l.Time() >= userDown[0] && l.Time() <= userUp[0])
      postedDuring.push_back(double(l.Num("posted")));
  ASSERT_EQ(postedDuring.size(), during);
  ASSERT_GT(during, 0u);
  const double span = postedDuring.back() - postedDuring.front();
  EXPECT_LE(during, size_t(span / 20) + 3) << "over " << span << " ms";
  // Wide below: the timers under Wine are coarse.
  EXPECT_GE(during, size_t(held / 20 / 3)) << "held " << held << " ms";
  // Nothing once the user let go (a press already under way may still land).
  EXPECT_LE(CountIn(own, userUp[0] + 40, 1e18), 0u);
  // The key is not left down: the last of our key events is a key-up. (A tick that runs
  // inside another's 3 ms hold makes two downs share one up, so the counts need not match.)
  const auto ownUps = Ups(*game_, kX, true);
  ASSERT_FALSE(ownUps.empty());
  EXPECT_GT(ownUps.back(), own.back()) << KeyTrail(*game_, kX);
  Switch(false);
}

// The user's release can land in the same millisecond as a tick's own key-up for that key;
// with every core busy it still ends the firing, every time.
TEST_F(AutofireWine, TwentyHoldsWithEveryCoreBusyNeverFireAfterTheRelease) {
  ListX();
  ASSERT_TRUE(program_->SetText("编辑框_按键频率", "10"));
  Switch(true);
  BringGameToFront();
  const size_t from = game_->Lines().size();
  {
    CoreLoad load;
    ASSERT_GT(load.Count(), 0u);
    wine_test::PumpFor(1000);  // the busy processes are up and spinning
    ASSERT_TRUE(load.Running());
    std::atomic<bool> done{false};
    std::thread user([&done] {
      for (int i = 0; i < 20; ++i) {
        SendUserKey(WORD(kX), true);
        Sleep(DWORD(300 + (i * 137) % 301));  // holds of 300-600 ms
        SendUserKey(WORD(kX), false);
        Sleep(300);
      }
      done = true;
    });
    const bool finished = wine_test::PumpUntil([&done] { return done.load(); }, 120000);
    user.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(load.Running());  // the load lasted the whole run
    // The key is not left down; then any late press would show.
    EXPECT_TRUE(wine_test::PumpUntil([] { return EndsWithKeyUp(*game_, kX, false); }, 5000)) << KeyTrail(*game_, kX);
    wine_test::PumpFor(400);
  }
  struct Ev {
    double t;
    bool down, own;
  };
  std::vector<Ev> events;
  const auto lines = game_->Lines();
  for (size_t i = from; i < lines.size(); ++i) {
    const LogLine& l = lines[i];
    if (l.Get("kind") != "key" || l.Num("vk") != kX) continue;
    events.push_back({l.Time(), l.Num("down") == 1, l.Num("extra") == kOwnInputTag});
  }
  // Every press of the program comes while the user holds the key, or at most 40 ms after
  // the release (a press already under way may still land); each hold fires.
  size_t holds = 0, releases = 0, late = 0, silentHolds = 0, pressesThisHold = 0;
  bool userHolds = false;
  double releasedAt = -1;
  std::string lateLog;
  for (const Ev& e : events) {
    if (!e.own) {
      if (e.down && !userHolds) {
        ++holds;
        pressesThisHold = 0;
      }
      if (!e.down && userHolds) {
        ++releases;
        releasedAt = e.t;
        if (pressesThisHold == 0) ++silentHolds;
      }
      userHolds = e.down;
      continue;
    }
    if (!e.down) continue;
    if (userHolds) {
      ++pressesThisHold;
    } else if (releasedAt >= 0 && e.t > releasedAt + 40) {
      ++late;
      if (late <= 10) lateLog += " +" + std::to_string(int(e.t - releasedAt)) + "ms";
    }
  }
  EXPECT_EQ(holds, 20u);
  EXPECT_EQ(releases, 20u);
  EXPECT_EQ(late, 0u) << "presses after a release:" << lateLog << KeyTrail(*game_, kX);
  EXPECT_EQ(silentHolds, 0u);
  ASSERT_FALSE(events.empty());
  EXPECT_FALSE(events.back().down) << KeyTrail(*game_, kX);
  Switch(false);
}

TEST_F(AutofireWine, TheOpenChatPausesListMode) {
  // Of its own: the list's key and the interval, whatever ran before.
  ListX();
  ASSERT_TRUE(program_->SetText("编辑框_按键频率", "20"));
  program_->Click("选择框_连发3");
  Switch(true);
  BringGameToFront();
  ASSERT_TRUE(SetChatPixel(0xFFFFFF));  // the chat input is open
  const size_t before = Downs(*game_, kX, true).size();
  auto mine = [&] {
    const auto own = Downs(*game_, kX, true);
    return std::vector<double>(own.begin() + long(before), own.end());
  };
  // The user holds X: it fires; then Enter (the chat opens) while X is still held.
  SendUserKey(WORD(kX), true);
  EXPECT_TRUE(wine_test::PumpUntil([&] { return mine().size() >= 3; }, 15000)) << KeyTrail(*game_, kX);
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand(std::to_string(kEnter))));
  ASSERT_TRUE(wine_test::PumpUntil([] { return !Downs(*game_, kEnter, false).empty(); }, 5000));
  const double enter = Downs(*game_, kEnter, false).back();
  // Held on for two seconds after the Enter: at most the first of them may still fire
  // (the test waits 100 ms and then reads the game's pixel), none of the rest.
  wine_test::PumpUntil([&] { return NowMs() > enter + 2200; }, 15000);
  const size_t ups = Ups(*game_, kX, false).size();
  SendUserKey(WORD(kX), false);
  ASSERT_TRUE(wine_test::PumpUntil([ups] { return Ups(*game_, kX, false).size() > ups; }, 5000));
  const double released = Ups(*game_, kX, false).back();
  ASSERT_GT(released, enter + 2000);
  const auto fired = mine();
  EXPECT_GT(CountIn(fired, Downs(*game_, kX, false).back(), enter), 0u);
  EXPECT_EQ(CountIn(fired, enter + 1000, 1e18), 0u) << "Enter at " << enter << KeyTrail(*game_, kX);

  // The chat closes and Enter is pressed again: list mode goes on.
  ASSERT_TRUE(SetChatPixel(0x102030));
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand(std::to_string(kEnter))));
  const size_t paused = Downs(*game_, kX, true).size();
  SendUserKey(WORD(kX), true);
  EXPECT_TRUE(wine_test::PumpUntil([&] { return Downs(*game_, kX, true).size() > paused; }, 15000))
      << KeyTrail(*game_, kX);
  SendUserKey(WORD(kX), false);
  EXPECT_TRUE(wine_test::PumpUntil([] { return EndsWithKeyUp(*game_, kX, false); }, 5000));
  Switch(false);
  program_->Click("选择框_连发3");
}

TEST_F(AutofireWine, TheSpinStepsTheShoutIntervalOneSecondAtATime) {
  ASSERT_TRUE(program_->SetText("编辑框_喊话1", "4"));
  HWND spin = program_->Control("调节器_喊话1");
  ASSERT_TRUE(spin);
  RECT rc;
  GetClientRect(spin, &rc);
  auto press = [&](int y) {
    PostMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.right / 2, y));
    PostMessageW(spin, WM_LBUTTONUP, 0, MAKELPARAM(rc.right / 2, y));
  };
  press(2);  // the up arrow
  EXPECT_TRUE(program_->WaitForText("编辑框_喊话1", "5", 3000)) << Printable(program_->Text("编辑框_喊话1"));
  press(rc.bottom - 3);  // the down arrow
  EXPECT_TRUE(program_->WaitForText("编辑框_喊话1", "4", 3000)) << Printable(program_->Text("编辑框_喊话1"));
}

TEST_F(AutofireWine, TimerModeShoutTypesTheRepeatCommandAndEnter) {
  ASSERT_TRUE(program_->SetText("编辑框_喊话1", "0.5"));
  program_->Click("按钮_喊话1");
  ASSERT_TRUE(program_->WaitForText("按钮_喊话1", "停止喊话", 5000));
  // The first line is complete when its three closing NULs after the Enter are there.
  auto chars = [&] {
    std::vector<uint64_t> c;
    for (const auto& l : game_->Lines())
      if (l.Get("kind") == "msg" && l.Get("win") == "main" && l.Num("m") == WM_CHAR && l.Get("via") == "send")
        c.push_back(l.Num("w"));
    return c;
  };
  const size_t lineLength = 4 * 61 + 4;
  ASSERT_TRUE(wine_test::PumpUntil([&] { return chars().size() >= lineLength; }, 10000));
  program_->Click("按钮_喊话1");
  ASSERT_TRUE(program_->WaitForText("按钮_喊话1", "开始喊话", 5000));
  std::vector<uint64_t> got = chars();
  got.resize(lineLength);
  std::vector<uint64_t> expect;
  for (char ch : std::string(" /re")) {
    expect.push_back(uint64_t(uint8_t(ch)));
    expect.insert(expect.end(), 60, 0);
  }
  expect.push_back(13);
  expect.insert(expect.end(), 3, 0);
  EXPECT_EQ(got, expect);
}

}  // namespace
