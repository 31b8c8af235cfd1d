#include "automation/long_sequences.h"

#include "automation/batch_enhance.h"
#include "automation/fatigue_relog.h"
#include "automation/game_window_size.h"
#include "automation/input_primitives.h"
#include "automation/progress_popup.h"

void BindLongSequences(AutomationContext& prog) {
  BindGameWindowSize(prog);
  BindProgressPopup(prog);
  BindFatigueRelog(prog);
  BindBatchEnhance(prog);
}

void RestoreGameWindowsAtExit(AutomationContext& prog) {
  ShowBossHiddenWindows(prog);
  ReleaseFatigueHold(prog);
  // A sequence the exit ended inside one of its waits never comes back to its key-ups.
  LetUpKeysHeldDown(prog);
}
