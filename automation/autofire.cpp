#include "automation/autofire.h"

#include "automation/feature_toggles.h"
#include "automation/game_client.h"
#include "automation/key_names.h"
#include "automation/list_view_rows.h"
#include "base/number_text.h"
#include "frame/program.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {


// What list mode locks while it runs.
const char* const kListModeControls[] = {kAutofireAddKeyButton, kAutofireCheckAllButton, kAutofireInvertButton, kAutofireDeleteButton,
                                         kAutofireClearButton, kAutofireKeyList,         kDedicatedKeyField1, kListModeBox,
                                         kDedicatedModeBox,   kAutofireHotkeyField,   kAutofireFrequency, kChatPauseBox};

void SetListModeControlsEnabled(Program& prog, bool on) {
  for (const char* name : kListModeControls) prog.gui.SetEnabled(kMainWindow, name, on);
}

// A timer interval from a field; nothing above 0 leaves the timer stopped.
int IntervalOf(int32_t ms) { return ms > 0 ? ms : 0; }

}  // namespace

void OnAutofireButton(Program& prog) { ToggleAutofire(prog); }

void ToggleAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  const std::string caption = gui.GetText(kMainWindow, kAutofireButton);
  if (caption == kAutofireStartCaption) {
    prog.autofire.autofirePaused = true;
    if (gui.GetChecked(kMainWindow, kListModeBox)) StartListAutofire(prog);
    if (gui.GetChecked(kMainWindow, kDedicatedModeBox)) StartDedicatedAutofire(prog);
    ShowSwitchState(prog, kAutofireMenuItem, true);
    gui.SetText(kMainWindow, kAutofireButton, kAutofireStopCaption);
    gui.SetEnabled(kMainWindow, kDedicatedKeyBox2, false);
    gui.SetEnabled(kMainWindow, kDedicatedKeyField2, false);
  } else if (caption == kAutofireStopCaption) {
    StopAutofire(prog);
    ShowSwitchState(prog, kAutofireMenuItem, false);
    gui.SetText(kMainWindow, kAutofireButton, kAutofireStartCaption);
    gui.SetEnabled(kMainWindow, kDedicatedKeyBox2, true);
    gui.SetEnabled(kMainWindow, kDedicatedKeyField2, true);
  }
}

void StartListAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  SetListModeControlsEnabled(prog, false);
  // The hold states of an earlier run are discarded here.
  prog.autofire.autofireKeys.clear();
  const int rows = gui.ListCount(kMainWindow, kAutofireKeyList);
  for (int i = 0; i < rows; ++i) {
    if (!gui.GetListChecked(kMainWindow, kAutofireKeyList, i)) continue;
    auto key = std::make_unique<AutofireKey>();
    key->vk = TruncateToInt(NumberOfText(RowCell(gui.ListItem(kMainWindow, kAutofireKeyList, i), 1)));
    prog.autofire.autofireKeys.push_back(std::move(key));
  }
  prog.autofire.autofireKeyCount = static_cast<int>(prog.autofire.autofireKeys.size());
  ++prog.autofire.autofireListRun;
  prog.autofire.autofireListRunning = true;
  prog.autofire.autofirePaused = false;
  SubscribeKeyboardHook(prog, TrackAutofireKey);
  gui.SetTimerInterval(kMainWindow, kListModeTimer,
                       IntervalOf(TruncateToInt(NumberOfText(gui.GetText(kMainWindow, kAutofireFrequency)))));
}

void StartDedicatedAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  const int ms = IntervalOf(IntegerOfText(gui.GetText(kMainWindow, kAutofireFrequency)));
  if (gui.GetChecked(kMainWindow, kDedicatedKeyBox2) && !gui.GetText(kMainWindow, kDedicatedKeyField2).empty())
    gui.SetTimerInterval(kMainWindow, kDedicatedKeyTimer2, ms);
  if (gui.GetChecked(kMainWindow, kDedicatedKeyBox1) && !gui.GetText(kMainWindow, kDedicatedKeyField1).empty())
    gui.SetTimerInterval(kMainWindow, kDedicatedKeyTimer1, ms);
}

void StopAutofire(Program& prog) {
  ReleaseKeyboardHook(prog);
  prog.autofire.autofireListRunning = false;
  prog.gui.SetTimerInterval(kMainWindow, kListModeTimer, 0);
  prog.gui.SetTimerInterval(kMainWindow, kDedicatedKeyTimer2, 0);
  prog.gui.SetTimerInterval(kMainWindow, kDedicatedKeyTimer1, 0);
  SetListModeControlsEnabled(prog, true);
}

int TrackAutofireKey(Program& prog, uint32_t vk, uint32_t message) {
  // The system key messages come when Alt is held; they count like the plain ones, so a
  // release with Alt down still ends the hold.
  const bool down = message == 0x100 || message == 0x104;
  const bool up = message == 0x101 || message == 0x105;
  for (auto& key : prog.autofire.autofireKeys) {
    if (static_cast<uint32_t>(key->vk) != vk) continue;
    if (down && key->held == 0) key->held = 1;
    // Only the user's keys get here (the hook passes our tagged ones by), so a key-up is
    // always the user's release, also one that comes while a tick sends its own key-up.
    if (up) key->held = 0;
  }
  RequestChatOpenTest(prog);
  return 0;  // the key always reaches the game
}

bool IsChatOpenColour(uint32_t colour) {
  for (uint32_t c : game::kChatOpenColours)
    if (c == colour) return true;
  return false;
}

// --- the key list editor ---

void AddKeyRow(Program& prog) {
  plat::Gui& gui = prog.gui;
  const std::string t = gui.GetText(kMainWindow, kAutofireKeyField);
  if (t.empty()) {
    gui.MessageBox("不能为空", "信息", plat::kMbOk);
    return;
  }
  const int rows = gui.ListCount(kMainWindow, kAutofireKeyList);
  for (int i = 0; i < rows; ++i)
    if (RowCell(gui.ListItem(kMainWindow, kAutofireKeyList, i), 0) == t) {
      gui.MessageBox("重复设置", "信息", plat::kMbOk);
      return;
    }
  const int row = gui.ListAdd(kMainWindow, kAutofireKeyList, JoinRowCells({t, std::to_string(KeyNameToCode(t))}));
  gui.SetListChecked(kMainWindow, kAutofireKeyList, row, true);
}

void CheckAllKeyRows(Program& prog) {
  const int rows = prog.gui.ListCount(kMainWindow, kAutofireKeyList);
  for (int i = 0; i < rows; ++i) prog.gui.SetListChecked(kMainWindow, kAutofireKeyList, i, true);
}

void InvertKeyRowChecks(Program& prog) {
  const int rows = prog.gui.ListCount(kMainWindow, kAutofireKeyList);
  for (int i = 0; i < rows; ++i)
    prog.gui.SetListChecked(kMainWindow, kAutofireKeyList, i, !prog.gui.GetListChecked(kMainWindow, kAutofireKeyList, i));
}

void DeleteKeyRow(Program& prog) {
  const int sel = prog.gui.GetListSel(kMainWindow, kAutofireKeyList);
  if (sel >= 0) prog.gui.ListRemove(kMainWindow, kAutofireKeyList, sel);
}

void ClearKeyRows(Program& prog) { prog.gui.ListClear(kMainWindow, kAutofireKeyList); }

void BindAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  Program* p = &prog;
  auto click = [&](const char* ctl, void (*fn)(Program&)) {
    gui.Bind(kMainWindow, ctl, EventKind::Click, [p, fn](const plat::Event&) { fn(*p); });
  };
  click(kAutofireButton, OnAutofireButton);
  click(kAutofireAddKeyButton, AddKeyRow);
  click(kAutofireCheckAllButton, CheckAllKeyRows);
  click(kAutofireInvertButton, InvertKeyRowChecks);
  click(kAutofireDeleteButton, DeleteKeyRow);
  click(kAutofireClearButton, ClearKeyRows);
  gui.Bind(kMainWindow, kListModeTimer, EventKind::Timer, [p](const plat::Event&) { AutofireTick(*p); });
  gui.Bind(kMainWindow, kDedicatedKeyTimer2, EventKind::Timer,
           [p](const plat::Event&) { DedicatedKeyTick(*p, kDedicatedKeyField2); });
  gui.Bind(kMainWindow, kDedicatedKeyTimer1, EventKind::Timer,
           [p](const plat::Event&) { DedicatedKeyTick(*p, kDedicatedKeyField1); });
}
