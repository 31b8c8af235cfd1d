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

constexpr const char* kKeyList = "超级列表框_按键";

// What list mode locks while it runs.
const char* const kListModeControls[] = {"按钮_按键添加", "按钮_按键控制1", "按钮_按键控制2", "按钮_按键控制3",
                                         "按钮_按键控制4", kKeyList,         "编辑框_连发按键1", "选择框_连发1",
                                         "选择框_连发2",   "编辑框_按键8",   "编辑框_按键频率", "选择框_连发3"};

void SetListModeControlsEnabled(Program& prog, bool on) {
  for (const char* name : kListModeControls) prog.gui.SetEnabled(kMainWindow, name, on);
}

// A timer interval from a field; nothing above 0 leaves the timer stopped.
int IntervalOf(int32_t ms) { return ms > 0 ? ms : 0; }

}  // namespace

void OnAutofireButton(Program& prog) { ToggleAutofire(prog); }

void ToggleAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  const std::string caption = gui.GetText(kMainWindow, "按钮_按键");
  if (caption == kAutofireStartCaption) {
    prog.autofire.autofirePaused = true;
    if (gui.GetChecked(kMainWindow, "选择框_连发1")) StartListAutofire(prog);
    if (gui.GetChecked(kMainWindow, "选择框_连发2")) StartDedicatedAutofire(prog);
    gui.SetChecked(kMainWindow, "选择框3", true);
    gui.SetText(kMainWindow, "透明标签_主3", "开启");
    gui.SetTextColour(kMainWindow, "透明标签_主3", 0);
    gui.SetText(kMainWindow, "按钮_按键", kAutofireStopCaption);
    gui.SetEnabled(kMainWindow, "选择框_按键2", false);
    gui.SetEnabled(kMainWindow, "编辑框_连发按键2", false);
  } else if (caption == kAutofireStopCaption) {
    StopAutofire(prog);
    gui.SetChecked(kMainWindow, "选择框3", false);
    gui.SetText(kMainWindow, "透明标签_主3", "关闭");
    gui.SetTextColour(kMainWindow, "透明标签_主3", kGreyColour);
    gui.SetText(kMainWindow, "按钮_按键", kAutofireStartCaption);
    gui.SetEnabled(kMainWindow, "选择框_按键2", true);
    gui.SetEnabled(kMainWindow, "编辑框_连发按键2", true);
  }
}

void StartListAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  SetListModeControlsEnabled(prog, false);
  // The hold states of an earlier run are discarded here.
  prog.autofire.autofireKeys.clear();
  const int rows = gui.ListCount(kMainWindow, kKeyList);
  for (int i = 0; i < rows; ++i) {
    if (!gui.GetListChecked(kMainWindow, kKeyList, i)) continue;
    auto key = std::make_unique<AutofireKey>();
    key->vk = TruncateToInt(NumberOfText(RowCell(gui.ListItem(kMainWindow, kKeyList, i), 1)));
    prog.autofire.autofireKeys.push_back(std::move(key));
  }
  prog.autofire.autofireKeyCount = static_cast<int>(prog.autofire.autofireKeys.size());
  ++prog.autofire.autofireListRun;
  prog.autofire.autofireListRunning = true;
  prog.autofire.autofirePaused = false;
  SubscribeKeyboardHook(prog, TrackAutofireKey);
  gui.SetTimerInterval(kMainWindow, "时钟_按键",
                       IntervalOf(TruncateToInt(NumberOfText(gui.GetText(kMainWindow, "编辑框_按键频率")))));
}

void StartDedicatedAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  const int ms = IntervalOf(IntegerOfText(gui.GetText(kMainWindow, "编辑框_按键频率")));
  if (gui.GetChecked(kMainWindow, "选择框_按键2") && !gui.GetText(kMainWindow, "编辑框_连发按键2").empty())
    gui.SetTimerInterval(kMainWindow, "时钟_按键2", ms);
  if (gui.GetChecked(kMainWindow, "选择框_按键1") && !gui.GetText(kMainWindow, "编辑框_连发按键1").empty())
    gui.SetTimerInterval(kMainWindow, "时钟_按键1", ms);
}

void StopAutofire(Program& prog) {
  ReleaseKeyboardHook(prog);
  prog.autofire.autofireListRunning = false;
  prog.gui.SetTimerInterval(kMainWindow, "时钟_按键", 0);
  prog.gui.SetTimerInterval(kMainWindow, "时钟_按键2", 0);
  prog.gui.SetTimerInterval(kMainWindow, "时钟_按键1", 0);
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
  const std::string t = gui.GetText(kMainWindow, "编辑框_连发按键");
  if (t.empty()) {
    gui.MessageBox("不能为空", "信息", plat::kMbOk);
    return;
  }
  const int rows = gui.ListCount(kMainWindow, kKeyList);
  for (int i = 0; i < rows; ++i)
    if (RowCell(gui.ListItem(kMainWindow, kKeyList, i), 0) == t) {
      gui.MessageBox("重复设置", "信息", plat::kMbOk);
      return;
    }
  const int row = gui.ListAdd(kMainWindow, kKeyList, JoinRowCells({t, std::to_string(KeyNameToCode(t))}));
  gui.SetListChecked(kMainWindow, kKeyList, row, true);
}

void CheckAllKeyRows(Program& prog) {
  const int rows = prog.gui.ListCount(kMainWindow, kKeyList);
  for (int i = 0; i < rows; ++i) prog.gui.SetListChecked(kMainWindow, kKeyList, i, true);
}

void InvertKeyRowChecks(Program& prog) {
  const int rows = prog.gui.ListCount(kMainWindow, kKeyList);
  for (int i = 0; i < rows; ++i)
    prog.gui.SetListChecked(kMainWindow, kKeyList, i, !prog.gui.GetListChecked(kMainWindow, kKeyList, i));
}

void DeleteKeyRow(Program& prog) {
  const int sel = prog.gui.GetListSel(kMainWindow, kKeyList);
  if (sel >= 0) prog.gui.ListRemove(kMainWindow, kKeyList, sel);
}

void ClearKeyRows(Program& prog) { prog.gui.ListClear(kMainWindow, kKeyList); }

void BindAutofire(Program& prog) {
  plat::Gui& gui = prog.gui;
  Program* p = &prog;
  auto click = [&](const char* ctl, void (*fn)(Program&)) {
    gui.Bind(kMainWindow, ctl, EventKind::Click, [p, fn](const plat::Event&) { fn(*p); });
  };
  click("按钮_按键", OnAutofireButton);
  click("按钮_按键添加", AddKeyRow);
  click("按钮_按键控制1", CheckAllKeyRows);
  click("按钮_按键控制2", InvertKeyRowChecks);
  click("按钮_按键控制3", DeleteKeyRow);
  click("按钮_按键控制4", ClearKeyRows);
  gui.Bind(kMainWindow, "时钟_按键", EventKind::Timer, [p](const plat::Event&) { AutofireTick(*p); });
  gui.Bind(kMainWindow, "时钟_按键2", EventKind::Timer,
           [p](const plat::Event&) { DedicatedKeyTick(*p, "编辑框_连发按键2"); });
  gui.Bind(kMainWindow, "时钟_按键1", EventKind::Timer,
           [p](const plat::Event&) { DedicatedKeyTick(*p, "编辑框_连发按键1"); });
}
