#include "automation/fashion_sets.h"

#include <string>

#include "automation/bag_slots.h"
#include "automation/feature_toggles.h"
#include "automation/game_sequences.h"
#include "automation/game_snapshot.h"
#include "automation/input_primitives.h"
#include "automation/key_names.h"
#include "automation/set_lists.h"
#include "automation/waits.h"
#include "frame/program.h"
#include "ui/templates.h"

namespace {

constexpr const char* kSwitchButton = "按钮_时装";
constexpr const char* kStartCaption = "启动换装";
constexpr const char* kStopCaption = "停止换装";
constexpr int kFashionHotkeyRows = 5;

std::string Text(Program& prog, const char* ctl) { return prog.gui.GetText(kMainWindow, ctl); }
int FashionFrequency(Program& prog) { return FieldMillis(prog, "编辑框_时装频率"); }

void RegisterFashionHotkeys(Program& prog) {
  Program* p = &prog;
  RegisterRowHotkeys(prog, kFashionList, kFashionHotkeyRows, [p](int row) { RunFashionSet(*p, row); },
                     prog.hotkeyIds.fashionRowHotkeyIds);
}

}  // namespace

void ToggleFashionSwitching(Program& prog) {
  plat::Gui& gui = prog.gui;
  const std::string caption = Text(prog, kSwitchButton);
  if (caption == kStartCaption && gui.ListCount(kMainWindow, kFashionList) > 0) {
    ShowSwitchState(prog, 6, true);
    gui.SetText(kMainWindow, kSwitchButton, kStopCaption);
    gui.SetEnabled(kMainWindow, "按钮_时装3", false);
    RegisterFashionHotkeys(prog);
  } else if (caption == kStopCaption) {
    ShowSwitchState(prog, 6, false);
    gui.SetText(kMainWindow, kSwitchButton, kStartCaption);
    ReleaseRowHotkeys(prog, prog.hotkeyIds.fashionRowHotkeyIds);
    gui.SetEnabled(kMainWindow, "按钮_时装3", true);
  }
}

void FashionListChanged(Program& prog) {
  if (Text(prog, kSwitchButton) != kStopCaption) return;
  ReleaseRowHotkeys(prog, prog.hotkeyIds.fashionRowHotkeyIds);
  RegisterFashionHotkeys(prog);
}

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
    const std::string key = Text(prog, "编辑框_时装键1");
    if (!key.empty()) {
      const uint32_t vk = KeyNameToCode(key);
      const bool down = WindowKeyDown(prog, KeyRoutine::Keybd, vk);
      PumpingWait(prog, FashionFrequency(prog));
      if (down) WindowKeyUp(prog, KeyRoutine::Keybd, vk);
      PumpingWait(prog, FashionFrequency(prog));
    } else {
      ClickL(prog, 284, 455, 100);
      ClickL(prog, 284, 210, 100);
    }
  }
  PostedClick(prog, kMouseLeft, 438, 68, 50);
  PumpingWait(prog, 500);
}

void CloseDressUpWindow(Program& prog) {
  const std::string key = Text(prog, "编辑框_时装键1");
  if (!key.empty()) {
    const uint32_t vk = KeyNameToCode(key);
    const bool down = WindowKeyDown(prog, KeyRoutine::SendInput, vk);
    PumpingWait(prog, 100);
    if (down) WindowKeyUp(prog, KeyRoutine::SendInput, vk);
    PumpingWait(prog, 100);
  } else {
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
