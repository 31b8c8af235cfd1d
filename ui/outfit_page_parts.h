#pragma once
// Builders shared by the suit, fashion-set and unequip controls.
#include <string>
#include <vector>

#include "automation/bag_slots.h"
#include "platform/templates.h"
#include "ui/outfit_pages.h"
#include "ui/templates.h"

namespace outfit_ui {

inline plat::ControlDef Ctl(plat::Kind kind, const std::string& name, const std::string& parent, int x, int y, int w,
                            int h, const std::string& text = "") {
  plat::ControlDef c;
  c.kind = kind;
  c.name = name;
  c.parent = parent;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.text = text;
  return c;
}

inline plat::ControlDef Label(const std::string& name, const std::string& parent, int x, int y, int w, int h,
                              const std::string& text) {
  plat::ControlDef c = Ctl(plat::Kind::Label, name, parent, x, y, w, h, text);
  c.colour = kLabelColour;
  return c;
}

inline plat::ControlDef Hidden(plat::ControlDef c) {
  c.visible = false;
  return c;
}

// A list view with its column titles: name, hotkey, note and the item columns.
inline plat::ControlDef SetList(const std::string& name, const std::string& parent, int x, int y, int w, int h,
                                int items) {
  plat::ControlDef c = Ctl(plat::Kind::ListView, name, parent, x, y, w, h);
  c.items = {"套装名称", "热键", "备注"};
  for (int n = 1; n <= items; ++n) c.items.push_back(ItemColumnTitle(n));
  return c;
}

// An editable slot box: "无" and the slot names.
inline plat::ControlDef SlotBox(const std::string& name, const std::string& parent, int x, int y, int maxColumn) {
  plat::ControlDef c = Ctl(plat::Kind::Combo, name, parent, x, y, 72, 240, "无");
  c.items = {"无"};
  for (const auto& s : SlotNames(maxColumn)) c.items.push_back(s);
  return c;
}

}  // namespace outfit_ui
