#include <set>

#include "automation/hotkeys.h"
#include "automation/key_capture.h"
#include "frame/entry.h"
#include "tests/unit/input_fixture.h"

namespace {

using plat::EventKind;

class HotkeyTest : public InputProgramTest {
 protected:
  int32_t Add(uint32_t vk, std::function<void()> cb = [] {}) { return AddGlobalHotkey(prog, main, 0, vk, cb); }
  std::set<std::pair<uint32_t, int32_t>> Live() {
    std::set<std::pair<uint32_t, int32_t>> out;
    for (const auto& hk : world.input.hotkeys) out.insert({hk.vk, hk.id});
    return out;
  }
  bool Subclassed() { return !world.input.IsOwnProc(world.input.CurrentProc(main)); }
};

enum class Op { Add, Release, ReleaseAll, Take };
struct Step {
  Op op;
  uint32_t vk;  // Add, Take
  int32_t id;   // Release
  int32_t expect;
};
struct Script {
  const char* name;
  std::vector<Step> steps;
  std::set<std::pair<uint32_t, int32_t>> live;
  size_t table;
  bool subclassed;
};

constexpr uint32_t F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74;

TEST_F(HotkeyTest, IdRules) {
  const Script scripts[] = {
      {"ids count from 1", {{Op::Add, F1, 0, 1}, {Op::Add, F2, 0, 2}}, {{F1, 1}, {F2, 2}}, 2, true},
      {"a key bound again moves to its new use", {{Op::Add, F5, 0, 1}, {Op::Add, F5, 0, 2}}, {{F5, 2}}, 2, true},
      {"a refused key leaves its id to the next",
       {{Op::Take, F3, 0, 0}, {Op::Add, F3, 0, 0}, {Op::Add, F4, 0, 1}},
       {{F4, 1}},
       1,
       true},
      {"a refused key still takes the key from its earlier use",
       {{Op::Add, F3, 0, 1}, {Op::Take, F3, 0, 0}, {Op::Add, F3, 0, 0}},
       {},
       1,
       true},
      {"a released entry stays; ids go on",
       {{Op::Add, F1, 0, 1}, {Op::Add, F2, 0, 2}, {Op::Add, F3, 0, 3}, {Op::Release, 0, 3, 1}, {Op::Release, 0, 3, 0},
        {Op::Add, F4, 0, 4}},
       {{F1, 1}, {F2, 2}, {F4, 4}},
       4,
       true},
      {"releasing id 0 releases nothing", {{Op::Add, F1, 0, 1}, {Op::Release, 0, 0, 0}}, {{F1, 1}}, 1, true},
      {"release of all starts again at 1",
       {{Op::Add, F1, 0, 1}, {Op::Add, F2, 0, 2}, {Op::ReleaseAll, 0, 0, 0}, {Op::Add, F3, 0, 1}},
       {{F3, 1}},
       1,
       true},
      {"release of all gives the procedure back", {{Op::Add, F1, 0, 1}, {Op::ReleaseAll, 0, 0, 0}}, {}, 0, false},
      {"a refused first registration replaces nothing", {{Op::Take, F1, 0, 0}, {Op::Add, F1, 0, 0}}, {}, 0, false},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    ReleaseAllHotkeys(prog);
    world.input.takenByOthers.clear();
    for (const auto& st : s.steps) {
      switch (st.op) {
        case Op::Add: EXPECT_EQ(Add(st.vk), st.expect); break;
        case Op::Release: EXPECT_EQ(ReleaseHotkey(prog, main, st.id), st.expect); break;
        case Op::ReleaseAll: ReleaseAllHotkeys(prog); break;
        case Op::Take: world.input.takenByOthers.insert({0, st.vk}); break;
      }
    }
    EXPECT_EQ(Live(), s.live);
    EXPECT_EQ(prog.hotkeys.hotkeyTable.size(), s.table);
    for (size_t i = 0; i < prog.hotkeys.hotkeyTable.size(); ++i) EXPECT_EQ(prog.hotkeys.hotkeyTable[i]->id, int32_t(i + 1));
    EXPECT_EQ(prog.hotkeys.hotkeyCount, int(s.table));
    EXPECT_EQ(Subclassed(), s.subclassed);
  }
}

TEST_F(HotkeyTest, TheProcedureIsReplacedOnceAndGivenBack) {
  const uint64_t own = world.input.CurrentProc(main);
  Add(F1);
  Add(F2);
  EXPECT_EQ(world.input.procReplacements, 1);
  EXPECT_EQ(prog.hotkeys.savedWindowProc, own);
  EXPECT_EQ(prog.hotkeys.subclassedWindow, main);
  ReleaseHotkey(prog, main, 1);
  ReleaseHotkey(prog, main, 2);
  EXPECT_TRUE(Subclassed());  // until all are released at once
  ReleaseAllHotkeys(prog);
  EXPECT_EQ(world.input.CurrentProc(main), own);
  ReleaseAllHotkeys(prog);  // twice changes nothing
  EXPECT_EQ(world.input.CurrentProc(main), own);
  Add(F3);
  EXPECT_EQ(world.input.procReplacements, 2);
}

TEST_F(HotkeyTest, PressingAHotkeyRunsItsCallback) {
  std::vector<int> ran;
  Add(F5, [&] { ran.push_back(0); });
  Add(F5, [&] { ran.push_back(1); });
  Add(F1, [&] { ran.push_back(2); });
  world.input.UserPress(F5);
  world.input.UserPress(F1);
  world.input.UserPress(F2);  // not a hotkey: goes to the window in front
  world.RunForMs(10);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  // An injected key is a key like any other.
  world.input.KeybdEvent(F1, 0x3B, 0, 0);
  world.RunForMs(10);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
}

TEST_F(HotkeyTest, OtherMessagesReachTheWindowsOwnProcedure) {
  Add(F1);
  world.input.DeliverToWindow(main, 0x0200, 1, 0x00050007);
  ASSERT_EQ(world.input.ownProcLog.size(), 1u);
  EXPECT_EQ(world.input.ownProcLog[0].message, 0x0200u);
  EXPECT_EQ(world.input.ownProcLog[0].wParam, 1u);
  EXPECT_EQ(world.input.ownProcLog[0].lParam, 0x00050007);
}

TEST_F(HotkeyTest, AHotkeyMessageWithoutItsEntryIsIgnored) {
  int ran = 0;
  Add(F1, [&] { ++ran; });
  Add(F2, [&] { ++ran; });
  Add(F3, [&] { ++ran; });
  ReleaseAllHotkeys(prog);
  Add(F4, [&] { ++ran; });
  // Queued for id 3 before the release, taken now: no entry 3 any more.
  for (uint64_t id : {3u, 0u, 99u}) world.input.DeliverToWindow(main, plat::kWmHotkey, id, 0);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(world.input.ownProcLog.empty());
  world.input.DeliverToWindow(main, plat::kWmHotkey, 1, 0);
  EXPECT_EQ(ran, 1);
}

TEST_F(HotkeyTest, TrayItemClearsFiveFieldsAndReleasesEverything) {
  const char* fields[] = {"编辑框_按键7", "编辑框_按键8", "编辑框_按键1", "编辑框_按键2", "编辑框_按键5", "编辑框_按键3"};
  for (const char* f : fields) gui.SetText(kMainWindow, f, "F1键");
  Add(F1);
  Add(F2);
  gui.menuChoices = {4};
  gui.Fire({EventKind::Tray, kMainWindow, "", 0, 0, 0, 3});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Main(fields[i]), "") << fields[i];
  EXPECT_EQ(Main("编辑框_按键3"), "F1键");
  EXPECT_TRUE(world.input.hotkeys.empty());
  EXPECT_TRUE(prog.hotkeys.hotkeyTable.empty());
  EXPECT_FALSE(Subclassed());
}

TEST_F(HotkeyTest, ReleasingAllForgetsTheKeptIds) {
  // The auto-fire hotkey is captured (id 1), then everything is cleared, then the boss
  // key is armed and gets id 1 again: the no-game tick must not release it.
  Capture("编辑框_按键8", F1);
  ASSERT_EQ(prog.hotkeys.ids.autofireHotkeyId, 1);
  prog.hotkeys.ids.suitRowHotkeyIds = {2, 3};
  ClearControlHotkeys(prog);
  EXPECT_EQ(prog.hotkeys.ids.autofireHotkeyId, 0);
  EXPECT_EQ(prog.hotkeys.ids.suitRowHotkeyIds, (std::vector<int32_t>{0, 0}));
  prog.hotkeys.ids.bossHotkeyId = Add(0x78);
  ASSERT_EQ(prog.hotkeys.ids.bossHotkeyId, 1);
  world.RunForMs(2000);  // two watch ticks with no game
  EXPECT_EQ(Main("透明标签_优化"), "游戏未打开，请登陆游戏。");
  EXPECT_TRUE(world.input.IsHotkeyLive(0x78));
}

TEST_F(HotkeyTest, ExitReleasesEveryHotkeyAndTheProcedure) {
  Add(F1);
  Add(F2);
  EXPECT_TRUE(Ends([&] { ExitProgram(prog); }));
  EXPECT_TRUE(world.input.hotkeys.empty());
  EXPECT_FALSE(Subclassed());
}

}  // namespace
