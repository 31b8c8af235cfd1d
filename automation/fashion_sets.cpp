/*
 * Puts a fashion set on by opening the dress-up window, right-clicking the slot named in each item
 * cell of the set's row and closing the window again. Starting, stopping and following list
 * changes are left to the shared row-switching routines, driven by kFashionSwitching. Each row's
 * hotkey ends in RunFashionSet, whose one GameRun is passed through all the steps.
 */
#include "automation/fashion_sets.h"

#include <string>

#include "automation/bag_slots.h"
#include "automation/feature_toggles.h"
#include "automation/game_sequences.h"
#include "automation/game_snapshot.h"
#include "automation/input_primitives.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

namespace {

constexpr int kFashionHotkeyRows = 5;

// Read from the field at each use, so a change applies even to a set under way.
int FashionFrequency(AutomationContext& prog) { return FieldMillis(prog, fashion_page::kFrequency); }

const RowSwitching kFashionSwitching = {
    fashion_page::kButton, fashion_page::kFashionList, fashion_page::kAddButton, main_window::kFashionMenuItem, kFashionHotkeyRows,
    [](AutomationContext& p) -> std::vector<int32_t>& { return p.hotkeys.ids.fashionRowHotkeyIds; },
    [](AutomationContext& p, int row) -> std::function<void()> { return FashionHotkeyAdapter{&p, row}; }};

}  // namespace

void ToggleFashionSwitching(AutomationContext& prog) { ToggleRowSwitching(prog, kFashionSwitching); }

void FashionListChanged(AutomationContext& prog) { RowListChanged(prog, kFashionSwitching); }

void RunFashionSet(AutomationContext& prog, int row) {
  if (!GameInFront(prog)) return;
  GameRun run(prog);
  OpenDressUpWindow(run);
  if (row == 0) run.Wait(50);
  for (int column = FashionSetRow::kFirstItem; column < FashionSetRow::kCells; ++column) {
    ClickFashionSlot(run, row, column);
    if (row == 4) run.Wait(FashionFrequency(prog));
  }
  CloseDressUpWindow(run);
}

void OpenDressUpWindow(GameRun& run) {
  // The window key is pressed only if the item window is not already showing; the clicks are the
  // fallback when that press reports false.
  if (!ItemWindowShown(run, MarkerPicture())) {
    if (!PressWindowKeyOfField(run, KeyRoutine::Keybd, fashion_page::kDressUpKey, FashionFrequency(run.prog())))
      ItemWindowClicks(run, 100);
  }
  // Sent in both cases, whether the window was already there or has just been opened.
  run.Click(kMouseLeft, game::kDressUpOpenedClick.x, game::kDressUpOpenedClick.y, 50);
  run.Wait(500);
}

void CloseDressUpWindow(GameRun& run) {
  if (!PressWindowKeyOfField(run, KeyRoutine::SendInput, fashion_page::kDressUpKey, 100)) {
    run.L(game::kDressUpCloseClick, 300);
    ItemWindowClicks(run, 300);
  }
}

void ClickFashionSlot(GameRun& run, int row, int column) {
  AutomationContext& prog = run.prog();
  // Tested again for every slot, because the game can lose the front during the waits between
  // clicks.
  if (!run.InFront()) return;
  run.ProcessMessages();
  int r = 0, k = 0;
  // A cell that does not parse as a slot name is skipped without a click or a wait.
  if (!ParseSlotName(RowCell(prog, fashion_page::kFashionList, row, column), kFashionColumns, r, k)) return;
  const SlotPos p = FashionSlotPoint(r, k);
  run.R(p.x, p.y);
  run.ProcessMessages();
  run.Wait(FashionFrequency(prog));
}

void BindFashionSets(AutomationContext& prog) {
  AutomationContext* p = &prog;
  prog.gui.Bind(kMainWindow, fashion_page::kButton, plat::EventKind::Click,
                [p](const plat::Event&) { ToggleFashionSwitching(*p); });
}
