// Fatigue spending and quick relog on the virtual clock: the whole timeline of a pass, the
// pop-up's texts and bar, hand-over between the two, stops at each kind of point and the game
// going away mid-phase.
#include "automation/fatigue_relog.h"
#include "frame/entry.h"
#include "tests/unit/long_seq_fixture.h"
#include "ui/page_fatigue.h"

namespace {

using namespace fatigue_page;

class FatigueTest : public LongSeqTest {
 protected:
  void SetWaits(const std::vector<std::string>& n) {
    for (size_t i = 0; i < n.size(); ++i)
      if (!n[i].empty()) SetField(kFields[i], n[i]);
  }
  int Interval() { return gui.GetTimerInterval(kProgressPopup, progress_popup::kTimer); }
  std::string Status() { return Popup(progress_popup::kStatus); }
};

const Lines kOneFatiguePass = {
    "1000 R+ 580,355", "1100 R- 580,355", "1700 R+ 635,355", "1800 R- 635,355", "2600 L+ 150,395",
    "2700 L- 150,395", "3300 L+ 150,395", "3400 L- 150,395", "4000 L+ 355,455", "4100 L- 355,455",
    "4700 L+ 315,395", "4800 L- 315,395"};

TEST_F(FatigueTest, OneFatiguePassClicksAndWaitsWhereItsStepsPutThem) {
  SetWaits({"300", "400", "500", "600", "", "", "", "1"});
  struct Seen {
    std::string status, bar, caption;
    bool shown, gameEnabled, other, n1, n4, n8;
    int interval;
  };
  std::vector<Seen> seen;
  auto look = [&](int64_t ms) {
    LookAt(ms, [&] {
      seen.push_back({Status(), Popup(progress_popup::kBar), gui.GetText(kMainWindow, kFatigueButton), PopupShown(),
                      GameEnabled(), Enabled(kRelogButton), Enabled(kFields[0]), Enabled(kFields[3]),
                      Enabled(kFields[7]), Interval()});
    });
  };
  look(500);
  look(1735);  // ten ticks of 70 ms since the first second
  Click(kFatigueButton);

  Lines expected = {"0 E0"};
  expected.insert(expected.end(), kOneFatiguePass.begin(), kOneFatiguePass.end());
  expected.push_back("5500 E1");
  EXPECT_EQ(Timeline(), expected);
  EXPECT_EQ(Elapsed(), 5500);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].status, "疯狂耗疲劳:正在执行第1次,还剩1次");
  EXPECT_EQ(seen[0].bar, "0");
  EXPECT_EQ(seen[0].caption, kFatigueStop);
  EXPECT_TRUE(seen[0].shown);
  EXPECT_FALSE(seen[0].gameEnabled);
  EXPECT_FALSE(seen[0].other);
  EXPECT_FALSE(seen[0].n1);
  EXPECT_TRUE(seen[0].n4);  // the relog's box stays open
  EXPECT_FALSE(seen[0].n8);
  EXPECT_EQ(seen[0].interval, 0);
  EXPECT_EQ(seen[1].status, "疯狂耗疲劳:正在执行第1次,还剩0次");
  EXPECT_EQ(seen[1].bar, "10");
  EXPECT_EQ(seen[1].interval, 70);  // 1 × (300 + 400 + 500 + 200) / 20
  EXPECT_EQ(gui.progressMax[std::string(kProgressPopup) + "|" + progress_popup::kBar], 20);
  // The pop-up sits at the screen's bottom right, 5 rows below the edge.
  plat::Rect r;
  ASSERT_TRUE(world.desktop.WindowRect(gui.WindowHandle(kProgressPopup), r));
  EXPECT_EQ(r.left, 1280 - 255);
  EXPECT_EQ(r.top, 1024 - 45);
  EXPECT_EQ(r.bottom - r.top, 50);
  // Idle again.
  EXPECT_EQ(gui.GetText(kMainWindow, kFatigueButton), kFatigueStart);
  EXPECT_TRUE(Enabled(kRelogButton) && Enabled(kFields[0]) && Enabled(kFields[7]));
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Interval(), 0);
  EXPECT_TRUE(GameEnabled());
}

TEST_F(FatigueTest, PassTextsCountDownAndTheEstimateOfTheTemplateValues) {
  std::vector<std::string> statuses;
  std::vector<int> intervals;
  for (int pass : {1, 2, 20}) LookAt(1000 + (pass - 1) * 12700 + 50, [&] { statuses.push_back(Status()); });
  LookAt(1100, [&] { intervals.push_back(Interval()); });
  ClickAt(1000 + 19 * 12700 + 100, kFatigueButton);  // stop during the last pass
  Click(kFatigueButton);
  EXPECT_EQ(statuses, (Lines{"疯狂耗疲劳:正在执行第1次,还剩19次", "疯狂耗疲劳:正在执行第2次,还剩18次",
                             "疯狂耗疲劳:正在执行第20次,还剩0次"}));
  EXPECT_EQ(intervals, std::vector<int>{9200});  // 20 × 9200 / 20
}

TEST_F(FatigueTest, AFractionOfPassesRunsTheWholeOnesAndPrintsWhatIsLeft) {
  SetWaits({"0", "0", "0", "0", "", "", "", "2.5"});
  std::vector<std::string> statuses;
  LookAt(1050, [&] { statuses.push_back(Status()); });
  LookAt(1000 + 2700 + 50, [&] { statuses.push_back(Status()); });
  Click(kFatigueButton);
  EXPECT_EQ(statuses, (Lines{"疯狂耗疲劳:正在执行第1次,还剩1.5次", "疯狂耗疲劳:正在执行第2次,还剩0.5次"}));
  EXPECT_EQ(Elapsed(), 1000 + 2 * 2700);  // two passes of clicks and fixed waits alone
}

TEST_F(FatigueTest, CountsAndWaitsThatAreNoNumberOrNegativeActLikeZero) {
  const struct {
    const char* n8;
    const char* n1;
    Lines expected;
    int64_t end;
  } cases[] = {
      {"abc", "3000", {"0 E0", "1000 E1"}, 1000},
      {"-3", "3000", {"0 E0", "1000 E1"}, 1000},
      {"1", "-500", {}, 1000 + 2700 + 3000 + 3000 + 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n8 + std::string(" ") + c.n1);
    SetWaits({c.n1, "", "", "", "", "", "", c.n8});
    world.RunForMs(10);
    t0 = world.core.nowUs;
    Click(kFatigueButton);
    if (!c.expected.empty()) {
      EXPECT_EQ(Timeline(), c.expected);
    }
    EXPECT_EQ(Elapsed(), c.end);
  }
}

TEST_F(FatigueTest, OneRelogPassHoldsDownWithTheGameInFrontAndGivesTheFrontBack) {
  const uint64_t ours = gui.WindowHandle(kMainWindow);
  world.desktop.SetForeground(ours);  // the user clicked the button
  uint64_t frontWhileHeld = 0, frontAfter = 0;
  int interval = -1;
  std::string status;
  LookAt(500, [&] { status = Status(); });
  LookAt(1001, [&] { interval = Interval(); });
  LookAt(7000, [&] { frontWhileHeld = world.desktop.foreground; });
  LookAt(9200, [&] { frontAfter = world.desktop.foreground; });
  Click(kRelogButton);
  EXPECT_EQ(Timeline(), (Lines{"0 E0", "1000 L+ 355,455", "1100 L- 355,455", "1700 L+ 315,345", "1800 L- 315,345",
                               "2900 L+ 325,450", "3000 L- 325,450", "5600 K+ 40 E", "8600 K- 40 E", "14100 E1"}));
  EXPECT_EQ(status, "疯狂小退中...");
  EXPECT_EQ(interval, 665);  // (1000 + 2000 + 3000 + 5000 + 2300) / 20
  EXPECT_EQ(frontWhileHeld, g.main);
  EXPECT_EQ(frontAfter, ours);
  EXPECT_TRUE(world.desktop.attachedInput.empty());
  EXPECT_EQ(gui.GetText(kMainWindow, kRelogButton), kRelogStart);
  EXPECT_TRUE(Enabled(kFatigueButton) && Enabled(kFields[3]) && Enabled(kFields[6]));
  EXPECT_FALSE(PopupShown());
}

TEST_F(FatigueTest, ADownKeyIsNeverInjectedWhileTheGameIsNotInFront) {
  world.desktop.refuseForeground = true;
  world.desktop.foreground = gui.WindowHandle(kMainWindow);
  Click(kRelogButton);
  for (const auto& line : Timeline()) EXPECT_EQ(line.find(" K"), std::string::npos) << line;
  EXPECT_EQ(Elapsed(), 14100);  // the waits still pass
}

TEST_F(FatigueTest, WithBothBoxesTickedTheTwoAlternateInOneLoopUntilAStop) {
  SetWaits({"0", "0", "0", "0", "0", "0", "0", "1"});
  gui.SetChecked(kMainWindow, kRelogAfterBox, true);
  gui.SetChecked(kMainWindow, kFatigueAfterBox, true);
  // Each fatigue phase lasts 1000 + 2700 ms, each relog phase 1000 + 2100 ms.
  const int64_t cycle = 3700 + 3100;
  std::vector<bool> shownAtHandOver;
  LookAt(3700, [&] { shownAtHandOver.push_back(PopupShown()); });
  LookAt(cycle, [&] { shownAtHandOver.push_back(PopupShown()); });
  ClickAt(3 * cycle + 1600, kFatigueButton);  // in the wait after the first click of the fourth fatigue pass
  Click(kFatigueButton);
  size_t fatigueStarts = 0, relogStarts = 0;
  for (const auto& l : Timeline()) {
    fatigueStarts += l.find("R+ 580,355") != std::string::npos;
    relogStarts += l.find("L+ 315,345") != std::string::npos;
  }
  EXPECT_EQ(fatigueStarts, 4u);
  EXPECT_EQ(relogStarts, 3u);
  EXPECT_EQ(shownAtHandOver, (std::vector<bool>{true, true}));
  EXPECT_EQ(Elapsed(), 3 * cycle + 1700);  // the stopped phase ends at its next test
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(GameEnabled());
  EXPECT_EQ(gui.GetText(kMainWindow, kRelogButton), kRelogStart);
}

TEST_F(FatigueTest, AStopDuringAWaitResetsAtOnceAndTheRunEndsAtTheNextTest) {
  gui.SetChecked(kMainWindow, kRelogAfterBox, true);  // no relog follows a stopped phase
  const int64_t pass3 = 1000 + 2 * 12700, stop = pass3 + 1500;  // inside the wait N1 of pass 3
  struct {
    std::string caption;
    bool other, n1, shown, gameEnabled;
    int interval;
  } atStop{}, atNotice{};
  LookAt(stop + 1, [&] {
    atStop = {gui.GetText(kMainWindow, kFatigueButton), Enabled(kRelogButton), Enabled(kFields[0]), PopupShown(),
              GameEnabled(), Interval()};
  });
  LookAt(pass3 + 3901, [&] { atNotice.shown = PopupShown(); });
  ClickAt(stop, kFatigueButton);
  Click(kFatigueButton);
  EXPECT_EQ(atStop.caption, kFatigueStart);
  EXPECT_TRUE(atStop.other && atStop.n1 && atStop.gameEnabled);
  EXPECT_TRUE(atStop.shown);  // until the phase notices
  EXPECT_EQ(atStop.interval, 0);
  EXPECT_FALSE(atNotice.shown);
  EXPECT_EQ(Elapsed(), pass3 + 900 + 3000);
  const Lines t = Timeline(t0 + int64_t(pass3) * 1000);
  EXPECT_EQ(t, (Lines{std::to_string(pass3) + " R+ 580,355", std::to_string(pass3 + 100) + " R- 580,355",
                      std::to_string(pass3 + 700) + " R+ 635,355", std::to_string(pass3 + 800) + " R- 635,355",
                      std::to_string(stop) + " E1"}));
  EXPECT_TRUE(gui.boxes.empty());
}

TEST_F(FatigueTest, AStopWhileDownIsHeldLetsItGoWhenThePhaseNotices) {
  ClickAt(7000, kRelogButton);
  Click(kRelogButton);
  EXPECT_EQ(Timeline(t0 + 5000 * 1000), (Lines{"5600 K+ 40 E", "7000 E1", "8600 K- 40 E"}));
  EXPECT_EQ(Elapsed(), 8600);
  EXPECT_FALSE(PopupShown());
}

TEST_F(FatigueTest, TheGameClosingMidPhaseEndsItAtOnceWithTheKeyLetGo) {
  const struct {
    const char* name;
    const char* button;
    int64_t gone;
    Lines tail;  // from 5000 ms
    int64_t end;
  } cases[] = {
      {"fatigue, in the wait N1", kFatigueButton, 2000, {}, 2000},
      {"relog, Down held", kRelogButton, 7030, {"5600 K+ 40 E", "7100 K- 40 E !"}, 7100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.desktop.log.clear();
    g = StartSimGame(world);
    prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
    world.desktop.foreground = g.main;
    t0 = world.core.nowUs;
    const uint32_t pid = g.pid;
    LookAt(c.gone, [this, pid] { world.desktop.DestroyWindowsOf(pid); });
    Click(c.button);
    EXPECT_EQ(Elapsed(), c.end);
    EXPECT_EQ(Timeline(t0 + 5000 * 1000), c.tail);
    EXPECT_EQ(gui.GetText(kMainWindow, kFatigueButton), kFatigueStart);
    EXPECT_EQ(gui.GetText(kMainWindow, kRelogButton), kRelogStart);
    EXPECT_TRUE(Enabled(kFatigueButton) && Enabled(kRelogButton) && Enabled(kFields[0]) && Enabled(kFields[4]));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Interval(), 0);
    EXPECT_TRUE(gui.boxes.empty());
    // A click now is a start without a game.
    Click(c.button);
    ASSERT_EQ(gui.boxes.size(), 1u);
    EXPECT_EQ(gui.boxes[0].text, "请选择游戏");
    EXPECT_EQ(gui.boxes[0].caption, "信息");
    gui.boxes.clear();
  }
}

TEST_F(FatigueTest, AStopAlwaysStopsAndOnlyAStartNeedsTheGame) {
  // Closed before the phase could notice: the click is still a stop.
  const uint32_t pid = g.pid;
  LookAt(1950, [this, pid] { world.desktop.DestroyWindowsOf(pid); });
  ClickAt(1990, kFatigueButton);
  Click(kFatigueButton);
  EXPECT_TRUE(gui.boxes.empty());
  EXPECT_EQ(gui.GetText(kMainWindow, kFatigueButton), kFatigueStart);
  EXPECT_EQ(Elapsed(), 2000);
}

TEST_F(FatigueTest, NothingStartsWithoutAValidGame) {
  const uint64_t otherClient = StartSimGame(world, true, 300, 300).main;
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"never bound", [&] { prog.game.bound = {}; }},
      {"closed", [&] { world.desktop.DestroyWindowsOf(g.pid); }},
      {"a recycled handle of another program", [&] { prog.game.bound.gameProcessId = 12345; }},
      {"the other client's handle with this pid", [&] { prog.game.bound.gameWindow = otherClient; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    gui.boxes.clear();
    t0 = world.core.nowUs;
    Click(kFatigueButton);
    Click(kRelogButton);
    EXPECT_EQ(gui.boxes.size(), 2u);
    EXPECT_EQ(Traffic(), 0u);
    EXPECT_EQ(gui.GetText(kMainWindow, kFatigueButton), kFatigueStart);
    EXPECT_FALSE(PopupShown());
  }
}

TEST_F(FatigueTest, TheBindingMovingToAnotherClientEndsTheRun) {
  const SimGame second = StartSimGame(world, true, 300, 300);
  LookAt(2000, [&] { prog.game.bound = {second.pid, second.main, int64_t(second.chat)}; });
  Click(kFatigueButton);
  EXPECT_EQ(Elapsed(), 2000);
  EXPECT_TRUE(world.desktop.To(second.main).empty());
  EXPECT_TRUE(GameEnabled());  // the first client gets its window back
}

TEST_F(FatigueTest, ExitDuringAPhaseEnablesTheGameAndLetsTheKeyGo) {
  At(7000, [this] { ExitProgram(prog); });
  EXPECT_TRUE(Ends([&] { Click(kRelogButton); }));
  EXPECT_TRUE(GameEnabled());
  EXPECT_EQ(Timeline(t0 + 5000 * 1000), (Lines{"5600 K+ 40 E", "7000 E1", "7000 K- 40 E"}));
}

}  // namespace
