#pragma once
// Batch enhancing: for each of the first bag items in turn, posted clicks at the enhance
// points and the item's slot, a wait and an Enter character; pass after pass, with the
// progress pop-up showing where the run is. A pause ends the run and keeps where it was, so
// that a resume goes on at that item.
#include <cstdint>

struct AutomationContext;

struct EnhanceState {
  bool enhanceStop = false;      // the run asked to stop at its next check
  int32_t enhanceItemsLeft = 0;  // items left in the pass under way
  int32_t enhanceRoundsLeft = 0; // passes left, the one under way included
  int32_t enhanceItems = 0;      // the item count of the run (a resumed run keeps it)
  int32_t enhanceNextItem = 1;   // the item a resumed run starts with
  uint32_t enhanceRun = 0;       // counts the runs: an older run's check finds a newer number
};

// Click handlers of 按钮_强化1 and 按钮_强化2.
void ToggleBatchEnhance(AutomationContext& prog);
void PauseResumeEnhance(AutomationContext& prog);
// run false asks the run under way to stop; run true runs passes × items from item startItem
// of the first pass and returns when the run has ended.
void RunBatchEnhance(AutomationContext& prog, bool run, int32_t items = 0, int32_t passes = 0, int32_t startItem = 1);

// The activity clicks (their controls are hidden): the check box starts or stops the two
// timers; each tick posts two slow left clicks at its game point.
void AutoRewardTimers(AutomationContext& prog);
void AutoRewardTick(AutomationContext& prog, int x, int y);

void BindBatchEnhance(AutomationContext& prog);
