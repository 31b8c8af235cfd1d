#include "automation/fatigue_relog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "automation/input_primitives.h"
#include "automation/progress_popup.h"
#include "automation/game_client.h"
#include "automation/waits.h"
#include "automation/window_utilities.h"
#include "base/number_text.h"
#include "automation/automation_context.h"
#include "ui/page_fatigue.h"
#include "ui/templates.h"

using namespace fatigue_page;

namespace {

constexpr uint32_t kDownKey = 0x28;

enum class Phase { Fatigue, Relog };

struct PhaseControls {
  const char* button;
  const char* start;  // the caption that starts it
  const char* stop;   // the caption while it runs: its run flag
  const char* other;  // the other feature's button, disabled meanwhile
  std::vector<int> fields;  // the boxes it reads, disabled meanwhile (1 .. 8)
};

const PhaseControls& Controls(Phase phase) {
  static const PhaseControls kFatigue{kFatigueButton, kFatigueStart, kFatigueStop, kRelogButton, {1, 2, 3, 8}};
  static const PhaseControls kRelog{kRelogButton, kRelogStart, kRelogStop, kFatigueButton, {4, 5, 6, 7}};
  return phase == Phase::Fatigue ? kFatigue : kRelog;
}

std::string FieldText(AutomationContext& prog, int n) { return prog.gui.GetText(kMainWindow, kFields[n - 1]); }
double FieldNumber(AutomationContext& prog, int n) { return NumberOfText(FieldText(prog, n)); }

void NoGameMessage(AutomationContext& prog) { prog.gui.MessageBox("请选择游戏", "信息", plat::kMbOk); }

void SetPhaseControls(AutomationContext& prog, Phase phase, bool running) {
  plat::Gui& gui = prog.gui;
  const PhaseControls& c = Controls(phase);
  gui.SetText(kMainWindow, c.button, running ? c.stop : c.start);
  gui.SetEnabled(kMainWindow, c.other, !running);
  for (int n : c.fields) gui.SetEnabled(kMainWindow, kFields[n - 1], !running);
}

void DisableGame(GameRun& run) {
  if (!run.Live()) return;
  DisableWindow(run.prog(), run.game().gameWindow);
  run.prog().fatigue.disabledWindow = run.game().gameWindow;
  run.prog().fatigue.disabledPid = run.game().gameProcessId;
}

// Only the window the phase disabled, and only while it still is that game's.
void EnableGame(AutomationContext& prog) {
  FatigueState& s = prog.fatigue;
  if (s.disabledWindow != 0 && WindowExists(prog, s.disabledWindow) &&
      prog.platform.desktop->WindowProcessId(s.disabledWindow) == s.disabledPid)
    DisableWindow(prog, s.disabledWindow, false);
  s.disabledWindow = 0;
  s.disabledPid = 0;
}

void ReleaseDown(AutomationContext& prog) {
  if (!prog.fatigue.downHeld) return;
  prog.fatigue.downHeld = false;
  PressKeySendInput(prog, kDownKey, kKeyUpOnly, true);
}

// The stop path, also taken when the phase's game has gone.
void ResetPhase(AutomationContext& prog, Phase phase) {
  SetPhaseControls(prog, phase, false);
  SetProgressInterval(prog, 0);
  EnableGame(prog);
}

// The test between steps: the phase goes on while its button shows its running caption and
// its game is still there; a game that has gone ends it as a stop would.
bool Running(GameRun& run, Phase phase) {
  AutomationContext& prog = run.prog();
  if (prog.gui.GetText(kMainWindow, Controls(phase).button) != Controls(phase).stop) return false;
  if (run.Live()) return true;
  ResetPhase(prog, phase);
  return false;
}

// A wait that ends early when the game goes, so that the phase notices at once.
void PhaseWait(GameRun& run, int32_t ms) {
  if (ms <= 0) return;
  plat::System& sys = run.prog().sys;
  const int64_t end = sys.NowMicros() + int64_t(ms) * 1000;
  for (;;) {
    const int64_t left = end - sys.NowMicros();
    if (left <= 0 || !run.Live()) return;
    run.Wait(int(std::min<int64_t>((left + 999) / 1000, 100)));
  }
}

// A posted click: button down, 100 ms, button up, 100 ms.
void Click(GameRun& run, int32_t button, int x, int y) {
  run.Click(button, x, y, 100);
  run.Wait(100);
}

enum class Op { Test, Left, Right, Wait, WaitField, Front, KeyDown, KeyUp, Back };
struct Step {
  Op op;
  int a = 0, b = 0;
};

constexpr Step kFatiguePass[] = {
    {Op::Right, 580, 355}, {Op::Test}, {Op::Wait, 500},      {Op::Test},       {Op::Right, 635, 355}, {Op::Test},
    {Op::WaitField, 1},    {Op::Test}, {Op::WaitField, 2},   {Op::Test},       {Op::Left, 150, 395},  {Op::Test},
    {Op::Wait, 500},       {Op::Test}, {Op::Left, 150, 395}, {Op::Test},       {Op::WaitField, 3},    {Op::Left, 355, 455},
    {Op::Test},            {Op::Wait, 500}, {Op::Test},      {Op::Left, 315, 395}, {Op::Test},        {Op::WaitField, 4},
};

constexpr Step kRelogSequence[] = {
    {Op::Left, 355, 455}, {Op::Test},          {Op::Wait, 500}, {Op::Test},       {Op::Left, 315, 345}, {Op::Test},
    {Op::WaitField, 4},   {Op::Test},          {Op::Left, 325, 450}, {Op::Test},  {Op::WaitField, 5},   {Op::Test},
    {Op::Front},          {Op::Test},          {Op::Wait, 500}, {Op::Test},       {Op::KeyDown},        {Op::Test},
    {Op::WaitField, 6},   {Op::Test},          {Op::KeyUp},     {Op::Test},       {Op::Wait, 500},      {Op::Test},
    {Op::Back},           {Op::Test},          {Op::WaitField, 7},
};

// Runs the steps; false when a test ended the phase. A Down key still held is let go
// whichever way the steps end.
template <size_t N>
bool RunSteps(GameRun& run, Phase phase, const Step (&steps)[N], uint64_t front = 0) {
  AutomationContext& prog = run.prog();
  bool going = true;
  for (const Step& s : steps) {
    switch (s.op) {
      case Op::Test: going = Running(run, phase); break;
      case Op::Left: Click(run, kMouseLeft, s.a, s.b); break;
      case Op::Right: Click(run, kMouseRight, s.a, s.b); break;
      case Op::Wait: PhaseWait(run, s.a); break;
      case Op::WaitField: PhaseWait(run, TruncateToInt(FieldNumber(prog, s.a))); break;
      case Op::Front:
        if (run.Live()) {
          ShowWindowCmd(prog, run.game().gameWindow, plat::kSwShowNoActivate);
          ForceForeground(prog, run.game().gameWindow);
        }
        break;
      case Op::KeyDown:
        // Injected keys go to whatever is in front: only to the game. The phase, not the
        // run, holds this one, so that the program's exit can let it go too.
        if (run.InFront()) {
          PressKeySendInput(prog, kDownKey, kKeyDownOnly, true);
          prog.fatigue.downHeld = true;
        }
        break;
      case Op::KeyUp: ReleaseDown(prog); break;
      case Op::Back:
        if (front != 0 && WindowExists(prog, front)) ForceForeground(prog, front);
        break;
    }
    if (!going) break;
  }
  ReleaseDown(prog);
  return going;
}

// The phase's end: finished when its button still shows the running caption.
bool EndPhase(AutomationContext& prog, Phase phase) {
  if (prog.gui.GetText(kMainWindow, Controls(phase).button) != Controls(phase).stop) return false;
  ResetPhase(prog, phase);
  return true;
}

void StartPhase(GameRun& run, Phase phase, const std::string& status) {
  AutomationContext& prog = run.prog();
  SetPhaseControls(prog, phase, true);
  PlaceProgressPopup(prog);
  SetProgressStatus(prog, status);
  DisableGame(run);
  ShowProgressPopup(prog);
}

bool FatiguePhase(GameRun& run) {
  AutomationContext& prog = run.prog();
  StartPhase(run, Phase::Fatigue, "疯狂耗疲劳:正在执行第1次,还剩" + FieldText(prog, 8) + "次");
  PhaseWait(run, 1000);
  const double n8 = FieldNumber(prog, 8);
  const double estimate = n8 * (FieldNumber(prog, 1) + FieldNumber(prog, 2) + FieldNumber(prog, 3) + 200) / 20;
  // A phase stopped meanwhile keeps its timer stopped.
  if (Running(run, Phase::Fatigue)) SetProgressInterval(prog, TruncateToInt(estimate));
  const int32_t passes = TruncateToInt(n8);
  for (int32_t i = 1; i <= passes; ++i) {
    if (!Running(run, Phase::Fatigue)) break;
    SetProgressStatus(prog, "疯狂耗疲劳:正在执行第" + std::to_string(i) + "次,还剩" + NumberToText(n8 - i) + "次");
    if (!RunSteps(run, Phase::Fatigue, kFatiguePass)) break;
  }
  return EndPhase(prog, Phase::Fatigue);
}

bool RelogPhase(GameRun& run) {
  AutomationContext& prog = run.prog();
  StartPhase(run, Phase::Relog, "疯狂小退中...");
  const uint64_t front = prog.platform.desktop->Foreground();
  PhaseWait(run, 1000);
  const double estimate =
      (FieldNumber(prog, 4) + FieldNumber(prog, 5) + FieldNumber(prog, 6) + FieldNumber(prog, 7) + 2300) / 20;
  if (Running(run, Phase::Relog)) SetProgressInterval(prog, TruncateToInt(estimate));
  RunSteps(run, Phase::Relog, kRelogSequence, front);
  return EndPhase(prog, Phase::Relog);
}

// One run: phases one after another, each handing over to the other when it finished and
// its option box asks for it; never one inside another.
void RunPhases(AutomationContext& prog, Phase first) {
  plat::Gui& gui = prog.gui;
  GameRun run(prog);
  Phase phase = first;
  for (;;) {
    const bool finished = phase == Phase::Fatigue ? FatiguePhase(run) : RelogPhase(run);
    if (!finished) break;
    const bool handOver = gui.GetChecked(kMainWindow, phase == Phase::Fatigue ? kRelogAfterBox : kFatigueAfterBox);
    if (!handOver) break;
    const Phase next = phase == Phase::Fatigue ? Phase::Relog : Phase::Fatigue;
    // The next phase starts as a click on its button would.
    if (!gui.GetEnabled(kMainWindow, Controls(next).button)) break;
    if (!run.Live()) {
      NoGameMessage(prog);
      break;
    }
    if (gui.GetText(kMainWindow, Controls(next).button) != Controls(next).start) break;
    phase = next;
  }
  HideProgressPopup(prog);
}

void ClickPhaseButton(AutomationContext& prog, Phase phase) {
  plat::Gui& gui = prog.gui;
  const PhaseControls& c = Controls(phase);
  if (!gui.GetEnabled(kMainWindow, c.button)) return;
  // Only a start needs the game; a stop always stops.
  if (gui.GetText(kMainWindow, c.button) != c.start) {
    ResetPhase(prog, phase);
    return;
  }
  if (!BoundGameValid(prog)) {
    NoGameMessage(prog);
    return;
  }
  RunPhases(prog, phase);
}

}  // namespace

void RunFatigueSpending(AutomationContext& prog) { ClickPhaseButton(prog, Phase::Fatigue); }
void RunQuickRelog(AutomationContext& prog) { ClickPhaseButton(prog, Phase::Relog); }

void ReleaseFatigueHold(AutomationContext& prog) {
  ReleaseDown(prog);
  EnableGame(prog);
}

void BindFatigueRelog(AutomationContext& prog) {
  AutomationContext* p = &prog;
  prog.gui.Bind(kMainWindow, kFatigueButton, plat::EventKind::Click, [p](const plat::Event&) { RunFatigueSpending(*p); });
  prog.gui.Bind(kMainWindow, kRelogButton, plat::EventKind::Click, [p](const plat::Event&) { RunQuickRelog(*p); });
}
