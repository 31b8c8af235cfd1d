#pragma once
// Chat auto-shout: timer mode types the game's repeat command at an interval, loop mode
// presses the ten chat keys bound inside the game one after another.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/page_shout.h"

class Program;
struct BoundGame;

// Chat auto-shout's record in the program.
struct ShoutState {
  bool shoutLoopRunning = false;  // loop-mode shouting runs
  bool shoutLoopOnStack = false;  // a RunShoutLoop call has not returned yet
};

// The game's command that repeats the last chat line (its first character is a space).
inline constexpr const char* kRepeatLastLine = " /re";

void ToggleShout(Program& prog);
void RunShoutLoop(Program& prog);
void ShoutTick(Program& prog);
void SendTextLine(Program& prog, const std::string& text);
// Types a text as character messages into the game's main window; false when it did not
// take them all (or is no longer the bound, valid game).
bool TypeTextToWindow(Program& prog, const BoundGame& game, const std::string& text, uint8_t padCount);
// The character codes TypeTextToWindow sends, in order.
std::vector<uint8_t> TypedCharSequence(const std::string& text, uint8_t padCount);
void StepShoutInterval(Program& prog, int step);

void BindShout(Program& prog);
