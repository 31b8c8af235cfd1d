#pragma once
// Fatigue spending and quick relog: two long sequences of posted clicks (and, for the relog,
// a held Down key) that a run alternates when their option boxes ask for it. Each phase
// shows the progress pop-up and keeps the game's main window disabled while it runs; its
// button's caption is its run flag.
#include <cstdint>

struct AutomationContext;

struct FatigueState {
  // The game main window a phase disabled, with its process: enabled again when the phase
  // ends and at the program's exit.
  uint64_t disabledWindow = 0;
  uint32_t disabledPid = 0;
  bool downHeld = false;  // the relog holds the Down arrow key
};

// Click handlers of 按钮_疲劳1 and 按钮_疲劳2.
void RunFatigueSpending(AutomationContext& prog);
void RunQuickRelog(AutomationContext& prog);

// What a phase left on the game that the program's end must undo: the Down key it holds, the
// game window it disabled.
void ReleaseFatigueHold(AutomationContext& prog);

void BindFatigueRelog(AutomationContext& prog);
