// Web links, the About box and the web-page windows.
#include "frame/links.h"
#include "tests/unit/program_fixture.h"
#include "ui/web_windows.h"

namespace {

using plat::EventKind;

class LinksTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    world.sys.env["ZELQA_SETTINGS"] = world.sys.root + "/impl.ini";
    world.sys.ProfileSet(world.sys.root + "/impl.ini", "settings", "productHost", "prod.example");
    world.sys.ProfileSet(world.sys.root + "/impl.ini", "settings", "gameZoneHost", "https://zone.example:8443");
    world.sys.ProfileSet(world.sys.root + "/impl.ini", "settings", "registrationHost", "reg.example");
    world.sys.ProfileSet(world.sys.root + "/impl.ini", "settings", "toolsHost", "tools.example");
    world.sys.ProfileSet(world.sys.root + "/impl.ini", "settings", "aboutAuthor", "某人");
    ASSERT_TRUE(Start());
  }
};

TEST_F(LinksTest, EachLinkOpensItsPage) {
  const std::string feedback = "http://prod.example/feedback/qrn/web/suggest.php?GameID=147";
  const struct {
    const char* what;
    std::function<void()> act;
    std::string url;
  } cases[] = {
      {"tray 提交BUG", [&] { gui.menuChoices = {6}; gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3}); },
       feedback},
      {"BUG提交 label", [&] { gui.Fire({EventKind::LeftUp, kMainWindow, main_window::kBugLabel, 3, 3, 0, 0}); }, feedback},
      {"[注册] label", [&] { gui.Fire({EventKind::LeftUp, kMainWindow, main_window::kRegisterLink, 3, 3, 0, 0}); },
       "http://reg.example/register"},
      {"tray 访问专区", [&] { gui.menuChoices = {5}; gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3}); },
       "https://zone.example:8443/"},
      {"help button", [&] { gui.Click(kMainWindow, main_window::kHelpButton); }, "http://prod.example/dnf/help.shtml"},
  };
  for (const auto& c : cases) {
    world.shell.openedUrls.clear();
    c.act();
    EXPECT_EQ(world.shell.openedUrls, std::vector<std::string>{c.url}) << c.what;
  }
}

TEST(OpenUrlWithExplorer, OnlyWebAddressesWithoutBlanksOrControlBytes) {
  const struct {
    std::string url;
    bool opened;
  } cases[] = {
      {ImplSettings{}.registrationAddress, true},
      {"http://a.example/x?y=1", true},
      {"HTTPS://a.example/", true},
      {"http://a.example/\xB5\xD8\xCF\xC2", true},  // GBK bytes pass as they are
      {"", false},
      {"ftp://a.example/", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {"http:/a.example", false},
      {"http://a.example/ -x", false},
      {"http://a.example/\t", false},
      {"http://a.example/\r\nb", false},
      {std::string("http://a.example/\0b", 19), false},
      {"http://a.example/\x7F", false},
  };
  sim::World world;
  Program prog(world.platform);
  for (const auto& c : cases) {
    world.shell.openedUrls.clear();
    EXPECT_EQ(OpenUrlWithExplorer(prog, c.url), c.opened) << c.url;
    EXPECT_EQ(world.shell.openedUrls.size(), c.opened ? 1u : 0u) << c.url;
    EXPECT_EQ(IsOpenableUrl(c.url), c.opened) << c.url;
  }
  EXPECT_TRUE(world.gui.boxes.empty());  // a refused address is not the shell's failure
  // An address the shell could not open: told with the shell's reason.
  world.shell.refuseUrls = true;
  EXPECT_FALSE(OpenUrlWithExplorer(prog, "http://a.example/"));
  ASSERT_EQ(world.gui.boxes.size(), 1u);
  EXPECT_EQ(world.gui.boxes[0].text, std::string(kCannotOpen) + "http://a.example/\r\n" + sim::Shell::kNoHandler);
  EXPECT_EQ(world.gui.boxes[0].caption, "信息：");
}

TEST_F(LinksTest, AboutShowsTheAuthorAndTheRunningProgramsIcon) {
  world.sys.programFile = "其他名字.exe";
  gui.menuChoices = {7};
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3});
  ASSERT_EQ(world.shell.abouts.size(), 1u);
  EXPECT_EQ(world.shell.abouts[0].title, "ZelqaDNFRavik");
  EXPECT_EQ(world.shell.abouts[0].otherText, "作者：某人");
  EXPECT_EQ(world.shell.abouts[0].iconFile, world.sys.programFolder + "\\其他名字.exe");
}

TEST_F(LinksTest, WebPageWindowsOpenOnceAndComeToTheFront) {
  const struct {
    const char* button;
    const char* window;
    const char* caption;
    std::string url;
  } cases[] = {
      {main_window::kAffinityButton, kAffinityQueryWindow, "好感度查询", "http://tools.example/dnf/hgd-qx/"},
      {main_window::kSkillSimButton, kSkillBuildSimWindow, "加点模拟", "http://tools.example/tools/DNF_70/nqs.html"},
      {main_window::kMagicResistButton, kMagicResistCalcWindow, "抗魔计算", "http://tools.example/tools/dnf_magicresistance/qrn/web/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    gui.navigations.clear();
    gui.frontLog.clear();
    gui.Click(kMainWindow, c.button);
    ASSERT_TRUE(gui.IsLoaded(c.window));
    EXPECT_EQ(gui.GetText(c.window, ""), c.caption);
    EXPECT_EQ(gui.GetText(c.window, web_page_window::kBrowser), c.url);
    EXPECT_EQ(gui.navigations, std::vector<std::string>{c.url});
    const uint64_t handle = gui.WindowHandle(c.window);
    gui.Click(kMainWindow, c.button);
    EXPECT_EQ(gui.WindowHandle(c.window), handle);  // the same window, not a second
    EXPECT_EQ(gui.frontLog, std::vector<std::string>{c.window});
    EXPECT_EQ(gui.navigations.size(), 1u);  // and the page did not load again
  }
}

}  // namespace
