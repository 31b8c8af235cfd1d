/*
 * Runs the game watch against a simulated desktop and checks what the user would see: both lists,
 * the status text, the binding and the live hotkeys. The table test plays each scenario on a
 * fixture of its own, lets simulated time pass so the watch can act, then compares the end state
 * with the expected row. Games are named by their index in the vector the scenario fills, since
 * their process ids exist only once they are started. The later tests fire mouse events at the
 * refresh label, check which hotkeys a run without a game releases, and call the scan helpers
 * directly.
 */
#include <functional>

#include "automation/game_watch.h"
#include "automation/hotkeys.h"
#include "tests/unit/input_fixture.h"

namespace {

using plat::EventKind;

class GameWatchTest;

// One scenario: what runs on the desktop, then what the program shows.
struct Scenario {
  const char* name;
  // Must add games in the order the index fields below assume; an index is looked up after play
  // returns.
  std::function<void(GameWatchTest&, std::vector<SimGame>&)> play;
  std::vector<int> rows;      // games (by index) listed in 列表框_进程, in order
  std::vector<int> chatRows;  // games listed in 列表框_进程1
  int bound;                  // the game bound (index), -1 none
  // Read only when bound is 0 or more; with nothing bound, the chat handle is expected to be 0,
  // which is not the same as -1.
  int boundChat;              // whose chat window is bound: index, -1 the "no window" value, -2 none bound
  // Leave empty only when bound names a game, because the status text is then built from that
  // game's process id.
  std::string status;         // "" = the status of the bound game
  // Compared in order with the simulated input's hotkey list, so the sequence matters as well as
  // the keys.
  std::vector<uint32_t> live;  // live hotkeys
};

// Made as a plain local object, one per scenario, so the inherited members that lambdas and the
// table test use are made public here.
class GameWatchTest : public InputProgramTest {
 public:
  using InputProgramTest::SetUp;
  using InputProgramTest::gui;
  using InputProgramTest::main;
  using InputProgramTest::prog;
  using InputProgramTest::world;
  using InputProgramTest::Capture;
  // Setting the selection raises no event by itself; the row has to be in place before the event
  // is fired, as the handler acts on the current selection.
  void Pick(int row) {
    gui.C(kMainWindow, main_window::kGameList).sel = row;
    gui.Fire({EventKind::SelChanged, kMainWindow, main_window::kGameList, 0, 0, 0, 0});
  }
  // The base class leaves this pure virtual; without a body the fixture could not be created by
  // hand.
  void TestBody() override {}
};

std::string BoundStatus(uint32_t pid) { return "游戏窗口:" + std::to_string(pid) + "已开启，可以开始使用工具。"; }

TEST(GameWatchTable, Scenarios) {
  using G = std::vector<SimGame>;
  using T = GameWatchTest;
  // Fires no change event, so a hotkey that turns up later comes from the field texts being read
  // at binding.
  auto key = [](T& t, const char* field, const char* label) { t.gui.SetText(kMainWindow, field, label); };
  const Scenario scenarios[] = {
      {"no game",
       [](T& t, G&) { t.world.RunForMs(1000); },
       {}, {}, -1, -2, "游戏未打开，请登陆游戏。", {}},
      {"one game with chat is bound with its hotkeys",
       [&](T& t, G& g) {
         key(t, "编辑框_按键8", "F1键");
         key(t, "编辑框_按键1", "F2键");
         g.push_back(StartSimGame(t.world));
         t.world.RunForMs(1000);
       },
       {0}, {0}, 0, 0, "", {0x70, 0x71}},
      {"one game without chat: the chat handle is -1",
       [](T& t, G& g) {
         g.push_back(StartSimGame(t.world, false));
         t.world.RunForMs(1000);
       },
       {0}, {}, 0, -1, "", {}},
      {"a chat window that comes late is not scanned while the list is filled",
       [](T& t, G& g) {
         g.push_back(StartSimGame(t.world, false));
         // The game is already listed by 2500 ms, so the window arrives after the scan, and the
         // ticks up to 4000 ms must not pick it up.
         t.world.AtMs(2500, [&t, &g] { AddSimChatWindow(t.world, g[0].pid); });
         t.world.RunForMs(4000);
       },
       {0}, {}, 0, -1, "", {}},
      {"two games: listed, nothing bound, status left as it was",
       [](T& t, G& g) {
         g.push_back(StartSimGame(t.world));
         g.push_back(StartSimGame(t.world, true, 800, 100));
         t.world.RunForMs(3000);
       },
       {0, 1}, {0, 1}, -1, -2, kStatusDetecting, {}},
      {"the user's pick binds its own chat window and the hotkeys",
       [&](T& t, G& g) {
         key(t, "编辑框_按键2", "F3键");
         g.push_back(StartSimGame(t.world, false));
         g.push_back(StartSimGame(t.world, true, 800, 100));
         t.world.RunForMs(1000);
         // Row 1 of the game list is row 0 of the chat list, since the first game has no chat
         // window. The chat must therefore be found by process, not by row number.
         t.Pick(1);
       },
       {0, 1}, {1}, 1, 1, "", {0x72}},
      {"picking the game without chat never takes another game's",
       [](T& t, G& g) {
         g.push_back(StartSimGame(t.world, false));
         g.push_back(StartSimGame(t.world, true, 800, 100));
         t.world.RunForMs(1000);
         // The reverse case: row 0 of the chat list belongs to the other game, so matching by row
         // would bind the wrong chat window instead of -1.
         t.Pick(0);
       },
       {0, 1}, {1}, 0, -1, "", {}},
      {"a game's other programs' windows and other processes are not listed",
       [](T& t, G& g) {
         // The odd case shows that the process name is compared without regard to case, while the
         // longer name on the next line must not match. With just one game left, it is bound
         // automatically.
         g.push_back(StartSimGame(t.world, true, 100, 100, "dnf.EXE"));
         StartSimGame(t.world, true, 100, 100, "DNFchina.exe");
         sim::OtherWindow other;
         other.className = "地下城与勇士";
         other.pid = 99999;
         t.world.desktop.AddWindow(other);
         t.world.RunForMs(1000);
       },
       {0}, {0}, 0, 0, "", {}},
      {"the game ends: list cleared, binding kept, hotkeys released",
       [&](T& t, G& g) {
         key(t, "编辑框_按键5", "F4键");
         g.push_back(StartSimGame(t.world));
         t.world.RunForMs(1000);
         // Ending the process empties the game list, but the chat list and the binding still hold
         // the old game, as the expected row shows.
         t.world.processes.End(g[0].pid);
         t.world.RunForMs(1000);
       },
       {}, {0}, 0, 0, "游戏未打开，请登陆游戏。", {}},
      {"the game restarts: bound again, hotkeys back",
       [&](T& t, G& g) {
         key(t, "编辑框_按键3", "F5键");
         g.push_back(StartSimGame(t.world));
         t.world.RunForMs(1000);
         t.world.processes.End(g[0].pid);
         t.world.RunForMs(1000);
         // Replaces the old entry, so index 0 now means the new process and the checks demand its
         // id and windows. The run before this one is needed: it empties the list, so the next
         // tick treats the game as newly found.
         g[0] = StartSimGame(t.world);
         t.world.RunForMs(1000);
       },
       {0}, {0}, 0, 0, "", {0x74}},
      {"field texts as a scheme leaves them: known labels register, an unknown one nothing",
       [&](T& t, G& g) {
         // Break is virtual key 3, the one hotkey expected; the unknown label beside it must add
         // nothing.
         key(t, "编辑框_按键8", "Break键");
         key(t, "编辑框_按键2", "乱码");
         g.push_back(StartSimGame(t.world));
         t.world.RunForMs(1000);
       },
       {0}, {0}, 0, 0, "", {3}},
      {"a binding takes back the field's old key when its text has changed",
       [&](T& t, G& g) {
         // F1 is registered by the capture, then the text alone changes to F2. Two games keep the
         // watch from binding until the pick, after which 0x71 must be live and 0x70 gone.
         t.Capture("编辑框_按键1", 0x70);
         key(t, "编辑框_按键1", "F2键");
         g.push_back(StartSimGame(t.world, false));
         g.push_back(StartSimGame(t.world, false, 800, 100));
         t.world.RunForMs(1000);
         t.Pick(1);
       },
       {0, 1}, {}, 1, -1, "", {0x71}},
      {"a refresh click fills the list and binds nothing, nor does the watch after it",
       [](T& t, G& g) {
         g.push_back(StartSimGame(t.world));
         // Fills the list before the first tick. The watch then finds it filled and leaves the
         // single game unbound, where it would otherwise have bound it.
         t.gui.Fire({EventKind::LeftUp, kMainWindow, main_window::kGameListLabel, 1, 1, 0, 0});
         t.world.RunForMs(3000);
       },
       {0}, {0}, -1, -2, kStatusDetecting, {}},
  };
  for (const auto& s : scenarios) {
    SCOPED_TRACE(s.name);
    GameWatchTest t;
    // The test framework does not run this object, so its set-up has to be called by hand before
    // anything is played.
    t.SetUp();
    std::vector<SimGame> games;
    games.reserve(4);
    s.play(t, games);
    auto& gui = t.gui;
    std::vector<std::string> rows, chatRows;
    for (int i : s.rows) rows.push_back(std::to_string(games[i].pid));
    for (int i : s.chatRows) chatRows.push_back(std::to_string(games[i].pid));
    EXPECT_EQ(gui.C(kMainWindow, main_window::kGameList).items, rows);
    EXPECT_EQ(gui.C(kMainWindow, main_window::kChatList).items, chatRows);
    if (s.bound < 0) {
      EXPECT_EQ(t.prog.game.bound.gameProcessId, 0u);
      EXPECT_EQ(t.prog.game.bound.gameWindow, 0u);
      EXPECT_EQ(t.prog.game.bound.chatWindow, 0);
    } else {
      EXPECT_EQ(t.prog.game.bound.gameProcessId, games[s.bound].pid);
      EXPECT_EQ(t.prog.game.bound.gameWindow, games[s.bound].main);
      EXPECT_EQ(t.prog.game.bound.chatWindow, s.boundChat < 0 ? -1 : int64_t(games[s.boundChat].chat));
    }
    // The bound game is looked up only when the expected status is empty; scenarios with nothing
    // bound give a text, so the index -1 is not used.
    EXPECT_EQ(gui.GetText(kMainWindow, "透明标签_优化"),
              s.status.empty() ? BoundStatus(games[s.bound].pid) : s.status);
    std::vector<uint32_t> live;
    for (const auto& hk : t.world.input.hotkeys) live.push_back(hk.vk);
    EXPECT_EQ(live, s.live);
  }
}

class GameWatchLabelTest : public InputProgramTest {};

TEST_F(GameWatchLabelTest, HoverPressAndRelease) {
  SimGame g = StartSimGame(world);
  gui.Fire({EventKind::MouseMove, kMainWindow, main_window::kGameListLabel, 3, 3, 0, 0});
  EXPECT_EQ(gui.GetTextColour(kMainWindow, main_window::kGameListLabel), 0xFFu);
  EXPECT_EQ(Main(main_window::kGameListLabel), "刷 新   窗 口：");
  gui.Fire({EventKind::LeftDown, kMainWindow, main_window::kGameListLabel, 3, 3, 0, 0});
  EXPECT_EQ(gui.GetTextColour(kMainWindow, main_window::kGameListLabel), 0x8E8480u);
  gui.Fire({EventKind::MouseMove, kMainWindow, main_window::kGameListLabel, 3, 3, 0, 0});
  EXPECT_EQ(gui.GetTextColour(kMainWindow, main_window::kGameListLabel), 0xFFu);
  // Overwrites the status so that the check after the release proves the click wrote it anew.
  gui.SetText(kMainWindow, "透明标签_优化", "x");
  gui.Fire({EventKind::LeftUp, kMainWindow, main_window::kGameListLabel, 3, 3, 0, 0});
  EXPECT_EQ(gui.GetTextColour(kMainWindow, main_window::kGameListLabel), 0x724B41u);
  EXPECT_EQ(Main(main_window::kGameListLabel), "游 戏   窗 口：");
  EXPECT_EQ(Main("透明标签_优化"), kStatusDetecting);
  EXPECT_EQ(gui.C(kMainWindow, main_window::kGameList).items, (std::vector<std::string>{std::to_string(g.pid)}));
  // Even a single game stays unbound after a refresh click.
  EXPECT_EQ(prog.game.bound.gameProcessId, 0u);
  // The main window's own mouse move puts the label back.
  gui.Fire({EventKind::MouseMove, kMainWindow, main_window::kGameListLabel, 3, 3, 0, 0});
  // An empty control name stands for the main window itself.
  gui.Fire({EventKind::MouseMove, kMainWindow, "", 300, 300, 0, 0});
  EXPECT_EQ(gui.GetTextColour(kMainWindow, main_window::kGameListLabel), 0x724B41u);
  EXPECT_EQ(Main(main_window::kGameListLabel), "游 戏   窗 口：");
}

TEST_F(GameWatchLabelTest, NoGameTickReleasesTheFiveFeatureHotkeys) {
  KeptHotkeyIds& ids = prog.hotkeys.ids;
  ids.autofireHotkeyId = AddGlobalHotkey(prog, main, 0, 0x70, [] {});
  ids.outfitHotkeyId = AddGlobalHotkey(prog, main, 0, 0x71, [] {});
  ids.unequipHotkeyId = AddGlobalHotkey(prog, main, 0, 0x72, [] {});
  ids.fashionHotkeyId = AddGlobalHotkey(prog, main, 0, 0x73, [] {});
  ids.shoutHotkeyId = AddGlobalHotkey(prog, main, 0, 0x74, [] {});
  ids.bossHotkeyId = AddGlobalHotkey(prog, main, 0, 0x75, [] {});
  // No game was started, so this run goes through the watch's no-game branch.
  world.RunForMs(1000);
  // Stops the test here on a mismatch, as the next line indexes the first entry.
  ASSERT_EQ(world.input.hotkeys.size(), 1u);
  EXPECT_EQ(world.input.hotkeys[0].vk, 0x75u);  // the boss key is not a feature hotkey
  // Ids count up from 1 in the order added, and shout was the fifth; releasing a hotkey does not
  // reset its stored id.
  EXPECT_EQ(ids.shoutHotkeyId, 5);              // the ids stay, the table too
  EXPECT_EQ(prog.hotkeys.hotkeyTable.size(), 6u);
}

TEST_F(GameWatchLabelTest, ScanHelpers) {
  SimGame a = StartSimGame(world);
  SimGame b = StartSimGame(world, true, 0, 0, "dnf.exe");
  // Either letter case and either flag value must find both processes, in the order they were
  // started.
  EXPECT_EQ(ProcessIdsByName(prog, "DNF.EXE", true), (std::vector<uint32_t>{a.pid, b.pid}));
  EXPECT_EQ(ProcessIdsByName(prog, "dnf.exe", false), (std::vector<uint32_t>{a.pid, b.pid}));
  // Top of the z-order first: the chat window was added after the main window.
  EXPECT_EQ(TopWindowsOfProcess(prog, a.pid), (std::vector<uint64_t>{a.chat, a.main}));
  sim::OtherWindow longName;
  longName.className = std::string(300, 'c');
  // A class name of 300 characters comes back cut to 254.
  EXPECT_EQ(WindowClassName(prog, world.desktop.AddWindow(longName)).size(), 254u);
  // A handle that names no window gives an empty name.
  EXPECT_EQ(WindowClassName(prog, 0xBAD), "");
}

}  // namespace
