/*
 * Switches chat shouting on and off, with the button's caption as the state. Timer mode only sets
 * an interval, and ShoutTick does the sending. Loop mode runs RunShoutLoop inside the click
 * handler; that loop pumps messages, so the click that stops it arrives nested and clears
 * shoutLoopRunning, which the loop tests before each pass.
 */
#include "automation/shout.h"

#include "automation/feature_toggles.h"
#include "automation/key_names.h"
#include "base/number_text.h"
#include "automation/waits.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {

void SetShoutControlsEnabled(AutomationContext& prog, bool on) {
  plat::Gui& gui = prog.gui;
  gui.SetEnabled(kMainWindow, shout_page::kInterval, on);
  gui.SetEnabled(kMainWindow, shout_page::kIntervalSpin, on);
  gui.SetEnabled(kMainWindow, shout_page::kModeRepeat, on);
  gui.SetEnabled(kMainWindow, shout_page::kModeKeys, on);
  for (int i = 0; i < 10; ++i) gui.SetEnabled(kMainWindow, ShoutKeyField(i), on);
}

// The interval field in whole milliseconds (fractions of a second allowed).
int32_t ShoutIntervalMs(AutomationContext& prog) {
  // Multiplied before cutting, so "0.5" gives 500; cutting first would give 0.
  return TruncateToInt(NumberOfText(prog.gui.GetText(kMainWindow, shout_page::kInterval)) * 1000);
}

}  // namespace

void ToggleShout(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  if (gui.GetText(kMainWindow, shout_page::kButton) == shout_page::kStartCaption) {
    ShowSwitchState(prog, main_window::kShoutMenuItem, true);
    gui.SetText(kMainWindow, shout_page::kButton, shout_page::kStopCaption);
    // The mode and key controls stay locked until the stop branch enables them again.
    SetShoutControlsEnabled(prog, false);
    gui.ProcessMessages();
    if (gui.GetChecked(kMainWindow, shout_page::kModeRepeat)) {
      const int32_t ms = ShoutIntervalMs(prog);
      gui.SetTimerInterval(kMainWindow, shout_page::kTimer, ms > 0 ? ms : 0);
    }
    if (gui.GetChecked(kMainWindow, shout_page::kModeKeys)) {
      // Set before the call, since RunShoutLoop would otherwise leave at its first test.
      prog.shout.shoutLoopRunning = true;
      // A restart while the loop of an earlier start is still on the stack (stopped
      // during its pass) lets that loop go on rather than nesting a second one.
      if (!prog.shout.shoutLoopOnStack) RunShoutLoop(prog);
    }
    gui.ProcessMessages();
  } else {
    prog.shout.shoutLoopRunning = false;
    gui.SetTimerInterval(kMainWindow, shout_page::kTimer, 0);
    gui.SetText(kMainWindow, shout_page::kButton, shout_page::kStartCaption);
    ShowSwitchState(prog, main_window::kShoutMenuItem, false);
    SetShoutControlsEnabled(prog, true);
  }
}

// Each byte is followed by its padding zeros. With padCount 2, "A" becomes 41 00 00 and the byte
// B0 becomes B0 B0 00 00 in hex. A padCount of 0 means 3 zeros. SendTextLine passes 60, so the
// four characters of its repeat command become 4 x 61 = 244 codes.
std::vector<uint8_t> TypedCharSequence(const std::string& text, uint8_t padCount) {
  const int pads = padCount == 0 ? 3 : padCount;
  std::vector<uint8_t> seq;
  for (unsigned char b : text) {
    if (b > 0x80) seq.push_back(b);  // a lead or trail byte above 0x80 goes twice
    seq.push_back(b);
    seq.insert(seq.end(), pads, 0);
  }
  return seq;
}

void StepShoutInterval(AutomationContext& prog, int step) {
  plat::Gui& gui = prog.gui;
  // Only the leading integer is used, so a step drops a fraction: "2.5" goes up to 3 or down to 1.
  const int32_t v = IntegerOfText(gui.GetText(kMainWindow, shout_page::kInterval));
  // The bounds prevent overflow at the top and negative intervals at the bottom; a step of 0
  // changes nothing.
  if (step == 1 && v < INT32_MAX)
    gui.SetText(kMainWindow, shout_page::kInterval, std::to_string(v + 1));
  else if (step == -1 && v > 0)
    gui.SetText(kMainWindow, shout_page::kInterval, std::to_string(v - 1));
}

void BindShout(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  AutomationContext* p = &prog;
  gui.Bind(kMainWindow, shout_page::kButton, EventKind::Click, [p](const plat::Event&) { ToggleShout(*p); });
  gui.Bind(kMainWindow, shout_page::kTimer, EventKind::Timer, [p](const plat::Event&) { ShoutTick(*p); });
  // One step per report, however fast the arrow repeats.
  gui.Bind(kMainWindow, shout_page::kIntervalSpin, EventKind::Changed,
           [p](const plat::Event& e) { StepShoutInterval(*p, e.op > 0 ? 1 : e.op < 0 ? -1 : 0); });
}
