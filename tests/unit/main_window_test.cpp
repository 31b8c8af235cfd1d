#include "frame/main_window.h"
#include "tests/unit/program_fixture.h"

namespace {

using plat::EventKind;

class MainWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
  }
  // 'N' normal, 'H' hover, 'S' selected for items 1..7.
  std::string Pictures() {
    std::string s;
    for (int n = 1; n <= 7; ++n) {
      std::string p = gui.GetPicture(kMainWindow, main_window::MenuItemBox(n));
      s += p == pic::kMenuNormal ? 'N' : p == pic::kMenuHover ? 'H' : p == pic::kMenuSelected ? 'S' : '?';
    }
    return s;
  }
  void Move(int item, int x, int y) {
    gui.Fire({EventKind::MouseMove, kMainWindow, "透明标签_" + std::to_string(item), x, y, 0, 0});
  }
  void MoveOnWindow(int x, int y) { gui.Fire({EventKind::MouseMove, kMainWindow, "", x, y, 0, 0}); }
};

TEST_F(MainWindowTest, HoverFollowsTheTopRowsOfTheLabels) {
  struct Step {
    int item, x, y;
    const char* after;
  };
  const Step steps[] = {
      {3, 10, 5, "SNHNNNN"},   // enters item 3
      {3, 10, 20, "SNHNNNN"},  // below the 15th row: nothing
      {4, 0, 5, "SNHNNNN"},    // x = 0 is outside
      {4, 229, 15, "SNNHNNN"}, // hover moves, the old one goes back
      {1, 50, 5, "SNNHNNN"},   // over the selected item: unchanged
      {4, 50, 5, "SNNHNNN"},   // already hovered
      {7, 230, 5, "SNNHNNN"},  // x = 230 is outside
  };
  for (const auto& s : steps) {
    Move(s.item, s.x, s.y);
    EXPECT_EQ(Pictures(), s.after) << s.item << "," << s.x << "," << s.y;
  }
}

TEST_F(MainWindowTest, MovesOnTheSurfaceClearHoverOutsideTheBand) {
  const struct {
    int x, y;
    bool clears;
  } cases[] = {{10, 271, false}, {236, 307, false}, {100, 290, false}, {9, 290, true},
               {237, 290, true}, {100, 270, true},  {100, 308, true}};
  for (const auto& c : cases) {
    Move(5, 20, 5);
    gui.SetTextColour(kMainWindow, "透明标签7", 0xFF);
    MoveOnWindow(c.x, c.y);
    EXPECT_EQ(Pictures(), c.clears ? "SNNNNNN" : "SNNNHNN") << c.x << "," << c.y;
    // Either way the game-list label gets its normal look back.
    EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签7"), kLabelColour);
    EXPECT_EQ(Main("透明标签7"), "游 戏   窗 口：");
  }
}

TEST_F(MainWindowTest, SelectingAnItemShowsItsPage) {
  for (int n = 7; n >= 1; --n) {
    gui.Fire({EventKind::LeftUp, kMainWindow, "透明标签_" + std::to_string(n), 5, 5, 0, 0});
    EXPECT_EQ(gui.GetPage(kMainWindow, "选择夹_主"), n - 1);
    std::string expect(7, 'N');
    expect[n - 1] = 'S';
    EXPECT_EQ(Pictures(), expect);
  }
  // Item 1 also sends the home browser to the product page.
  EXPECT_EQ(gui.navigations.back(), "http://" + prog.settings.gameZoneHost + "/ravik/index.html");
}

TEST_F(MainWindowTest, APagePickedOnTheTabStripSelectsItsMenuItem) {
  for (int page : {3, 6, 0}) {
    gui.SetPage(kMainWindow, "选择夹_主", page);  // the user's click on the strip
    gui.Fire({EventKind::SelChanged, kMainWindow, "选择夹_主", 0, 0, 0, 0});
    std::string expect(7, 'N');
    expect[size_t(page)] = 'S';
    EXPECT_EQ(Pictures(), expect) << page;
    EXPECT_EQ(gui.GetPage(kMainWindow, "选择夹_主"), page);
  }
  EXPECT_EQ(gui.navigations.back(), "http://" + prog.settings.gameZoneHost + "/ravik/index.html");
}

// The home page's two addresses follow the game-zone host in each form the setting takes.
TEST(HomePageTable, AddressesFollowTheHostSetting) {
  const struct {
    const char* host;
    const char* origin;
  } cases[] = {{"dnf.zelqa.com", "http://dnf.zelqa.com"},
               {"127.0.0.1:8080", "http://127.0.0.1:8080"},
               {"https://dnf.example.org:8443", "https://dnf.example.org:8443"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    sim::World world;
    Program prog(world.platform);
    WriteSetting(prog, "set3", "0");
    prog.settings.gameZoneHost = c.host;
    ProgramEntry(prog);
    ASSERT_FALSE(world.gui.navigations.empty());
    EXPECT_EQ(world.gui.navigations.front(), std::string(c.origin) + "/ravik");
    world.gui.Fire({EventKind::LeftUp, kMainWindow, main_window::MenuItemLabel(1), 5, 5, 0, 0});
    EXPECT_EQ(world.gui.navigations.back(), std::string(c.origin) + "/ravik/index.html");
  }
}

TEST_F(MainWindowTest, FeatureSwitchesHandTheToggleTheCaptionTheBoxAsksFor) {
  const struct {
    int box;
    const char* button;
    const char* onCaption;   // the caption after the tick
    const char* offCaption;  // and after the untick
    int pageOnTick;
    plat::Colour onColour;   // the state label's colour after the tick
  } cases[] = {
      {2, nullptr, nullptr, nullptr, 1, kLabelColour},
      // Auto-fire and shout: their toggles start and stop for real and then show it.
      {3, "按钮_按键", "关闭按键功能", "开启按键功能", -1, 0},
      {4, "按钮_喊话1", "停止喊话", "开始喊话", -1, 0},
      // Outfit and fashion switching take the stop caption and stop (their lists are empty,
      // so the start caption started nothing): both read the start caption again.
      {5, "按钮_开启换装", "启动换装", "启动换装", -1, kLabelColour},
      {6, "按钮_时装", "启动换装", "启动换装", -1, kLabelColour},
      {7, nullptr, nullptr, nullptr, 6, kLabelColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const std::string box = "选择框" + std::to_string(c.box);
    const std::string state = "透明标签_主" + std::to_string(c.box);
    gui.SetPage(kMainWindow, "选择夹_主", 3);
    gui.Click(kMainWindow, box);  // tick
    EXPECT_EQ(Main(state), "开启");
    EXPECT_EQ(gui.GetTextColour(kMainWindow, state), c.onColour);
    EXPECT_EQ(gui.GetPage(kMainWindow, "选择夹_主"), c.pageOnTick < 0 ? 3 : c.pageOnTick);
    if (c.pageOnTick >= 0) {  // the menu highlights the page shown, and only it
      std::string want(7, 'N');
      want[c.pageOnTick] = 'S';
      EXPECT_EQ(Pictures(), want);
    }
    if (c.button) {
      EXPECT_EQ(Main(c.button), c.onCaption);
    }
    gui.SetPage(kMainWindow, "选择夹_主", 3);
    gui.Click(kMainWindow, box);  // untick
    EXPECT_EQ(Main(state), "关闭");
    EXPECT_EQ(gui.GetTextColour(kMainWindow, state), kGreyColour);
    EXPECT_EQ(gui.GetPage(kMainWindow, "选择夹_主"), 3);
    if (c.button) {
      EXPECT_EQ(Main(c.button), c.offCaption);
    }
  }
}

TEST_F(MainWindowTest, SmallHandlers) {
  gui.Click(kMainWindow, "选择框_优化");
  EXPECT_EQ(gui.GetPicture(kMainWindow, "图片框_优化"), pic::kSpeedOn);
  gui.Click(kMainWindow, "选择框_优化");
  EXPECT_EQ(gui.GetPicture(kMainWindow, "图片框_优化"), pic::kSpeedOff);

  gui.Click(kMainWindow, "图形按钮_top3");
  ASSERT_EQ(gui.boxes.size(), 1u);
  EXPECT_EQ(gui.boxes[0].text, "即将开放，敬请期待！！！");
  EXPECT_EQ(gui.boxes[0].caption, "信息：");

  gui.Click(kMainWindow, "最小化");
  EXPECT_FALSE(gui.GetVisible(kMainWindow, ""));
  EXPECT_TRUE(gui.tray.count(kMainWindow));
}

}  // namespace
