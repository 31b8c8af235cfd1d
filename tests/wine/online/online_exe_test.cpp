// The real program's start-up against the stand-in peer: the usage report with the MAC
// address Wine's WMI gives, the version labels and the updater's exact command line,
// refusing hosts, and a host that accepts and never answers.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "online/mac_address.h"
#include "tests/online/online_env.h"
#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "ui/page_autofire.h"
#include "ui/templates.h"

namespace {

using namespace wine_test;

const char kUsagePrefix[] = "/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=";
const char kVersionTarget[] = "/tools/kivora/qrn/web/check_version.php?%20SoftwareID=147&RequestType=4";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ProgramOnline : public OnlineTest {
 protected:
  static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override {
    env->PeerReset();
    OnlineTest::TearDown();
  }
  // The stand-in updater, which writes down how it was started.
  void AddUpdater(TheProgram& p) {
    CreateDirectoryA((p.folder + "\\update").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(WindowsPath(EnvOr("ZELQA_RECORD_COMMAND_LINE", "")).c_str(),
                          (p.folder + "\\update\\tamsel.exe").c_str(), FALSE));
  }
  bool Logged(const std::string& targetPrefix, int timeoutMs) {
    return PumpUntil(
        [&] {
          for (const auto& r : env->PeerLog())
            if (r.target.rfind(targetPrefix, 0) == 0) return true;
          return false;
        },
        timeoutMs);
  }
  std::wstring Label(TheProgram& p, const char* name) { return TextOf(Control(p.main, name)); }
};

TEST_F(ProgramOnline, UsageReportVersionLabelsAndTheUpdater) {
  // What Wine's WMI gives to the same query in this process (see WineWmi for which case).
  ReadMacAddress(prog());
  const std::string mac = prog().online.macAddress;

  TheProgram p;
  p.servicesHost = env->PeerHost();
  ASSERT_TRUE(p.Prepare());
  AddUpdater(p);
  ASSERT_TRUE(WriteBytes(p.folder + "\\version.ini", "[version]\r\nversion=1.9\r\n"));
  ASSERT_TRUE(p.Launch());

  ASSERT_TRUE(Logged(kVersionTarget, 20000));
  auto log = env->PeerLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].target, kUsagePrefix + mac);
  EXPECT_EQ(log[1].target, kVersionTarget);
  std::printf("[ note ] the usage report carries %s\n",
              mac.empty() ? "an empty macAdd (Wine's WMI gives the scripting objects no walkable properties; see WineWmi)"
                          : ("macAdd=" + mac + " as Wine's WMI gives it").c_str());

  EXPECT_TRUE(PumpUntil([&] { return Label(p, main_window::kUpdateLabel2) == Wide("最新版本：2.0.0.1"); }, 10000));
  EXPECT_EQ(Label(p, main_window::kUpdateLabel), Wide("当前版本：1.9"));
  EXPECT_EQ(Label(p, main_window::kCheckUpdateLabel), Wide("升级"));
  // 1.9 differs from the peer's 2.0.0.1: the updater runs with exactly this command line,
  // in its own folder.
  const std::string started = p.folder + "\\update\\started.txt";
  ASSERT_TRUE(PumpUntil([&] { return !ReadAll(started).empty(); }, 10000));
  std::string port = env->PeerHost().substr(env->PeerHost().find(':') + 1);
  EXPECT_EQ(ReadAll(started), "RUN_UPDATE@0@127.0.0.1@" + port + "@/softupdate/dnf\n" + p.folder + "\\update\n");
}

TEST_F(ProgramOnline, WithEveryHostRefusingStartUpNeverWaitsOnTheNetwork) {
  TheProgram p;  // every host at a closed port
  // A refused connection ends a request at once: had start-up waited for a reply instead,
  // a minute would pass before the labels show.
  p.requestTimeoutMs = 60000;
  ASSERT_TRUE(p.Prepare());
  AddUpdater(p);
  ASSERT_TRUE(WriteBytes(p.folder + "\\version.ini", "[version]\r\nversion=1.9\r\n"));
  ASSERT_TRUE(p.Launch());
  // From the window's first showing to the version labels: the MAC address, the usage
  // report and the version check.
  ASSERT_TRUE(PumpUntil([&] { return Label(p, main_window::kUpdateLabel) == Wide("当前版本：1.9"); }, 30000));
  ULONGLONG took = GetTickCount64() - p.shownAt;
  EXPECT_LT(took, 15000u);  // far below the bound of even one request, on any busy machine
  std::printf("[ note ] network steps of start-up with every host refusing: %llu ms\n", took);
  EXPECT_EQ(Label(p, main_window::kUpdateLabel2), Wide("最新版本："));
  EXPECT_EQ(Label(p, main_window::kCheckUpdateLabel), Wide("检测更新"));
  PumpFor(500);
  EXPECT_EQ(ReadAll(p.folder + "\\update\\started.txt"), "");  // an unknown version starts nothing
}

TEST_F(ProgramOnline, AHostThatNeverAnswersLeavesTheWindowLiveAndEachRequestEndsAtItsBound) {
  env->PeerFail("*", "stall");
  TheProgram p;
  p.servicesHost = env->PeerHost();
  p.requestTimeoutMs = 3000;
  ASSERT_TRUE(p.Start());
  ASSERT_TRUE(Logged(kUsagePrefix, 10000));
  // The usage report waits for its reply: the window paints and a click on a menu item
  // shows its page meanwhile.
  HWND menu = Control(p.main, main_window::MenuItemLabel(main_window::kAutofireMenuItem));
  HWND field = Control(p.main, autofire_page::kOnOffHotkey);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_FALSE(IsWindowVisible(field));
  ULONGLONG clicked = GetTickCount64();
  Click(menu);
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(field) != 0; }, 2000));
  EXPECT_LT(GetTickCount64() - clicked, 2000u);
  DWORD_PTR answer = 0;
  EXPECT_TRUE(SendMessageTimeoutW(p.main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer));
  EXPECT_EQ(Label(p, main_window::kUpdateLabel), L"");  // start-up is still on its first request

  // Each request is given up at its bound, then the next one goes out.
  ULONGLONG firstSeen = GetTickCount64();
  ASSERT_TRUE(Logged(kVersionTarget, 15000));
  ULONGLONG secondSeen = GetTickCount64();
  ASSERT_TRUE(PumpUntil([&] { return !Label(p, main_window::kUpdateLabel).empty(); }, 15000));
  ULONGLONG labelled = GetTickCount64();
  EXPECT_EQ(Label(p, main_window::kUpdateLabel2), Wide("最新版本："));
  // Generous upper bounds: the bound itself plus the cut-off and a busy machine.
  EXPECT_LT(secondSeen - firstSeen, 3000u + 5000u);
  EXPECT_GE(labelled - secondSeen + 300, 3000u);
  EXPECT_LT(labelled - secondSeen, 3000u + 5000u);
  std::printf("[ note ] usage report to version request %llu ms, version request to labels %llu ms\n",
              secondSeen - firstSeen, labelled - secondSeen);
}

// A reply that trickles a byte every 5 s never trips a read's own time-out; each request
// still ends at its bound from its start, and start-up goes on: the remembered login is
// sent, the version labels show and the game watch runs.
TEST_F(ProgramOnline, ATricklingHostEndsEachRequestAtItsBoundAndStartUpGoesOn) {
  env->PeerTrickle("*", 5000);
  TheProgram p;
  p.servicesHost = env->PeerHost();
  p.requestTimeoutMs = 3000;
  p.setIni = "[useset]\r\nset3=0\r\nset1=0\r\nlogin=0\r\nname=player@zelqa.com\r\n";
  ASSERT_TRUE(p.Prepare());
  ASSERT_TRUE(WriteBytes(p.folder + "\\version.ini", "[version]\r\nversion=1.9\r\n"));
  ASSERT_TRUE(p.Launch());
  const ULONGLONG start = GetTickCount64();
  // Three requests of 3 s each; generous for the cut-offs and a busy machine, far below
  // the 64 bytes of 5 s each that a trickling reply would take.
  ASSERT_TRUE(Logged("/sso/login.jsp?", 30000));
  EXPECT_TRUE(PumpUntil([&] { return Label(p, main_window::kUpdateLabel) == Wide("当前版本：1.9"); }, 5000));
  EXPECT_EQ(Label(p, main_window::kUpdateLabel2), Wide("最新版本："));
  // The failed login says so; once that is answered, start-up ends with the game watch.
  HWND box = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (box = TopWindowOf(p.pi.dwProcessId, L"#32770")) != nullptr; }, 15000));
  if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return Label(p, main_window::kStatusLine) == Wide("游戏未打开，请登陆游戏。"); }, 30000));
  std::printf("[ note ] start-up with a trickling host: login sent and the game watch running after %llu ms\n",
              GetTickCount64() - start);
  DWORD_PTR answer = 0;
  EXPECT_TRUE(SendMessageTimeoutW(p.main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer));
}

}  // namespace
