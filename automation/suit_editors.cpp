/*
 * Runs the suit editor and the fashion-set editor with one set of functions, each given an Editor
 * record that names the controls to use. AddRow turns the fields into a list row, and
 * CopyRowToEditor goes the other way; both rely on the order name, hotkey, note, then the item
 * cells. After a row is added or removed, the list's changed function is called so that dependent
 * state can follow the rows.
 */
#include "automation/suit_editors.h"

#include <vector>

#include "automation/fashion_sets.h"
#include "automation/outfit_switching.h"
#include "automation/set_lists.h"
#include "automation/automation_context.h"
#include "ui/outfit_pages.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {

// What tells the two editors apart.
struct Editor {
  const char* list;
  // Sets both how many boxes AddRow reads and how many cells CopyRowToEditor expects.
  int items;  // slot boxes and item cells
  const char* panel;
  const char* name;
  const char* hotkey;
  const char* note;
  const char* windowKey;
  // Box numbers start at 1 while item cells are counted from kFirstItem, hence the n - 1 where
  // cells are copied into boxes.
  std::string (*slotBox)(int n);  // n = 1..items
  const char* helpLabel;
  // Called after the list has changed, so that it sees the new rows.
  void (*listChanged)(AutomationContext&);
};

// The initialisers go by position. Most fields are plain strings, so two swapped entries would
// still compile and point the editor at the wrong controls.
const Editor kSuit = {outfit_page::kSuitList,      outfit_page::kSlotBoxes,     outfit_page::kEditor, outfit_page::kNameField, outfit_page::kKeyField,
                      outfit_page::kNoteField, outfit_page::kInventoryKey, outfit_page::SlotBox, outfit_page::kHelpLabel, SuitListChanged};
const Editor kFashion = {fashion_page::kFashionList,      fashion_page::kSlotBoxes, fashion_page::kEditor, fashion_page::kNameField,
                         fashion_page::kKeyField,  fashion_page::kNoteField, fashion_page::kDressUpKey, fashion_page::SlotBox,
                         fashion_page::kHelpLabel, FashionListChanged};

constexpr const char* kWarning = "警告！";
// Cells are stored joined by "|": a cell holding one would split into two.
constexpr const char* kNoBarMessage = "套装名称、热键、备注和格子中不能含有“|”";

std::string Text(AutomationContext& prog, const std::string& ctl) { return prog.gui.GetText(kMainWindow, ctl); }
void SetText(AutomationContext& prog, const std::string& ctl, const std::string& text) {
  prog.gui.SetText(kMainWindow, ctl, text);
}
std::string SlotBox(const Editor& e, int n) { return e.slotBox(n); }

void ShowEditor(AutomationContext& prog, const Editor& e) { prog.gui.SetVisible(kMainWindow, e.panel, true); }

void AddRow(AutomationContext& prog, const Editor& e) {
  const std::string name = Text(prog, e.name);
  const std::string hotkey = Text(prog, e.hotkey);
  const std::string note = Text(prog, e.note);
  std::vector<std::string> cells = {name, hotkey, note};
  // All boxes are read, empty ones included, so each item keeps its column in the stored row.
  for (int n = 1; n <= e.items; ++n) cells.push_back(Text(prog, SlotBox(e, n)));
  bool bar = false;
  // Every cell is searched, the name, hotkey and note as well as the items.
  for (const auto& cell : cells) bar = bar || cell.find('|') != std::string::npos;

  // One message at most appears, in this order: missing hotkey, empty first item box, then a bar
  // in a cell. The other item boxes may stay empty.
  if (hotkey.empty()) {
    prog.gui.MessageBox("请先设定快捷热键", kWarning, plat::kMbOk);
  } else if (cells[SetRowCells::kFirstItem].empty()) {
    prog.gui.MessageBox("请先选定背包换装格子号", kWarning, plat::kMbOk);
  } else if (bar) {
    prog.gui.MessageBox(kNoBarMessage, kWarning, plat::kMbOk);
  } else {
    AppendRow(prog, e.list, cells);
    // Proposes the next name for a following row; a name without a number at its end stays the
    // same.
    SetText(prog, e.name, NextSetName(name));
    e.listChanged(prog);
  }
  // The panel closes after a refusal too, but the fields keep what was typed.
  prog.gui.SetVisible(kMainWindow, e.panel, false);
}

void CancelEditor(AutomationContext& prog, const Editor& e) {
  SetText(prog, e.windowKey, "");
  prog.gui.SetVisible(kMainWindow, e.panel, false);
}

void CopyRowToEditor(AutomationContext& prog, const Editor& e, const std::string& help) {
  const int r = prog.gui.GetListSel(kMainWindow, e.list);
  // RowCells returns the full count of cells even when no row is selected, so the indexing below
  // stays in range.
  const std::vector<std::string> cells = RowCells(prog, e.list, r, SetRowCells::kFirstItem + e.items);
  const std::string& name = cells[SetRowCells::kName];
  const std::string& hotkey = cells[SetRowCells::kHotkey];
  const std::string& note = cells[SetRowCells::kNote];
  // With no selection or a nameless row, the help text comes back and the editor fields are left
  // alone.
  if (name.empty()) {
    SetText(prog, e.helpLabel, help);
    return;
  }
  std::string summary = name + "--" + hotkey + "--" + note + "\r\n";
  // The separator goes before every item but the first, so three items read a｜b｜c.
  for (int n = 0; n < e.items; ++n) summary += (n ? "｜" : "") + cells[size_t(SetRowCells::kFirstItem + n)];
  SetText(prog, e.helpLabel, summary);
  // The prefix sets the copy's name apart from the row it came from. The fields are filled without
  // opening the panel.
  SetText(prog, e.name, "(复制)" + name);
  for (int n = 1; n <= e.items; ++n) SetText(prog, SlotBox(e, n), cells[size_t(SetRowCells::kFirstItem + n - 1)]);
  SetText(prog, e.hotkey, hotkey);
  SetText(prog, e.note, note);
}

// Plain comparisons also work for bytes above 0x7F, which may be negative as char and simply count
// as no digit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Adds one to the digits at the end of a name, working on the text itself, so long numbers can't
// overflow and leading zeros stay: "set07" gives "set08", "set19" gives "set20" and "set99" gives
// "set100".
std::string NextSetName(const std::string& name) {
  // GBK trail bytes are never ASCII digits, so the trailing digits are a number of their own.
  size_t start = name.size();
  while (start > 0 && IsDigit(name[start - 1])) --start;
  if (start == name.size()) return name;
  std::string next = name;
  size_t i = next.size();
  while (i > start) {
    --i;
    if (next[i] != '9') {
      ++next[i];
      return next;
    }
    // A 9 turns to 0 and the carry moves one digit left; the first digit that is not 9 absorbs it
    // and ends the loop.
    next[i] = '0';
  }
  // All nines: one digit more.
  return next.substr(0, start) + '1' + next.substr(start);
}

std::string SuitHelpText() {
  return outfit_text::Joined(outfit_text::kSuitHelp1, outfit_text::kSuitHelp2, std::string(31, ' '));
}
std::string FashionHelpText() {
  return outfit_text::Joined(outfit_text::kFashionHelp1, outfit_text::kFashionHelp2, std::string(31, ' '));
}

void ShowSuitEditor(AutomationContext& prog) { ShowEditor(prog, kSuit); }
void AddSuitRow(AutomationContext& prog) { AddRow(prog, kSuit); }
void CancelSuitEditor(AutomationContext& prog) { CancelEditor(prog, kSuit); }
void CopySuitRowToEditor(AutomationContext& prog) { CopyRowToEditor(prog, kSuit, SuitHelpText()); }
void ShowSuitListMenu(AutomationContext& prog) { prog.gui.PopupMenu(kMainWindow, main_window::kSuitMenu, false); }

void DeleteSuitRow(AutomationContext& prog) {
  const int r = prog.gui.GetListSel(kMainWindow, outfit_page::kSuitList);
  // A negative selection means no row is selected, so nothing is removed and no change is
  // reported.
  if (r < 0) return;
  prog.gui.ListRemove(kMainWindow, outfit_page::kSuitList, r);
  SuitListChanged(prog);
}

void DeleteAllSuitRows(AutomationContext& prog) {
  prog.gui.ListClear(kMainWindow, outfit_page::kSuitList);
  // Called even if the list was already empty.
  SuitListChanged(prog);
}

void ShowFashionEditor(AutomationContext& prog) { ShowEditor(prog, kFashion); }
void AddFashionSetRow(AutomationContext& prog) { AddRow(prog, kFashion); }
void CancelFashionEditor(AutomationContext& prog) { CancelEditor(prog, kFashion); }
void CopyFashionRowToEditor(AutomationContext& prog) { CopyRowToEditor(prog, kFashion, FashionHelpText()); }
void ShowFashionListMenu(AutomationContext& prog) { prog.gui.PopupMenu(kMainWindow, main_window::kFashionMenu, false); }

void ClearFashionRows(AutomationContext& prog) {
  prog.gui.ListClear(kMainWindow, fashion_page::kFashionList);
  FashionListChanged(prog);
}

void BindSuitEditors(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  AutomationContext* p = &prog;
  auto on = [&](const char* ctl, EventKind kind, void (*fn)(AutomationContext&)) {
    // The handler outlives this function, so it copies p and fn; the outer lambda may capture by
    // reference because it is used only here.
    gui.Bind(kMainWindow, ctl, kind, [p, fn](const plat::Event&) { fn(*p); });
  };
  on(outfit_page::kAddButton, EventKind::Click, ShowSuitEditor);
  on(outfit_page::kDoneButton, EventKind::Click, AddSuitRow);
  on(outfit_page::kCancelButton, EventKind::Click, CancelSuitEditor);
  on(outfit_page::kSuitList, EventKind::Click, CopySuitRowToEditor);
  on(outfit_page::kSuitList, EventKind::RightUp, ShowSuitListMenu);
  // The event's op carries the chosen entry: 1 deletes the selected row, 2 all rows, and other
  // values do nothing.
  gui.Bind(kMainWindow, main_window::kSuitMenu, EventKind::MenuItem, [p](const plat::Event& e) {
    if (e.op == 1) DeleteSuitRow(*p);
    if (e.op == 2) DeleteAllSuitRows(*p);
  });
  on(fashion_page::kAddButton, EventKind::Click, ShowFashionEditor);
  on(fashion_page::kDoneButton, EventKind::Click, AddFashionSetRow);
  on(fashion_page::kCancelButton, EventKind::Click, CancelFashionEditor);
  on(fashion_page::kFashionList, EventKind::Click, CopyFashionRowToEditor);
  on(fashion_page::kFashionList, EventKind::RightUp, ShowFashionListMenu);
  gui.Bind(kMainWindow, main_window::kFashionMenu, EventKind::MenuItem, [p](const plat::Event& e) {
    // This menu acts on entry 1 only, which clears the whole list.
    if (e.op == 1) ClearFashionRows(*p);
  });
}
