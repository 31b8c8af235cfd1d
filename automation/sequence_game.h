/*
 * Ties a run of inputs to one game window. TakeSequenceGame copies the bound pid and window at the
 * start, and the send and foreground helpers compare that copy with the current binding first, so
 * a new binding midway gets no input from the old sequence.
 */
#pragma once
// PROVISIONAL: stands in for the shared guarded path to the game until it lands.
#include <cstdint>

#include "automation/game_client.h"
#include "automation/input_primitives.h"
#include "frame/program.h"

struct SequenceGame {
  uint32_t pid = 0;
  uint64_t window = 0;
};

inline bool BoundGameValid(Program& prog) {
  const BoundGame& g = prog.game.bound;
  plat::Desktop& d = *prog.platform.desktop;
  // Windows can reuse a window handle, so existence alone is not enough: owner process and class
  // must match too.
  return g.window != 0 && d.Exists(g.window) && d.WindowProcessId(g.window) == g.pid &&
         d.ClassName(g.window) == game::kMainWindowClass;
}
inline SequenceGame TakeSequenceGame(Program& prog) { return {prog.game.bound.pid, prog.game.bound.window}; }
inline bool SequenceGameValid(Program& prog, const SequenceGame& g) {
  return BoundGameValid(prog) && prog.game.bound.window == g.window && prog.game.bound.pid == g.pid;
}
inline void SequenceMouse(Program& prog, const SequenceGame& g, int32_t button, int32_t action, int x, int y) {
  // An input for a game that is no longer valid is dropped silently.
  if (SequenceGameValid(prog, g)) PostMouseInput(prog, g.window, x, y, button, action);
}
inline void SequenceChar(Program& prog, const SequenceGame& g, uint32_t ch) {
  if (SequenceGameValid(prog, g)) PostKeyToWindow(prog, g.window, ch, 1, false);
}
inline bool SequenceGameInFront(Program& prog, const SequenceGame& g) {
  return SequenceGameValid(prog, g) && prog.platform.desktop->Foreground() == g.window;
}
