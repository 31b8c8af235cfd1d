#pragma once
// One record of a loaded window's state, built from its template, that every backend keeps
// the same way: what each control holds and shows, and the rules by which rows, the row
// selection, radio groups and menu captions change. The real backend mirrors the record onto
// its controls; the simulated one is the record.
#include <map>
#include <string>
#include <vector>

#include "platform/templates.h"

namespace plat {

struct ControlState {
  ControlDef def;
  std::string text;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  Colour colour = kNoColour;
  std::string picture;
  int page = 0;
  int interval = 0;
  // Rows of list boxes, combo boxes and list views (a list view's template items are its
  // column titles, a tab control's its page captions: neither are rows).
  std::vector<std::string> items;
  std::vector<bool> itemChecked;  // a list view's row check boxes, one per row
  int sel = -1;

  ControlState() = default;
  explicit ControlState(const ControlDef& d);

  bool HasRows() const;
  // Row edits keep the selection on its row, as the system's lists do: a row put in or taken
  // out before it moves it along; the selected row taken out leaves nothing selected (and a
  // drop-down list empty; an edit part keeps its text). Clearing empties a combo box's text.
  // Each returns where it changed a row, -1 when it changed nothing.
  int InsertRow(int index, const std::string& row);  // out of range: at the end
  int SetRow(int index, const std::string& row);
  int RemoveRow(int index);
  void ClearRows();
  // Out of range selects nothing; a combo box shows the row it selects (nothing for none).
  void Select(int index);
  bool RowChecked(int index) const;
  bool SetRowChecked(int index, bool on);
  // A drop-down list shows only its rows: a text that is none of them selects nothing.
  void SetComboText(const std::string& text);
};

// The window's own state beside its controls.
struct WindowState {
  WindowDef def;
  std::string caption;
  bool visible = true;
  bool enabled = true;
  bool topmost = false;
  std::string picture;
  std::map<std::string, std::vector<std::string>> menus;

  explicit WindowState(const WindowDef& d);
  // Menu items count from 1, separators ("") not counted; "" for no such item.
  std::string MenuCaption(const std::string& menu, int item) const;
  // An empty caption is ignored (it would turn the item into a separator).
  bool SetMenuCaption(const std::string& menu, int item, const std::string& text);
};

// A window's controls in template order, found by name. C is a backend's control: a
// ControlState with what that backend keeps beside it, constructible from a ControlDef.
template <class C>
struct FormState : WindowState {
  std::vector<C> controls;
  std::map<std::string, int> byName;

  explicit FormState(const WindowDef& d) : WindowState(d) {
    controls.reserve(d.controls.size());
    for (const ControlDef& cd : d.controls) {
      byName.emplace(cd.name, int(controls.size()));
      controls.emplace_back(cd);
    }
  }
  C* Find(const std::string& name) {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &controls[size_t(it->second)];
  }
  int IndexOf(const C& c) const { return int(&c - controls.data()); }
  // Radio buttons are grouped by their parent: ticking one unticks the others of its group,
  // each of which is handed to untick after it has changed.
  template <class F>
  void TickRadio(C& c, F&& untick) {
    c.checked = true;
    for (C& other : controls)
      if (&other != &c && other.def.kind == Kind::Radio && other.def.parent == c.def.parent && other.checked) {
        other.checked = false;
        untick(other);
      }
  }
};

}  // namespace plat
