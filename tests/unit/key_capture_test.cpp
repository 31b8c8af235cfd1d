#include "automation/hotkeys.h"
#include "automation/input_hooks.h"
#include "automation/key_capture.h"
#include "automation/key_names.h"
#include "tests/unit/input_fixture.h"
#include "ui/templates.h"

#include <set>

namespace {

constexpr uint32_t kF1 = 0x70, kF2 = 0x71, kTab = 9;

class KeyCaptureTest : public InputProgramTest {};

TEST_F(KeyCaptureTest, EveryPlainFieldShowsTheKeyAndGivesUpTheFocus) {
  for (const char* field : kKeyCaptureFields) {
    SCOPED_TRACE(field);
    Capture(field, kF1);
    EXPECT_EQ(Main(field), "F1键");
    EXPECT_EQ(gui.focusControl, "透明标签_用户名");
    EXPECT_EQ(world.input.LiveHooks(plat::kWhKeyboard), 0);
  }
  EXPECT_TRUE(world.input.hotkeys.empty());  // plain fields register nothing
}

TEST_F(KeyCaptureTest, EveryHotkeyFieldRegistersItsFeature) {
  const uint32_t keys[] = {0x70, 0x71, 0x72, 0x73, 0x74};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kHotkeyFields[i].field);
    Capture(kHotkeyFields[i].field, keys[i]);
    EXPECT_EQ(Main(kHotkeyFields[i].field), KeyCodeToName(int32_t(keys[i])));
    EXPECT_EQ(prog.hotkeys.ids.*kHotkeyFields[i].id, i + 1);
    EXPECT_TRUE(world.input.IsHotkeyLive(keys[i]));
    EXPECT_EQ(gui.focusControl, "透明标签_用户名");
  }
  // The shout hotkey runs the shout toggle: it starts and stops by its button's caption.
  EXPECT_EQ(prog.hotkeys.hotkeyTable[1]->vk, 0x71u);
}

TEST(KeyCaptureFields, AreTheOnlyFieldsThatKeepAltAndF10) {
  std::set<std::string> fields(std::begin(kKeyCaptureFields), std::end(kKeyCaptureFields));
  for (const auto& f : kHotkeyFields) fields.insert(f.field);
  ASSERT_EQ(fields.size(), 23u);
  std::set<std::string> flagged;
  for (const auto& c : MainWindowTemplate().controls)
    if (c.flags & plat::kKeyCapture) {
      EXPECT_EQ(c.kind, plat::Kind::Edit) << c.name;
      flagged.insert(c.name);
    }
  EXPECT_EQ(flagged, fields);
}

TEST_F(KeyCaptureTest, KeysWithoutALabel) {
  gui.SetText(kMainWindow, "编辑框_喊话按键0", "小键盘0键");
  Capture("编辑框_喊话按键0", kTab);
  EXPECT_EQ(Main("编辑框_喊话按键0"), "");
  // A hotkey field: nothing system-wide for a key the field cannot show; its old key goes.
  Capture("编辑框_按键2", kF2);
  ASSERT_TRUE(world.input.IsHotkeyLive(kF2));
  Capture("编辑框_按键2", kTab);
  EXPECT_EQ(Main("编辑框_按键2"), "");
  EXPECT_FALSE(world.input.IsHotkeyLive(kTab));
  EXPECT_FALSE(world.input.IsHotkeyLive(kF2));
  EXPECT_EQ(prog.hotkeys.ids.shoutHotkeyId, 0);
  // Codes 162-171 show another code's label and register as themselves.
  Capture("编辑框_按键2", 163);
  EXPECT_EQ(Main("编辑框_按键2"), "小键盘1键");
  EXPECT_TRUE(world.input.IsHotkeyLive(163));
}

TEST_F(KeyCaptureTest, OnlyAKeyGoingDownEndsTheCapture) {
  // A release first, then a key held down (auto-repeat): the first down event ends it.
  world.input.keyDown[kF2] = true;
  world.AtMs(world.NowMs() + 3, [&] { world.input.UserKey(kF2, false); });
  world.AtMs(world.NowMs() + 7, [&] {
    world.input.UserKey(kF1, true);
    world.input.UserKey(kF1, true);
  });
  const int64_t start = world.NowMs();
  gui.Focus(kMainWindow, "编辑框_连发按键");
  EXPECT_EQ(Main("编辑框_连发按键"), "F1键");
  EXPECT_GE(world.NowMs() - start, 7);
  // The key still reached the field: the hook swallows nothing.
  EXPECT_GE(world.input.ownInput.size(), 2u);
}

TEST_F(KeyCaptureTest, KeysInAnotherProgramDoNotEndIt) {
  SimGame game = StartSimGame(world);
  world.desktop.foreground = game.main;
  world.AtMs(world.NowMs() + 5, [&] { world.input.UserPress(kF2); });
  world.AtMs(world.NowMs() + 20, [&] {
    world.desktop.foreground = main;
    world.input.UserPress(kF1);
  });
  gui.Focus(kMainWindow, "编辑框_换装键1");
  EXPECT_EQ(Main("编辑框_换装键1"), "F1键");
  EXPECT_EQ(world.desktop.To(game.main).size(), 2u);  // the game got F2 down and up
}

TEST_F(KeyCaptureTest, ACaptureInsideACaptureSharesTheHook) {
  int hooksDuringSecond = -1;
  world.AtMs(world.NowMs() + 5, [&] {
    // While the first field waits, the user clicks into a hotkey field.
    world.AtMs(world.NowMs() + 5, [&] {
      hooksDuringSecond = world.input.LiveHooks(plat::kWhKeyboard);
      world.input.UserPress(kF2);
    });
    gui.SetFocus(kMainWindow, "编辑框_按键5");
  });
  gui.Focus(kMainWindow, "编辑框_时装键");
  EXPECT_EQ(hooksDuringSecond, 1);
  EXPECT_EQ(Main("编辑框_时装键"), "F2键");
  EXPECT_EQ(Main("编辑框_按键5"), "F2键");
  EXPECT_TRUE(world.input.IsHotkeyLive(kF2));
  EXPECT_EQ(world.input.LiveHooks(plat::kWhKeyboard), 0);
}

TEST_F(KeyCaptureTest, NoHookNoKey) {
  // A first capture leaves F1 as the last key; a failed hook must not hand it back.
  Capture("编辑框_按键8", kF1);
  gui.SetText(kMainWindow, "编辑框_时装键1", "J键");
  world.input.failHooks = true;
  gui.Focus(kMainWindow, "编辑框_时装键1");
  EXPECT_EQ(Main("编辑框_时装键1"), "J键");
  gui.Focus(kMainWindow, "编辑框_按键8");
  EXPECT_EQ(Main("编辑框_按键8"), "F1键");
  EXPECT_EQ(prog.hotkeys.ids.autofireHotkeyId, 1);
  EXPECT_TRUE(world.input.IsHotkeyLive(kF1));
  EXPECT_EQ(prog.input.theInputHooks->WaitForKey(), 0u);
}

TEST_F(KeyCaptureTest, CapturingReplacesTheFieldsOwnHotkeyAndTakesTheKeyFromOthers) {
  Capture("编辑框_按键8", kF1);
  Capture("编辑框_按键8", kF2);
  EXPECT_FALSE(world.input.IsHotkeyLive(kF1));
  EXPECT_EQ(prog.hotkeys.ids.autofireHotkeyId, 2);
  // A live hotkey never reaches the capture hook: the key of 编辑框_按键2 can be captured
  // elsewhere once the watch has released it (no game), and it then moves to auto-fire.
  Capture("编辑框_按键2", 0x75);
  EXPECT_TRUE(world.input.IsHotkeyLive(0x75));
  world.RunForMs(1000);
  EXPECT_FALSE(world.input.IsHotkeyLive(0x75));
  Capture("编辑框_按键8", 0x75);
  EXPECT_EQ(Main("编辑框_按键2"), "F6键");
  ASSERT_EQ(world.input.hotkeys.size(), 1u);
  EXPECT_EQ(world.input.hotkeys[0].id, prog.hotkeys.ids.autofireHotkeyId);
}

// The hooks the system does not use.
int32_t gLast = 0;
int32_t Keep(AutomationContext&, uint32_t vk, uint32_t message) {
  gLast = int32_t(vk * 1000 + message);
  return 0;
}
int32_t Swallow(AutomationContext&, uint32_t vk, uint32_t) { return vk == 0x41 ? 1 : 0; }
int32_t MouseSeen(AutomationContext&, uint64_t, uint32_t message, int32_t x, int32_t y) {
  gLast = int32_t(message) * 100000 + x * 100 + y;
  return 0;
}

TEST_F(KeyCaptureTest, SubscriberHooks) {
  InputHooks& h = *prog.input.theInputHooks;
  EXPECT_EQ(h.AddKeyboardSubscriber(Keep), 1);
  EXPECT_EQ(h.AddKeyboardSubscriber(Keep), 0);
  EXPECT_EQ(h.AddKeyboardSubscriber(Swallow), 1);
  EXPECT_EQ(world.input.LiveHooks(plat::kWhKeyboard), 1);
  world.input.UserKey(0x42, true);
  world.RunForMs(1);
  EXPECT_EQ(gLast, 0x42 * 1000 + 256);
  const size_t reached = world.input.ownInput.size();
  gLast = 0;
  world.input.UserKey(0x41, true);  // swallowed by the newest, the older never sees it
  world.RunForMs(1);
  EXPECT_EQ(gLast, 0);
  EXPECT_EQ(world.input.ownInput.size(), reached);
  world.input.UserKey(0x42, false);
  world.RunForMs(1);
  EXPECT_EQ(gLast, 0x42 * 1000 + 257);

  EXPECT_EQ(h.AddMouseSubscriber(MouseSeen), 1);
  world.input.UserMouse(main, 0x0201, 12, 34);
  world.RunForMs(1);
  EXPECT_EQ(gLast, 0x0201 * 100000 + 1234);

  h.Destroy();
  EXPECT_EQ(world.input.hooks.size(), 0u);
  EXPECT_TRUE(prog.input.keyboardSubscribers.empty());
  EXPECT_TRUE(prog.input.mouseSubscribers.empty());
}

TEST_F(KeyCaptureTest, WaitForMouseIgnoresMoves) {
  world.AtMs(world.NowMs() + 3, [&] { world.input.UserMouse(main, 0x0200, 1, 1); });
  world.AtMs(world.NowMs() + 6, [&] { world.input.UserMouse(main, 0x0201, 1, 1); });
  EXPECT_EQ(prog.input.theInputHooks->WaitForMouse(), 0x0201u);
  EXPECT_EQ(world.input.LiveHooks(plat::kWhMouse), 0);
}

TEST_F(KeyCaptureTest, ToggleWindowHotkeyShowsAndHides) {
  InputHooks& h = *prog.input.theInputHooks;
  EXPECT_EQ(h.ToggleWindowHotkey(), 1);  // nothing to install
  EXPECT_EQ(world.input.hooks.size(), 0u);
  EXPECT_EQ(h.ToggleWindowHotkey(kExitConfirmWindow, kF2), 1);
  EXPECT_EQ(h.ToggleWindowHotkey(kExitConfirmWindow, kF2), 0);
  gui.Bind(kExitConfirmWindow, "", plat::EventKind::Created, [](const plat::Event&) {});
  world.input.UserPress(kF2);
  world.RunForMs(1);
  ASSERT_TRUE(gui.IsLoaded(kExitConfirmWindow));
  EXPECT_TRUE(gui.W(kExitConfirmWindow).topmost);
  const bool shown = gui.GetVisible(kExitConfirmWindow, "");
  world.input.UserPress(kF2);
  world.RunForMs(1);
  EXPECT_NE(gui.GetVisible(kExitConfirmWindow, ""), shown);
  h.Destroy();
  EXPECT_EQ(world.input.hooks.size(), 0u);
}

}  // namespace
