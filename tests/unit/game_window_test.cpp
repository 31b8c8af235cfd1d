// The game window's size with the aspect lock and the title option, and the boss key, on the
// simulated desktop.
#include "automation/game_window_size.h"
#include "frame/entry.h"
#include "tests/unit/long_seq_fixture.h"
#include "ui/page_basic.h"

namespace {

using namespace basic_page;

class GameWindowTest : public LongSeqTest {
 protected:
  // The user clicks into a field and types: every character is a change of its own; a
  // paste is one change.
  void Type(const char* field, const std::string& chars, bool paste = false) {
    gui.Focus(kMainWindow, field);
    if (paste) {
      gui.SetText(kMainWindow, field, gui.GetText(kMainWindow, field) + chars);
      gui.Fire({plat::EventKind::Changed, kMainWindow, field});
      return;
    }
    for (char ch : chars) {
      gui.SetText(kMainWindow, field, gui.GetText(kMainWindow, field) + ch);
      gui.Fire({plat::EventKind::Changed, kMainWindow, field});
      typed.push_back(Sizes());
    }
  }
  std::string Sizes() { return Main(kWidthField) + "x" + Main(kHeightField); }
  plat::Rect Rect(uint64_t w) {
    plat::Rect r;
    world.desktop.WindowRect(w, r);
    return r;
  }
  static std::string Str(const plat::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
  }
  bool Shown(uint64_t w) { return world.desktop.IsVisible(w); }
  void ArmBossKey(const char* key = "F9键") {
    SetField(main_window::kBossHotkey, key);
    Click(main_window::kBossKeyBox);
  }
  void PressBossKey() {
    world.input.UserPress(0x78);
    world.RunForMs(10);
  }
  Lines typed;
};

TEST_F(GameWindowTest, TheAspectLockActsAtEveryKeystrokeOfTheFieldBeingEdited) {
  const struct {
    const char* name;
    const char* field;
    const char* width;
    const char* height;
    bool lock;
    const char* chars;
    bool paste;
    Lines after;  // width x height after each keystroke (the end only for a paste)
  } cases[] = {
      {"1366 wide: 1024.5 is cut", kWidthField, "", "480", true, "1366", false,
       {"1x480", "13x9", "136x102", "1366x1024"}},
      {"1025 wide", kWidthField, "", "480", true, "1025", false, {"1x480", "10x7", "102x76", "1025x768"}},
      {"a width of 3 changes nothing", kWidthField, "", "480", true, "3", false, {"3x480"}},
      {"0 and no number empty the field", kWidthField, "", "480", true, "0a", false, {"x480", "x480"}},
      {"768 high, digit by digit", kHeightField, "640", "", true, "768", false, {"9x7", "101x76", "1024x768"}},
      {"pasting 768 beside 1024 changes nothing", kHeightField, "1024", "", true, "768", true, {"1024x768"}},
      {"without the lock only emptying acts", kWidthField, "", "480", false, "-5", false, {"x480", "5x480"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetField(kWidthField, c.width);
    SetField(kHeightField, c.height);
    gui.SetChecked(kMainWindow, kAspectBox, c.lock);
    typed.clear();
    Type(c.field, c.chars, c.paste);
    if (c.paste) typed.push_back(Sizes());
    EXPECT_EQ(Lines(typed.end() - c.after.size(), typed.end()), c.after);
    gui.Focus(kMainWindow, kResizeButton);
  }
}

TEST_F(GameWindowTest, OnlyTheFocusedFieldsTypingCountsAndTheCaretGoesToTheEnd) {
  SetField(kWidthField, "800");
  SetField(kHeightField, "480");
  gui.Focus(kMainWindow, kWidthField);
  EXPECT_TRUE(prog.gameWindow.widthEditing);
  EXPECT_EQ(gui.caret[std::string(kMainWindow) + "|" + kWidthField], 3);
  gui.Focus(kMainWindow, kHeightField);
  EXPECT_FALSE(prog.gameWindow.widthEditing);
  EXPECT_TRUE(prog.gameWindow.heightEditing);
  // A change of the width while the height has the focus: the lock stays out of it.
  SetField(kWidthField, "1366");
  gui.Fire({plat::EventKind::Changed, kMainWindow, kWidthField});
  EXPECT_EQ(Sizes(), "1366x480");
  // The program's own writes raise no change at all (the presets).
  gui.Focus(kMainWindow, kWidthField);
  Click(kPresetButtons[1]);
  EXPECT_EQ(Sizes(), "800x600");
}

TEST_F(GameWindowTest, ResizingPutsTheGameAndItsChatWindowWhereTheyBelong) {
  const struct {
    const char* name;
    bool title;
    const char* button;
    const char* width;
    const char* height;
    plat::Rect frame;  // the client's insets once the style has changed
    const char* main;
    const char* chat;
  } cases[] = {
      {"800 x 600 without title", false, kPresetButtons[1], "", "", {}, "100,100 800x600", "900,100 330x480"},
      {"800 x 600 with title", true, kPresetButtons[1], "", "", {3, 22, 3, 3}, "100,100 804x626", "905,122 330x480"},
      {"640 x 480 with title", true, kPresetButtons[0], "", "", {3, 22, 3, 3}, "100,100 644x506", "745,122 330x480"},
      {"1024 x 768 without title", false, kPresetButtons[2], "", "", {}, "100,100 1024x768", "1124,100 330x480"},
      {"the screen's size", false, kPresetButtons[3], "", "", {}, "100,100 1280x1024", "1380,100 330x480"},
      {"maximised is the same", true, kPresetButtons[4], "", "", {3, 22, 3, 3}, "100,100 1284x1050", "1385,122 330x480"},
      {"typed sizes", false, kResizeButton, "1000", "700", {}, "100,100 1000x700", "1100,100 330x480"},
      {"typed sizes with title", true, kResizeButton, "1366", "768", {3, 22, 3, 3}, "100,100 1370x794", "1471,122 330x480"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = world.desktop.Win(g.main);
    w.rect = {100, 100, 740, 580};
    w.frame = c.title ? c.frame : plat::Rect{};
    w.style |= plat::kWsMinimize;  // shown normally first
    gui.SetChecked(kMainWindow, kTitleBox, c.title);
    if (c.width[0]) {
      SetField(kWidthField, c.width);
      SetField(kHeightField, c.height);
    }
    Click(c.button);
    EXPECT_EQ(Str(Rect(g.main)), c.main);
    EXPECT_EQ(Str(Rect(g.chat)), c.chat);
    EXPECT_FALSE(world.desktop.Style(g.main) & plat::kWsMinimize);
  }
}

TEST_F(GameWindowTest, TheTitleOptionSetsTheStyleWithItsFrameAndNeverAMinimisedOne) {
  auto& w = world.desktop.Win(g.main);
  Click(kTitleBox);
  EXPECT_EQ(world.desktop.Style(g.main), 0x94CB0000u);
  EXPECT_EQ(w.frameChanges, 1);
  EXPECT_EQ(Str(Rect(g.main)), "100,100 644x506");
  Click(kTitleBox);
  EXPECT_EQ(world.desktop.Style(g.main), 0x94000000u);
  EXPECT_EQ(w.frameChanges, 2);
  // The style already right: left alone.
  gui.Dispatch({plat::EventKind::Click, kMainWindow, kTitleBox});
  EXPECT_EQ(w.frameChanges, 2);
  // Set alone (no resize after it), the title's style is not a minimised one either.
  SetGameWindowStyle(prog, g.main, true);
  EXPECT_EQ(world.desktop.Style(g.main), 0x94CB0000u);
  SetGameWindowStyle(prog, g.main, false);
  // The sync helper's launch takes the title away.
  gui.SetChecked(kMainWindow, kTitleBox, true);
  DropGameWindowTitle(prog);
  EXPECT_FALSE(gui.GetChecked(kMainWindow, kTitleBox));
  EXPECT_EQ(world.desktop.Style(g.main), 0x94000000u);
}

TEST_F(GameWindowTest, WithAnEmptyFieldOrNoValidGameNothingIsTouched) {
  const struct {
    const char* name;
    const char* width;
    std::function<void()> arrange;
  } cases[] = {
      {"empty width", "", [] {}},
      {"never bound", "800", [this] { prog.game.bound = {}; }},
      {"a recycled handle of another program", "800", [this] { prog.game.bound = {777, g.main, int64_t(g.chat)}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
    c.arrange();
    SetField(kWidthField, c.width);
    SetField(kHeightField, "600");
    const uint32_t style = world.desktop.Style(g.main);
    Click(kResizeButton);
    Click(kTitleBox);
    EXPECT_EQ(Str(Rect(g.main)), "100,100 640x480");
    EXPECT_EQ(Str(Rect(g.chat)), "740,100 300x200");
    EXPECT_EQ(world.desktop.Style(g.main), style);
    gui.SetChecked(kMainWindow, kTitleBox, false);
  }
}

TEST_F(GameWindowTest, TheBossKeyHidesBothWindowsAndShowsThemAgain) {
  world.desktop.Win(g.main).style |= plat::kWsMaximize;
  ArmBossKey();
  EXPECT_TRUE(world.input.IsHotkeyLive(0x78));
  EXPECT_TRUE(prog.gameWindow.chatWasVisible);
  PressBossKey();
  EXPECT_FALSE(Shown(g.main));
  EXPECT_FALSE(Shown(g.chat));
  PressBossKey();
  EXPECT_TRUE(Shown(g.main));
  EXPECT_TRUE(Shown(g.chat));
  EXPECT_FALSE(world.desktop.Style(g.main) & plat::kWsMaximize);  // restored
  // Disarming while hidden shows them again and releases the key.
  PressBossKey();
  Click(main_window::kBossKeyBox);
  EXPECT_TRUE(Shown(g.main));
  EXPECT_TRUE(Shown(g.chat));
  EXPECT_FALSE(world.input.IsHotkeyLive(0x78));
  EXPECT_EQ(prog.hotkeys.ids.bossHotkeyId, 0);
}

TEST_F(GameWindowTest, AChatWindowHiddenAtArmingIsNeverTouchedAndRearmingWhileHiddenKeepsIt) {
  world.desktop.ShowWindow(g.chat, plat::kSwHide);
  ArmBossKey();
  EXPECT_FALSE(prog.gameWindow.chatWasVisible);
  PressBossKey();
  PressBossKey();
  EXPECT_TRUE(Shown(g.main));
  EXPECT_FALSE(Shown(g.chat));

  // Shown chat, hidden by the key, then the key armed again (its hotkey released by the
  // tray's clear-all, the box still ticked): the chat still comes back with the game.
  world.desktop.ShowWindow(g.chat, plat::kSwShowNoActivate);
  Click(main_window::kBossKeyBox);
  ArmBossKey();
  PressBossKey();
  ReleaseAllHotkeys(prog);
  SetField(main_window::kBossHotkey, "F9键");
  gui.Dispatch({plat::EventKind::Click, kMainWindow, main_window::kBossKeyBox});  // armed anew, the box as it is
  EXPECT_TRUE(prog.gameWindow.chatWasVisible);
  PressBossKey();
  EXPECT_TRUE(Shown(g.main));
  EXPECT_TRUE(Shown(g.chat));
}

TEST_F(GameWindowTest, AnEmptyBossKeyFieldArmsNothing) {
  for (const char* key : {"", "不是键"}) {
    SCOPED_TRACE(key);
    ArmBossKey(key);
    EXPECT_TRUE(world.input.hotkeys.empty());
    EXPECT_EQ(prog.hotkeys.ids.bossHotkeyId, 0);
    Click(main_window::kBossKeyBox);
  }
}

TEST_F(GameWindowTest, ExitShowsWhatTheBossKeyHid) {
  ArmBossKey();
  PressBossKey();
  ASSERT_FALSE(Shown(g.main));
  EXPECT_TRUE(Ends([&] { ExitProgram(prog); }));
  EXPECT_TRUE(Shown(g.main));
  EXPECT_TRUE(Shown(g.chat));
}

TEST_F(GameWindowTest, TheRuntimesOwnEndShowsThemToo) {
  ArmBossKey();
  PressBossKey();
  ASSERT_FALSE(Shown(g.main));
  EXPECT_TRUE(Ends([&] { gui.EndProgram(0); }));  // the exit routine alone, as when the system closed the window
  EXPECT_TRUE(Shown(g.main));
  EXPECT_TRUE(Shown(g.chat));
}

}  // namespace
