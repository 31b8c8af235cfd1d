// Game launch: which client starts from which path, the browse dialogs and what they
// store, and the speed mode before a test-server start.
#include <fstream>

#include "online/game_launch.h"
#include "online/version_check.h"
#include "tests/unit/program_fixture.h"
#include "ui/launch_controls.h"

namespace {

struct LaunchCase {
  const char* what;
  const char* client;            // text of 组合框_客户端
  const char *path1, *path2;     // the path fields
  bool speedBox, library;        // 选择框_优化 ticked; the library beside the program
  const char* install;           // the registry's install folder of the client ("" none)
  const char* answer;            // the dialog's answer (nullptr: Cancel)
  // Expected.
  const char* started;           // the file started (nullptr: none)
  int dialog;                    // 0 none, 1 or 2: which dialog opened
  const char* dialogTitle;
  const char* stored;            // what the browse stored in the field and set.ini (nullptr: nothing)
  int page;                      // the page 选择夹_主 shows afterwards
  bool optimized;                // getfile and startoptimize ran
};

TEST(LaunchTable, ClientsPathsAndDialogs) {
  const char* spaced = "E:\\Program Files\\地下城与勇士\\start\\DNFchina.exe";
  const char* test = "E:\\T\\start\\DNFchinaTest.exe";
  const char* hint1 = "...\\地下城与勇士\\start\\DNFchina.exe";
  const char* hint2 = "...\\地下城与勇士\\start\\DNFchinaTest.exe";
  const LaunchCase cases[] = {
      {"main client with spaces", "国服", spaced, "", false, false, "", nullptr, spaced, 0, "", nullptr, 0, false},
      {"main, no path, cancel", "国服", "", "", false, false, "", nullptr, nullptr, 1, hint1, nullptr, 1, false},
      {"main, game file chosen", "国服", "", "", false, false, "D:\\Games\\地下城与勇士", "D:\\Games\\地下城与勇士\\DNF.exe",
       nullptr, 1, "D:\\Games\\地下城与勇士\\DNFchina.exe", "D:\\Games\\地下城与勇士\\start\\DNFchina.exe", 1, false},
      {"main, lower-case dnf.exe", "国服", "", "", false, false, "", "D:\\Games\\地下城与勇士\\dnf.exe", nullptr, 1, hint1,
       "D:\\Games\\地下城与勇士\\dnf.exe", 1, false},
      {"main, MyDNF.exe is no game file", "国服", "", "", false, false, "", "E:\\G\\MyDNF.exe", nullptr, 1, hint1,
       "E:\\G\\MyDNF.exe", 1, false},
      {"main, bare template name", "国服", "", "", false, false, "", "DNFchina.exe", nullptr, 1, hint1, nullptr, 1, false},
      {"test client, speed mode", "体验", "", test, true, true, "", nullptr, test, 0, "", nullptr, 0, true},
      {"test client, no library", "体验", "", test, true, false, "", nullptr, test, 0, "", nullptr, 0, false},
      {"test client, box unticked", "体验", "", test, false, true, "", nullptr, test, 0, "", nullptr, 0, false},
      {"test, no path, game file", "体验", spaced, "", true, true, "F:\\DT", "F:\\DT\\DNF.exe", nullptr, 2,
       "F:\\DT\\DNFchinaTest.exe", "F:\\DT\\start\\DNFchinaTest.exe", 0, false},
      {"test, no path, cancel", "体验", "", "", false, false, "", nullptr, nullptr, 2, hint2, nullptr, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim::World world;
    Program prog(world.platform);
    sim::Gui& gui = world.gui;
    world.processes.programExists = [](const std::string&) { return true; };
    WriteSetting(prog, "set3", "0");
    WriteSetting(prog, "add1", c.path1);
    WriteSetting(prog, "add2", c.path2);
    const bool testClient = std::string(c.client) == "体验";
    world.sys.userRegistry[testClient ? "Software\\DNFTest|Path" : "Software\\DNF_china|install"] = c.install;
    if (c.library) std::ofstream(world.sys.programFolder + "/" + kOptimizerLibrary) << "MZ";
    ProgramEntry(prog);
    gui.SetText(kMainWindow, main_window::kClientBox, c.client);
    gui.SetChecked(kMainWindow, main_window::kSpeedModeBox, c.speedBox);
    gui.fileDialogAnswers = {c.answer ? std::optional<std::string>(c.answer) : std::nullopt};
    const int64_t t0 = world.NowMs();
    gui.Click(kMainWindow, main_window::kLaunchButton);

    EXPECT_FALSE(gui.GetVisible(kMainWindow, ""));  // hidden on every path
    if (c.started) {
      ASSERT_EQ(world.processes.launches.size(), 1u);
      const auto& s = world.processes.launches[0];
      EXPECT_EQ(s.exePath, c.started);
      EXPECT_EQ(s.commandLine, "\"" + std::string(c.started) + "\"");  // the file itself, no arguments
      const std::string path = c.started;
      EXPECT_EQ(s.folder, path.substr(0, path.rfind('\\') + 1));  // in its own folder
      EXPECT_EQ(s.atUs / 1000 - t0, 50);
    } else {
      EXPECT_TRUE(world.processes.launches.empty());
    }
    ASSERT_EQ(gui.fileDialogs.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
      const auto& d = gui.fileDialogs[0];
      EXPECT_EQ(d.ctl, c.dialog == 1 ? main_window::kMainClientDialog : main_window::kTestClientDialog);
      EXPECT_EQ(d.folder, c.install);
      EXPECT_EQ(d.title, c.dialogTitle);
      EXPECT_EQ(gui.GetText(kMainWindow, main_window::kStatusLine), kStatusSetGamePath);
      const char* field = c.dialog == 1 ? main_window::kMainClientPath : main_window::kTestClientPath;
      EXPECT_EQ(gui.GetText(kMainWindow, field), c.stored ? c.stored : "");
      EXPECT_EQ(ReadSetting(prog, c.dialog == 1 ? "add1" : "add2"), c.stored ? c.stored : "");
    }
    EXPECT_EQ(gui.GetPage(kMainWindow, main_window::kPageTabs), c.page);
    // The left menu shows the same page as selected.
    EXPECT_EQ(gui.GetPicture(kMainWindow, main_window::MenuItemBox(c.page + 1)), pic::kMenuSelected);
    std::vector<std::string> calls;
    for (const auto& call : world.optimizer.calls) calls.push_back(call.what);
    if (c.optimized)
      EXPECT_EQ(calls, (std::vector<std::string>{"getfile " + world.sys.programFolder, "startoptimize"}));
    else
      EXPECT_TRUE(calls.empty());
  }
}

class SpeedModeTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    Set("add2", "E:\\T\\DNFchinaTest.exe");
    std::ofstream(world.sys.programFolder + "/" + kOptimizerLibrary) << "MZ";
    ASSERT_TRUE(Start());
    gui.SetText(kMainWindow, main_window::kClientBox, "体验");
    gui.SetChecked(kMainWindow, main_window::kSpeedModeBox, true);
  }
};

TEST_F(SpeedModeTest, StatusLineShowsTheLibraryTextBeforeTheClientStarts) {
  std::string statusAtStart;
  world.optimizer.startText = "服务已优化";
  world.processes.programExists = [&](const std::string&) {
    statusAtStart = gui.GetText(kMainWindow, main_window::kStatusLine);
    return true;
  };
  const int64_t t0 = world.NowMs();
  gui.Click(kMainWindow, main_window::kLaunchButton);
  ASSERT_EQ(world.optimizer.calls.size(), 2u);
  EXPECT_EQ(world.optimizer.calls[0].atUs / 1000, t0);
  EXPECT_EQ(statusAtStart, "服务已优化");
  EXPECT_EQ(world.processes.launches.at(0).atUs / 1000, t0 + 50);
  // Only the copy beside the program, by its full path.
  EXPECT_EQ(world.optimizer.loadTries, std::vector<std::string>{world.sys.programFolder + "\\" + kOptimizerLibrary});
}

TEST_F(SpeedModeTest, ExitRestoresWhatAStartedSpeedModeChanged) {
  gui.Click(kMainWindow, main_window::kLaunchButton);
  EXPECT_TRUE(Ends([&] { ExitProgram(prog); }));
  ASSERT_EQ(world.optimizer.calls.size(), 4u);
  EXPECT_EQ(world.optimizer.calls[2].what, "getfile " + world.sys.programFolder);
  EXPECT_EQ(world.optimizer.calls[3].what, "renewoptimize");
}

TEST_F(SpeedModeTest, ClosingTheMainWindowFromTheSystemRestoresItToo) {
  gui.Click(kMainWindow, main_window::kLaunchButton);
  EXPECT_TRUE(Ends([&] { gui.Fire({plat::EventKind::Closing, kMainWindow, "", 0, 0, 0, 0}); }));
  ASSERT_EQ(world.optimizer.calls.size(), 4u);
  EXPECT_EQ(world.optimizer.calls[3].what, "renewoptimize");
}

TEST_F(SpeedModeTest, NothingToRestoreWithoutAStartOrWithoutTheExports) {
  // No start: exit leaves the library alone.
  gui.SetChecked(kMainWindow, main_window::kSpeedModeBox, false);
  gui.Click(kMainWindow, main_window::kLaunchButton);
  // A library without startoptimize: not even getfile runs.
  world.optimizer.exports.erase("startoptimize");
  gui.SetChecked(kMainWindow, main_window::kSpeedModeBox, true);
  gui.Click(kMainWindow, main_window::kLaunchButton);
  EXPECT_TRUE(Ends([&] { ExitProgram(prog); }));
  EXPECT_TRUE(world.optimizer.calls.empty());
  EXPECT_EQ(world.processes.launches.size(), 2u);
}

class LaunchTest : public ProgramTest {
 protected:
  static constexpr const char* kClient = "E:\\G\\start\\DNFchina.exe";
  void SetUp() override {
    Set("set3", "0");
    Set("add1", kClient);
    ASSERT_TRUE(Start());
    gui.SetTimerInterval(kMainWindow, main_window::kGameWatchTimer, 0);
    world.processes.launches.clear();
    gui.boxes.clear();
  }
};

TEST_F(LaunchTest, AClientThatCannotStartIsToldAndTheWindowStays) {
  const struct {
    const char* what;
    const char* refusal;  // "": the file is missing
    std::string reason;
  } cases[] = {
      {"a missing file", "", sim::Processes::kNoSuchProgram},
      {"a start the system refuses", "拒绝访问。", "拒绝访问。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gui.boxes.clear();
    world.processes.launches.clear();
    world.processes.refuseStarts = c.refusal;
    gui.Click(kMainWindow, main_window::kLaunchButton);
    ASSERT_EQ(world.processes.launches.size(), 1u);
    EXPECT_EQ(world.processes.launches[0].pid, 0u);
    ASSERT_EQ(gui.boxes.size(), 1u);
    EXPECT_EQ(gui.boxes[0].text, std::string(kCannotStart) + kClient + "\r\n" + c.reason);
    EXPECT_EQ(gui.boxes[0].caption, "信息：");
    EXPECT_TRUE(gui.GetVisible(kMainWindow, ""));
  }
}

TEST_F(LaunchTest, TheWindowHidesOnceTheClientTakesInputAndAtMostASecondAfterItsStart) {
  world.processes.programExists = [](const std::string&) { return true; };
  for (int idleAfter : {0, 300, 999, 1000, 5000, -1}) {
    SCOPED_TRACE(idleAfter);
    gui.SetVisible(kMainWindow, "", true);
    world.processes.launches.clear();
    world.processes.idleAfterMs = idleAfter;
    int64_t hiddenAt = -1;
    world.core.pumpHooks.push_back([&] {
      if (hiddenAt < 0 && !gui.GetVisible(kMainWindow, "")) hiddenAt = world.NowMs();
    });
    const int64_t t0 = world.NowMs();
    gui.Click(kMainWindow, main_window::kLaunchButton);
    if (hiddenAt < 0 && !gui.GetVisible(kMainWindow, "")) hiddenAt = world.NowMs();
    world.core.pumpHooks.pop_back();
    ASSERT_EQ(world.processes.launches.size(), 1u);
    EXPECT_EQ(world.processes.launches[0].idleWaitMs, 1000);
    const int64_t started = world.processes.launches[0].atUs / 1000;
    EXPECT_EQ(started - t0, 50);
    const int waited = idleAfter < 0 || idleAfter > 1000 ? 1000 : idleAfter;
    EXPECT_EQ(hiddenAt - started, waited);
    EXPECT_TRUE(gui.boxes.empty());
  }
}

TEST_F(ProgramTest, ACancelWritesTheDialogsLastPathAgain) {
  Set("set3", "0");
  ASSERT_TRUE(Start());
  gui.fileDialogAnswers = {std::string("D:\\G\\DNF.exe"), std::nullopt};
  gui.Click(kMainWindow, main_window::kBrowseMainClient);
  EXPECT_EQ(Main(main_window::kMainClientPath), "D:\\G\\start\\DNFchina.exe");
  gui.SetText(kMainWindow, main_window::kMainClientPath, "typed by hand");
  gui.Click(kMainWindow, main_window::kBrowseMainClient);
  // The dialog still holds the game file it was given: it becomes the launcher again.
  EXPECT_EQ(gui.fileDialogs.at(1).fileName, "D:\\G\\DNF.exe");
  EXPECT_EQ(Main(main_window::kMainClientPath), "D:\\G\\start\\DNFchina.exe");
  EXPECT_EQ(ReadSetting(prog, "add1"), "D:\\G\\start\\DNFchina.exe");
}

TEST_F(ProgramTest, AGameFileWhoseLauncherPathWouldNotFitStoresNothing) {
  Set("set3", "0");
  Set("add1", "D:\\G\\start\\DNFchina.exe");
  ASSERT_TRUE(Start());
  // "D:\<folder>\DNF.exe" becomes "D:\<folder>\start\DNFchina.exe", 11 characters longer.
  for (const size_t folder : {plat::kPathCharsMax - 22, plat::kPathCharsMax - 21}) {
    SCOPED_TRACE(folder);
    const std::string chosen = "D:\\" + std::string(folder, 'x') + "\\DNF.exe";
    const std::string launcher = "D:\\" + std::string(folder, 'x') + "\\start\\DNFchina.exe";
    const bool fits = launcher.size() <= plat::kPathCharsMax;
    gui.fileDialogAnswers = {chosen};
    gui.Click(kMainWindow, main_window::kBrowseMainClient);
    EXPECT_EQ(Main(main_window::kMainClientPath), fits ? launcher : "D:\\G\\start\\DNFchina.exe");
    EXPECT_EQ(ReadSetting(prog, "add1"), fits ? launcher : "D:\\G\\start\\DNFchina.exe");
    Set("add1", "D:\\G\\start\\DNFchina.exe");
    gui.SetText(kMainWindow, main_window::kMainClientPath, "D:\\G\\start\\DNFchina.exe");
  }
}

}  // namespace
