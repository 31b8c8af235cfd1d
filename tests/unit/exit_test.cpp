#include "automation/waits.h"
#include "frame/tray_exit.h"
#include "tests/unit/program_fixture.h"

namespace {

using plat::EventKind;

class ExitTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
  }
};

TEST_F(ExitTest, ExitRemovesTrayWaitsAndRunsTheExitRoutineOnce) {
  int ticksDuringWait = 0;
  bool trayGoneDuringWait = false;
  gui.Bind(kMainWindow, "时钟_角色", EventKind::Timer, [&](const plat::Event&) {
    ++ticksDuringWait;
    trayGoneDuringWait = !gui.tray.count(kMainWindow);
    // A second request to end while the first is waiting.
    ExitProgram(prog);
  });
  world.RunForMs(700);  // the watch is 300 ms from its next tick
  ASSERT_EQ(ticksDuringWait, 0);
  const int64_t start = world.NowMs();
  EXPECT_TRUE(Ends([&] { ExitProgram(prog); }));
  EXPECT_GE(world.NowMs() - start, 500);
  EXPECT_EQ(ticksDuringWait, 1);
  EXPECT_TRUE(trayGoneDuringWait);
  EXPECT_EQ(gui.exitRoutineRuns, 1);
  EXPECT_EQ(gui.exitCode, 0);
  EXPECT_FALSE(prog.frame.globalsLive);
  EXPECT_FALSE(gui.IsLoaded(kMainWindow));
}

TEST_F(ExitTest, CloseButtonAsksUnlessToldNotTo) {
  // set1 missing: the dialog opens modal; cancel closes it and nothing is written.
  world.AtMs(world.NowMs(), [&] { gui.Click(kExitConfirmWindow, "按钮2"); });
  gui.Click(kMainWindow, "关闭");
  EXPECT_FALSE(gui.IsLoaded(kExitConfirmWindow));
  EXPECT_EQ(ReadSetting(prog, "set1"), "");

  // Tick "do not ask again", choose hide: hidden now, and the next close exits at once.
  world.AtMs(world.NowMs(), [&] {
    EXPECT_FALSE(gui.GetChecked(kExitConfirmWindow, "单选框_关闭1"));
    gui.Click(kExitConfirmWindow, "选择框_关闭");
    gui.Click(kExitConfirmWindow, "按钮1");  // no choice yet: only set1 written, stays open
    EXPECT_TRUE(gui.IsLoaded(kExitConfirmWindow));
    gui.Click(kExitConfirmWindow, "单选框_关闭1");
    gui.Click(kExitConfirmWindow, "按钮1");
  });
  gui.Click(kMainWindow, "关闭");
  EXPECT_FALSE(gui.IsLoaded(kExitConfirmWindow));
  EXPECT_FALSE(gui.GetVisible(kMainWindow, ""));
  EXPECT_EQ(ReadSetting(prog, "set1"), "0");
  EXPECT_EQ(ReadSetting(prog, "set2"), "0");
  EXPECT_TRUE(Ends([&] { gui.Click(kMainWindow, "关闭"); }));
  EXPECT_EQ(gui.exitRoutineRuns, 1);
}

TEST_F(ExitTest, DialogPresetsFollowTheSettings) {
  const struct {
    const char *set1, *set2;
    bool box, hide, exit;
  } cases[] = {{"1", "1", false, false, true}, {"1", "0", false, true, false}, {"1", "", false, false, false},
               {"x", "2", false, false, false}};
  for (const auto& c : cases) {
    Set("set1", c.set1);
    Set("set2", c.set2);
    world.AtMs(world.NowMs(), [&] {
      EXPECT_EQ(gui.GetChecked(kExitConfirmWindow, "选择框_关闭"), c.box);
      EXPECT_EQ(gui.GetChecked(kExitConfirmWindow, "单选框_关闭1"), c.hide);
      EXPECT_EQ(gui.GetChecked(kExitConfirmWindow, "单选框_关闭2"), c.exit);
      gui.Click(kExitConfirmWindow, "按钮2");
    });
    gui.Click(kMainWindow, "关闭");
  }
  // Choosing exit in the dialog ends the program.
  Set("set2", "1");
  world.AtMs(world.NowMs(), [&] { gui.Click(kExitConfirmWindow, "按钮1"); });
  EXPECT_TRUE(Ends([&] { gui.Click(kMainWindow, "关闭"); }));
  EXPECT_EQ(ReadSetting(prog, "set1"), "1");
  EXPECT_EQ(gui.exitRoutineRuns, 1);
}

TEST_F(ExitTest, TrayIconAndMenus) {
  // Double click hides a visible window, a second shows it on top for a moment.
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 2});
  EXPECT_FALSE(gui.GetVisible(kMainWindow, ""));
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 2});
  EXPECT_TRUE(gui.GetVisible(kMainWindow, ""));
  EXPECT_FALSE(gui.W(kMainWindow).topmost);
  // Right click, item 1: always shows; the 配置 button's menu, item 1: always hides.
  gui.menuChoices = {1};
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3});
  EXPECT_TRUE(gui.GetVisible(kMainWindow, ""));
  EXPECT_TRUE(gui.popups.back().notifyArea);
  gui.menuChoices = {1};
  gui.Click(kMainWindow, "配置");
  EXPECT_FALSE(gui.GetVisible(kMainWindow, ""));
  EXPECT_FALSE(gui.popups.back().notifyArea);
  gui.menuChoices = {1};
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3});
  EXPECT_TRUE(gui.GetVisible(kMainWindow, ""));
  // Left button up does nothing; the exit item ends the program.
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 1});
  gui.menuChoices = {8};
  EXPECT_TRUE(Ends([&] { gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3}); }));
  EXPECT_EQ(gui.exitRoutineRuns, 1);
}

TEST_F(ExitTest, ShortcutPromptRemembersItsBox) {
  Set("set3", "");
  gui.LoadWindow(kShortcutPromptWindow, "", false);
  EXPECT_FALSE(gui.GetChecked(kShortcutPromptWindow, "选择框_添加快捷方式"));
  gui.Click(kShortcutPromptWindow, "选择框_添加快捷方式");
  EXPECT_EQ(ReadSetting(prog, "set3"), "0");
  gui.Click(kShortcutPromptWindow, "选择框_添加快捷方式");
  EXPECT_EQ(ReadSetting(prog, "set3"), "1");
  gui.Click(kShortcutPromptWindow, "按钮2");
  EXPECT_FALSE(gui.IsLoaded(kShortcutPromptWindow));
}

}  // namespace
