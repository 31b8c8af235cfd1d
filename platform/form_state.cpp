#include "platform/form_state.h"

namespace plat {

ControlState::ControlState(const ControlDef& d)
    : def(d),
      text(d.text),
      checked(d.checked),
      enabled(d.enabled),
      visible(d.visible),
      colour(d.colour),
      picture(d.picture),
      interval(d.interval) {
  if (d.kind == Kind::ListBox || d.kind == Kind::Combo) items = d.items;
  itemChecked.assign(items.size(), false);
  // A combo box whose template text is one of its rows starts with that row selected.
  if (d.kind == Kind::Combo)
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == text) {
        sel = int(i);
        break;
      }
}

bool ControlState::HasRows() const {
  return def.kind == Kind::ListBox || def.kind == Kind::Combo || def.kind == Kind::ListView;
}

int ControlState::InsertRow(int index, const std::string& row) {
  if (index < 0 || index > int(items.size())) index = int(items.size());
  items.insert(items.begin() + index, row);
  itemChecked.resize(items.size() - 1, false);
  itemChecked.insert(itemChecked.begin() + index, false);
  if (sel >= index) ++sel;
  return index;
}

int ControlState::SetRow(int index, const std::string& row) {
  if (index < 0 || index >= int(items.size())) return -1;
  items[size_t(index)] = row;
  if (def.kind == Kind::Combo && index == sel) text = row;
  return index;
}

int ControlState::RemoveRow(int index) {
  if (index < 0 || index >= int(items.size())) return -1;
  items.erase(items.begin() + index);
  itemChecked.resize(items.size() + 1, false);
  itemChecked.erase(itemChecked.begin() + index);
  if (sel == index) {
    sel = -1;
    if (def.kind == Kind::Combo && (def.flags & kDropList)) text.clear();  // an edit part keeps its text
  } else if (sel > index) {
    --sel;
  }
  return index;
}

void ControlState::ClearRows() {
  items.clear();
  itemChecked.clear();
  if (def.kind == Kind::Combo) text.clear();
  sel = -1;
}

void ControlState::Select(int index) {
  sel = index >= 0 && index < int(items.size()) ? index : -1;
  if (def.kind == Kind::Combo) text = sel >= 0 ? items[size_t(sel)] : std::string();
}

bool ControlState::RowChecked(int index) const {
  return index >= 0 && index < int(itemChecked.size()) && itemChecked[size_t(index)];
}

bool ControlState::SetRowChecked(int index, bool on) {
  itemChecked.resize(items.size(), false);
  if (index < 0 || index >= int(itemChecked.size())) return false;
  itemChecked[size_t(index)] = on;
  return true;
}

void ControlState::SetComboText(const std::string& t) {
  if (!(def.flags & kDropList)) {
    text = t;
    return;
  }
  sel = -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == t) {
      sel = int(i);
      break;
    }
  text = sel >= 0 ? t : std::string();
}

WindowState::WindowState(const WindowDef& d)
    : def(d), caption(d.caption), visible(d.visible), enabled(d.enabled), topmost(d.topmost), picture(d.picture) {
  for (const auto& m : d.menus) menus[m.name] = m.items;
}

namespace {

int MenuIndex(const std::vector<std::string>& items, int item) {
  int n = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].empty() && ++n == item) return int(i);
  return -1;
}

}  // namespace

std::string WindowState::MenuCaption(const std::string& menu, int item) const {
  auto it = menus.find(menu);
  if (it == menus.end()) return "";
  int i = MenuIndex(it->second, item);
  return i < 0 ? "" : it->second[size_t(i)];
}

bool WindowState::SetMenuCaption(const std::string& menu, int item, const std::string& t) {
  auto it = menus.find(menu);
  if (it == menus.end() || t.empty()) return false;
  int i = MenuIndex(it->second, item);
  if (i < 0) return false;
  it->second[size_t(i)] = t;
  return true;
}

}  // namespace plat
