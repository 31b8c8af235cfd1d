#pragma once
// A game client on the simulated desktop: a DNF.exe process with its main window (a
// frameless 640x480 client) and, unless told otherwise, its chat window.
#include "automation/game_client.h"
#include "platform/sim/sim_world.h"

struct SimGame {
  uint32_t pid = 0;
  uint64_t main = 0;
  uint64_t chat = 0;  // 0 = none
};

inline uint64_t AddSimChatWindow(sim::World& world, uint32_t pid, int x = 0, int y = 0) {
  sim::OtherWindow c;
  c.className = game::kChatWindowClass;
  c.pid = pid;
  c.thread = pid + 1;
  c.rect = {x, y, x + 300, y + 200};
  return world.desktop.AddWindow(c);
}

inline SimGame StartSimGame(sim::World& world, bool withChat = true, int x = 100, int y = 100,
                            const char* exe = "DNF.exe") {
  SimGame g;
  g.pid = world.processes.Start(exe);
  sim::OtherWindow m;
  m.className = game::kMainWindowClass;
  m.title = "地下城与勇士";
  m.pid = g.pid;
  m.thread = g.pid + 1;
  m.rect = {x, y, x + game::kFrameWidth, y + game::kFrameHeight};
  g.main = world.desktop.AddWindow(m);
  if (withChat) g.chat = AddSimChatWindow(world, g.pid, x + 640, y);
  return g;
}
