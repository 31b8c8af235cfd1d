/*
 * Switches key auto-fire on and off and keeps the list of keys it repeats. The button's caption is
 * the on/off state: ToggleAutofire reads it, starts the modes whose boxes are ticked or stops
 * everything, then changes the caption. List mode copies the ticked rows into
 * prog.autofire.autofireKeys, where TrackAutofireKey marks the held ones from the keyboard hook
 * and AutofireTick presses them from a timer. Dedicated mode keeps no such copy and only sets its
 * two timers. BindAutofire must run before the buttons and timers do anything.
 */
#include "automation/autofire.h"

#include "automation/feature_toggles.h"
#include "automation/game_client.h"
#include "automation/key_names.h"
#include "automation/list_view_rows.h"
#include "base/number_text.h"
#include "automation/automation_context.h"
#include "ui/list_rows.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {


// What list mode locks while it runs.
const char* const kListModeControls[] = {autofire_page::kAddKey, autofire_page::kCheckAll, autofire_page::kInvert, autofire_page::kDelete,
                                         autofire_page::kClear, autofire_page::kKeyList,         autofire_page::kKey1, autofire_page::kListModeBox,
                                         autofire_page::kDedicatedModeBox,   autofire_page::kOnOffHotkey,   autofire_page::kInterval, autofire_page::kChatPauseBox};

// Locks or frees the controls list mode depends on. StopAutofire frees them whichever mode was
// running, so a stop needs no record of the mode.
void SetListModeControlsEnabled(AutomationContext& prog, bool on) {
  for (const char* name : kListModeControls) prog.gui.SetEnabled(kMainWindow, name, on);
}

// A timer interval from a field; nothing above 0 leaves the timer stopped.
int IntervalOf(int32_t ms) { return ms > 0 ? ms : 0; }

}  // namespace

void OnAutofireButton(AutomationContext& prog) { ToggleAutofire(prog); }

// A caption that is neither the start nor the stop text changes nothing.
void ToggleAutofire(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  const std::string caption = gui.GetText(kMainWindow, autofire_page::kButton);
  if (caption == autofire_page::kStartCaption) {
    // AutofireTick presses nothing while this is set. StartListAutofire clears it once its key
    // list is complete.
    prog.autofire.autofirePaused = true;
    if (gui.GetChecked(kMainWindow, autofire_page::kListModeBox)) StartListAutofire(prog);
    // The two mode boxes are tested separately, so with both ticked both modes start.
    if (gui.GetChecked(kMainWindow, autofire_page::kDedicatedModeBox)) StartDedicatedAutofire(prog);
    ShowSwitchState(prog, main_window::kAutofireMenuItem, true);
    gui.SetText(kMainWindow, autofire_page::kButton, autofire_page::kStopCaption);
    // The second key's controls are not in kListModeControls, so they are locked here for either
    // mode and freed again in the stop branch.
    gui.SetEnabled(kMainWindow, autofire_page::kKey2Box, false);
    gui.SetEnabled(kMainWindow, autofire_page::kKey2, false);
  } else if (caption == autofire_page::kStopCaption) {
    StopAutofire(prog);
    ShowSwitchState(prog, main_window::kAutofireMenuItem, false);
    gui.SetText(kMainWindow, autofire_page::kButton, autofire_page::kStartCaption);
    gui.SetEnabled(kMainWindow, autofire_page::kKey2Box, true);
    gui.SetEnabled(kMainWindow, autofire_page::kKey2, true);
  }
}

// Takes a snapshot of the ticked rows. Later list changes would not reach the run, which is why
// the editor's controls are locked first.
void StartListAutofire(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  SetListModeControlsEnabled(prog, false);
  // The hold states of an earlier run are discarded here.
  prog.autofire.autofireKeys.clear();
  const int rows = gui.ListCount(kMainWindow, autofire_page::kKeyList);
  for (int i = 0; i < rows; ++i) {
    if (!gui.GetListChecked(kMainWindow, autofire_page::kKeyList, i)) continue;
    // Each key starts as not held. One already down at the start counts from its next key-down
    // message, which Windows repeats while a key stays down.
    auto key = std::make_unique<AutofireKey>();
    // The code comes from the row itself, where AddKeyRow stored it beside the name, so the name
    // is not looked up again.
    key->vk = TruncateToInt(NumberOfText(RowCell(gui.ListItem(kMainWindow, autofire_page::kKeyList, i), KeyListRow::kKeyCode)));
    prog.autofire.autofireKeys.push_back(std::move(key));
  }
  prog.autofire.autofireKeyCount = static_cast<int>(prog.autofire.autofireKeys.size());
  // AutofireTick compares this number after its delay. A stop and a new start within that delay
  // has freed the old key records, and the changed number keeps the tick from touching them.
  ++prog.autofire.autofireListRun;
  prog.autofire.autofireListRunning = true;
  prog.autofire.autofirePaused = false;
  // Subscribed after the list is filled, so the first key event already finds its record.
  SubscribeKeyboardHook(prog, TrackAutofireKey);
  // An interval of 0, a negative one such as -5 included, leaves the timer stopped: list mode then
  // counts as running but presses nothing.
  gui.SetTimerInterval(kMainWindow, autofire_page::kListTimer,
                       IntervalOf(TruncateToInt(NumberOfText(gui.GetText(kMainWindow, autofire_page::kInterval)))));
}

void StartDedicatedAutofire(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  const int ms = IntervalOf(IntegerOfText(gui.GetText(kMainWindow, autofire_page::kInterval)));
  // A key's timer starts only when its box is ticked and its field has text. The text is read
  // again at each tick by DedicatedKeyTick; only the interval is fixed here.
  if (gui.GetChecked(kMainWindow, autofire_page::kKey2Box) && !gui.GetText(kMainWindow, autofire_page::kKey2).empty())
    gui.SetTimerInterval(kMainWindow, autofire_page::kKey2Timer, ms);
  if (gui.GetChecked(kMainWindow, autofire_page::kKey1Box) && !gui.GetText(kMainWindow, autofire_page::kKey1).empty())
    gui.SetTimerInterval(kMainWindow, autofire_page::kKey1Timer, ms);
}

void StopAutofire(AutomationContext& prog) {
  ReleaseKeyboardHook(prog);
  // Ends a tick that is waiting in its delay: it still sends the key-up of the key it pressed,
  // then stops before the next one. The key records stay until the next start, so that tick can
  // finish with them.
  prog.autofire.autofireListRunning = false;
  // All three timers are stopped without looking at the mode boxes, since those may have changed
  // after the start.
  prog.gui.SetTimerInterval(kMainWindow, autofire_page::kListTimer, 0);
  prog.gui.SetTimerInterval(kMainWindow, autofire_page::kKey2Timer, 0);
  prog.gui.SetTimerInterval(kMainWindow, autofire_page::kKey1Timer, 0);
  SetListModeControlsEnabled(prog, true);
}

// Runs inside the keyboard hook, so it only updates hold marks and hands the chat test on.
int TrackAutofireKey(AutomationContext& prog, uint32_t vk, uint32_t message) {
  // The system key messages come when Alt is held; they count like the plain ones, so a
  // release with Alt down still ends the hold.
  const bool down = message == 0x100 || message == 0x104;
  const bool up = message == 0x101 || message == 0x105;
  // The loop does not end at the first match, so records that share a key code are all updated.
  for (auto& key : prog.autofire.autofireKeys) {
    if (static_cast<uint32_t>(key->vk) != vk) continue;
    if (down && key->held == 0) key->held = 1;
    // Only the user's keys get here (the hook passes our tagged ones by), so a key-up is
    // always the user's release, also one that comes while a tick sends its own key-up.
    if (up) key->held = 0;
  }
  // Asked for on every key event, listed key or not. RequestChatOpenTest itself checks the option
  // box, Enter and the front window, and posts at most one test at a time.
  RequestChatOpenTest(prog);
  return 0;  // the key always reaches the game
}

// An exact comparison: a shade even one step away from the listed colours counts as chat closed.
bool IsChatOpenColour(uint32_t colour) {
  for (uint32_t c : game::kChatOpenColours)
    if (c == colour) return true;
  return false;
}

// --- the key list editor ---

void AddKeyRow(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  const std::string t = gui.GetText(kMainWindow, autofire_page::kKeyField);
  if (t.empty()) {
    gui.MessageBox("不能为空", "信息", plat::kMbOk);
    return;
  }
  // Duplicates are found by the exact name text, before anything is added.
  const int rows = gui.ListCount(kMainWindow, autofire_page::kKeyList);
  for (int i = 0; i < rows; ++i)
    if (RowCell(gui.ListItem(kMainWindow, autofire_page::kKeyList, i), KeyListRow::kKeyName) == t) {
      gui.MessageBox("重复设置", "信息", plat::kMbOk);
      return;
    }
  // The row holds the name and its key code as text. It is ticked at once, so the next start of
  // list mode includes it.
  const int row = gui.ListAdd(kMainWindow, autofire_page::kKeyList, JoinRowCells({t, std::to_string(KeyNameToCode(t))}));
  gui.SetListChecked(kMainWindow, autofire_page::kKeyList, row, true);
}

void CheckAllKeyRows(AutomationContext& prog) {
  const int rows = prog.gui.ListCount(kMainWindow, autofire_page::kKeyList);
  for (int i = 0; i < rows; ++i) prog.gui.SetListChecked(kMainWindow, autofire_page::kKeyList, i, true);
}

void InvertKeyRowChecks(AutomationContext& prog) {
  const int rows = prog.gui.ListCount(kMainWindow, autofire_page::kKeyList);
  for (int i = 0; i < rows; ++i)
    prog.gui.SetListChecked(kMainWindow, autofire_page::kKeyList, i, !prog.gui.GetListChecked(kMainWindow, autofire_page::kKeyList, i));
}

void DeleteKeyRow(AutomationContext& prog) {
  const int sel = prog.gui.GetListSel(kMainWindow, autofire_page::kKeyList);
  // A negative selection means no row is selected, and nothing is removed.
  if (sel >= 0) prog.gui.ListRemove(kMainWindow, autofire_page::kKeyList, sel);
}

void ClearKeyRows(AutomationContext& prog) { prog.gui.ListClear(kMainWindow, autofire_page::kKeyList); }

void BindAutofire(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  AutomationContext* p = &prog;
  // The stored handler copies p and fn, because it outlives this function; the outer lambda's
  // references are used only during binding.
  auto click = [&](const char* ctl, void (*fn)(AutomationContext&)) {
    gui.Bind(kMainWindow, ctl, EventKind::Click, [p, fn](const plat::Event&) { fn(*p); });
  };
  click(autofire_page::kButton, OnAutofireButton);
  click(autofire_page::kAddKey, AddKeyRow);
  click(autofire_page::kCheckAll, CheckAllKeyRows);
  click(autofire_page::kInvert, InvertKeyRowChecks);
  click(autofire_page::kDelete, DeleteKeyRow);
  click(autofire_page::kClear, ClearKeyRows);
  // Binding does not start the timers. They tick once a start routine gives them an interval above
  // 0.
  gui.Bind(kMainWindow, autofire_page::kListTimer, EventKind::Timer, [p](const plat::Event&) { AutofireTick(*p); });
  gui.Bind(kMainWindow, autofire_page::kKey2Timer, EventKind::Timer,
           [p](const plat::Event&) { DedicatedKeyTick(*p, autofire_page::kKey2); });
  gui.Bind(kMainWindow, autofire_page::kKey1Timer, EventKind::Timer,
           [p](const plat::Event&) { DedicatedKeyTick(*p, autofire_page::kKey1); });
}
