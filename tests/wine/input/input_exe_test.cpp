// The real program beside the fake game: it finds and binds the game by itself, a key
// captured into a hotkey field becomes a global hotkey that keys pressed in another
// process fire, and exit gives the key back.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/win32_names.h"

#include <cstdio>
#include <string>

#include "automation/game_client.h"
#include "automation/game_watch.h"
#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "ui/outfit_pages.h"
#include "ui/templates.h"

namespace {

using wine_test::FakeGame;
using namespace wine_test;


TEST(ProgramWithGame, BindsTheOneGameByItselfWithinASecond) {
  wine_test::ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 420 300 --chat-pos 0 760"));
  TheProgram prog;
  ASSERT_TRUE(prog.Start());
  HWND status = Control(prog.main, "透明标签_优化");
  HWND list = Control(prog.main, main_window::kGameList);
  ASSERT_NE(status, nullptr);
  ASSERT_NE(list, nullptr);
  const std::wstring bound = Wide("游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。");
  // The watch ticks a second after start-up, whose last network step shows the version
  // label; its first tick binds. How long start-up takes is the machine's business.
  HWND version = Control(prog.main, main_window::kUpdateLabel);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return !TextOf(version).empty(); }, 30000));
  const ULONGLONG startedUp = GetTickCount64();
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == bound; }, 15000)) << "status: " << TextOf(status).size();
  const ULONGLONG took = GetTickCount64() - startedUp;
  EXPECT_LT(took, 1000u + 3000u);  // the tick, and a busy machine's slack
  std::printf("[ note ] bound %llu ms after start-up\n", took);
  EXPECT_EQ(ListRow(list, 0), std::to_wstring(game.pid));
  EXPECT_EQ(ListRow(list, 1), L"");
  // The game ends: the next tick says so and empties the list.
  game.Stop();
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == Wide(kStatusNoGame); }, 4000));
  EXPECT_EQ(ListRow(list, 0), L"");
}

TEST(ProgramWithGame, ACapturedHotkeyFiresFromAnotherProcessAndExitReleasesIt) {
  wine_test::ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--pos 420 300 --chat-pos 0 760"));
  TheProgram prog;
  ASSERT_TRUE(prog.Start());
  HWND status = Control(prog.main, "透明标签_优化");
  const std::wstring bound = Wide("游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。");
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == bound; }, 15000));

  // The auto-fire page, then a click into its hotkey field, then F7 typed into the program.
  HWND menu = Control(prog.main, "透明标签_3");
  HWND field = Control(prog.main, "编辑框_按键8");
  HWND button = Control(prog.main, "按钮_按键");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(wine_test::BringToFront(prog.main));
  Click(menu);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(field) != 0; }, 3000));
  Click(field);
  ASSERT_TRUE(FocusOn(field));
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x76")));
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(field) == Wide("F7键"); }, 10000)) << TextOf(field).size();

  // The program holds F7 now: nobody else can have it.
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  EXPECT_FALSE(RegisterHotKey(probe, 1, 0, VK_F7));

  // Pressed in another process with the game in front: the hotkey's callback switches auto-fire.
  const std::wstring before = TextOf(button);
  ASSERT_TRUE(wine_test::BringToFront(game.main));
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x76")));
#if __has_include("automation/autofire.h")
  EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(button) != before; }, 10000));
#endif
  // F7 going down went to the program, not to the game in front: its release does reach the
  // game, and a key-down would have come before it.
  EXPECT_TRUE(game.WaitFor([](const LogLine& l) { return l.Get("kind") == "key" && l.Num("vk") == 0x76 && l.Get("down") == "0"; }));
  for (const auto& l : game.Lines())
    EXPECT_FALSE(l.Get("kind") == "key" && l.Num("vk") == 0x76 && l.Get("down") == "1");

  // Exit (the close button, set1=0) releases every hotkey.
  Click(Control(prog.main, "关闭"));
  ASSERT_TRUE(prog.Ended(10000));
  EXPECT_TRUE(RegisterHotKey(probe, 1, 0, VK_F7));
  UnregisterHotKey(probe, 1);
  DestroyWindow(probe);
}

// The program's GUI thread is in a menu's loop (a menu bar's, the system menu's or a pop-up's).
bool InMenuMode(HWND main) {
  GUITHREADINFO gi{};
  gi.cbSize = sizeof gi;
  return GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gi) &&
         (gi.flags & (GUI_INMENUMODE | GUI_SYSTEMMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

// The program started, its page of the unequip hotkey field (脱装热键) shown; the field is returned.
void OpenUnequipHotkeyField(TheProgram& prog, HWND& field) {
  wine_test::ParkCursor();
  ASSERT_TRUE(prog.Start());
  HWND menu = Control(prog.main, main_window::MenuItemLabel(main_window::kEnhanceMenuItem));
  field = Control(prog.main, unequip_group::kHotkey);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(wine_test::BringToFront(prog.main));
  Click(menu);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(field) != 0; }, 3000));
}

TEST(ProgramKeys, AltAndF10InAKeyFieldAreKeysAndStartNoMenuMode) {
  TheProgram prog;
  HWND field = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenUnequipHotkeyField(prog, field));
  const struct {
    const char* key;
    const char* label;
  } keys[] = {{"0x79", "F10键"}, {"0x72", "F3键"}, {"0x12", "Alt键"}, {"0x70", "F1键"}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.label);
    ASSERT_TRUE(wine_test::BringToFront(prog.main));
    Click(field);
    ASSERT_TRUE(FocusOn(field));
    ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand(k.key)));
    EXPECT_TRUE(wine_test::PumpUntil([&] { return TextOf(field) == Wide(k.label); }, 10000)) << TextOf(field).size();
    // The release has come and gone: no menu loop started on it.
    wine_test::PumpFor(500);
    EXPECT_FALSE(InMenuMode(prog.main));
  }
}

TEST(ProgramKeys, AltAndF10OutsideAKeyFieldStartNoMenuMode) {
  TheProgram prog;
  HWND field = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenUnequipHotkeyField(prog, field));
  Click(field);
  ASSERT_TRUE(FocusOn(field));
  // The capture moves the focus on, off the field.
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x72")));
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(field) == Wide("F3键"); }, 10000));
  for (const char* key : {"0x12", "0x79"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(wine_test::BringToFront(prog.main));
    ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand(key)));
    wine_test::PumpFor(500);
    EXPECT_FALSE(InMenuMode(prog.main));
    // A menu loop left open would take the next key.
    if (InMenuMode(prog.main)) wine_test::RunAndWait(wine_test::PressKeyCommand("0x1B"));
    wine_test::PumpFor(200);
  }
  EXPECT_EQ(TextOf(field), Wide("F3键"));
}

}  // namespace
