#pragma once
// The game window's size, style and boss key, the progress pop-up, fatigue spending and
// quick relog, batch enhancing and the activity clicks: their handlers, and what the
// program's exit gives back to the game.
struct AutomationContext;

void BindLongSequences(AutomationContext& prog);
// At exit: the game windows the boss key hid are shown again, a Down key a relog holds and
// every other key the program holds down are let go, and a game window a phase disabled
// is enabled again.
void RestoreGameWindowsAtExit(AutomationContext& prog);
