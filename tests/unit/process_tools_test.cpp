// Process clean-up, the helper programs and the memory trim.
#include <filesystem>
#include <fstream>

#include "online/process_tools.h"
#include "online/version_check.h"
#include "tests/unit/online_env_sim.h"
#include "tests/unit/program_fixture.h"
#include "ui/launch_controls.h"
#include "ui/page_basic.h"

namespace {

class ToolsTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
  }
  std::vector<std::string> Ended() {
    std::vector<std::string> names;
    for (uint32_t pid : world.processes.terminated) names.push_back(names_[pid]);
    return names;
  }
  uint32_t Run(const std::string& exe) { return names_[world.processes.Start(exe)] = exe, lastPid(); }
  uint32_t lastPid() const { return world.processes.table.back().pid; }
  std::map<uint32_t, std::string> names_;
};

TEST_F(ToolsTest, QqdlOptionEndsItAndShowsSoForTwoSeconds) {
  Run("qqdl.exe");  // the name counts whatever its letter case
  Run("QQDL.exe");
  gui.SetTimerInterval(kMainWindow, main_window::kGameWatchTimer, 0);  // the game watch writes the line too
  gui.SetText(kMainWindow, main_window::kStatusLine, "before");
  std::map<int64_t, std::string> seen;
  const int64_t t0 = world.NowMs();
  for (int64_t at : {400, 600, 2400, 2600}) world.AtMs(t0 + at, [&, at] { seen[at] = Main(main_window::kStatusLine); });
  gui.Click(kMainWindow, main_window::kQqdlBox);
  EXPECT_EQ(Ended(), std::vector<std::string>{"qqdl.exe"});  // one process per click
  EXPECT_EQ(seen[400], "before");
  EXPECT_EQ(seen[600], kStatusQqdlClosed);
  EXPECT_EQ(seen[2400], kStatusQqdlClosed);
  EXPECT_EQ(seen[2600], "");
  EXPECT_EQ(Main(main_window::kStatusLine), "");

  // Unticking does nothing; ticking with no QQDL running shows nothing and takes no time.
  gui.Click(kMainWindow, main_window::kQqdlBox);
  gui.Click(kMainWindow, main_window::kQqdlBox);
  EXPECT_EQ(world.processes.terminated.size(), 2u);
  world.processes.End(lastPid());
  gui.SetText(kMainWindow, main_window::kStatusLine, "x");
  gui.Click(kMainWindow, main_window::kQqdlBox);
  gui.Click(kMainWindow, main_window::kQqdlBox);
  EXPECT_EQ(Main(main_window::kStatusLine), "x");
}

TEST_F(ToolsTest, RepairEndsOneOfEachLauncherNameInOrder) {
  Run("TenSafe.exe");
  Run("DNFchina.exe");
  Run("DNFchina.exe");
  Run("QQLogin.exe");
  Run("DNF.exe");
  gui.Click(kMainWindow, main_window::kRepairBox);
  EXPECT_EQ(Ended(), (std::vector<std::string>{"DNFchina.exe", "QQLogin.exe", "TenSafe.exe"}));
  EXPECT_EQ(Main(main_window::kStatusLine), kStatusRepaired);
  gui.Click(kMainWindow, main_window::kRepairBox);  // unticked: nothing
  EXPECT_EQ(world.processes.terminated.size(), 3u);
  gui.Click(kMainWindow, main_window::kRepairBox);  // every second click repairs again
  EXPECT_EQ(Ended().back(), "DNFchina.exe");
}

struct DualCase {
  const char* what;
  const char* reply;  // the switch's answer; nullptr: the service is unreachable
  const char* d2;
  bool native64, helperRunning, gameRunning;
  int answer;  // the user's answer to the question
  // Expected.
  std::vector<std::string> boxes;  // texts shown, in order
  bool gameEnded;
  const char* started;  // the helper started, nullptr none
};

TEST(DualInstanceTable, SwitchHelperAndTheGame) {
  const DualCase cases[] = {
      {"paused", "0", "", true, false, true, plat::kIdYes, {kDualPaused}, false, nullptr},
      {"other reply", "2", "", true, false, true, plat::kIdYes, {}, false, nullptr},
      {"unreachable", nullptr, "", true, false, true, plat::kIdYes, {}, false, nullptr},
      {"allowed, user agrees", "1", "", true, false, true, plat::kIdYes, {kAskEndGame}, true, "zlqDouble64.exe"},
      {"allowed, user says no", "1", "", true, false, true, plat::kIdNo, {kAskEndGame}, false, nullptr},
      {"d2 keeps the game", "1", "1", true, false, true, plat::kIdYes, {}, false, "zlqDouble64.exe"},
      {"32-bit, no game running", "1", "", false, false, false, plat::kIdYes, {}, false, "zlqDouble32.exe"},
      {"helper already runs", "1", "", true, true, true, plat::kIdYes, {kDualRunning}, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedPeer().Reset();
    if (c.reply) SharedPeer().With([&](peer::PeerState& s) { s.dualInstance = c.reply; });
    sim::World world;
    Program prog(world.platform);
    const std::string impl = world.sys.root + "/impl.ini";
    world.sys.env["ZELQA_SETTINGS"] = impl;
    world.sys.ProfileSet(impl, "settings", "toolsHost", c.reply ? SharedPeer().HostPort() : "127.0.0.1:1");
    world.sys.native64 = c.native64;
    WriteSetting(prog, "set3", "0");
    WriteSetting(prog, "d2", c.d2);
    std::filesystem::create_directories(world.sys.programFolder + "/tools");
    for (const char* helper : {"zlqDouble64.exe", "zlqDouble32.exe"})
      std::ofstream(world.sys.programFolder + "/tools/" + helper) << "MZ";
    ProgramEntry(prog);
    std::vector<uint32_t> game;
    if (c.gameRunning)
      for (const char* exe : {"DNF.exe", "TenSafe.exe", "DNFchina.exe", "QQLogin.exe"})
        game.push_back(world.processes.Start(exe));
    if (c.helperRunning) world.processes.Start(c.native64 ? "zlqDouble64.exe" : "zlqDouble32.exe");
    world.processes.launches.clear();  // start-up's own (the updater of the version check)
    world.gui.boxes.clear();
    world.gui.boxAnswers = {c.answer};
    world.gui.Click(kMainWindow, main_window::kDualInstanceButton);

    std::vector<std::string> boxes;
    for (const auto& b : world.gui.boxes) boxes.push_back(b.text);
    EXPECT_EQ(boxes, c.boxes);
    if (c.gameEnded)  // in the clean-up's order, whatever the process list's
      EXPECT_EQ(world.processes.terminated, (std::vector<uint32_t>{game[2], game[3], game[1], game[0]}));
    else
      EXPECT_TRUE(world.processes.terminated.empty());
    if (c.started) {
      ASSERT_EQ(world.processes.launches.size(), 1u);
      const std::string path = world.sys.programFolder + "\\tools\\" + c.started;
      EXPECT_EQ(world.processes.launches[0].exePath, path);
      EXPECT_EQ(world.processes.launches[0].folder, world.sys.programFolder + "\\tools\\");
      EXPECT_EQ(world.processes.launches[0].commandLine, "\"" + path + "\" " + prog.settings.dualInstanceAccess);
      EXPECT_NE(world.processes.launches[0].pid, 0u);
    } else {
      EXPECT_TRUE(world.processes.launches.empty());
    }
  }
  SharedPeer().Reset();
  SharedPeer().With([](peer::PeerState& s) { s.dualInstance = "1"; });
}

TEST(SyncTool, StartsOnceFromAFolderWithSpaces) {
  sim::World world;
  world.sys.programFolder = world.sys.root + "/My Tools";
  std::filesystem::create_directories(world.sys.programFolder + "/tools");
  std::ofstream(world.sys.programFolder + "/tools/zlqkyv.exe") << "MZ";
  Program prog(world.platform);
  WriteSetting(prog, "set3", "0");
  ProgramEntry(prog);
  world.gui.SetChecked(kMainWindow, basic_page::kTitleBox, true);
  world.gui.Click(kMainWindow, main_window::kSyncButton);
  EXPECT_FALSE(world.gui.GetChecked(kMainWindow, basic_page::kTitleBox));  // the game loses its title bar
  ASSERT_EQ(world.processes.launches.size(), 1u);
  const std::string path = world.sys.programFolder + "\\tools\\zlqkyv.exe";
  EXPECT_EQ(world.processes.launches[0].commandLine, "\"" + path + "\" " + prog.settings.syncToolAccess);
  EXPECT_EQ(prog.settings.syncToolAccess.size(), 11u);
  EXPECT_EQ(prog.settings.dualInstanceAccess.size(), 10u);
  // It runs now: a second click warns and starts nothing, and still drops the title.
  world.gui.SetChecked(kMainWindow, basic_page::kTitleBox, true);
  world.gui.Click(kMainWindow, main_window::kSyncButton);
  EXPECT_FALSE(world.gui.GetChecked(kMainWindow, basic_page::kTitleBox));
  EXPECT_EQ(world.processes.launches.size(), 1u);
  ASSERT_EQ(world.gui.boxes.size(), 1u);
  EXPECT_EQ(world.gui.boxes[0].text, kSyncRunning);
  EXPECT_EQ(world.gui.boxes[0].caption, "警告！");
}

TEST_F(ToolsTest, AHelperThatCannotStartIsToldWithTheSystemsReason) {
  const std::string tools = world.sys.programFolder + "\\tools\\";
  // The dual-instance switch allows it; neither helper is in the tools folder.
  SharedPeer().Reset();
  SharedPeer().With([](peer::PeerState& s) { s.dualInstance = "1"; });
  prog.settings.toolsHost = SharedPeer().HostPort();
  world.sys.native64 = true;
  Set("d2", "1");
  gui.boxes.clear();
  gui.Click(kMainWindow, main_window::kDualInstanceButton);
  gui.Click(kMainWindow, main_window::kSyncButton);
  SharedPeer().Reset();
  SharedPeer().With([](peer::PeerState& s) { s.dualInstance = "1"; });
  std::vector<std::string> boxes;
  for (const auto& b : gui.boxes) boxes.push_back(b.text);
  const std::string why = std::string("\r\n") + sim::Processes::kNoSuchProgram;
  EXPECT_EQ(boxes, (std::vector<std::string>{kCannotStart + tools + "zlqDouble64.exe" + why,
                                             kCannotStart + tools + "zlqkyv.exe" + why}));
  EXPECT_TRUE(gui.GetVisible(kMainWindow, ""));
}

TEST_F(ToolsTest, MemoryTrimEveryMinuteAndNeverTwoPassesAtOnce) {
  const uint32_t a = Run("a.exe");
  const uint32_t b = Run("b.exe");
  world.processes.untrimmable = {4};  // the system refuses; the pass goes on
  int passes = 0;
  world.processes.onTrim = [&](uint32_t pid) {
    if (pid != a) return;
    ++passes;
    // A tick while this pass still runs starts no second one.
    if (passes == 1) MemoryTrimTick(prog);
  };
  world.RunForMs(59999 - world.NowMs());
  EXPECT_EQ(passes, 0);
  world.RunForMs(1);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(world.processes.trimmed, (std::vector<uint32_t>{world.desktop.ownPid, a, b}));
  // The pass has ended: the next tick trims again.
  MemoryTrimTick(prog);
  EXPECT_EQ(passes, 2);
  world.RunForMs(60000);
  EXPECT_EQ(passes, 3);
}

}  // namespace
