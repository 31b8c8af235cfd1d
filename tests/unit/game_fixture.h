#pragma once
// A program on the simulated desktop with a game window bound and in front.
#include <string>

#include "automation/input_primitives.h"
#include "platform/sim/sim_world.h"
#include "tests/unit/program_fixture.h"

class GameTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    sim::OtherWindow g;
    g.className = "地下城与勇士";
    g.pid = world.processes.Start("DNF.exe");  // the game watch finds it and leaves the hotkeys live
    game = world.desktop.AddWindow(g);
    sim::OtherWindow o;
    o.className = "Notepad";
    o.pid = 778;
    other = world.desktop.AddWindow(o);
    prog.game.bound.gameProcessId = g.pid;
    prog.game.bound.gameWindow = game;
    world.desktop.SetForeground(game);
  }
  // The keys the program injected, as "vkvms" / "vk^ms", each carrying the program's tag.
  std::string Injected(size_t from = 0) {
    std::string s;
    for (size_t i = from; i < world.input.injected.size(); ++i) {
      const auto& k = world.input.injected[i];
      if (!s.empty()) s += ' ';
      s += std::to_string(k.vk) + ((k.flags & 2) ? "^" : "v") + std::to_string(k.atUs / 1000);
      if (k.extra != kOwnInputTag) s += "(untagged)";
    }
    return s;
  }
  void UserKeyAt(int64_t ms, uint32_t vk, bool down) {
    world.AtMs(ms, [this, vk, down] { world.input.UserKey(vk, down); });
  }
  void FrontAt(int64_t ms, uint64_t window) {
    world.AtMs(ms, [this, window] { world.desktop.SetForeground(window); });
  }

  uint64_t game = 0, other = 0;
};
