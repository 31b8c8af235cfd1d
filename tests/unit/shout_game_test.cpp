#include "automation/shout.h"

#include "automation/key_capture.h"
#include "tests/unit/game_fixture.h"

namespace {

class ShoutGameTest : public GameTest {
 protected:
  // Key downs the loop injected, as "vk@ms", relative to t0.
  std::string Downs(int64_t t0, int64_t until = INT64_MAX) {
    std::string s;
    for (const auto& k : world.input.injected) {
      if ((k.flags & 2) || k.atUs / 1000 > until) continue;
      if (!s.empty()) s += ' ';
      s += std::to_string(k.vk) + "@" + std::to_string(k.atUs / 1000 - t0);
      EXPECT_TRUE(k.sendInput);
      EXPECT_EQ(k.extra, kOwnInputTag);
    }
    return s;
  }
  std::vector<uint64_t> CharsTo(uint64_t window) {
    std::vector<uint64_t> v;
    for (const auto& d : world.desktop.To(window)) {
      EXPECT_EQ(d.message, plat::kWmChar);
      EXPECT_EQ(d.via, sim::Delivered::Send);
      v.push_back(d.wParam);
    }
    return v;
  }
  std::vector<uint64_t> Line() {
    std::vector<uint64_t> v;
    for (uint8_t b : TypedCharSequence(" /re", 60)) v.push_back(b);
    v.push_back(13);
    v.insert(v.end(), 3, 0);
    return v;
  }
  void LoopMode(const char* seconds) {
    gui.SetChecked(kMainWindow, "单选框_喊话2", true);
    gui.SetText(kMainWindow, "编辑框_喊话1", seconds);
  }
  void ClickAt(int64_t ms) {
    world.AtMs(ms, [this] { gui.Click(kMainWindow, "按钮_喊话1"); });
  }
};

TEST_F(ShoutGameTest, TimerModeTypesTheRepeatCommandAlsoBehindAnotherWindow) {
  gui.SetText(kMainWindow, "编辑框_喊话1", "0.5");
  gui.Click(kMainWindow, "按钮_喊话1");
  FrontAt(700, other);
  world.RunForMs(1200);
  std::vector<uint64_t> two = Line();
  two.insert(two.end(), two.begin(), two.end());
  EXPECT_EQ(CharsTo(game), two);  // at 500 and at 1000
  EXPECT_TRUE(world.desktop.To(other).empty());
  EXPECT_EQ(Injected(), "");  // typed into the window, no key injected
  gui.Click(kMainWindow, "按钮_喊话1");
  world.RunForMs(1000);
  EXPECT_EQ(CharsTo(game).size(), two.size());
}

TEST_F(ShoutGameTest, AHungGameDropsTheRestOfTheLineAndFreezesNothing) {
  // It stops answering after the tenth character: the rest is not sent, out of order or at all.
  int answered = 0;
  world.desktop.Win(game).onMessage = [&](const sim::Delivered&) -> int64_t {
    if (++answered == 10) world.desktop.Win(game).hung = true;
    return 0;
  };
  const int64_t t0 = world.NowMs();
  ShoutTick(prog);
  EXPECT_EQ(world.NowMs(), t0);
  std::vector<uint64_t> expect = Line();
  expect.resize(10);
  EXPECT_EQ(CharsTo(game), expect);
  ShoutTick(prog);  // still hung: nothing more
  EXPECT_EQ(CharsTo(game).size(), 10u);
  // A game that has gone: quietly nothing.
  world.desktop.DestroyWindow(game);
  ShoutTick(prog);
  EXPECT_EQ(world.NowMs(), t0);
}

TEST_F(ShoutGameTest, LoopPassPressesTheTenKeysWithTheIntervalAfterEach) {
  LoopMode("4");
  gui.SetText(kMainWindow, "编辑框_喊话按键3", "无");  // skipped, its wait still follows
  gui.SetText(kMainWindow, "编辑框_喊话按键0", "F1键");
  const int64_t t0 = world.NowMs();
  // Changed while the first key is down: that key still comes up, the new one is for later.
  world.AtMs(t0 + 5, [this] { gui.SetText(kMainWindow, "编辑框_喊话按键1", "F2键"); });
  ClickAt(t0 + 5000);  // stop during the first pass: the pass ends first
  gui.Click(kMainWindow, "按钮_喊话1");
  // The click's handler returns only when the loop has ended.
  EXPECT_EQ(Main("按钮_喊话1"), "开始喊话");
  EXPECT_EQ(world.NowMs() - t0, 10 * 4010 - 10);  // nine presses of 10 ms, ten waits of 4 s
  EXPECT_EQ(Downs(t0), "97@0 98@4010 100@12020 101@16030 102@20040 103@24050 104@28060 105@32070 112@36080");
  // Each key goes up 10 ms after it went down.
  ASSERT_EQ(world.input.injected.size(), 18u);
  EXPECT_EQ(world.input.injected[1].vk, 97u);  // the key that went down, not the field's new one
  EXPECT_EQ(world.input.injected[1].atUs - world.input.injected[0].atUs, 10000);
  EXPECT_FALSE(prog.shout.shoutLoopOnStack);
}

TEST_F(ShoutGameTest, StopShowsAtOnceAndARestartInsideThePassDoesNotNestASecondLoop) {
  LoopMode("1");
  const int64_t t0 = world.NowMs();
  std::string captionAtStop;
  world.AtMs(t0 + 2500, [&] {
    gui.Click(kMainWindow, "按钮_喊话1");
    captionAtStop = Main("按钮_喊话1");
  });
  ClickAt(t0 + 3500);   // start again while the first loop's pass still runs
  ClickAt(t0 + 14000);  // stop in the second pass
  gui.Click(kMainWindow, "按钮_喊话1");
  EXPECT_EQ(captionAtStop, "开始喊话");
  // One stream of presses: the first pass runs on, the second follows it, nothing doubles.
  EXPECT_EQ(Downs(t0), "97@0 98@1010 99@2020 100@3030 101@4040 102@5050 103@6060 104@7070 105@8080 96@9090 "
                       "97@10100 98@11110 99@12120 100@13130 101@14140 102@15150 103@16160 104@17170 "
                       "105@18180 96@19190");
  EXPECT_EQ(Main("按钮_喊话1"), "开始喊话");
}

TEST_F(ShoutGameTest, LoopWaitsQuietlyWhileTheGameIsNotInFront) {
  LoopMode("0");
  world.desktop.SetForeground(other);
  const int64_t t0 = world.NowMs();
  FrontAt(t0 + 10000, game);
  ClickAt(t0 + 10050);  // stop: the pass that began at 10 s ends
  const int cycles0 = world.sys.timerCycles;
  gui.Click(kMainWindow, "按钮_喊话1");
  // About one wait per 100 ms while polling, not a spin.
  EXPECT_LE(world.sys.timerCycles - cycles0, 10000 / 100 + 10 + 5);
  const std::string downs = Downs(t0);
  EXPECT_EQ(downs.substr(0, downs.find(' ')), "97@10000");
  EXPECT_EQ(std::count(downs.begin(), downs.end(), '@'), 10);
}

TEST_F(ShoutGameTest, LeftMenuSwitchStartsAndStopsTheLoop) {
  LoopMode("1");
  world.AtMs(world.NowMs() + 1500, [this] { gui.Click(kMainWindow, "选择框4"); });  // untick: stop
  gui.Click(kMainWindow, "选择框4");  // tick: start, returns when the loop ends
  EXPECT_EQ(Main("按钮_喊话1"), "开始喊话");
  EXPECT_FALSE(gui.GetChecked(kMainWindow, "选择框4"));
  EXPECT_EQ(Main("透明标签_主4"), "关闭");
  EXPECT_FALSE(prog.shout.shoutLoopOnStack);
}

TEST_F(ShoutGameTest, FeatureHotkeysSwitchAutofireAndShout) {
  gui.SetText(kMainWindow, "编辑框_按键8", "F8键");
  gui.SetText(kMainWindow, "编辑框_按键2", "F9键");
  RegisterFieldHotkey(prog, kHotkeyFields[0]);
  RegisterFieldHotkey(prog, kHotkeyFields[1]);
  world.input.UserPress(119);
  world.RunForMs(10);
  EXPECT_EQ(Main("按钮_按键"), "关闭按键功能");
  world.input.UserPress(119);
  world.RunForMs(10);
  EXPECT_EQ(Main("按钮_按键"), "开启按键功能");

  LoopMode("1");
  world.AtMs(world.NowMs() + 1500, [this] { world.input.UserPress(120); });  // stop from inside the loop
  world.input.UserPress(120);
  world.RunForMs(30000);
  EXPECT_EQ(Main("按钮_喊话1"), "开始喊话");
  EXPECT_FALSE(prog.shout.shoutLoopOnStack);
  EXPECT_EQ(std::count_if(world.input.injected.begin(), world.input.injected.end(),
                          [](const auto& k) { return !(k.flags & 2); }),
            10);  // the one pass
}

}  // namespace
