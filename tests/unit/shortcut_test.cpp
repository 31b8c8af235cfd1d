// The desktop shortcut: the link writer's checks, its properties and failure points, and
// the prompt that writes it.
#include <fstream>
#include <sstream>

#include "frame/shortcut.h"
#include "frame/startup.h"
#include "tests/unit/program_fixture.h"

namespace {

using plat::ShortcutResult;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return in ? ss.str() : "<missing>";
}

struct LinkCase {
  const char* name;    // link name under the folder
  const char* target;
  bool withOptions;    // every optional argument given
  ShortcutResult failAt;
  bool oldLink;        // a link of the completed name is there before
  // Expected: result, completed name, and the recorded working directory and icon.
  bool saved;
  const char* completed;
  const char* workDir;
  const char* iconPath;
  int iconIndex;
};

TEST(WriteShortcutFileTable, ChecksPropertiesAndFailures) {
  const ShortcutResult ok = ShortcutResult::Saved;
  const LinkCase cases[] = {
      {"a", "C:\\Prog\\ZelqaDNF.exe", false, ok, false, true, "a.lnk", "C:\\Prog\\", "C:\\Prog\\ZelqaDNF.exe", 0},
      {"B.LNK", "C:\\P\\Q\\x.exe", false, ok, true, true, "B.LNK", "C:\\P\\Q\\", "C:\\P\\Q\\x.exe", 0},
      {"c.lnk.old", "D:\\x.exe", false, ok, false, true, "c.lnk.old", "D:\\", "D:\\x.exe", 0},
      {"d", "\\\\srv\\share\\x.exe", false, ok, false, true, "d.lnk", "\\\\srv\\share\\", "\\\\srv\\share\\x.exe", 0},
      {"e", "C:\\Prog\\x.exe", true, ok, true, true, "e.lnk", "C:\\Prog\\", "C:\\icons\\z.ico", 3},
      // A target without a folder is refused before anything is touched.
      {"f", "ZelqaDNF.exe", false, ok, true, false, "f.lnk", "", "", 0},
      {"g", "C:\\", false, ok, true, false, "g.lnk", "", "", 0},
      // The shell fails at each of its steps: the old link stays.
      {"h", "C:\\Prog\\x.exe", false, ShortcutResult::NoLinkObject, true, false, "h.lnk", "", "", 0},
      {"i", "C:\\Prog\\x.exe", false, ShortcutResult::TargetRefused, true, false, "i.lnk", "", "", 0},
      {"j", "C:\\Prog\\x.exe", false, ShortcutResult::SaveFailed, true, false, "j.lnk", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " -> " + c.target);
    sim::World world;
    Program prog(world.platform);
    const std::string folder = world.sys.root;
    if (c.oldLink) std::ofstream(folder + "/" + c.completed) << "old";
    world.shell.failAt = c.failAt;
    ShortcutOptions opt;
    if (c.withOptions) {
      opt.arguments = "Zelqa-DNFRavik";
      opt.iconLocation = "C:\\icons\\z.ico,3";
      opt.windowStyle = 3;
      opt.description = "描述";
      opt.hotkey = "Ctrl+Alt+Z";
    }
    std::string link = folder + "\\" + c.name;
    EXPECT_EQ(WriteShortcutFile(prog, link, c.target, opt), c.saved);
    EXPECT_EQ(link, folder + "\\" + c.completed);
    const std::string onDisk = Slurp(folder + "/" + c.completed);
    if (!c.saved) {
      EXPECT_TRUE(world.shell.savedLinks.empty());
      EXPECT_EQ(onDisk, c.oldLink ? "old" : "<missing>");
      continue;
    }
    ASSERT_EQ(world.shell.savedLinks.size(), 1u);
    const plat::ShortcutSpec& s = world.shell.savedLinks[0];
    EXPECT_EQ(onDisk, sim::Shell::LinkFileText(s));  // the new link replaced any old one
    EXPECT_EQ(s.link, link);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.workingDirectory, c.workDir);
    EXPECT_EQ(s.iconPath, c.iconPath);
    EXPECT_EQ(s.iconIndex, c.iconIndex);
    EXPECT_EQ(s.showCommand, c.withOptions ? 3 : 0);
    EXPECT_EQ(s.description, c.withOptions ? "描述" : "");
    EXPECT_EQ(s.arguments, c.withOptions ? "Zelqa-DNFRavik" : "");
    EXPECT_EQ(s.hotkey, c.withOptions ? 0x065A : 0);
  }
}

TEST(ShortcutHotkeyWord, ScriptHostTexts) {
  const struct {
    const char* text;
    uint16_t word;
  } cases[] = {{"", 0},           {"Ctrl+Alt+Z", 0x065A}, {"shift+f5", 0x0174}, {"ALT+EXT+9", 0x0C39},
               {"F24", 0x0087},   {"Ctrl+", 0},           {"Z+Ctrl", 0},        {"F25", 0},
               {"Ctrl+Space", 0}, {"F1x", 0}};
  for (const auto& c : cases) EXPECT_EQ(ShortcutHotkeyWord(c.text), c.word) << c.text;
}

class ShortcutPromptTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    gui.LoadWindow(kShortcutPromptWindow, "", false);
  }
};

TEST_F(ShortcutPromptTest, OkWritesTheDesktopLinkToTheFixedProgramName) {
  gui.Click(kShortcutPromptWindow, shortcut_window::kOk);
  EXPECT_FALSE(gui.IsLoaded(kShortcutPromptWindow));
  ASSERT_EQ(world.shell.savedLinks.size(), 1u);
  const plat::ShortcutSpec& s = world.shell.savedLinks[0];
  EXPECT_EQ(s.link, world.sys.shellFolders[16] + "\\" + kDesktopLinkName);
  EXPECT_EQ(s.target, world.sys.programFolder + "\\ZelqaDNF.exe");
  EXPECT_EQ(s.workingDirectory, world.sys.programFolder + "\\");
  EXPECT_EQ(s.arguments, "Zelqa-DNFRavik");
  EXPECT_EQ(s.iconPath, s.target);
  // The next start finds it and offers nothing.
  EXPECT_TRUE(world.sys.FindFile(world.sys.shellFolders[0] + "\\" + kDesktopLinkName));
}

TEST_F(ShortcutPromptTest, NoDesktopWritesNothing) {
  world.sys.shellFolders[16] = "";
  gui.Click(kShortcutPromptWindow, shortcut_window::kOk);
  EXPECT_FALSE(gui.IsLoaded(kShortcutPromptWindow));
  EXPECT_TRUE(world.shell.savedLinks.empty());
  EXPECT_FALSE(world.sys.FindFile(world.sys.programFolder + "\\" + kDesktopLinkName));
}

}  // namespace
