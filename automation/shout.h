#pragma once
// Chat auto-shout: timer mode types the game's repeat command at an interval, loop mode
// presses the ten chat keys bound inside the game one after another.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/page_shout.h"

struct AutomationContext;
struct BoundGame;

// Chat auto-shout's record in the program.
struct ShoutState {
  bool shoutLoopRunning = false;  // loop-mode shouting runs
  bool shoutLoopOnStack = false;  // a RunShoutLoop call has not returned yet
};

// The game's command that repeats the last chat line (its first character is a space).
inline constexpr const char* kRepeatLastLine = " /re";

void ToggleShout(AutomationContext& prog);
void RunShoutLoop(AutomationContext& prog);
void ShoutTick(AutomationContext& prog);
void SendTextLine(AutomationContext& prog, const std::string& text);
// Types a text as character messages into the game's main window; false when it did not
// take them all (or is no longer the bound, valid game).
bool TypeTextToWindow(AutomationContext& prog, const BoundGame& game, const std::string& text, uint8_t padCount);
// The character codes TypeTextToWindow sends, in order.
std::vector<uint8_t> TypedCharSequence(const std::string& text, uint8_t padCount);
void StepShoutInterval(AutomationContext& prog, int step);

void BindShout(AutomationContext& prog);
