// The one guarded path to the game: keys only while the bound game is in front, messages
// only to the bound game, whatever feature sends them.
#include "automation/autofire.h"
#include "automation/game_client.h"
#include "automation/shout.h"
#include "tests/unit/game_fixture.h"
#include "tests/unit/sim_game.h"

namespace {

// Shared steps for the tests below: one binds a newly started game and brings it to the front, the
// other runs the key-sending features and counts what they inject. Both work on the fixture's
// prog, gui and world, so what one test state leaves there is still present in the next.
class GamePathTest : public GameTest {
 protected:
  // A fresh game, bound and in front.
  SimGame BindNewGame() {
    const SimGame g = StartSimGame(world);
    // The binding is written straight into the program state, so these tests do not depend on the
    // game watch having run.
    prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
    world.desktop.SetForeground(g.main);
    return g;
  }
  // Keys that auto-fire (list mode and a dedicated key) and one shout-loop pass inject.
  size_t KeysOfTheKeyFeatures() {
    // Injected keys pile up across states, so the result is the growth since this point, not the
    // total.
    const size_t from = world.input.injected.size();
    const int64_t t0 = world.NowMs();
    gui.ListClear(kMainWindow, "超级列表框_按键");
    gui.SetListChecked(kMainWindow, "超级列表框_按键", gui.ListAdd(kMainWindow, "超级列表框_按键", "A键\t65"), true);
    gui.SetText(kMainWindow, "编辑框_按键频率", "10");
    gui.Click(kMainWindow, "按钮_按键");
    UserKeyAt(t0 + 1, 65, true);
    UserKeyAt(t0 + 25, 65, false);
    // Thirty milliseconds take in both the press at t0 + 1 and the release at t0 + 25, before the
    // button is clicked again.
    world.RunForMs(30);
    gui.Click(kMainWindow, "按钮_按键");
    gui.SetText(kMainWindow, "编辑框_连发按键1", "J键");
    DedicatedKeyTick(prog, "编辑框_连发按键1");
    gui.SetChecked(kMainWindow, "单选框_喊话2", true);
    gui.SetText(kMainWindow, "编辑框_喊话1", "0");
    const int64_t t1 = world.NowMs();
    // Queued before the first click, so the second one is already waiting when simulated time
    // moves on.
    world.AtMs(t1 + 50, [this] { gui.Click(kMainWindow, "按钮_喊话1"); });
    gui.Click(kMainWindow, "按钮_喊话1");
    return world.input.injected.size() - from;
  }
};

TEST_F(GamePathTest, KeysAndMessagesReachOnlyTheBoundGame) {
  const struct {
    const char* name;
    bool reaches;
    std::function<void(const SimGame&)> arrange;
  } states[] = {
      {"bound and in front", true, [](const SimGame&) {}},
      {"nothing bound and nothing in front", false,
       [&](const SimGame&) {
         // The test copies the binding before this runs, so the messages still name the old game
         // while nothing is bound, and must be refused.
         prog.game.bound = {};
         world.desktop.foreground = 0;
       }},
      {"another program in front", false, [&](const SimGame&) { world.desktop.SetForeground(other); }},
      {"the game has closed", false, [&](const SimGame& g) { world.desktop.DestroyWindow(g.main); }},
      // A handle the system gave out again still passes IsWindow.
      {"its handle names another program's window", false,
       [&](const SimGame& g) { world.desktop.Win(g.main).className = "Notepad"; }},
      {"its handle belongs to another process", false, [&](const SimGame& g) { world.desktop.Win(g.main).pid = 778; }},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.name);
    const SimGame g = BindNewGame();
    const BoundGame bound = prog.game.bound;
    s.arrange(g);
    EXPECT_EQ(GameInFront(prog), s.reaches);
    EXPECT_EQ(KeysOfTheKeyFeatures() > 0, s.reaches);
    // Messages need the game valid, not in front.
    const bool valid = s.reaches || std::string(s.name) == "another program in front";
    EXPECT_EQ(BoundGameValid(prog), valid);
    // Counted after the key features have run, so the growth checked below comes from the three
    // calls alone.
    const size_t before = world.desktop.To(g.main).size();
    EXPECT_EQ(PostMouseToGame(prog, bound, 10, 10, kMouseLeft, kMouseClick), valid);
    EXPECT_EQ(PostKeyToGame(prog, bound, 13, 1), valid);
    EXPECT_EQ(TypeTextToWindow(prog, bound, "x", 0), valid);
    EXPECT_EQ(world.desktop.To(g.main).size() > before, valid);
  }
}

TEST_F(GamePathTest, NothingGoesToWindowZeroOrToAGameNoLongerBound) {
  const SimGame first = BindNewGame();
  const BoundGame held = prog.game.bound;
  // The first game stays open; its messages are refused because the binding has moved on, not
  // because its window is gone.
  BindNewGame();
  EXPECT_FALSE(PostMouseToGame(prog, held, 10, 10, kMouseLeft, kMouseClick));
  EXPECT_FALSE(SendCharToGame(prog, held, 'x', 100));
  EXPECT_TRUE(world.desktop.To(first.main).empty());
  // Here the argument equals the current binding, both empty, so a match alone must not let a
  // message through to window 0.
  prog.game.bound = {};
  EXPECT_FALSE(PostKeyToGame(prog, prog.game.bound, 13, 1));
  EXPECT_FALSE(TypeTextToWindow(prog, prog.game.bound, "x", 0));
  EXPECT_TRUE(world.desktop.To(0).empty());
}

}  // namespace
