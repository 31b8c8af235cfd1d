// What the shout sends to the game: the loop-mode keys and the typed repeat line.
#include "automation/shout.h"

#include "automation/game_client.h"
#include "automation/input_primitives.h"
#include "automation/key_names.h"
#include "base/number_text.h"
#include "automation/waits.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

namespace {

// A game that takes no character within this time is taken as hung: the rest of the line is dropped.
constexpr uint32_t kCharTimeoutMs = 500;
// How often the loop looks again while the game is not in front.
constexpr int32_t kLoopPollMs = 100;

bool SendChar(AutomationContext& prog, const BoundGame& game, uint8_t ch) { return SendCharToGame(prog, game, ch, kCharTimeoutMs); }

int32_t IntervalMs(AutomationContext& prog) {
  return TruncateToInt(NumberOfText(prog.gui.GetText(kMainWindow, shout_page::kInterval)) * 1000);
}

}  // namespace

void RunShoutLoop(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  prog.shout.shoutLoopOnStack = true;
  gui.ProcessMessages();
  while (prog.shout.shoutLoopRunning) {
    gui.ProcessMessages();
    if (!GameInFront(prog)) {
      PumpingWait(prog, kLoopPollMs);
      continue;
    }
    bool waited = false;
    for (int i = 0; i < 10; ++i) {
      const std::string text = gui.GetText(kMainWindow, ShoutKeyField(i));
      if (text != "无") {
        const uint32_t vk = KeyNameToCode(text);  // one reading for the down and the up
        PressKeySendInput(prog, vk, 3);
        PumpingWait(prog, 10);
        PressKeySendInput(prog, vk, 4);
        waited = true;
      }
      const int32_t ms = IntervalMs(prog);
      if (ms > 0) waited = true;
      PumpingWait(prog, ms);
      gui.ProcessMessages();
    }
    // Nothing to press and nothing to wait: do not spin.
    if (!waited) PumpingWait(prog, kLoopPollMs);
  }
  prog.shout.shoutLoopOnStack = false;
}

void ShoutTick(AutomationContext& prog) { SendTextLine(prog, kRepeatLastLine); }

void SendTextLine(AutomationContext& prog, const std::string& text) {
  prog.gui.ProcessMessages();
  // One game for the whole line: a new binding halfway through gets none of it.
  const BoundGame game = prog.game.bound;
  // A character the game did not take ends the line there: nothing after it may overtake it.
  bool ok = TypeTextToWindow(prog, game, text, 60) && SendChar(prog, game, game::kSendLineChar);
  for (int i = 0; ok && i < 3; ++i) ok = SendChar(prog, game, 0);
  prog.gui.ProcessMessages();
}

bool TypeTextToWindow(AutomationContext& prog, const BoundGame& game, const std::string& text, uint8_t padCount) {
  for (uint8_t ch : TypedCharSequence(text, padCount))
    if (!SendChar(prog, game, ch)) return false;
  return true;
}
