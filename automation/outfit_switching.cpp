#include "automation/outfit_switching.h"

#include <string>

#include "automation/bag_slots.h"
#include "automation/feature_toggles.h"
#include "automation/game_sequences.h"
#include "automation/game_snapshot.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "frame/program.h"
#include "ui/templates.h"

namespace {

constexpr const char* kSwitchButton = "按钮_开启换装";
constexpr const char* kUnequipButton = "按钮_脱装";
constexpr const char* kUnequipIdle = "一键脱装";
constexpr const char* kUnequipRunning = "停止脱装";
constexpr int kSuitHotkeyRows = 10;

std::string Text(Program& prog, const char* ctl) { return prog.gui.GetText(kMainWindow, ctl); }
int OutfitFrequency(Program& prog) { return FieldMillis(prog, "编辑框_换装频率"); }
int UnequipFrequency(Program& prog) { return FieldMillis(prog, "编辑框_脱装频率"); }
bool SmartMode(Program& prog) { return prog.gui.GetChecked(kMainWindow, "选择框_换装"); }

// The colour of a fresh snapshot at a slot's point.
plat::Colour SlotColourIn(const plat::Picture& snapshot, int code) {
  const SlotPos p = SlotPointOfCode(code);
  return snapshot.At(p.x, p.y);
}

const RowSwitching kSuitSwitching = {kSwitchButton, kSuitList, "按钮_换装", 5, kSuitHotkeyRows,
                                     [](Program& p) -> std::vector<int32_t>& { return p.hotkeys.ids.suitRowHotkeyIds; },
                                     RunSuit};

// The equipment slots to take off, in the order they are clicked.
struct UnequipSlot {
  int box;
  int x, y;
  int clicks;
};
constexpr UnequipSlot kUnequipSlots[12] = {
    {1, 350, 100, 2}, {2, 380, 100, 2},  {3, 350, 130, 1},  {4, 380, 130, 2},
    {5, 350, 160, 2}, {11, 385, 165, 2}, {6, 530, 100, 2},  {7, 560, 100, 2},
    {8, 530, 130, 2}, {9, 560, 130, 2},  {10, 560, 160, 2}, {12, 525, 165, 2},
};

}  // namespace

void ToggleOutfitSwitching(Program& prog) { ToggleRowSwitching(prog, kSuitSwitching); }

void SuitListChanged(Program& prog) { RowListChanged(prog, kSuitSwitching); }

void RunSuit(Program& prog, int row) {
  // Keys go to whichever window is in front: without the game there, send nothing at all.
  if (!GameInFront(prog) || !GameWindowAlive(prog)) return;
  OpenInventory(prog);
  for (int column = kFirstItemCell; column < kSuitCells; ++column) ClickSuitItem(prog, row, column);
  CloseInventory(prog);
}

void OpenInventory(Program& prog) {
  if (!ItemWindowShown(prog, InventoryMarker())) {
    if (!PressWindowKeyOfField(prog, KeyRoutine::SendInput, "编辑框_换装键1", OutfitFrequency(prog))) {
      ClickL(prog, 284, 455, 100);
      ClickL(prog, 284, 210, 100);
    }
  }
  ClickL(prog, 356, 204, 300);
  if (SmartMode(prog)) {
    PumpingWait(prog, 1000);
    RecordSlotBaseline(prog);
  }
}

void CloseInventory(Program& prog) {
  if (!PressWindowKeyOfField(prog, KeyRoutine::SendInput, "编辑框_换装键1", 100)) {
    ClickL(prog, 284, 455, 200);
    ClickL(prog, 284, 210, 100);
  }
}

void ClickSuitItem(Program& prog, int row, int column) {
  if (!GameInFront(prog)) return;
  prog.gui.ProcessMessages();
  int r = 0, k = 0;
  if (!ParseSlotName(RowCell(prog, kSuitList, row, column), kSuitColumns, r, k)) return;
  const SlotPos p = SlotPoint(r, k);
  const int code = SlotCode(r, k);
  ClickR(prog, p.x, p.y);
  prog.gui.ProcessMessages();
  ClickR(prog, p.x, p.y);
  PumpingWait(prog, OutfitFrequency(prog));
  if (!SmartMode(prog)) return;
  // A slot whose colour never leaves its baseline (empty, wrong, a game that ignores the
  // clicks) gets a few more clicks, then the next item goes on.
  for (int retry = 0; retry < kSmartRetryLimit && SlotBaseline(prog, code) == SlotCurrentColour(prog, code);
       ++retry) {
    ClickR(prog, p.x, p.y);
    prog.gui.ProcessMessages();
  }
}

void RecordSlotBaseline(Program& prog) {
  const plat::Picture snapshot = TakeGameSnapshot(prog);
  PumpingWait(prog, 200);
  for (int r = 1; r <= kBagRows; ++r)
    for (int k = 1; k <= kSuitColumns; ++k) prog.outfit.slotBaselines[size_t(SlotCode(r, k))] = SlotColourIn(snapshot, SlotCode(r, k));
}

plat::Colour SlotBaseline(Program& prog, int code) {
  return IsSlotCode(code) ? prog.outfit.slotBaselines[size_t(code)] : 0;
}

plat::Colour SlotCurrentColour(Program& prog, int code) {
  PumpingWait(prog, 100);
  const plat::Picture snapshot = TakeGameSnapshot(prog);
  return IsSlotCode(code) ? SlotColourIn(snapshot, code) : 0;
}

void ToggleUnequip(Program& prog) {
  plat::Gui& gui = prog.gui;
  if (Text(prog, kUnequipButton) != kUnequipIdle) {
    // Pressed again while a sequence runs: its remaining clicks stop.
    gui.SetText(kMainWindow, kUnequipButton, kUnequipIdle);
    return;
  }
  if (!GameWindowAlive(prog)) return;
  gui.SetText(kMainWindow, kUnequipButton, kUnequipRunning);
  if (GameInFront(prog)) {
    OpenInventory(prog);
    RunUnequipClicks(prog);
    gui.ProcessMessages();
    PumpingWait(prog, UnequipFrequency(prog));
    CloseInventory(prog);
  }
  gui.SetText(kMainWindow, kUnequipButton, kUnequipIdle);
}

void RunUnequipClicks(Program& prog) {
  if (!GameInFront(prog)) return;
  for (const UnequipSlot& s : kUnequipSlots) {
    if (!prog.gui.GetChecked(kMainWindow, "选择框_脱装" + std::to_string(s.box))) continue;
    if (Text(prog, kUnequipButton) != kUnequipRunning) continue;
    ClickR(prog, s.x, s.y);
    prog.gui.ProcessMessages();
    if (s.clicks == 2) ClickR(prog, s.x, s.y);
    PumpingWait(prog, UnequipFrequency(prog));
  }
}

void BindOutfitSwitching(Program& prog) {
  Program* p = &prog;
  prog.gui.Bind(kMainWindow, kSwitchButton, plat::EventKind::Click,
                [p](const plat::Event&) { ToggleOutfitSwitching(*p); });
  prog.gui.Bind(kMainWindow, kUnequipButton, plat::EventKind::Click, [p](const plat::Event&) { ToggleUnequip(*p); });
}
