#pragma once
// Outfit switching (suit hotkeys that put a suit on through the game's inventory) and the
// one-click unequip of page 强化脱装.
#include <array>

#include "platform/picture.h"
#include "platform/templates.h"

struct AutomationContext;
class GameRun;

// The suit, fashion-set and unequip features' record in the program.
struct OutfitState {
  plat::Picture gameSnapshot;  // the last open step's picture of the game
  // Smart outfit mode: the colour of each bag slot, indexed by its code (11..48).
  std::array<plat::Colour, 49> slotBaselines{};
};

// Start or stop by the caption of 按钮_开启换装; on start one hotkey for each of the
// first ten suit rows.
void ToggleOutfitSwitching(AutomationContext& prog);
// The action of suit row r (the row hotkeys' callback).
// Sends nothing unless the game is bound and in front; ends when that game goes.
void RunSuit(AutomationContext& prog, int row);
// The callback of suit row r's hotkey.
struct SuitHotkeyAdapter {
  AutomationContext* prog;
  int row;
  void operator()() const { RunSuit(*prog, row); }
};
void OpenInventory(GameRun& run);
void CloseInventory(GameRun& run);
void ClickSuitItem(GameRun& run, int row, int column);
// Smart mode: the colours of all 32 bag slots in a fresh snapshot.
void RecordSlotBaseline(GameRun& run);
plat::Colour SlotBaseline(AutomationContext& prog, int code);
plat::Colour SlotCurrentColour(GameRun& run, int code);

// Start, or stop a running sequence, by the caption of 按钮_脱装.
void ToggleUnequip(AutomationContext& prog);
void RunUnequipClicks(GameRun& run);

// The suit list has changed: while switching is on, its row hotkeys follow the rows.
void SuitListChanged(AutomationContext& prog);

// Smart mode gives up on a slot whose colour stays after this many extra clicks.
inline constexpr int kSmartRetryLimit = 5;

void BindOutfitSwitching(AutomationContext& prog);
