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
  gui.Bind(kMainWindow, main_window::kGameWatchTimer, EventKind::Timer, [&](const plat::Event&) {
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

TEST_F(ExitTest, TheSystemsCloseOfTheMainWindowLeavesThroughTheOrderlyExit) {
  bool trayGoneDuringWait = false;
  gui.Bind(kMainWindow, main_window::kGameWatchTimer, EventKind::Timer,
           [&](const plat::Event&) { trayGoneDuringWait = !gui.tray.count(kMainWindow); });
  world.RunForMs(700);  // the watch's next tick falls inside the exit's wait
  const int64_t start = world.NowMs();
  EXPECT_TRUE(Ends([&] { gui.Fire({EventKind::Closing, kMainWindow, "", 0, 0, 0, 0}); }));
  EXPECT_GE(world.NowMs() - start, 500);
  EXPECT_TRUE(trayGoneDuringWait);
  EXPECT_EQ(gui.exitRoutineRuns, 1);
  EXPECT_EQ(gui.exitCode, 0);
  // Nothing asked, nothing written.
  EXPECT_EQ(gui.loadLog.back(), kProgressPopup);
  EXPECT_EQ(ReadSetting(prog, "set1"), "");
}

TEST_F(ExitTest, CloseButtonAsksUnlessToldNotTo) {
  // set1 missing: the dialog opens modal; cancel closes it and nothing is written.
  world.AtMs(world.NowMs(), [&] { gui.Click(kExitConfirmWindow, exit_window::kCancel); });
  gui.Click(kMainWindow, "关闭");
  EXPECT_FALSE(gui.IsLoaded(kExitConfirmWindow));
  EXPECT_EQ(ReadSetting(prog, "set1"), "");

  // Tick "do not ask again", choose hide: hidden now, and the next close exits at once.
  world.AtMs(world.NowMs(), [&] {
    EXPECT_FALSE(gui.GetChecked(kExitConfirmWindow, exit_window::kHideChoice));
    gui.Click(kExitConfirmWindow, exit_window::kDontAskBox);
    gui.Click(kExitConfirmWindow, exit_window::kOk);  // no choice yet: nothing written, stays open
    EXPECT_TRUE(gui.IsLoaded(kExitConfirmWindow));
    EXPECT_EQ(ReadSetting(prog, "set1"), "");
    gui.Click(kExitConfirmWindow, exit_window::kHideChoice);
    gui.Click(kExitConfirmWindow, exit_window::kOk);
  });
  gui.Click(kMainWindow, "关闭");
  EXPECT_FALSE(gui.IsLoaded(kExitConfirmWindow));
  EXPECT_FALSE(gui.GetVisible(kMainWindow, ""));
  EXPECT_EQ(ReadSetting(prog, "set1"), "0");
  EXPECT_EQ(ReadSetting(prog, "set2"), "0");
  EXPECT_TRUE(Ends([&] { gui.Click(kMainWindow, "关闭"); }));
  EXPECT_EQ(gui.exitRoutineRuns, 1);
}

// One close-button click and what the user does in the dialog.
struct ExitCase {
  const char *set1, *set2;  // nullptr: the key is missing
  bool tickBox;             // clicks "以后不再提醒我" once
  int radio;                // 0 none, 1 hide, 2 exit
  int button;               // 1 确定, 2 取消
  // What follows: the keys (nullptr: still missing), the main window, the end, the dialog.
  const char *wantSet1, *wantSet2;
  bool mainShown, exited, dialogOpen;
};

TEST(ExitDialogTable, ChoicesAndWhatTheyLeave) {
  const ExitCase cases[] = {
      // Told not to ask: exits at once, no dialog.
      {"0", "0", false, 0, 0, "0", "0", true, true, false},
      // 确定 with no choice writes nothing and keeps the dialog, even with the box ticked.
      {nullptr, nullptr, false, 0, 1, nullptr, nullptr, true, false, true},
      {"1", nullptr, true, 0, 1, "1", nullptr, true, false, true},
      // Hide, remembered or not.
      {nullptr, nullptr, false, 1, 1, "1", "0", false, false, false},
      {"1", "1", true, 1, 1, "0", "0", false, false, false},
      // Exit.
      {nullptr, nullptr, false, 2, 1, "1", "1", true, true, false},
      {"", "0", true, 2, 1, "0", "1", true, true, false},
      // 取消 writes nothing whatever was clicked.
      {"1", "0", true, 2, 2, "1", "0", true, false, false},
      // The remembered last choice preselects exit: 确定 alone exits.
      {"1", "1", false, 0, 1, "1", "1", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("set1=") + (c.set1 ? c.set1 : "<none>") + " set2=" + (c.set2 ? c.set2 : "<none>") +
                 " box=" + std::to_string(c.tickBox) + " radio=" + std::to_string(c.radio) +
                 " button=" + std::to_string(c.button));
    sim::World world;
    Program prog(world.platform);
    sim::Gui& gui = world.gui;
    WriteSetting(prog, "set3", "0");
    if (c.set1) WriteSetting(prog, "set1", c.set1);
    if (c.set2) WriteSetting(prog, "set2", c.set2);
    ProgramEntry(prog);
    bool openAfter = false;
    world.AtMs(world.NowMs(), [&] {
      if (!gui.IsLoaded(kExitConfirmWindow)) return;
      if (c.tickBox) gui.Click(kExitConfirmWindow, exit_window::kDontAskBox);
      if (c.radio) gui.Click(kExitConfirmWindow, c.radio == 1 ? exit_window::kHideChoice : exit_window::kQuitChoice);
      gui.Click(kExitConfirmWindow, c.button == 1 ? exit_window::kOk : exit_window::kCancel);
      openAfter = gui.IsLoaded(kExitConfirmWindow);
      if (openAfter) gui.Click(kExitConfirmWindow, exit_window::kCancel);  // let the modal dialog go
    });
    bool exited = false;
    try {
      gui.Click(kMainWindow, "关闭");
    } catch (const sim::ProgramEnded&) {
      exited = true;
    }
    EXPECT_EQ(exited, c.exited);
    EXPECT_EQ(openAfter, c.dialogOpen);
    // The file outlives the program: read it directly.
    const std::string ini = world.sys.programFolder + "/set.ini";
    auto key = [&](const char* k) { return world.sys.ProfileGet(ini, "useset", k, "<none>"); };
    EXPECT_EQ(key("set1"), c.wantSet1 ? c.wantSet1 : "<none>");
    EXPECT_EQ(key("set2"), c.wantSet2 ? c.wantSet2 : "<none>");
    if (!exited) {
      EXPECT_EQ(gui.GetVisible(kMainWindow, ""), c.mainShown);
    }
  }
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
      EXPECT_EQ(gui.GetChecked(kExitConfirmWindow, exit_window::kDontAskBox), c.box);
      EXPECT_EQ(gui.GetChecked(kExitConfirmWindow, exit_window::kHideChoice), c.hide);
      EXPECT_EQ(gui.GetChecked(kExitConfirmWindow, exit_window::kQuitChoice), c.exit);
      gui.Click(kExitConfirmWindow, exit_window::kCancel);
    });
    gui.Click(kMainWindow, "关闭");
  }
  // Choosing exit in the dialog ends the program.
  Set("set2", "1");
  world.AtMs(world.NowMs(), [&] { gui.Click(kExitConfirmWindow, exit_window::kOk); });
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
  EXPECT_FALSE(gui.GetChecked(kShortcutPromptWindow, shortcut_window::kDontAskBox));
  gui.Click(kShortcutPromptWindow, shortcut_window::kDontAskBox);
  EXPECT_EQ(ReadSetting(prog, "set3"), "0");
  gui.Click(kShortcutPromptWindow, shortcut_window::kDontAskBox);
  EXPECT_EQ(ReadSetting(prog, "set3"), "1");
  gui.Click(kShortcutPromptWindow, shortcut_window::kCancel);
  EXPECT_FALSE(gui.IsLoaded(kShortcutPromptWindow));
}

}  // namespace
