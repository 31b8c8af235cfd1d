#include "automation/autofire.h"
#include "tests/unit/game_fixture.h"

namespace {

constexpr uint32_t A = 65, B = 66, Alt = 18, Enter = 13;
// A user's key event that is still on its way to the hook when the program injects its
// first key at or after that time: it passes the hook while the tick sends that key.
constexpr bool kLate = true;

class AutofireKeysTest : public GameTest {
 protected:
  void ListKeys(std::initializer_list<uint32_t> vks) {
    for (uint32_t vk : vks) {
      int row = gui.ListAdd(kMainWindow, "超级列表框_按键", "键\t" + std::to_string(vk));
      gui.SetListChecked(kMainWindow, "超级列表框_按键", row, true);
    }
  }
  void Start(const char* freq) {
    gui.SetText(kMainWindow, "编辑框_按键频率", freq);
    gui.Click(kMainWindow, "按钮_按键");
  }
  void StopAt(int64_t ms) {
    world.AtMs(ms, [this] { gui.Click(kMainWindow, "按钮_按键"); });
  }
};

// Scripts of the user's key events against the exact keys the ticks inject.
TEST_F(AutofireKeysTest, HeldKeysFireOncePerTickAndStopOnRelease) {
  struct Ev {
    int64_t ms;
    uint32_t vk;
    bool down;
    bool late = false;
  };
  const struct {
    const char* name;
    std::vector<uint32_t> list;
    std::vector<Ev> script;
    const char* injected;
  } cases[] = {
      {"hold and release", {A}, {{5, A, true}, {38, A, false}}, "65v10 65^13 65v20 65^23 65v30 65^33"},
      // With Alt held the key's messages are system key messages; the release still ends it
      // (it used to fire for ever).
      {"with Alt",
       {A},
       {{1, Alt, true}, {5, A, true}, {38, A, false}, {60, Alt, false}},
       "65v10 65^13 65v20 65^23 65v30 65^33"},
      {"Alt released first",
       {A},
       {{1, Alt, true}, {5, A, true}, {25, Alt, false}, {38, A, false}},
       "65v10 65^13 65v20 65^23 65v30 65^33"},
      {"two keys interleaved",
       {A, B},
       {{5, A, true}, {15, B, true}, {28, A, false}, {45, B, false}},
       "65v10 65^13 65v20 65^23 66v23 66^26 66v30 66^33 66v40 66^43"},
      // Released while the tick holds it down: that press ends, no further one.
      {"released inside a press", {A}, {{5, A, true}, {21, A, false}}, "65v10 65^13 65v20 65^23"},
      // The release passes the hook while the tick sends its own key-up, or its key-down:
      // either way that press ends and no further one comes (it used to fire on).
      {"released as the own key-up goes", {A}, {{5, A, true}, {13, A, false, kLate}}, "65v10 65^13"},
      {"released as the own key-down goes", {A}, {{5, A, true}, {20, A, false, kLate}}, "65v10 65^13 65v20 65^23"},
      {"released as the own key-up goes, Alt held",
       {A},
       {{1, Alt, true}, {5, A, true}, {23, A, false, kLate}, {60, Alt, false}},
       "65v10 65^13 65v20 65^23"},
      {"one of two released as its own key-up goes",
       {A, B},
       {{5, A, true}, {5, B, true}, {13, A, false, kLate}, {25, B, false}},
       "65v10 65^13 66v13 66^16 66v20 66^23"},
      {"listed twice", {A, A}, {{5, A, true}, {18, A, false}}, "65v10 65^13 65v13 65^16"},
      {"key repeat of the hold", {A}, {{5, A, true}, {12, A, true}, {16, A, true}, {25, A, false}},
       "65v10 65^13 65v20 65^23"},
      {"an unlisted key", {A}, {{5, B, true}, {30, B, false}}, ""},
      {"nothing ticked", {}, {{5, A, true}, {30, A, false}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gui.ListClear(kMainWindow, "超级列表框_按键");
    for (uint32_t vk : c.list) ListKeys({vk});
    const int64_t t0 = world.NowMs();
    const size_t from = world.input.injected.size();
    Start("10");
    std::vector<Ev> late;
    for (const auto& e : c.script) {
      if (e.late)
        late.push_back({t0 + e.ms, e.vk, e.down, true});
      else
        UserKeyAt(t0 + e.ms, e.vk, e.down);
    }
    world.input.onInject = [this, &late](const sim::Input::Injected& k) {
      if (!late.empty() && k.atUs / 1000 >= late.front().ms) {
        world.input.UserKey(late.front().vk, late.front().down);
        late.erase(late.begin());
      }
    };
    world.RunForMs(100);
    std::string got = Injected(from);
    // Times relative to the start.
    std::string rel;
    for (size_t i = from; i < world.input.injected.size(); ++i) {
      const auto& k = world.input.injected[i];
      if (!rel.empty()) rel += ' ';
      rel += std::to_string(k.vk) + ((k.flags & 2) ? "^" : "v") + std::to_string(k.atUs / 1000 - t0);
      EXPECT_EQ(k.extra, kOwnInputTag);
      EXPECT_FALSE(k.sendInput);
      EXPECT_EQ(k.scan, world.input.MapVirtualKey(k.vk, 0));
    }
    EXPECT_EQ(rel, c.injected);
    EXPECT_TRUE(late.empty());
    world.input.onInject = nullptr;
    gui.Click(kMainWindow, "按钮_按键");
  }
}

TEST_F(AutofireKeysTest, PressesOnlyWhileTheGameIsInFront) {
  ListKeys({A});
  FrontAt(0, other);
  UserKeyAt(5, A, true);
  FrontAt(25, game);  // still held: the presses start now
  FrontAt(45, other);
  UserKeyAt(70, A, false);
  Start("10");
  world.RunForMs(100);
  EXPECT_EQ(Injected(), "65v30 65^33 65v40 65^43");
}

TEST_F(AutofireKeysTest, StoppingEndsThePressesAndTheHoldsGoAtTheNextStart) {
  ListKeys({A});
  UserKeyAt(5, A, true);
  StopAt(25);
  world.AtMs(35, [this] { gui.Click(kMainWindow, "按钮_按键"); });  // start again, key still down
  Start("10");
  world.RunForMs(100);
  EXPECT_EQ(Injected(), "65v10 65^13 65v20 65^23");
  EXPECT_EQ(world.input.LiveHooks(plat::kWhKeyboardLL), 1);
  gui.Click(kMainWindow, "按钮_按键");
  EXPECT_EQ(world.input.LiveHooks(plat::kWhKeyboardLL), 0);
  EXPECT_TRUE(prog.autofire.llKeyboardSubscribers.empty());
}

TEST_F(AutofireKeysTest, StopInsideAPressLetsTheKeyUpGoAndNothingAfter) {
  ListKeys({A, B});
  UserKeyAt(5, A, true);
  UserKeyAt(5, B, true);
  StopAt(11);  // inside A's 3 ms press of the first tick
  Start("10");
  world.RunForMs(60);
  EXPECT_EQ(Injected(), "65v10 65^13");
}

TEST_F(AutofireKeysTest, TheHookPassesEveryKeyOnAndIgnoresTheProgramsOwn) {
  ListKeys({A});
  Start("10");
  ASSERT_NE(prog.autofire.llKeyboardHook, 0u);
  // A hook installed before ours (another program's) still sees every key, ours included.
  std::vector<std::string> seen;
  world.input.hooks.insert(world.input.hooks.begin(),
                           {0x1, plat::kWhKeyboardLL, [&seen](const plat::HookCall& c) -> int64_t {
                              seen.push_back(std::to_string(c.vk) + (c.extra == kOwnInputTag ? "o" : "u"));
                              return 0;
                            }});
  UserKeyAt(5, A, true);
  UserKeyAt(15, A, false);
  world.RunForMs(30);
  EXPECT_EQ(seen, (std::vector<std::string>{"65u", "65o", "65o", "65u"}));
  // Our own presses never count as the user's: a tagged down starts no hold.
  plat::HookCall own;
  own.wParam = plat::kWmKeyDown;
  own.vk = A;
  own.extra = kOwnInputTag;
  LowLevelKeyHook(prog, own);
  EXPECT_EQ(prog.autofire.autofireKeys[0]->held, 0);
  own.extra = 0;
  LowLevelKeyHook(prog, own);
  EXPECT_EQ(prog.autofire.autofireKeys[0]->held, 1);
}

TEST_F(AutofireKeysTest, SubscribersAreCalledNewestFirstAndTheFirstClaimSwallows) {
  static std::string order;
  order.clear();
  auto first = [](AutomationContext&, uint32_t, uint32_t) -> int { order += "1"; return 0; };
  auto claims = [](AutomationContext&, uint32_t vk, uint32_t) -> int { order += "2"; return vk == B; };
  EXPECT_EQ(SubscribeKeyboardHook(prog, first), 1);
  EXPECT_EQ(SubscribeKeyboardHook(prog, claims), 1);
  EXPECT_EQ(SubscribeKeyboardHook(prog, first), 0);  // already listed
  plat::HookCall c;
  c.wParam = plat::kWmKeyDown;
  c.vk = A;
  EXPECT_EQ(LowLevelKeyHook(prog, c), 0);
  EXPECT_EQ(order, "21");
  c.vk = B;
  EXPECT_EQ(LowLevelKeyHook(prog, c), 1);
  EXPECT_EQ(order, "212");
  c.code = 1;  // not an action: straight along the chain
  EXPECT_EQ(LowLevelKeyHook(prog, c), 0);
  EXPECT_EQ(order, "212");
  ReleaseKeyboardHook(prog);
  EXPECT_EQ(prog.autofire.llKeyboardHook, 0u);
  EXPECT_TRUE(prog.autofire.llKeyboardSubscribers.empty());
}

TEST_F(AutofireKeysTest, AFailedHookPressesNothingAndTheNextStartTriesAgain) {
  ListKeys({A});
  world.input.failHooks = true;
  Start("10");
  EXPECT_EQ(prog.autofire.llKeyboardHook, 0u);
  UserKeyAt(5, A, true);
  world.RunForMs(40);
  EXPECT_EQ(Injected(), "");
  gui.Click(kMainWindow, "按钮_按键");
  world.input.failHooks = false;
  gui.Click(kMainWindow, "按钮_按键");
  EXPECT_NE(prog.autofire.llKeyboardHook, 0u);
}

// The chat test: Enter with the game in front reads the game's chat point 100 ms later.
TEST_F(AutofireKeysTest, ChatOpenColoursPauseListModeOnly) {
  const struct {
    uint32_t colour;
    bool paused;
  } cases[] = {
      {0xAADDEE, true},  {0xFFFFFF, true},  {0x0077EE, true},  {0x00AAFF, true},  {0xFFDD00, true},
      {0xFFFF00, true},  {0xBB00EE, true},  {0xFF00FF, true},  {0xAADDED, false}, {0xFFFFFE, false},
      {0x0078EE, false}, {0x00AAFE, false}, {0x000000, false},
  };
  ListKeys({A});
  gui.SetChecked(kMainWindow, "选择框_连发3", true);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.colour);
    world.desktop.PaintClient(game, 93, 405, c.colour);
    Start("10");
    const int64_t t0 = world.NowMs();
    UserKeyAt(t0 + 5, A, true);
    UserKeyAt(t0 + 20, Enter, true);
    UserKeyAt(t0 + 25, Enter, false);
    world.RunForMs(200);
    EXPECT_EQ(prog.autofire.autofirePaused, c.paused);
    const size_t from = world.input.injected.size();
    world.RunForMs(50);
    EXPECT_EQ(world.input.injected.size() > from, !c.paused);
    UserKeyAt(world.NowMs() + 1, A, false);
    world.RunForMs(5);
    gui.Click(kMainWindow, "按钮_按键");
  }
}

TEST_F(AutofireKeysTest, EnterOpensThePauseAndEnterAgainEndsIt) {
  ListKeys({A});
  gui.SetChecked(kMainWindow, "选择框_连发2", true);  // the dedicated key keeps firing meanwhile
  gui.SetChecked(kMainWindow, "选择框_按键1", true);
  gui.SetChecked(kMainWindow, "选择框_连发3", true);
  UserKeyAt(5, A, true);
  UserKeyAt(100, Enter, true);
  world.AtMs(102, [this] { world.desktop.PaintClient(game, 93, 405, 0xFFFFFF); });  // the chat opens
  UserKeyAt(104, Enter, false);
  UserKeyAt(300, Enter, true);
  world.AtMs(302, [this] { world.desktop.PaintClient(game, 93, 405, 0x102030); });  // and closes
  UserKeyAt(304, Enter, false);
  Start("50");
  world.RunForMs(500);
  std::string list, dedicated;
  for (const auto& k : world.input.injected) {
    if (k.flags & 2) continue;
    (k.vk == A ? list : dedicated) += std::to_string(k.atUs / 1000) + " ";
  }
  // Paused from the test 100 ms after the first Enter until the one after the second.
  EXPECT_EQ(list, "50 100 150 200 450 500 ");
  EXPECT_EQ(dedicated, "50 100 150 200 250 300 350 400 450 500 ");
}

TEST_F(AutofireKeysTest, TheHookOnlyAsksForTheChatTestAndReturnsAtOnce) {
  ListKeys({A});
  gui.SetChecked(kMainWindow, "选择框_连发3", true);
  world.desktop.PaintClient(game, 93, 405, 0xFFFFFF);
  Start("10");
  world.input.keyDown[Enter] = true;  // Enter is down while the next key event comes
  plat::HookCall c;
  c.wParam = plat::kWmKeyUp;
  c.vk = Enter;
  const int64_t t0 = world.core.nowUs;
  const int pumps = world.core.pumpCount;
  EXPECT_EQ(LowLevelKeyHook(prog, c), 0);
  EXPECT_EQ(world.core.nowUs, t0);  // no wait, no message processed inside the hook
  EXPECT_EQ(world.core.pumpCount, pumps);
  EXPECT_TRUE(prog.autofire.chatTestQueued);
  EXPECT_FALSE(prog.autofire.autofirePaused);
  LowLevelKeyHook(prog, c);  // a second event while one test is queued adds none
  world.input.keyDown[Enter] = false;
  world.RunForMs(150);
  EXPECT_TRUE(prog.autofire.autofirePaused);
  EXPECT_FALSE(prog.autofire.chatTestQueued);
}

TEST_F(AutofireKeysTest, NoChatTestWithoutTheBoxOrWithAnotherWindowInFront) {
  ListKeys({A});
  world.desktop.PaintClient(game, 93, 405, 0xFFFFFF);
  Start("10");
  UserKeyAt(5, Enter, true);
  UserKeyAt(10, Enter, false);
  world.RunForMs(300);
  EXPECT_FALSE(prog.autofire.autofirePaused);  // box unticked
  gui.Click(kMainWindow, "按钮_按键");
  gui.SetChecked(kMainWindow, "选择框_连发3", true);
  Start("10");
  world.desktop.SetForeground(other);
  UserKeyAt(world.NowMs() + 5, Enter, true);
  UserKeyAt(world.NowMs() + 10, Enter, false);
  world.RunForMs(300);
  EXPECT_FALSE(prog.autofire.autofirePaused);
}

TEST_F(AutofireKeysTest, DedicatedKeysFireOnTheirTimersAndReadTheirFieldOncePerPress) {
  gui.SetChecked(kMainWindow, "选择框_连发1", false);
  gui.SetChecked(kMainWindow, "选择框_连发2", true);
  gui.SetChecked(kMainWindow, "选择框_按键2", true);
  gui.SetChecked(kMainWindow, "选择框_按键1", true);
  gui.SetText(kMainWindow, "编辑框_连发按键1", "J键");
  world.AtMs(21, [this] { gui.SetText(kMainWindow, "编辑框_连发按键2", "2键"); });  // inside a press
  // In front from 0 to 45 and again from 65: no press at 60.
  FrontAt(45, other);
  FrontAt(65, game);
  Start("20");
  EXPECT_EQ(world.input.LiveHooks(plat::kWhKeyboardLL), 0);  // no list mode, no hook
  world.RunForMs(90);
  // Row B's tick runs inside row A's waits; row A's key-up is the key that went down.
  EXPECT_EQ(Injected(), "49v20 74v20 74^22 49^23 50v40 74v40 74^42 50^43 50v80 74v80 74^82 50^83");
}

}  // namespace
