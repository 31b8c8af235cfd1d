/*
 * Clicks through the bag items pass after pass, with a progress pop-up and a pause that can be
 * resumed. RunBatchEnhance returns only when its run has ended, and handlers can run during its
 * waits, so a stop or even a newer run can begin while it is still on the stack. The run therefore
 * calls Check between steps, which looks at the stop flag, the run number and the game.
 * EnhanceState keeps the pass and item reached, and PauseResumeEnhance starts a new run from them.
 */
#include "automation/batch_enhance.h"

#include <string>

#include "automation/bag_slots.h"
#include "automation/input_primitives.h"
#include "automation/progress_popup.h"
#include "automation/game_client.h"
#include "automation/waits.h"
#include "base/number_text.h"
#include "automation/automation_context.h"
#include "ui/page_enhance.h"
#include "ui/templates.h"

using namespace enhance_page;

namespace {

constexpr uint32_t kEnter = 13;
constexpr double kItemMs = 8900;  // the bar's estimate of one item

void NoGameMessage(AutomationContext& prog) { prog.gui.MessageBox("请选择游戏", "信息", plat::kMbOk); }

void SetBoxesEnabled(AutomationContext& prog, bool on) {
  prog.gui.SetEnabled(kMainWindow, kItemsField, on);
  prog.gui.SetEnabled(kMainWindow, kPassesField, on);
}

// Puts both captions and the boxes back to the state in which a start is offered.
void ShowIdle(AutomationContext& prog) {
  prog.gui.SetText(kMainWindow, kPauseButton, kPause);
  prog.gui.SetText(kMainWindow, kStartButton, kStart);
  SetBoxesEnabled(prog, true);
}

std::string Status(int32_t passesLeft, int32_t item) {
  return "批量强化:还剩" + std::to_string(passesLeft) + "次 强化:第" + std::to_string(item) + "件";
}

// One run: its number and its hold on the game. A check ends it once a stop was asked for,
// a newer run has begun or its game has gone.
struct Run {
  uint32_t number;
  // Only a reference: the GameRun is a local of RunBatchEnhance, declared before the Run that uses
  // it.
  GameRun& game;
};

// From Check, Finished only means that nothing ends the run yet; from EnhanceLoop it means that
// all passes are done.
enum class End { Finished, Stopped, GameGone };

End Check(AutomationContext& prog, const Run& run) {
  const EnhanceState& s = prog.enhance;
  // The stop is tested before the game, so a run that was both stopped and lost its game ends as
  // Stopped and leaves the captions to the button that stopped it.
  if (s.enhanceStop || s.enhanceRun != run.number) return End::Stopped;
  if (!run.game.Live()) return End::GameGone;
  return End::Finished;  // goes on
}

// H(x, y): a left click held 200 ms.
void HeldClick(const Run& run, int x, int y) { run.game.Click(kMouseLeft, x, y, 200); }

// n times: check, 100 ms; then check.
End CheckedWaits(AutomationContext& prog, const Run& run, int n) {
  // Short waits let a stop take effect within about 100 ms: n = 70 waits 7 seconds in all, with 71
  // checks.
  for (int i = 0; i < n; ++i) {
    if (End e = Check(prog, run); e != End::Finished) return e;
    run.game.Wait(100);
  }
  // Catches a stop that came during the last wait, before the caller sends its next click.
  return Check(prog, run);
}

End EnhanceLoop(AutomationContext& prog, const Run& run, int32_t passes, int32_t items, int32_t startItem) {
  EnhanceState& s = prog.enhance;
  for (int32_t p = 1; p <= passes; ++p) {
    // Only the first pass begins at startItem. With 2 passes, 3 items and startItem 2 the order is
    // 2, 3, 1, 2, 3.
    for (int32_t j = p == 1 ? startItem : 1; j <= items; ++j) {
      if (End e = Check(prog, run); e != End::Finished) return e;
      // Set before the first click, so a pause partway through an item makes the resumed run do
      // that item again.
      s.enhanceNextItem = j;
      SetProgressStatus(prog, Status(s.enhanceRoundsLeft, j));
      HeldClick(run, 165, 353);
      if (End e = CheckedWaits(prog, run, 5); e != End::Finished) return e;
      SlotPos slot;
      if (EnhanceSlotPoint(j, slot)) HeldClick(run, slot.x, slot.y);
      if (End e = CheckedWaits(prog, run, 5); e != End::Finished) return e;
      HeldClick(run, 292, 325);
      if (End e = CheckedWaits(prog, run, 70); e != End::Finished) return e;
      PostKeyToGame(prog, run.game.game(), kEnter, 1);
      if (End e = Check(prog, run); e != End::Finished) return e;
      run.game.Wait(100);
      // A newer run begun in that wait keeps its own counts.
      if (s.enhanceRun != run.number) return End::Stopped;
      // A pause during the wait above also gets here, so the item just confirmed counts as done
      // and is not repeated.
      s.enhanceItemsLeft = items - j;
      s.enhanceNextItem = j + 1;
    }
    // Together with the item number below this marks a pass boundary: after pass 1 of 3, a resume
    // does 2 whole passes from item 1.
    s.enhanceRoundsLeft = passes - p;
    s.enhanceNextItem = 1;
  }
  return End::Finished;
}

}  // namespace

void RunBatchEnhance(AutomationContext& prog, bool run, int32_t items, int32_t passes, int32_t startItem) {
  EnhanceState& s = prog.enhance;
  // A stop request only sets the flag and returns; the run under way ends at its next check.
  if (!run) {
    s.enhanceStop = true;
    return;
  }
  s.enhanceStop = false;
  GameRun game(prog);
  // The new number ends an older run that is still in a wait. The stop flag alone could not, since
  // it has just been cleared for this run.
  const Run self{++s.enhanceRun, game};
  s.enhanceItems = items;
  s.enhanceItemsLeft = items;
  s.enhanceRoundsLeft = passes;
  if (startItem < 1) startItem = 1;
  s.enhanceNextItem = startItem;
  PlaceProgressPopup(prog);
  SetProgressStatus(prog, Status(passes, items));
  ShowProgressPopup(prog);
  game.Wait(1000);
  // The bar fills after 8900 ms per item the run has to do.
  double todo = 0;
  // With 2 passes of 3 items from item 2 this is 3 + 2 = 5 items, which gives an interval of 5 *
  // 8900 / 20 = 2225 ms.
  if (passes > 0 && items >= startItem) todo = double(passes - 1) * items + (items - startItem + 1);
  // Checked again because a stop or a newer run may have come during the one-second wait, and the
  // timer must not be started for a run that is over.
  if (Check(prog, self) == End::Finished) SetProgressInterval(prog, TruncateToInt(todo * kItemMs / 20));
  const End end = EnhanceLoop(prog, self, passes, items, startItem);
  // An older run ends quietly: the newer one owns the pop-up now.
  if (s.enhanceRun != self.number) return;
  // After a stop the button's handler has already set the captions; resetting them here would wipe
  // out the resume caption of a pause.
  if (end != End::Stopped) ShowIdle(prog);
  HideProgressPopup(prog);
  SetProgressInterval(prog, 0);
}

void ToggleBatchEnhance(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  if (gui.GetText(kMainWindow, kStartButton) == kStart) {
    // Either way the pause button offers a pause again (a pause while idle left "继续").
    gui.SetText(kMainWindow, kPauseButton, kPause);
    if (!BoundGameValid(prog)) {
      NoGameMessage(prog);
      return;
    }
    // The caption and the locked boxes must be set before the run starts, because the call below
    // does not return until it has ended.
    gui.SetText(kMainWindow, kStartButton, kStop);
    SetBoxesEnabled(prog, false);
    const int32_t items = IntegerOfText(gui.GetText(kMainWindow, kItemsField));
    const int32_t passes = IntegerOfText(gui.GetText(kMainWindow, kPassesField));
    RunBatchEnhance(prog, true, items, passes);
  } else {
    ShowIdle(prog);
    RunBatchEnhance(prog, false);
  }
}

void PauseResumeEnhance(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  EnhanceState& s = prog.enhance;
  if (gui.GetText(kMainWindow, kPauseButton) == kPause) {
    gui.SetText(kMainWindow, kPauseButton, kResume);
    // The start button keeps its stop caption and the boxes stay locked during a pause, so the
    // resumed run uses the stored counts and not the fields.
    RunBatchEnhance(prog, false);
    return;
  }
  if (!BoundGameValid(prog)) {
    NoGameMessage(prog);
    return;
  }
  gui.SetText(kMainWindow, kPauseButton, kPause);
  // At the pass and item where the run stopped (that item again), then whole passes.
  RunBatchEnhance(prog, true, s.enhanceItems, s.enhanceRoundsLeft, s.enhanceNextItem);
}

void AutoRewardTimers(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  const bool on = gui.GetChecked(kMainWindow, main_window::kActivityBox);
  // The field is in seconds and may have a fraction: 1.5 gives 1500 ms. An unticked box gives 0,
  // which stops the timer.
  const int32_t ms = on ? TruncateToInt(NumberOfText(gui.GetText(kMainWindow, main_window::kActivityField)) * 1000) : 0;
  gui.SetTimerInterval(kMainWindow, main_window::kActivityTimer, ms > 0 ? ms : 0);
  gui.SetTimerInterval(kMainWindow, main_window::kActivityTimer1, on ? 30000 : 0);
}

void AutoRewardTick(AutomationContext& prog, int x, int y) {
  GameRun run(prog);
  run.Click(kMouseLeft, x, y, 100);
  run.ProcessMessages();
  run.Click(kMouseLeft, x, y, 100);
}

void BindBatchEnhance(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  AutomationContext* p = &prog;
  using plat::EventKind;
  gui.Bind(kMainWindow, kStartButton, EventKind::Click, [p](const plat::Event&) { ToggleBatchEnhance(*p); });
  gui.Bind(kMainWindow, kPauseButton, EventKind::Click, [p](const plat::Event&) { PauseResumeEnhance(*p); });
  gui.Bind(kMainWindow, main_window::kActivityBox, EventKind::Click, [p](const plat::Event&) { AutoRewardTimers(*p); });
  gui.Bind(kMainWindow, main_window::kActivityTimer, EventKind::Timer, [p](const plat::Event&) { AutoRewardTick(*p, 600, 358); });
  gui.Bind(kMainWindow, main_window::kActivityTimer1, EventKind::Timer, [p](const plat::Event&) { AutoRewardTick(*p, 320, 323); });
}
