/*
 * Puts suits on and takes equipment off by clicking inside the game's item window. RunSuit and
 * ToggleUnequip each make a GameRun, call OpenInventory, send their clicks and end with
 * CloseInventory. Smart mode links the steps through prog.outfit.slotBaselines: OpenInventory
 * records the slot colours, and ClickSuitItem later compares fresh ones with them, so the
 * recording has to come before the first item click. Unequipping has no flag of its own; the
 * caption of its button is the running state.
 */
#include "automation/outfit_switching.h"

#include <string>

#include "automation/bag_slots.h"
#include "automation/feature_toggles.h"
#include "automation/game_sequences.h"
#include "automation/game_snapshot.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

namespace {

constexpr int kSuitHotkeyRows = 10;

std::string Text(AutomationContext& prog, const char* ctl) { return prog.gui.GetText(kMainWindow, ctl); }
int OutfitFrequency(AutomationContext& prog) { return FieldMillis(prog, outfit_page::kFrequency); }
int UnequipFrequency(AutomationContext& prog) { return FieldMillis(prog, unequip_group::kFrequency); }
bool SmartMode(AutomationContext& prog) { return prog.gui.GetChecked(kMainWindow, outfit_page::kSmartModeBox); }

// The colour of a fresh snapshot at a slot's point.
plat::Colour SlotColourIn(const plat::Picture& snapshot, int code) {
  const SlotPos p = SlotPointOfCode(code);
  return snapshot.At(p.x, p.y);
}

// The row switching shared by other code is driven by this record. Its lambdas capture nothing and
// receive the context as an argument, so the record can stay constant.
const RowSwitching kSuitSwitching = {outfit_page::kButton, outfit_page::kSuitList, outfit_page::kDoneButton, main_window::kOutfitMenuItem, kSuitHotkeyRows,
                                     [](AutomationContext& p) -> std::vector<int32_t>& { return p.hotkeys.ids.suitRowHotkeyIds; },
                                     [](AutomationContext& p, int row) -> std::function<void()> { return SuitHotkeyAdapter{&p, row}; }};

// The equipment slots to take off, in the order they are clicked.
struct UnequipSlot {
  // Number handed to unequip_group::Box, not a position in the table: box 11 stands between 5 and
  // 6.
  int box;
  int x, y;
  int clicks;
};
// Box 3 is the single entry with clicks at 1, so RunUnequipClicks leaves out the second click for
// it.
constexpr UnequipSlot kUnequipSlots[12] = {
    {1, 350, 100, 2}, {2, 380, 100, 2},  {3, 350, 130, 1},  {4, 380, 130, 2},
    {5, 350, 160, 2}, {11, 385, 165, 2}, {6, 530, 100, 2},  {7, 560, 100, 2},
    {8, 530, 130, 2}, {9, 560, 130, 2},  {10, 560, 160, 2}, {12, 525, 165, 2},
};

}  // namespace

void ToggleOutfitSwitching(AutomationContext& prog) { ToggleRowSwitching(prog, kSuitSwitching); }

void SuitListChanged(AutomationContext& prog) { RowListChanged(prog, kSuitSwitching); }

void RunSuit(AutomationContext& prog, int row) {
  // Keys go to whichever window is in front: without the game there, send nothing at all.
  if (!GameInFront(prog)) return;
  GameRun run(prog);
  OpenInventory(run);
  // Cells that don't name a slot are passed over inside ClickSuitItem, so a suit may leave columns
  // empty.
  for (int column = SuitRow::kFirstItem; column < SuitRow::kCells; ++column) ClickSuitItem(run, row, column);
  CloseInventory(run);
}

void OpenInventory(GameRun& run) {
  AutomationContext& prog = run.prog();
  // The same key field opens and closes the window, so the key is not pressed when the item window
  // already shows; a press could close it.
  if (!ItemWindowShown(run, MarkerPicture())) {
    if (!PressWindowKeyOfField(run, KeyRoutine::SendInput, outfit_page::kInventoryKey, OutfitFrequency(prog)))
      ItemWindowClicks(run, 100);
  }
  run.L(game::kInventoryOpenedClick, 300);
  if (SmartMode(prog)) {
    // Gives the window time to be drawn; a baseline taken too early would hold colours from before
    // it opened.
    run.Wait(1000);
    RecordSlotBaseline(run);
  }
}

void CloseInventory(GameRun& run) {
  if (!PressWindowKeyOfField(run, KeyRoutine::SendInput, outfit_page::kInventoryKey, 100)) ItemWindowClicks(run, 200);
}

// Foreground is tested again for each item, so when the game loses it midway the remaining items
// are skipped while RunSuit still goes on to CloseInventory.
void ClickSuitItem(GameRun& run, int row, int column) {
  AutomationContext& prog = run.prog();
  if (!run.InFront()) return;
  run.ProcessMessages();
  int r = 0, k = 0;
  if (!ParseSlotName(RowCell(prog, outfit_page::kSuitList, row, column), kSuitColumns, r, k)) return;
  const SlotPos p = SlotPoint(r, k);
  const int code = SlotCode(r, k);
  run.R(p.x, p.y);
  run.ProcessMessages();
  run.R(p.x, p.y);
  run.Wait(OutfitFrequency(prog));
  if (!SmartMode(prog)) return;
  // A slot whose colour never leaves its baseline (empty, wrong, a game that ignores the
  // clicks) gets a few more clicks, then the next item goes on.
  for (int retry = 0; retry < kSmartRetryLimit && run.Live() && SlotBaseline(prog, code) == SlotCurrentColour(run, code);
       ++retry) {
    run.R(p.x, p.y);
    run.ProcessMessages();
  }
}

void RecordSlotBaseline(GameRun& run) {
  AutomationContext& prog = run.prog();
  if (!run.Live()) return;
  // One picture serves all the slots, so their baselines belong to the same moment. If the run is
  // no longer live, the earlier baselines stay as they were.
  const plat::Picture snapshot = TakeGameSnapshot(prog, run.game());
  run.Wait(200);
  for (int r = 1; r <= kBagRows; ++r)
    for (int k = 1; k <= kSuitColumns; ++k)
      prog.outfit.slotBaselines[size_t(SlotCode(r, k))] = SlotColourIn(snapshot, SlotCode(r, k));
}

plat::Colour SlotBaseline(AutomationContext& prog, int code) {
  // The check keeps the index inside the 49-element array. SlotCurrentColour also gives 0 for a
  // code that is no slot's.
  return IsSlotCode(code) ? prog.outfit.slotBaselines[size_t(code)] : 0;
}

plat::Colour SlotCurrentColour(GameRun& run, int code) {
  run.Wait(100);
  // Liveness is tested after the wait, because the game can go away during it.
  const plat::Picture snapshot = run.Live() ? TakeGameSnapshot(run.prog(), run.game()) : plat::Picture{};
  return IsSlotCode(code) ? SlotColourIn(snapshot, code) : 0;
}

void ToggleUnequip(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  // This call can arrive nested, from messages pumped by a sequence still running. It only resets
  // the caption; RunUnequipClicks sees that at its next slot, and the outer call still closes the
  // inventory.
  if (Text(prog, unequip_group::kButton) != unequip_group::kIdleCaption) {
    // Pressed again while a sequence runs: its remaining clicks stop.
    gui.SetText(kMainWindow, unequip_group::kButton, unequip_group::kIdleCaption);
    return;
  }
  if (!BoundGameValid(prog)) return;
  gui.SetText(kMainWindow, unequip_group::kButton, unequip_group::kRunningCaption);
  if (GameInFront(prog)) {
    GameRun run(prog);
    OpenInventory(run);
    RunUnequipClicks(run);
    run.ProcessMessages();
    run.Wait(UnequipFrequency(prog));
    CloseInventory(run);
  }
  // Reached also when the game was not in front, so the button returns to idle without a click
  // sent.
  gui.SetText(kMainWindow, unequip_group::kButton, unequip_group::kIdleCaption);
}

void RunUnequipClicks(GameRun& run) {
  AutomationContext& prog = run.prog();
  if (!run.InFront()) return;
  for (const UnequipSlot& s : kUnequipSlots) {
    // Box and caption are read anew for each slot, so changes made while the sequence runs count
    // for the slots still to come.
    if (!prog.gui.GetChecked(kMainWindow, unequip_group::Box(s.box))) continue;
    if (Text(prog, unequip_group::kButton) != unequip_group::kRunningCaption) continue;
    run.R(s.x, s.y);
    run.ProcessMessages();
    if (s.clicks == 2) run.R(s.x, s.y);
    run.Wait(UnequipFrequency(prog));
  }
}

void BindOutfitSwitching(AutomationContext& prog) {
  // The handlers keep this pointer, so the context must outlive the bindings.
  AutomationContext* p = &prog;
  prog.gui.Bind(kMainWindow, outfit_page::kButton, plat::EventKind::Click,
                [p](const plat::Event&) { ToggleOutfitSwitching(*p); });
  prog.gui.Bind(kMainWindow, unequip_group::kButton, plat::EventKind::Click, [p](const plat::Event&) { ToggleUnequip(*p); });
}
