#include "automation/fashion_sets.h"

#include <string>

#include "automation/bag_slots.h"
#include "automation/feature_toggles.h"
#include "automation/game_sequences.h"
#include "automation/game_snapshot.h"
#include "automation/input_primitives.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "frame/program.h"
#include "ui/templates.h"

namespace {

constexpr const char* kSwitchButton = "按钮_时装";
constexpr int kFashionHotkeyRows = 5;

int FashionFrequency(Program& prog) { return FieldMillis(prog, "编辑框_时装频率"); }

const RowSwitching kFashionSwitching = {
    kSwitchButton, kFashionList, "按钮_时装3", 6, kFashionHotkeyRows,
    [](Program& p) -> std::vector<int32_t>& { return p.hotkeys.ids.fashionRowHotkeyIds; }, RunFashionSet};

}  // namespace

void ToggleFashionSwitching(Program& prog) { ToggleRowSwitching(prog, kFashionSwitching); }

void FashionListChanged(Program& prog) { RowListChanged(prog, kFashionSwitching); }

void RunFashionSet(Program& prog, int row) {
  if (!GameInFront(prog) || !GameWindowAlive(prog)) return;
  OpenDressUpWindow(prog);
  if (row == 0) PumpingWait(prog, 50);
  for (int column = kFirstItemCell; column < kFashionCells; ++column) {
    ClickFashionSlot(prog, row, column);
    if (row == 4) PumpingWait(prog, FashionFrequency(prog));
  }
  CloseDressUpWindow(prog);
}

void OpenDressUpWindow(Program& prog) {
  if (!ItemWindowShown(prog, DressUpMarker())) {
    if (!PressWindowKeyOfField(prog, KeyRoutine::Keybd, "编辑框_时装键1", FashionFrequency(prog))) {
      ClickL(prog, 284, 455, 100);
      ClickL(prog, 284, 210, 100);
    }
  }
  PostedClick(prog, kMouseLeft, 438, 68, 50);
  PumpingWait(prog, 500);
}

void CloseDressUpWindow(Program& prog) {
  if (!PressWindowKeyOfField(prog, KeyRoutine::SendInput, "编辑框_时装键1", 100)) {
    ClickL(prog, 369, 68, 300);
    ClickL(prog, 284, 455, 300);
    ClickL(prog, 284, 210, 100);
  }
}

void ClickFashionSlot(Program& prog, int row, int column) {
  if (!GameInFront(prog)) return;
  prog.gui.ProcessMessages();
  int r = 0, k = 0;
  if (!ParseSlotName(RowCell(prog, kFashionList, row, column), kFashionColumns, r, k)) return;
  const SlotPos p = FashionSlotPoint(r, k);
  ClickR(prog, p.x, p.y);
  prog.gui.ProcessMessages();
  PumpingWait(prog, FashionFrequency(prog));
}

void BindFashionSets(Program& prog) {
  Program* p = &prog;
  prog.gui.Bind(kMainWindow, kSwitchButton, plat::EventKind::Click,
                [p](const plat::Event&) { ToggleFashionSwitching(*p); });
}
