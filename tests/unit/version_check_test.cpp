// The start-up's usage report and version check against the stand-in peer: the labels,
// their colours and whether the updater starts; the updater's command line; the label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "frame/entry.h"
#include "app/program.h"
#include "online/settings_file.h"
#include "online/version_check.h"
#include "platform/sim/sim_world.h"
#include "tests/unit/online_env_sim.h"
#include "ui/templates.h"

namespace {

using plat::EventKind;

const plat::Colour kNormal = 0x724B41, kHighlight = 0x7D2DC6, kPressed = 0x8E8480;

// A program on the simulated desktop whose maker's services are the stand-in peer.
struct PeerProgram {
  sim::World world;
  Program prog{world.platform};

  PeerProgram() {
    SharedPeer().Reset();
    prog.settings.toolsHost = prog.settings.passportHost = SharedPeer().HostPort();
    WriteFile("update/tamsel.exe", "MZ");
  }
  void WriteFile(const std::string& rel, const std::string& bytes) {
    std::filesystem::path p = std::filesystem::path(world.sys.programFolder) / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string Text(const char* ctl) { return world.gui.GetText(kMainWindow, ctl); }
  plat::Colour Colour(const char* ctl) { return world.gui.GetTextColour(kMainWindow, ctl); }
  std::string Updater() { return world.sys.programFolder + "\\update\\tamsel.exe"; }
};

TEST(VersionCheck, RepliesGiveTheLabelsAndMayStartTheUpdater) {
  struct Case {
    const char* what;
    std::optional<std::string> local;  // nullopt: no version.ini
    int status;                        // 0: the peer's own answer (or the failure)
    std::string reply;
    const char* failure;
    std::string latestShown;
    bool updates;
  } cases[] = {
      {"same", "1.0", 200, "1.0", "", "1.0", false},
      {"a line break differs", "1.0", 200, "1.0\r\n", "", "1.0\r\n", true},
      {"newer", "1.0", 0, "", "", "2.0.0.1", true},
      {"no local file", std::nullopt, 200, "2.0", "", "2.0", true},
      // Not known: shown empty, normal colour, no updater.
      {"empty reply", "1.0", 200, "", "", "", false},
      {"error status with a body", "1.0", 500, "2.0", "", "", false},
      {"404 page", "1.0", 404, "<html>not found</html>", "", "", false},
      {"refused", "1.0", 0, "", "refuse", "", false},
      {"cut body", "1.0", 0, "", "close-mid-body", "", false},
      {"both empty", std::nullopt, 200, "", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PeerProgram p;
    if (c.local) p.WriteFile("version.ini", "[version]\r\nversion=" + *c.local + "\r\n");
    if (c.status) SharedPeer().SetCanned("version", peer::Canned{c.status, c.reply, {}});
    if (*c.failure) SharedPeer().Fail("version", peer::FailureByName(c.failure));
    SharedPeer().SetCanned("usage", peer::Canned{200, "", {}});
    ProgramEntry(p.prog);

    EXPECT_EQ(p.Text(main_window::kUpdateLabel), "当前版本：" + c.local.value_or(""));
    EXPECT_EQ(p.Text(main_window::kUpdateLabel2), "最新版本：" + c.latestShown);
    EXPECT_EQ(p.Colour(main_window::kUpdateLabel2), c.updates ? kHighlight : kNormal);
    EXPECT_EQ(p.Text(main_window::kCheckUpdateLabel), c.updates ? "升级" : "检测更新");
    EXPECT_EQ(p.Colour(main_window::kCheckUpdateLabel), kHighlight);
    auto& launches = p.world.processes.launches;
    ASSERT_EQ(launches.size(), c.updates ? 1u : 0u);
    if (c.updates) {
      EXPECT_EQ(launches[0].exePath, p.Updater());
      EXPECT_EQ(launches[0].commandLine, "RUN_UPDATE@0@update.zelqa.com@80@/softupdate/dnf");
      EXPECT_EQ(launches[0].folder, p.world.sys.programFolder + "\\update\\");
      EXPECT_NE(launches[0].pid, 0u);
    }
  }
}

TEST(VersionCheck, ARedirectShowsNothingNewAndStartsNoUpdater) {
  PeerProgram p;
  p.WriteFile("version.ini", "[version]\r\nversion=1.0\r\n");
  const std::string elsewhere = "http://localhost:" + std::to_string(SharedPeer().Port()) + "/peer/elsewhere";
  SharedPeer().SetRedirect("version", 302, elsewhere);
  SharedPeer().SetCanned("/peer/elsewhere", peer::Canned{200, "9.9.9", {}});
  ProgramEntry(p.prog);
  EXPECT_EQ(p.Text(main_window::kUpdateLabel2), "最新版本：");
  EXPECT_EQ(p.Colour(main_window::kUpdateLabel2), kNormal);
  EXPECT_EQ(p.Text(main_window::kCheckUpdateLabel), "检测更新");
  EXPECT_TRUE(p.world.processes.launches.empty());
  for (const auto& r : SharedPeer().Requests()) EXPECT_NE(r.Path(), "/peer/elsewhere");
}

// A reply that trickles a byte at a time well inside each read's bound still ends at the
// request's bound, and start-up goes on: the stored login, the labels and the game watch.
TEST(StartupOnTheNetwork, ATricklingHostEndsEachRequestAtItsBoundAndStartUpGoesOn) {
  PeerProgram p;
  p.prog.settings.requestTimeoutMs = 3000;
  p.world.net.wait.realGraceMs = 20;
  SharedPeer().With([](peer::PeerState& s) {
    s.failures["*"] = peer::Failure::Trickle;
    s.trickleMs = 100;
  });
  p.WriteFile("version.ini", "[version]\r\nversion=1.0\r\n");
  WriteSetting(p.prog, "login", "0");
  WriteSetting(p.prog, "name", "player@zelqa.com");
  ProgramEntry(p.prog);
  auto log = SharedPeer().Requests();
  SharedPeer().Reset();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[2].Path(), peer::kLoginPath);
  // Three requests, each given up at its bound, and the short waits of start-up.
  EXPECT_GE(p.world.NowMs(), 9000);
  EXPECT_LT(p.world.NowMs(), 9000 + 3 * 1000);
  EXPECT_EQ(p.Text(main_window::kUpdateLabel), "当前版本：1.0");
  EXPECT_EQ(p.Text(main_window::kUpdateLabel2), "最新版本：");
  EXPECT_EQ(p.prog.online.accountName, "Zelqa");
  EXPECT_EQ(p.world.gui.GetTimerInterval(kMainWindow, "时钟_角色"), 1000);
}

TEST(VersionCheck, TheUsageReportCarriesTheMacAddress) {
  for (std::string mac : {"AA:BB:CC:DD:EE:FF", ""}) {
    PeerProgram p;
    if (!mac.empty())
      p.world.com.wmi["root\\CIMV2"]["Select * From Win32_NetworkAdapter"] = {{{"MACAddress", mac}}};
    ProgramEntry(p.prog);
    auto log = SharedPeer().Requests();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].target, "/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=" +
                                 std::string(mac.empty() ? "" : "AABBCCDDEEFF"));
    EXPECT_EQ(log[1].target, "/tools/kivora/qrn/web/check_version.php?%20SoftwareID=147&RequestType=4");
  }
}

TEST(VersionCheck, UpdaterCommandLines) {
  PeerProgram p;
  struct Case {
    std::string host;
    int port;
    std::string path, commandLine;
  } cases[] = {
      {"up.example", 80, "/softupdate/dnf", "RUN_UPDATE@0@up.example@80@/softupdate/dnf"},
      {"", 80, "/softupdate/dnf", "RUN_UPDATE@0"},
      {"up.example", 80, "", "RUN_UPDATE@0"},
      {"up.example", 0, "/softupdate/dnf", "RUN_UPDATE@0"},
      {"up.example", 8080, "/p", "RUN_UPDATE@0@up.example@8080@/p"},
  };
  for (const auto& c : cases) RunUpdater(p.prog, "C:\\x\\u.exe", c.host, c.port, c.path);
  ASSERT_EQ(p.world.processes.launches.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(p.world.processes.launches[i].commandLine, cases[i].commandLine) << i;
    EXPECT_EQ(p.world.processes.launches[i].folder, "C:\\x\\");
  }
  // A missing updater: no process, and nothing said.
  RunUpdater(p.prog, p.world.sys.programFolder + "\\update\\missing.exe", "h", 80, "/p");
  EXPECT_EQ(p.world.processes.launches.back().pid, 0u);
  EXPECT_TRUE(p.world.gui.boxes.empty());
  // An update host with a port of its own gives that port.
  p.prog.settings.updateHost = "127.0.0.1:8089";
  StartUpdater(p.prog);
  EXPECT_EQ(p.world.processes.launches.back().commandLine, "RUN_UPDATE@0@127.0.0.1@8089@/softupdate/dnf");
}

TEST(VersionCheck, TheUpdateLabelStartsTheUpdaterOnEveryClick) {
  PeerProgram p;
  p.WriteFile("version.ini", "[version]\r\nversion=2.0.0.1\r\n");
  ProgramEntry(p.prog);
  ASSERT_TRUE(p.world.processes.launches.empty());
  sim::Gui& gui = p.world.gui;
  for (int click = 1; click <= 2; ++click) {
    gui.Fire({EventKind::LeftDown, kMainWindow, main_window::kCheckUpdateLabel, 5, 5, 0, 0});
    EXPECT_EQ(p.Colour(main_window::kCheckUpdateLabel), kPressed);
    EXPECT_EQ(p.world.processes.launches.size(), size_t(click - 1));
    gui.Fire({EventKind::LeftUp, kMainWindow, main_window::kCheckUpdateLabel, 5, 5, 0, 0});
    EXPECT_EQ(p.Colour(main_window::kCheckUpdateLabel), kHighlight);
    ASSERT_EQ(p.world.processes.launches.size(), size_t(click));
    EXPECT_EQ(p.world.processes.launches.back().commandLine, "RUN_UPDATE@0@update.zelqa.com@80@/softupdate/dnf");
  }
}

TEST(StartupOnTheNetwork, ASilentHostKeepsTheWindowLiveAndEachRequestEndsAtItsBound) {
  PeerProgram p;
  p.prog.settings.requestTimeoutMs = 3000;
  p.world.net.wait.realGraceMs = 20;
  SharedPeer().Fail("*", peer::Failure::Stall);
  p.WriteFile("version.ini", "[version]\r\nversion=1.0\r\n");
  // A click on a menu item while the first request waits.
  int page = -1;
  int64_t clickedAt = -1;
  bool once = false;
  p.world.core.pumpHooks.push_back([&] {
    if (once || p.world.NowMs() < 500 || !p.world.gui.IsLoaded(kMainWindow)) return;
    once = true;
    clickedAt = p.world.NowMs();
    p.world.gui.Fire({EventKind::LeftUp, kMainWindow, main_window::MenuItemLabel(main_window::kAutofireMenuItem), 5, 5, 0, 0});
    page = p.world.gui.GetPage(kMainWindow, main_window::kPageTabs);
  });
  ProgramEntry(p.prog);
  SharedPeer().Reset();
  EXPECT_EQ(page, 2);
  EXPECT_LT(clickedAt, 3000);
  // Two requests, each given up at its bound: about twice the bound, not more.
  EXPECT_GE(p.world.NowMs(), 6000);
  EXPECT_LT(p.world.NowMs(), 6000 + 2 * 1000);
  EXPECT_EQ(p.Text(main_window::kUpdateLabel2), "最新版本：");
  EXPECT_TRUE(p.world.processes.launches.empty());
}

}  // namespace
