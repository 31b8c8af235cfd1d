// The hover tracker's edges and records, and the balloons it shows and closes.
#include "online/hover_tips.h"
#include "tests/unit/program_fixture.h"
#include "ui/launch_controls.h"

namespace {

using plat::EventKind;

int enters = 0, leaves = 0;
void CountEnter(OnlineContext&, const std::string&, const std::string&) { ++enters; }
void CountLeave(OnlineContext&, const std::string&, const std::string&) { ++leaves; }

class HoverTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    enters = leaves = 0;
  }
  void Move(const char* ctl, int x, int y) { gui.Fire({EventKind::MouseMove, kMainWindow, ctl, x, y, 0, 0}); }
  int Records(const char* ctl) {
    int n = 0;
    for (auto& r : prog.online.hoverTable) n += r->control == ctl;
    return n;
  }
  bool CaptureWith(const char* ctl) { return gui.HasMouseCapture(kMainWindow, ctl); }
};

TEST_F(HoverTest, EdgesCountAsInside) {
  // 透明标签4's right and bottom edges, from its template.
  const plat::ControlDef& label = gui.C(kMainWindow, main_window::kSpeedModeLabel).def;
  const int w = label.w, h = label.h;
  const struct {
    int x, y;
    uint8_t result;
    int enters, leaves;
    bool captured;
  } moves[] = {
      {-1, 5, kHoverOutside, 0, 0, false},   {0, 0, kHoverEntered, 1, 0, true},
      {w, h, kHoverStillInside, 1, 0, true}, {w + 1, 10, kHoverLeft, 1, 1, false},
      {10, h + 1, kHoverOutside, 1, 1, false}, {w, 0, kHoverEntered, 2, 1, true},
      {5, -1, kHoverLeft, 2, 2, false},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(std::to_string(m.x) + "," + std::to_string(m.y));
    EXPECT_EQ(HoverTracker(prog, kMainWindow, main_window::kSpeedModeLabel, m.x, m.y, CountEnter, CountLeave), m.result);
    EXPECT_EQ(enters, m.enters);
    EXPECT_EQ(leaves, m.leaves);
    EXPECT_EQ(CaptureWith(main_window::kSpeedModeLabel), m.captured);
  }
  // Re-entering reused the control's one record.
  EXPECT_EQ(Records(main_window::kSpeedModeLabel), 1);
}

TEST_F(HoverTest, BalloonShowsOnEnterAndClosesOnLeave) {
  Move(main_window::kSpeedModeLabel, 10, 10);
  ASSERT_EQ(gui.balloons.size(), 1u);
  const auto& b = gui.balloons[0];
  EXPECT_EQ(b.ctl, main_window::kSpeedModeBalloon);
  EXPECT_EQ(b.html, kSpeedModeBalloonText);
  // Main window at 50, 50; 选择框_优化's left 458 + 8; 透明标签4's top 445 + 5.
  EXPECT_EQ(b.x, 50 + 458 + 8);
  EXPECT_EQ(b.y, 50 + 445 + 5);
  EXPECT_EQ(b.icon, -1);
  EXPECT_FALSE(b.flag);
  EXPECT_EQ(gui.balloonShownIn, kMainWindow);
  Move(main_window::kSpeedModeLabel, 20, 12);
  EXPECT_EQ(gui.balloons.size(), 1u);  // still inside: no second balloon
  // The move that leaves reaches the label through the capture.
  Move(main_window::kSpeedModeLabel, 80, 12);
  EXPECT_FALSE(CaptureWith(main_window::kSpeedModeLabel));
  ASSERT_EQ(gui.controlPosts.size(), 2u);
  EXPECT_EQ(gui.controlPosts[0].ctl, main_window::kSpeedModePicture);
  EXPECT_EQ(gui.controlPosts[0].message, 0x0201u);
  EXPECT_EQ(gui.controlPosts[1].message, 0x0202u);
  EXPECT_EQ(gui.balloonShownIn, "");
  EXPECT_EQ(gui.balloonCloses, 1);
}

TEST_F(HoverTest, StraightFromTheLabelOntoTheDualInstanceButton) {
  Move(main_window::kSpeedModeLabel, 10, 10);
  Move(main_window::kSpeedModeLabel, 10, -40);  // onto the button, heard by the label first
  Move(main_window::kDualInstanceButton, 5, 60);
  ASSERT_EQ(gui.balloons.size(), 2u);
  // The first balloon's close came before the second showed: the second still shows.
  EXPECT_EQ(gui.balloonCloses, 1);
  EXPECT_EQ(gui.balloons[1].html, kDualInstanceBalloonText);
  EXPECT_EQ(gui.balloons[1].x, 50 + 391 + 8);
  EXPECT_EQ(gui.balloons[1].y, 50 + 37);
  EXPECT_EQ(gui.balloonShownIn, kMainWindow);
  EXPECT_TRUE(CaptureWith(main_window::kDualInstanceButton));
}

TEST_F(HoverTest, CaptureIsReleasedOnlyByItsHolderAndRetakenAfterAClick) {
  // Another control holds the capture: a move outside the label leaves it there.
  gui.SetMouseCapture(kMainWindow, main_window::kDualInstanceButton);
  Move(main_window::kSpeedModeLabel, 100, 100);
  EXPECT_TRUE(CaptureWith(main_window::kDualInstanceButton));
  // A click on the button ends the tracker's capture; the next move inside takes it back,
  // so leaving still closes the balloon.
  Move(main_window::kDualInstanceButton, 5, 5);
  gui.ReleaseMouseCapture();
  Move(main_window::kDualInstanceButton, 6, 6);
  EXPECT_TRUE(CaptureWith(main_window::kDualInstanceButton));
  EXPECT_EQ(gui.balloons.size(), 1u);
  Move(main_window::kDualInstanceButton, 200, 6);
  EXPECT_EQ(gui.balloonCloses, 1);
}

TEST_F(HoverTest, AFailedBalloonIsTriedOnceMore) {
  gui.balloonResults = {0, 1};
  Move(main_window::kSpeedModeLabel, 1, 1);
  EXPECT_EQ(gui.balloons.size(), 2u);
  EXPECT_EQ(gui.balloonShownIn, kMainWindow);
  Move(main_window::kSpeedModeLabel, -5, 1);
  gui.balloonResults = {0, 0, 1};
  Move(main_window::kSpeedModeLabel, 1, 1);
  EXPECT_EQ(gui.balloons.size(), 4u);  // twice, no more
  EXPECT_EQ(gui.balloonShownIn, "");
}

TEST_F(HoverTest, PostClickKinds) {
  const struct {
    int kind;
    uint32_t message;
  } cases[] = {{0, 0x00F5}, {3, 0x0201}, {4, 0x0202}, {1, 0}, {5, 0}, {-1, 0}};
  for (const auto& c : cases) {
    gui.controlPosts.clear();
    PostClickToControl(prog, kMainWindow, main_window::kSpeedModePicture, c.kind);
    ASSERT_EQ(gui.controlPosts.size(), c.message ? 1u : 0u) << c.kind;
    if (c.message) {
      EXPECT_EQ(gui.controlPosts[0].message, c.message);
    }
  }
}

}  // namespace
