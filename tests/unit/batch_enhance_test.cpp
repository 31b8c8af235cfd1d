// Batch enhancing and the activity clicks on the virtual clock: the timeline of a run, pause
// and resume, a restart while an earlier run waits, counts out of range, no game.
#include "automation/batch_enhance.h"
#include "tests/unit/long_seq_fixture.h"
#include "ui/page_enhance.h"

namespace {

using namespace enhance_page;

class EnhanceTest : public LongSeqTest {
 protected:
  // The clicks and the Enter of one item starting at ms, with its slot (none above 32: its
  // held click's 200 ms go too).
  static Lines Item(int64_t ms, int x = 0, int y = 0) {
    auto at = [ms](int64_t d, const std::string& what) { return std::to_string(ms + d) + " " + what; };
    Lines l = {at(0, "L+ 165,353"), at(200, "L- 165,353")};
    const int64_t slot = x ? 0 : -200;
    if (x) {
      const std::string p = std::to_string(x) + "," + std::to_string(y);
      l.push_back(at(700, "L+ " + p));
      l.push_back(at(900, "L- " + p));
    }
    l.push_back(at(1400 + slot, "L+ 292,325"));
    l.push_back(at(1600 + slot, "L- 292,325"));
    l.push_back(at(8600 + slot, "C 13"));
    return l;
  }
  static void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }
  void SetCounts(const char* items, const char* passes) {
    SetField(kItemsField, items);
    SetField(kPassesField, passes);
  }
  bool Idle() {
    return gui.GetText(kMainWindow, kStartButton) == kStart && gui.GetText(kMainWindow, kPauseButton) == kPause &&
           Enabled(kItemsField) && Enabled(kPassesField) && !PopupShown() &&
           gui.GetTimerInterval(kProgressPopup, progress_popup::kTimer) == 0;
  }
};

constexpr int64_t kItemMs = 8700;

TEST_F(EnhanceTest, TheTemplateValuesEnhanceSlotOneFourTimes) {
  std::vector<std::string> statuses;
  int interval = -1;
  bool boxes = true;
  std::string caption;
  LookAt(500, [&] {
    statuses.push_back(Popup(progress_popup::kStatus));
    boxes = Enabled(kItemsField) || Enabled(kPassesField);
    caption = gui.GetText(kMainWindow, kStartButton);
  });
  LookAt(1050, [&] {
    statuses.push_back(Popup(progress_popup::kStatus));
    interval = gui.GetTimerInterval(kProgressPopup, progress_popup::kTimer);
  });
  LookAt(1000 + 3 * kItemMs + 50, [&] { statuses.push_back(Popup(progress_popup::kStatus)); });
  Click(kStartButton);
  Lines expected;
  for (int p = 0; p < 4; ++p) Append(expected, Item(1000 + p * kItemMs, 348, 235));
  EXPECT_EQ(Timeline(), expected);
  EXPECT_EQ(Elapsed(), 1000 + 4 * kItemMs);
  EXPECT_EQ(statuses, (Lines{"批量强化:还剩4次 强化:第1件", "批量强化:还剩4次 强化:第1件", "批量强化:还剩1次 强化:第1件"}));
  EXPECT_EQ(interval, 1780);  // 4 × 1 × 8900 / 20
  EXPECT_FALSE(boxes);
  EXPECT_EQ(caption, kStop);
  EXPECT_TRUE(Idle());
}

TEST_F(EnhanceTest, TwoItemsTwoPassesAndTheSlotsOfEveryRow) {
  SetCounts("2", "2");
  Click(kStartButton);
  Lines expected;
  for (int p = 0; p < 2; ++p) {
    Append(expected, Item(1000 + (2 * p) * kItemMs, 348, 235));
    Append(expected, Item(1000 + (2 * p + 1) * kItemMs, 378, 235));
  }
  EXPECT_EQ(Timeline(), expected);

  // 33 items in one pass: item 9 starts row 2, 16 ends it, 32 is the last slot, 33 has none.
  SetCounts("33", "1");
  world.desktop.log.clear();
  t0 = world.core.nowUs;
  Click(kStartButton);
  const Lines t = Timeline();
  auto has = [&](const std::string& line) { return std::find(t.begin(), t.end(), line) != t.end(); };
  EXPECT_TRUE(has(std::to_string(1000 + 8 * kItemMs + 700) + " L+ 348,265"));
  EXPECT_TRUE(has(std::to_string(1000 + 15 * kItemMs + 700) + " L+ 558,265"));
  EXPECT_TRUE(has(std::to_string(1000 + 31 * kItemMs + 700) + " L+ 558,325"));
  const Lines last(t.end() - 5, t.end());
  EXPECT_EQ(last, Item(1000 + 32 * kItemMs));
  EXPECT_EQ(t.size(), 32 * 7 + 5u);
}

TEST_F(EnhanceTest, APauseAndResumeGoOnAtTheItemWhereTheRunStopped) {
  const struct {
    const char* name;
    int64_t pause;  // ms after the start
    Lines slotsAfterResume;
    const char* resumedStatus;
  } cases[] = {
      {"item 2 of 3, in its long wait", 1000 + kItemMs + 3050,
       {"378,235", "408,235", "348,235", "378,235", "408,235"}, "批量强化:还剩2次 强化:第2件"},
      {"the first item of the second pass", 1000 + 3 * kItemMs + 350, {"348,235", "378,235", "408,235"},
       "批量强化:还剩1次 强化:第1件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetCounts("3", "2");
    world.RunForMs(10);
    t0 = world.core.nowUs;
    ClickAt(c.pause, kPauseButton);
    Click(kStartButton);
    // Stopped at the next check: before that item's Enter, the buttons as the pause left them.
    EXPECT_EQ(Elapsed(), c.pause + 50);
    EXPECT_EQ(gui.GetText(kMainWindow, kPauseButton), kResume);
    EXPECT_EQ(gui.GetText(kMainWindow, kStartButton), kStop);
    EXPECT_FALSE(Enabled(kItemsField));
    EXPECT_FALSE(PopupShown());
    const int64_t resumed = world.core.nowUs;
    std::string status;
    LookAt((resumed - t0) / 1000 + 1050, [&] { status = Popup(progress_popup::kStatus); });
    Click(kPauseButton);
    Lines slots;
    for (const auto& l : Timeline(resumed))
      if (l.find(" L+ ") != std::string::npos && l.find("165,353") == std::string::npos &&
          l.find("292,325") == std::string::npos)
        slots.push_back(l.substr(l.find("L+ ") + 3));
    EXPECT_EQ(slots, c.slotsAfterResume);
    EXPECT_TRUE(Idle());  // finished, with every pass done
    EXPECT_EQ(status, c.resumedStatus);
  }
}

TEST_F(EnhanceTest, ARestartWhileTheFirstRunWaitsNeverWakesTheFirstRun) {
  ClickAt(5010, kStartButton);  // stop
  ClickAt(5050, kStartButton);  // start again before the first run's next check: it still waits under this one
  Click(kStartButton);
  Lines expected;
  for (int p = 0; p < 4; ++p) Append(expected, Item(6050 + p * kItemMs, 348, 235));
  EXPECT_EQ(Timeline(t0 + 5000 * 1000), expected);  // nothing more of the first run: no Enter at 9600
  EXPECT_TRUE(Idle());
}

TEST_F(EnhanceTest, CountsOfZeroOrLessClickNothingAndEndFinished) {
  for (auto counts : {std::pair{"0", "4"}, std::pair{"1", "-2"}, std::pair{"abc", "x"}}) {
    SCOPED_TRACE(std::string(counts.first) + " " + counts.second);
    SetCounts(counts.first, counts.second);
    world.RunForMs(10);
    t0 = world.core.nowUs;
    bool shown = false;
    LookAt(500, [&] { shown = PopupShown(); });
    Click(kStartButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Elapsed(), 1000);
    EXPECT_EQ(Traffic(), 0u);
    EXPECT_TRUE(Idle());
  }
}

TEST_F(EnhanceTest, WithoutAValidGameNothingStartsAndTheGameGoingEndsTheRun) {
  prog.game.bound = {};
  Click(kPauseButton);  // a pause while idle: "继续"
  Click(kStartButton);
  ASSERT_EQ(gui.boxes.size(), 1u);
  EXPECT_EQ(gui.boxes[0].text, "请选择游戏");
  EXPECT_EQ(gui.boxes[0].caption, "信息");
  EXPECT_EQ(gui.GetText(kMainWindow, kStartButton), kStart);
  EXPECT_EQ(gui.GetText(kMainWindow, kPauseButton), kPause);
  EXPECT_EQ(Traffic(), 0u);

  prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
  const uint32_t pid = g.pid;
  LookAt(3050, [this, pid] { world.desktop.DestroyWindowsOf(pid); });
  Click(kStartButton);
  EXPECT_EQ(Elapsed(), 3100);
  EXPECT_EQ(Timeline(), (Lines{"1000 L+ 165,353", "1200 L- 165,353", "1700 L+ 348,235", "1900 L- 348,235",
                               "2400 L+ 292,325", "2600 L- 292,325"}));
  EXPECT_TRUE(Idle());
}

TEST_F(EnhanceTest, ThePauseButtonWhileIdleOnlyAsksForAStop) {
  Click(kPauseButton);
  EXPECT_EQ(gui.GetText(kMainWindow, kPauseButton), kResume);
  EXPECT_TRUE(prog.enhance.enhanceStop);
  EXPECT_EQ(Traffic(), 0u);
  // Resuming with nothing kept: the pop-up for a second, then finished.
  Click(kPauseButton);
  EXPECT_EQ(Elapsed(), 1000);
  EXPECT_EQ(Traffic(), 0u);
  EXPECT_TRUE(Idle());
}

TEST_F(EnhanceTest, ActivityTimersClickTwiceSlowlyAtTheirPoints) {
  SetField(main_window::kActivityField, "2.5");
  Click(main_window::kActivityBox);
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, main_window::kActivityTimer), 2500);
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, main_window::kActivityTimer1), 30000);
  world.RunForMs(30500);
  const Lines t = Timeline();
  EXPECT_EQ(Lines(t.begin(), t.begin() + 4), (Lines{"2500 L+ 600,358", "2600 L- 600,358", "2600 L+ 600,358", "2700 L- 600,358"}));
  EXPECT_NE(std::find(t.begin(), t.end(), "30000 L+ 320,323"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "30200 L- 320,323"), t.end());
  Click(main_window::kActivityBox);
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, main_window::kActivityTimer), 0);
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, main_window::kActivityTimer1), 0);

  // With no game bound the ticks post nothing anywhere.
  prog.game.bound = {};
  Click(main_window::kActivityBox);
  world.desktop.log.clear();
  world.RunForMs(31000);
  EXPECT_TRUE(world.desktop.log.empty());
}

}  // namespace
