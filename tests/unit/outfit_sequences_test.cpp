/*
 * Checks the exact clicks and keys that suit changes, fashion sets and unequipping send to a
 * simulated game, with their times in simulated milliseconds. A test fills the lists and fields,
 * sets t0 to the present time, runs a sequence and compares Timeline and Elapsed. Events planned
 * with At happen inside the sequence's own waits, which is how the tests close the game, move the
 * binding, press a second hotkey or exit halfway. Other tests follow the hotkeys of the list rows
 * as switching is turned on and off and the lists change.
 */
#include <algorithm>

#include "automation/autofire.h"
#include "automation/fashion_sets.h"
#include "automation/outfit_switching.h"
#include "automation/shout.h"
#include "frame/entry.h"
#include "tests/unit/outfit_test_fixture.h"

namespace {

constexpr uint32_t kF1 = 112, kI = 73, kY = 89;

// A line holds the time since t0, the button or key with + for down and - for up, and a client
// position or key code. In the first case the inventory opens with three clicks, the slot gets two
// right clicks from 800 to 1000, and the frequency of 300 puts the closing click at 1300. In the
// second, "250.9" counts as 250: the key is held to 250, the next click comes at 500, and the
// closing key follows the slot by 250. An empty frequency adds no wait.
TEST_F(OutfitTest, SuitTimelines) {
  const struct {
    const char* name;
    const char* key;
    const char* frequency;
    bool marker;
    std::vector<std::string> items;
    Lines expected;
    int64_t end;
  } cases[] = {
      {"clicks open and close, a 无 cell clicks nothing", "", "300", false, {"第1排第1格", "无"},
       {"0 L+ 284,455", "100 L- 284,455", "200 L+ 284,210", "300 L- 284,210", "400 L+ 356,204", "500 L- 356,204",
        "800 R+ 348,235", "900 R- 348,235", "900 R+ 348,235", "1000 R- 348,235", "1300 L+ 284,455",
        "1400 L- 284,455", "1600 L+ 284,210", "1700 L- 284,210"},
       1800},
      {"the inventory key, held for the frequency", "I键", "250.9", false, {"第1排第2格"},
       {"0 K+ 73 SI", "250 K- 73 SI", "500 L+ 356,204", "600 L- 356,204", "900 R+ 388,235", "1000 R- 388,235",
        "1000 R+ 388,235", "1100 R- 388,235", "1350 K+ 73 SI", "1450 K- 73 SI"},
       1550},
      {"the marker shows the inventory open", "", "", true, {"无", "第2排第2格", "x", "", "第4排第8格"},
       {"0 L+ 356,204", "100 L- 356,204", "400 R+ 378,265", "500 R- 378,265", "500 R+ 378,265", "600 R- 378,265",
        "600 R+ 558,325", "700 R- 558,325", "700 R+ 558,325", "800 R- 558,325", "800 L+ 284,455",
        "900 L- 284,455", "1100 L+ 284,210", "1200 L- 284,210"},
       1300},
      {"the marker with a key: no key to open, a key to close", "I键", "300", true, {},
       {"0 L+ 356,204", "100 L- 356,204", "400 K+ 73 SI", "500 K- 73 SI"},
       600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs row 0, so the row of the case before must go first.
    gui.ListClear(kMainWindow, outfit_page::kSuitList);
    AddSuit("F1键", c.items);
    SetField("编辑框_换装键1", c.key);
    SetField("编辑框_换装频率", c.frequency);
    // Takes away a marker painted by an earlier case, which would make the sequence skip its
    // opening step.
    world.desktop.Win(gameWindow).pixels.clear();
    if (c.marker) PaintMarker(MarkerPicture(), 200, 100);
    // Times and messages are judged from here, so this must come after the setup and right before
    // the run.
    t0 = world.core.nowUs;
    RunSuit(prog, 0);
    EXPECT_EQ(Timeline(), c.expected);
    EXPECT_EQ(Elapsed(), c.end);
    // The sequence leaves the snapshot it decided on in prog.outfit; the marker must be found
    // there exactly when it was painted.
    EXPECT_EQ(prog.outfit.gameSnapshot.width, 640);
    EXPECT_EQ(IsMarkerShown(prog.outfit.gameSnapshot, MarkerPicture()), c.marker);
  }
}

// The rows share the same nine cells, so the differences come from row, key and marker. In rows 0
// and 2 a 无 cell costs no time: the slot released at 1100 is followed by the next at 1400. In row
// 4 a clicked slot costs 600 and a 无 cell 300, so the second slot comes at 1250 + 600 + 7 x 300 =
// 3950. Row 4 also closes without the click at 369,68.
TEST_F(OutfitTest, FashionTimelines) {
  std::vector<std::string> nineSlots = {"第1排第1格", "无", "无", "无", "无", "无", "无", "无", "第4排第7格"};
  const struct {
    const char* name;
    int row;
    const char* key;
    bool marker;
    Lines expected;
    int64_t end;
  } cases[] = {
      {"row 0 by clicks: 50 ms after opening", 0, "", false,
       {"0 L+ 284,455", "100 L- 284,455", "200 L+ 284,210", "300 L- 284,210", "400 L+ 438,68", "450 L- 438,68",
        "1000 R+ 357,284", "1100 R- 357,284", "1400 R+ 537,374", "1500 R- 537,374", "1800 L+ 369,68",
        "1900 L- 369,68", "2200 L+ 284,455", "2300 L- 284,455", "2600 L+ 284,210", "2700 L- 284,210"},
       2800},
      {"row 4 by key: twice the frequency after every slot", 4, "Y键", false,
       {"0 K+ 89 KB", "300 K- 89 KB", "600 L+ 438,68", "650 L- 438,68", "1150 R+ 357,284", "1250 R- 357,284",
        "3950 R+ 537,374", "4050 R- 537,374", "4650 K+ 89 SI", "4750 K- 89 SI"},
       4850},
      {"row 2 with an item window open", 2, "", true,
       {"0 L+ 438,68", "50 L- 438,68", "550 R+ 357,284", "650 R- 357,284", "950 R+ 537,374", "1050 R- 537,374",
        "1350 L+ 369,68", "1450 L- 369,68", "1750 L+ 284,455", "1850 L- 284,455", "2150 L+ 284,210",
        "2250 L- 284,210"},
       2350},
  };
  for (int r = 0; r < 5; ++r) AddFashionSet("F" + std::to_string(r + 1) + "键", nineSlots);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetField("编辑框_时装键1", c.key);
    // The marker of an earlier case must not carry over into this one.
    world.desktop.Win(gameWindow).pixels.clear();
    // One marker shows either item window open: with the inventory open the set skips its
    // open step too.
    if (c.marker) PaintMarker(MarkerPicture(), 600, 440);
    t0 = world.core.nowUs;
    RunFashionSet(prog, c.row);
    EXPECT_EQ(Timeline(), c.expected);
    EXPECT_EQ(Elapsed(), c.end);
  }
}

TEST_F(OutfitTest, SmartModeClicksAgainUntilTheSlotChangesAndGivesUpAfterAFew) {
  // Slot 11 changes with the first pair of clicks, slot 33 after four right clicks, slot 22 never.
  world.desktop.PaintClient(gameWindow, 348, 235, 0x2266AA);
  // The three slots start in different colours, so a baseline can be traced to its slot. Slot
  // numbers are row times ten plus column: 22 is 第2排第2格.
  world.desktop.PaintClient(gameWindow, 378, 265, 0x22AA66);
  world.desktop.PaintClient(gameWindow, 408, 295, 0xAA2266);
  int ups33 = 0;
  // Plays the game's part: a slot changes colour when the right button comes up over it, so the
  // next snapshot differs from the baseline.
  world.desktop.Win(gameWindow).onMessage = [&](const sim::Delivered& d) -> int64_t {
    if (d.message != kWmRButtonUp) return 0;
    if (d.lParam == PackPoint(348, 235)) world.desktop.PaintClient(gameWindow, 348, 235, 0x555555);
    // The first pair of clicks gives two releases and the two single retries the third and fourth,
    // so the colour changes at 5000 and closing starts at 5100.
    if (d.lParam == PackPoint(408, 295) && ++ups33 == 4) world.desktop.PaintClient(gameWindow, 408, 295, 0x555555);
    return 0;
  };
  AddSuit("F1键", {"第1排第1格", "第2排第2格", "第3排第3格"});
  gui.SetChecked(kMainWindow, "选择框_换装", true);
  RunSuit(prog, 0);
  // A slot first gets a pair of right clicks. If its pixel has not changed, single clicks follow
  // every 200 ms; slot 22 gets five of them, from 3200 to 4000, and is then given up, so that one
  // stuck slot cannot hold up the others.
  const Lines expected = {
      "0 L+ 284,455", "100 L- 284,455", "200 L+ 284,210", "300 L- 284,210", "400 L+ 356,204", "500 L- 356,204",
      // a second's wait and the baseline (a snapshot, then 200 ms)
      "2000 R+ 348,235", "2100 R- 348,235", "2100 R+ 348,235", "2200 R- 348,235",
      // 2600: the fresh snapshot differs
      "2600 R+ 378,265", "2700 R- 378,265", "2700 R+ 378,265", "2800 R- 378,265",
      "3200 R+ 378,265", "3300 R- 378,265", "3400 R+ 378,265", "3500 R- 378,265", "3600 R+ 378,265",
      "3700 R- 378,265", "3800 R+ 378,265", "3900 R- 378,265", "4000 R+ 378,265", "4100 R- 378,265",
      "4100 R+ 408,295", "4200 R- 408,295", "4200 R+ 408,295", "4300 R- 408,295",
      "4700 R+ 408,295", "4800 R- 408,295", "4900 R+ 408,295", "5000 R- 408,295",
      "5100 L+ 284,455", "5200 L- 284,455", "5400 L+ 284,210", "5500 L- 284,210"};
  EXPECT_EQ(Timeline(), expected);
  EXPECT_EQ(SlotBaseline(prog, 22), 0x22AA66u);
  // Slot 48 was not painted and shows the window's own colour.
  EXPECT_EQ(SlotBaseline(prog, 48), 0x101010u);
  // Row 1, column 9 has no baseline and reads as 0.
  EXPECT_EQ(SlotBaseline(prog, 19), 0u);
  EXPECT_EQ(SlotBaseline(prog, 11), 0x2266AAu);  // recorded before the clicks
}

// Box 3 gets one right click, boxes 6 and 11 two each. The wait between two boxes is 300 ms (1000
// to 1300), and 600 ms pass between the last click and the closing one (900 to 1500 for box 3).
TEST_F(OutfitTest, UnequipClicksTheTickedSlotsInTableOrder) {
  const struct {
    std::vector<int> boxes;
    Lines clicks;
    int64_t end;
  } cases[] = {
      {{3}, {"800 R+ 350,130", "900 R- 350,130"}, 2000},
      {{6, 11},
       {"800 R+ 385,165", "900 R- 385,165", "900 R+ 385,165", "1000 R- 385,165", "1300 R+ 530,100",
        "1400 R- 530,100", "1400 R+ 530,100", "1500 R- 530,100"},
       2600},
  };
  for (const auto& c : cases) {
    // Sets all twelve boxes, so ticks from the case before are cleared as well.
    for (int n = 1; n <= 12; ++n)
      gui.SetChecked(kMainWindow, "选择框_脱装" + std::to_string(n),
                     std::count(c.boxes.begin(), c.boxes.end(), n) > 0);
    t0 = world.core.nowUs;
    bool runningCaption = false;
    // Reads the caption in the middle of the run, since Click returns only when the sequence is
    // over and the caption is back.
    At(850, [&] { runningCaption = Main("按钮_脱装") == "停止脱装"; });
    gui.Click(kMainWindow, "按钮_脱装");
    Lines expected = {"0 L+ 284,455", "100 L- 284,455", "200 L+ 284,210", "300 L- 284,210", "400 L+ 356,204",
                      "500 L- 356,204"};
    expected.insert(expected.end(), c.clicks.begin(), c.clicks.end());
    // Closing takes the last 500 ms: one click at close, one at close + 300, each held for 100,
    // then another 100. With an end of 2000 it starts at 1500.
    const int64_t close = c.end - 500;
    // The third character tells press from release; a release comes 100 ms later.
    for (const char* s : {" L+ 284,455", " L- 284,455"}) expected.push_back(std::to_string(close + (s[2] == '-' ? 100 : 0)) + s);
    expected.push_back(std::to_string(close + 300) + " L+ 284,210");
    expected.push_back(std::to_string(close + 400) + " L- 284,210");
    EXPECT_EQ(Timeline(), expected);
    EXPECT_EQ(Elapsed(), c.end);
    EXPECT_TRUE(runningCaption);
    EXPECT_EQ(Main("按钮_脱装"), "一键脱装");
  }
}

TEST_F(OutfitTest, ASecondUnequipPressStopsBeforeTheNextBoxAndTheInventoryStillCloses) {
  for (int n : {1, 2, 6}) gui.SetChecked(kMainWindow, "选择框_脱装" + std::to_string(n), true);
  // Box 1 is released for the second time at 1000 and box 2 would be due at 1300, so this press
  // falls between them. It must ask the running sequence to stop and not start another inside it.
  At(1100, [&] { gui.Click(kMainWindow, "按钮_脱装"); });  // during 头肩's wait
  gui.Click(kMainWindow, "按钮_脱装");
  const Lines expected = {"0 L+ 284,455",    "100 L- 284,455",  "200 L+ 284,210",  "300 L- 284,210",
                          "400 L+ 356,204",  "500 L- 356,204",  "800 R+ 350,100",  "900 R- 350,100",
                          "900 R+ 350,100",  "1000 R- 350,100", "1600 L+ 284,455", "1700 L- 284,455",
                          "1900 L+ 284,210", "2000 L- 284,210"};
  EXPECT_EQ(Timeline(), expected);
  EXPECT_EQ(Main("按钮_脱装"), "一键脱装");
  // The next press runs a whole new sequence.
  t0 = world.core.nowUs;
  gui.Click(kMainWindow, "按钮_脱装");
  // Three opening clicks make 6 lines, three boxes with two clicks each make 12, and two closing
  // clicks make 4. The stop request must therefore not linger into the new run.
  EXPECT_EQ(Timeline().size(), 6u + 12u + 4u);
}

TEST_F(OutfitTest, NothingIsSentWithoutTheGameBoundAliveAndInFront) {
  AddSuit("F1键", {"第1排第1格"});
  AddFashionSet("F2键", {"第1排第1格"});
  SetField("编辑框_换装键1", "I键");
  SetField("编辑框_时装键1", "Y键");
  gui.SetChecked(kMainWindow, "选择框_脱装1", true);
  sim::OtherWindow other;
  other.className = "Notepad";
  const uint64_t notepad = world.desktop.AddWindow(other);
  const struct {
    const char* name;
    std::function<void()> arrange;
  } states[] = {
      {"not bound", [&] { prog.game.bound = {}; world.desktop.foreground = 0; }},
      {"another program in front", [&] { world.desktop.foreground = notepad; }},
      {"the game has closed", [&] { world.desktop.DestroyWindow(gameWindow); }},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.name);
    s.arrange();
    // The count is taken after the arranging and before the runs, so it shows that not even a
    // snapshot is made.
    const int captures = world.desktop.captures;
    RunSuit(prog, 0);
    RunFashionSet(prog, 0);
    gui.Click(kMainWindow, "按钮_脱装");
    EXPECT_EQ(Traffic(), 0u);
    EXPECT_EQ(world.desktop.captures, captures);
    // The button must also fall back to its idle caption, or the next press would be taken for a
    // stop.
    EXPECT_EQ(Main("按钮_脱装"), "一键脱装");
  }
}

TEST_F(OutfitTest, TheGameLeavingTheFrontStopsSlotClicksAndWindowKeys) {
  sim::OtherWindow other;
  other.className = "Notepad";
  const uint64_t notepad = world.desktop.AddWindow(other);
  world.desktop.foreground = gameWindow;
  AddSuit("F1键", {"第1排第1格", "第2排第1格"});
  SetField("编辑框_换装键1", "I键");
  // The key is down from 0 to 300, so the front changes while it is held.
  At(100, [&] { world.desktop.foreground = notepad; });
  RunSuit(prog, 0);
  // The key that went down in the game comes up; the open click is still posted to the game;
  // no slot is clicked and the closing key, which would reach the notepad, is not pressed.
  EXPECT_EQ(Timeline(), (Lines{"0 K+ 73 SI", "300 K- 73 SI", "600 L+ 356,204", "700 L- 356,204"}));
  // Nothing is sent after 700, yet the sequence runs on to its end; losing the front is not
  // treated like losing the game.
  EXPECT_EQ(Elapsed(), 1200);
}

// A step that is already waiting finishes its wait, and the sequence ends there. A held key is
// released at 300 even though the event came at 50 or 150. A mouse button is not: in the suit that
// loses its game at 50 the click ends at 100 with no release in the list. The last check in the
// loop shows that the newly bound client gets none of the rest.
TEST_F(OutfitTest, ASequenceEndsAtOnceWhenItsGameGoesOrTheBindingMoves) {
  AddSuit("F1键", {"第1排第1格"});
  AddFashionSet("F2键", {"第1排第1格"});
  gui.SetChecked(kMainWindow, "选择框_脱装1", true);
  // Lives outside the loop because the moves function refers to it; at the time of the event it
  // holds the second game of the current case.
  SimGame next;
  const auto closes = [&] { world.desktop.DestroyWindow(gameWindow); };
  const auto moves = [&] { prog.game.bound = {next.pid, next.main, int64_t(next.chat)}; };
  const struct {
    const char* name;
    std::function<void()> run;
    const char* key;  // the inventory's and the dress-up window's key
    int64_t at;
    std::function<void()> event;
    Lines expected;
    int64_t end;
  } cases[] = {
      // The key it holds down comes up; nothing else is sent.
      {"a suit whose game closes while its key is down", [&] { RunSuit(prog, 0); }, "I键", 50, closes,
       {"0 K+ 73 SI", "300 K- 73 SI"}, 300},
      {"a suit whose game closes during a click", [&] { RunSuit(prog, 0); }, "", 50, closes, {"0 L+ 284,455"}, 100},
      {"a fashion set whose binding moves to another client", [&] { RunFashionSet(prog, 1); }, "", 150, moves,
       {"0 L+ 284,455", "100 L- 284,455"}, 200},
      {"a fashion set whose binding moves while its key is down", [&] { RunFashionSet(prog, 1); }, "Y键", 150, moves,
       {"0 K+ 89 KB", "300 K- 89 KB"}, 300},
      {"an unequip whose binding moves during a slot click", [&] { gui.Click(kMainWindow, "按钮_脱装"); }, "", 850,
       moves, {"0 L+ 284,455", "100 L- 284,455", "200 L+ 284,210", "300 L- 284,210", "400 L+ 356,204",
               "500 L- 356,204", "800 R+ 350,100"},
       900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have closed its game or moved the binding, so a fresh game is started,
    // bound and put in front.
    const SimGame g = StartSimGame(world);
    gameWindow = g.main;
    prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
    world.desktop.foreground = gameWindow;
    next = StartSimGame(world, true, 800, 100);
    // Both fields get the same key; the sequence under test reads the one that belongs to it.
    SetField("编辑框_换装键1", c.key);
    SetField("编辑框_时装键1", c.key);
    world.RunForMs(1);  // the last case's key-up is not this one's
    t0 = world.core.nowUs;
    // Planned before the run starts, as the call below does not return until the sequence has
    // ended.
    At(c.at, c.event);
    c.run();
    EXPECT_EQ(Timeline(), c.expected);
    EXPECT_EQ(Elapsed(), c.end);
    EXPECT_TRUE(world.desktop.To(next.main).empty());
    EXPECT_EQ(Main("按钮_脱装"), "一键脱装");
  }
}

TEST_F(OutfitTest, OutfitSwitchingRegistersTheFirstTenRows) {
  // Switching on with an empty list changes nothing.
  gui.Click(kMainWindow, "按钮_开启换装");
  EXPECT_EQ(Main("按钮_开启换装"), "启动换装");
  EXPECT_TRUE(world.input.hotkeys.empty());

  // Twelve rows are two more than can be registered. Only row 2 names a slot, so a click on that
  // slot proves which row ran.
  for (int r = 0; r < 12; ++r) AddSuit("F" + std::to_string(r + 1) + "键", {r == 2 ? "第2排第3格" : "无"});
  gui.Click(kMainWindow, "按钮_开启换装");
  EXPECT_EQ(Main("按钮_开启换装"), "停止换装");
  EXPECT_EQ(Main("透明标签_主5"), "开启");
  EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签_主5"), 0u);
  EXPECT_TRUE(gui.GetChecked(kMainWindow, "选择框5"));
  EXPECT_FALSE(gui.GetEnabled(kMainWindow, "按钮_换装"));
  EXPECT_EQ(prog.hotkeys.ids.suitRowHotkeyIds.size(), 10u);
  // F1 to F10 must be live and F11 and F12 not.
  for (int f = 1; f <= 12; ++f) EXPECT_EQ(world.input.IsHotkeyLive(kF1 + f - 1), f <= 10) << f;

  // F3 runs row 2.
  t0 = world.core.nowUs;
  world.input.UserPress(kF1 + 2);
  world.RunForMs(3000);
  const Lines tl = Timeline();
  // 第2排第3格 lies at 408,265, and the opening clicks put its first right click at 800.
  EXPECT_NE(std::find(tl.begin(), tl.end(), "800 R+ 408,265"), tl.end());

  gui.Click(kMainWindow, "按钮_开启换装");
  EXPECT_EQ(Main("按钮_开启换装"), "启动换装");
  EXPECT_EQ(Main("透明标签_主5"), "关闭");
  EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签_主5"), kGreyColour);
  EXPECT_FALSE(gui.GetChecked(kMainWindow, "选择框5"));
  EXPECT_TRUE(gui.GetEnabled(kMainWindow, "按钮_换装"));
  EXPECT_TRUE(world.input.hotkeys.empty());
  EXPECT_TRUE(prog.hotkeys.ids.suitRowHotkeyIds.empty());
  t0 = world.core.nowUs;
  // The same key again with switching off: neither a message nor a key may reach the game.
  world.input.UserPress(kF1 + 2);
  world.RunForMs(3000);
  EXPECT_EQ(Traffic(), 0u);

  // The left-menu switch starts and stops it too.
  gui.Click(kMainWindow, "选择框5");
  EXPECT_EQ(Main("按钮_开启换装"), "停止换装");
  gui.Click(kMainWindow, "选择框5");
  EXPECT_EQ(Main("按钮_开启换装"), "启动换装");
}

TEST_F(OutfitTest, FashionSwitchingRegistersTheFirstFiveRows) {
  // Row 4, the last one that gets a hotkey, is the only one with a slot to click.
  for (int r = 0; r < 7; ++r) AddFashionSet("F" + std::to_string(r + 1) + "键", {r == 4 ? "第1排第2格" : "无"});
  gui.Click(kMainWindow, "按钮_时装");
  EXPECT_EQ(Main("按钮_时装"), "停止换装");
  EXPECT_EQ(Main("透明标签_主6"), "开启");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, "选择框6"));
  EXPECT_FALSE(gui.GetEnabled(kMainWindow, "按钮_时装3"));
  for (int f = 1; f <= 7; ++f) EXPECT_EQ(world.input.IsHotkeyLive(kF1 + f - 1), f <= 5) << f;
  t0 = world.core.nowUs;
  world.input.UserPress(kF1 + 4);
  // Row 4 also waits at its 无 cells, so it needs more time than a suit.
  world.RunForMs(6000);
  const Lines tl = Timeline();
  // The slot comes 500 ms after the tab click is released at 450; row 0 would take 50 ms more.
  EXPECT_NE(std::find(tl.begin(), tl.end(), "950 R+ 387,284"), tl.end());

  gui.Click(kMainWindow, "按钮_时装");
  EXPECT_EQ(Main("按钮_时装"), "启动换装");
  EXPECT_EQ(Main("透明标签_主6"), "关闭");
  EXPECT_TRUE(gui.GetEnabled(kMainWindow, "按钮_时装3"));
  EXPECT_TRUE(world.input.hotkeys.empty());
}

TEST_F(OutfitTest, ListChangesWhileSwitchingIsOnMoveTheRowHotkeys) {
  AddSuit("F1键", {"第1排第1格"});
  AddSuit("F2键", {"第2排第1格"});
  gui.Click(kMainWindow, "按钮_开启换装");
  // Deleting row 0: F2's suit is row 0 now and F1 answers no more.
  gui.SetListSel(kMainWindow, outfit_page::kSuitList, 0);
  // The menu choice is queued first, because the right click below opens the menu and takes its
  // answer from this queue.
  gui.menuChoices.push_back(1);
  gui.Fire({plat::EventKind::RightUp, kMainWindow, outfit_page::kSuitList, 1, 1, 0, 0});
  // Hotkeys follow the rows: with its row gone F1 must be released, and F2 must now lead to row 0
  // instead of its former row 1.
  EXPECT_FALSE(world.input.IsHotkeyLive(kF1));
  EXPECT_TRUE(world.input.IsHotkeyLive(kF1 + 1));
  t0 = world.core.nowUs;
  world.input.UserPress(kF1 + 1);
  world.RunForMs(3000);
  Lines tl = Timeline();
  // The click on 第2排第1格 shows that F2 ran its own suit from the new row.
  EXPECT_NE(std::find(tl.begin(), tl.end(), "800 R+ 348,265"), tl.end());
  // A row added in the editor answers its key at once.
  SetField("编辑框_换装键", "F5键");
  SetField("组合框_换装1", "第3排第1格");
  gui.Click(kMainWindow, "按钮_换装1");
  gui.Click(kMainWindow, "按钮_换装");  // disabled while switching is on: nothing
  EXPECT_EQ(gui.ListCount(kMainWindow, outfit_page::kSuitList), 1);
  // Emptying the list leaves nothing registered; switching stays on.
  gui.menuChoices.push_back(2);
  gui.Fire({plat::EventKind::RightUp, kMainWindow, outfit_page::kSuitList, 1, 1, 0, 0});
  // The fashion rows are not registered yet, so no hotkey at all may remain here.
  EXPECT_TRUE(world.input.hotkeys.empty());
  EXPECT_EQ(Main("按钮_开启换装"), "停止换装");

  AddFashionSet("F6键", {"第1排第1格"});
  gui.Click(kMainWindow, "按钮_时装");
  EXPECT_TRUE(world.input.IsHotkeyLive(kF1 + 5));
  gui.Click(kMainWindow, "按钮_时装3");
  SetField("编辑框_时装键", "F7键");
  SetField("组合框_时装1", "第1排第1格");
  gui.Click(kMainWindow, "按钮_时装1");  // the fashion editor's 完成 stays usable
  EXPECT_EQ(gui.ListCount(kMainWindow, fashion_page::kFashionList), 2);
  // Adding a row must keep the first row's key as well as register the new one.
  EXPECT_TRUE(world.input.IsHotkeyLive(kF1 + 5));
  EXPECT_TRUE(world.input.IsHotkeyLive(kF1 + 6));
  gui.menuChoices.push_back(1);
  gui.Fire({plat::EventKind::RightUp, kMainWindow, fashion_page::kFashionList, 1, 1, 0, 0});
  // Choice 1 in this menu leaves no hotkey, whereas in the suit list the same choice took out a
  // single row.
  EXPECT_TRUE(world.input.hotkeys.empty());
}

// The first suit releases its slot at 1000 and would close at 1300. The second starts at 1050
// inside that wait and takes 1800 ms, up to 2850. By then the first wait has long run out, so its
// closing click follows at once. Neither sequence may lose or mix its steps.
TEST_F(OutfitTest, ASecondSuitHotkeyNestsInsideTheFirstSuitsWait) {
  AddSuit("F1键", {"第1排第1格"});
  AddSuit("F2键", {"第2排第2格"});
  gui.Click(kMainWindow, "按钮_开启换装");
  t0 = world.core.nowUs;
  world.input.UserPress(kF1);
  At(1050, [&] { world.input.UserPress(kF1 + 1); });
  world.RunForMs(5000);
  const Lines expected = {
      "0 L+ 284,455",    "100 L- 284,455",  "200 L+ 284,210",  "300 L- 284,210",  "400 L+ 356,204",
      "500 L- 356,204",  "800 R+ 348,235",  "900 R- 348,235",  "900 R+ 348,235",  "1000 R- 348,235",
      // the second suit, whole, inside the first one's wait
      "1050 L+ 284,455", "1150 L- 284,455", "1250 L+ 284,210", "1350 L- 284,210", "1450 L+ 356,204",
      "1550 L- 356,204", "1850 R+ 378,265", "1950 R- 378,265", "1950 R+ 378,265", "2050 R- 378,265",
      "2350 L+ 284,455", "2450 L- 284,455", "2650 L+ 284,210", "2750 L- 284,210",
      // then the first one closes
      "2850 L+ 284,455", "2950 L- 284,455", "3150 L+ 284,210", "3250 L- 284,210"};
  EXPECT_EQ(Timeline(), expected);
}

TEST_F(OutfitTest, SnapshotCoversTheWholeWindowRectangleAtSixForty) {
  auto& w = world.desktop.Win(gameWindow);
  // The first and last pixels are painted so that a snapshot shifted or cut by even one pixel
  // would show.
  world.desktop.PaintClient(gameWindow, 0, 0, 0x0000FF);
  world.desktop.PaintClient(gameWindow, 639, 479, 0x00FF00);
  plat::Picture s = TakeGameSnapshot(prog);
  ASSERT_EQ(s.width, 640);
  ASSERT_EQ(s.height, 480);
  EXPECT_EQ(s.At(0, 0), 0x0000FFu);
  EXPECT_EQ(s.At(639, 479), 0x00FF00u);
  EXPECT_EQ(s.At(320, 240), 0x101010u);
  // A framed, larger window is scaled to 640x480 with its frame.
  w.rect = {50, 60, 50 + 1280, 60 + 960};
  // The rectangle is 1280 x 960, twice the snapshot in both directions. Snapshot pixel 0,0
  // therefore falls in the frame, and 320,240 comes from about 640,480, inside the client area.
  w.frame = {4, 30, 4, 4};
  w.frameColour = 0x808080;
  s = TakeGameSnapshot(prog);
  ASSERT_EQ(s.width, 640);
  EXPECT_EQ(s.At(0, 0), 0x808080u);
  EXPECT_EQ(s.At(320, 240), 0x101010u);
  // A closed game gives an empty picture.
  world.desktop.DestroyWindow(gameWindow);
  EXPECT_TRUE(TakeGameSnapshot(prog).empty());
  // An empty picture must count as not showing the marker, so callers need no check of their own.
  EXPECT_FALSE(IsMarkerShown(TakeGameSnapshot(prog), MarkerPicture()));
}

// The program ended inside a sequence's wait while it held a key down: the key comes up
// at the exit, once, and the sequence sends nothing more.
struct ExitInsideAPress {
  const char* name;
  // Takes program and GUI as arguments, since the cases are built outside any test and have no
  // fixture to use.
  std::function<void(Program&, sim::Gui&)> start;
  int64_t exitAtMs;
  Lines expected;
};

// Lets the test library print a failing case by its name.
void PrintTo(const ExitInsideAPress& c, std::ostream* os) { *os << c.name; }

class ExitInsideAPressTest : public OutfitTest, public ::testing::WithParamInterface<ExitInsideAPress> {};

TEST_P(ExitInsideAPressTest, TheKeyComesUpAtTheExit) {
  const ExitInsideAPress& c = GetParam();
  // The exit is planned first, as starting a suit already runs through its waits and would not
  // return in time.
  At(c.exitAtMs, [this] { ExitProgram(prog); });
  EXPECT_TRUE(Ends([&] {
    // A suit is run inside start itself, while the shout and auto-fire keys need the time that is
    // run afterwards. Going on for 5000 ms would also reveal a second key-up or later steps.
    c.start(prog, gui);
    world.RunForMs(5000);
  }));
  EXPECT_EQ(Timeline(), c.expected);
}

// The exit time of each case lies inside a key press, and the expected key-up carries that same
// time. The suit's key, otherwise held for the whole frequency, comes up at 100; the shout key
// goes down at 0 and comes up at 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, ExitInsideAPressTest,
    ::testing::Values(
        ExitInsideAPress{"a suit's inventory key, held for the frequency",
                         [](Program& prog, sim::Gui& gui) {
                           AppendRow(prog, outfit_page::kSuitList, {"s", "F1键", "", "第1排第1格"});
                           gui.SetText(kMainWindow, outfit_page::kInventoryKey, "I键");
                           RunSuit(prog, 0);
                         },
                         100, {"0 K+ 73 SI", "100 K- 73 SI"}},
        ExitInsideAPress{"a loop-mode shout key",
                         [](Program&, sim::Gui& gui) {
                           gui.SetChecked(kMainWindow, shout_page::kModeKeys, true);
                           gui.Click(kMainWindow, shout_page::kButton);
                         },
                         5, {"0 K+ 97 SI", "5 K- 97 SI"}},
        ExitInsideAPress{"a dedicated auto-fire key",
                         [](Program&, sim::Gui& gui) {
                           gui.SetChecked(kMainWindow, autofire_page::kListModeBox, false);
                           gui.SetChecked(kMainWindow, autofire_page::kDedicatedModeBox, true);
                           gui.SetChecked(kMainWindow, autofire_page::kKey2Box, true);
                           // The first press comes one full interval after the start, so an exit
                           // at 1001 falls 1 ms into it.
                           gui.SetText(kMainWindow, autofire_page::kInterval, "1000");
                           gui.Click(kMainWindow, autofire_page::kButton);
                         },
                         1001, {"1000 K+ 49 KB", "1001 K- 49 KB"}}),
    [](const ::testing::TestParamInfo<ExitInsideAPress>& info) { return std::to_string(info.index); });

}  // namespace
