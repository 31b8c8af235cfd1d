#include <filesystem>
#include <fstream>

#include "automation/game_watch.h"
#include "frame/startup.h"
#include "tests/unit/program_fixture.h"

namespace {

TEST_F(ProgramTest, StartupDressesTheWindowAndStartsTheTimersLast) {
  Set("add1", "D:\\Games\\DNF\\start\\DNFchina.exe");
  Set("set3", "0");
  ASSERT_TRUE(Start());
  sim::Window& w = gui.W(kMainWindow);
  EXPECT_EQ(w.caption, "ZelqaDNFRavik");
  EXPECT_EQ(w.picture, pic::kBackground);
  EXPECT_TRUE(w.shaped);
  EXPECT_EQ(w.shapePicture, pic::kBackground);
  EXPECT_EQ(w.shapeKey, 0xFF00FFu);
  ASSERT_TRUE(gui.tray.count(kMainWindow));
  EXPECT_EQ(gui.tray[kMainWindow].tip, "ZelqaDNFRavik");
  EXPECT_EQ(gui.GetPicture(kMainWindow, "图片框1"), pic::kMenuSelected);
  EXPECT_EQ(gui.GetPicture(kMainWindow, "图片框2"), pic::kMenuNormal);
  EXPECT_EQ(gui.GetPicture(kMainWindow, "图片框_优化"), pic::kSpeedOff);
  EXPECT_EQ(Main("透明标签_优化"), "正在检测游戏窗口，请选择窗口……");
  EXPECT_EQ(Main("编辑框_路径1"), "D:\\Games\\DNF\\start\\DNFchina.exe");
  EXPECT_EQ(Main("编辑框_路径2"), "");
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, "时钟_角色"), 1000);
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, "时钟_新优化"), 60000);
  // The progress pop-up is there, hidden, before anything could show it.
  EXPECT_TRUE(gui.IsLoaded(kProgressPopup));
  EXPECT_FALSE(gui.GetVisible(kProgressPopup, ""));
  EXPECT_EQ(gui.loadLog, (std::vector<std::string>{kMainWindow, kProgressPopup}));
  // The skin engine is asked for only beside the program, by full path.
  const std::string folder = world.sys.programFolder;
  ASSERT_EQ(world.sys.skinCalls.size(), 1u);
  EXPECT_EQ(world.sys.skinCalls[0], folder + "\\SkinH_EL.dll|" + folder + "/ZelqaDNF.she|");
  EXPECT_EQ(gui.GetPage(kMainWindow, "选择夹_主"), 0);
  EXPECT_EQ(gui.navigations.front(), "http://" + prog.settings.gameZoneHost + "/ravik");
  EXPECT_TRUE(prog.frame.globalsLive);
  EXPECT_EQ(prog.online.accountName, "Zelqa");
}

TEST_F(ProgramTest, StartupPumpsMessagesBetweenItsSteps) {
  Set("set3", "0");
  int pumpsBeforeTimers = -1;
  // A handler run from a pump point finds the window dressed and the pop-up loaded.
  bool sawDressed = false;
  world.core.pumpHooks.push_back([&] {
    if (pumpsBeforeTimers < 0 && gui.IsLoaded(kMainWindow)) {
      pumpsBeforeTimers = 0;
      sawDressed = Main("透明标签_优化") == kStatusDetecting && gui.IsLoaded(kProgressPopup) &&
                   gui.GetTimerInterval(kMainWindow, "时钟_角色") == 0;
    }
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(sawDressed);
  EXPECT_GE(world.core.pumpCount, 4);
}

TEST_F(ProgramTest, ClosedByTheSystemWhileStartingItEndsInOrder) {
  Set("set3", "0");
  bool fired = false;
  world.core.pumpHooks.push_back([&] {
    if (fired || !gui.IsLoaded(kMainWindow)) return;
    fired = true;
    gui.Fire({plat::EventKind::Closing, kMainWindow, "", 0, 0, 0, 0});
  });
  EXPECT_FALSE(Start());
  EXPECT_TRUE(fired);
  EXPECT_EQ(gui.exitRoutineRuns, 1);
  EXPECT_EQ(gui.exitCode, 0);
  EXPECT_FALSE(prog.frame.globalsLive);
}

struct StartCase {
  const char* login;  // nullptr = key missing
  const char* set3;
  bool linkOnDesktop;
  bool logsIn;
  bool offers;
};

TEST(StartupTable, LoginAndShortcutOffer) {
  const StartCase cases[] = {
      {nullptr, nullptr, false, false, true}, {"0", nullptr, false, true, true},
      {"1", "1", false, false, true},         {"00", "", false, false, true},
      {"0", "0", false, true, false},         {"0", "0", true, true, false},
      {nullptr, "1", true, false, false},     {" 0", nullptr, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("login=") + (c.login ? c.login : "<none>") + " set3=" + (c.set3 ? c.set3 : "<none>") +
                 " link=" + (c.linkOnDesktop ? "yes" : "no"));
    sim::World world;
    Program prog(world.platform);
    if (c.login) WriteSetting(prog, "login", c.login);
    if (c.set3) WriteSetting(prog, "set3", c.set3);
    if (c.linkOnDesktop) std::ofstream(world.sys.shellFolders[0] + "/ZelqaDNFRavik.lnk") << "x";
    ProgramEntry(prog);
    // The remembered login ends with a 50 ms wait: the only time start-up spends.
    EXPECT_EQ(world.NowMs(), c.logsIn ? 50 : 0);
    EXPECT_EQ(world.gui.IsLoaded(kShortcutPromptWindow), c.offers);
  }
}

TEST_F(ProgramTest, NoDesktopPathMeansNoOffer) {
  world.sys.shellFolders[0] = "";
  // A link at the drive root must not count either way.
  std::ofstream(world.sys.programFolder + "/ZelqaDNFRavik.lnk") << "x";
  ASSERT_TRUE(Start());
  EXPECT_FALSE(gui.IsLoaded(kShortcutPromptWindow));
  EXPECT_EQ(SpecialFolderPath(prog, 0), "");
  EXPECT_EQ(SpecialFolderPath(prog, 16), world.sys.shellFolders[16] + "\\");
}

TEST_F(ProgramTest, TimersTickOnlyAfterStartup) {
  Set("set3", "0");
  ASSERT_TRUE(Start());
  int ticks = 0;
  gui.Bind(kMainWindow, "时钟_角色", plat::EventKind::Timer, [&](const plat::Event&) { ++ticks; });
  world.RunForMs(999);
  EXPECT_EQ(ticks, 0);
  world.RunForMs(1);
  EXPECT_EQ(ticks, 1);
  world.RunForMs(3000);
  EXPECT_EQ(ticks, 4);
}

}  // namespace
