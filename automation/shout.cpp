#include "automation/shout.h"

#include "automation/feature_toggles.h"
#include "automation/key_names.h"
#include "base/number_text.h"
#include "automation/waits.h"
#include "frame/program.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {

void SetShoutControlsEnabled(Program& prog, bool on) {
  plat::Gui& gui = prog.gui;
  gui.SetEnabled(kMainWindow, "编辑框_喊话1", on);
  gui.SetEnabled(kMainWindow, "调节器_喊话1", on);
  gui.SetEnabled(kMainWindow, "单选框_喊话1", on);
  gui.SetEnabled(kMainWindow, "单选框_喊话2", on);
  for (int i = 0; i < 10; ++i) gui.SetEnabled(kMainWindow, ShoutKeyField(i), on);
}

// The interval field in whole milliseconds (fractions of a second allowed).
int32_t ShoutIntervalMs(Program& prog) {
  return TruncateToInt(NumberOfText(prog.gui.GetText(kMainWindow, "编辑框_喊话1")) * 1000);
}

}  // namespace

std::string ShoutKeyField(int position) { return "编辑框_喊话按键" + std::to_string((position + 1) % 10); }

void ToggleShout(Program& prog) {
  plat::Gui& gui = prog.gui;
  if (gui.GetText(kMainWindow, "按钮_喊话1") == kShoutStartCaption) {
    gui.SetChecked(kMainWindow, "选择框4", true);
    gui.SetText(kMainWindow, "透明标签_主4", "开启");
    gui.SetTextColour(kMainWindow, "透明标签_主4", 0);
    gui.SetText(kMainWindow, "按钮_喊话1", kShoutStopCaption);
    SetShoutControlsEnabled(prog, false);
    gui.ProcessMessages();
    if (gui.GetChecked(kMainWindow, "单选框_喊话1")) {
      const int32_t ms = ShoutIntervalMs(prog);
      gui.SetTimerInterval(kMainWindow, "时钟_喊话1", ms > 0 ? ms : 0);
    }
    if (gui.GetChecked(kMainWindow, "单选框_喊话2")) {
      prog.shout.shoutLoopRunning = true;
      // A restart while the loop of an earlier start is still on the stack (stopped
      // during its pass) lets that loop go on rather than nesting a second one.
      if (!prog.shout.shoutLoopOnStack) RunShoutLoop(prog);
    }
    gui.ProcessMessages();
  } else {
    prog.shout.shoutLoopRunning = false;
    gui.SetTimerInterval(kMainWindow, "时钟_喊话1", 0);
    gui.SetText(kMainWindow, "按钮_喊话1", kShoutStartCaption);
    gui.SetText(kMainWindow, "透明标签_主4", "关闭");
    gui.SetTextColour(kMainWindow, "透明标签_主4", kGreyColour);
    gui.SetChecked(kMainWindow, "选择框4", false);
    SetShoutControlsEnabled(prog, true);
  }
}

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

void StepShoutInterval(Program& prog, int step) {
  plat::Gui& gui = prog.gui;
  const int32_t v = IntegerOfText(gui.GetText(kMainWindow, "编辑框_喊话1"));
  if (step == 1 && v < INT32_MAX)
    gui.SetText(kMainWindow, "编辑框_喊话1", std::to_string(v + 1));
  else if (step == -1 && v > 0)
    gui.SetText(kMainWindow, "编辑框_喊话1", std::to_string(v - 1));
}

void BindShout(Program& prog) {
  plat::Gui& gui = prog.gui;
  Program* p = &prog;
  gui.Bind(kMainWindow, "按钮_喊话1", EventKind::Click, [p](const plat::Event&) { ToggleShout(*p); });
  gui.Bind(kMainWindow, "时钟_喊话1", EventKind::Timer, [p](const plat::Event&) { ShoutTick(*p); });
  // One step per report, however fast the arrow repeats.
  gui.Bind(kMainWindow, "调节器_喊话1", EventKind::Changed,
           [p](const plat::Event& e) { StepShoutInterval(*p, e.op > 0 ? 1 : e.op < 0 ? -1 : 0); });
}
