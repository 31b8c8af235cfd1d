#pragma once
// Small builders for the controls of the feature pages.
#include <string>

#include "platform/templates.h"
#include "ui/templates.h"

namespace pagectl {

inline plat::ControlDef Make(plat::Kind kind, const std::string& name, const std::string& parent, int page, int x,
                             int y, int w, int h, const std::string& text = "") {
  plat::ControlDef c;
  c.kind = kind;
  c.name = name;
  c.parent = parent;
  c.page = page;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.text = text;
  return c;
}

// A control inside a group box (or another container).
inline plat::ControlDef In(const std::string& parent, plat::Kind kind, const std::string& name, int x, int y, int w,
                           int h, const std::string& text = "") {
  return Make(kind, name, parent, -1, x, y, w, h, text);
}

inline plat::ControlDef LabelIn(const std::string& parent, const std::string& name, int x, int y, int w, int h,
                                const std::string& text) {
  plat::ControlDef c = In(parent, plat::Kind::Label, name, x, y, w, h, text);
  c.colour = kLabelColour;
  return c;
}

inline plat::ControlDef Ticked(plat::ControlDef c) {
  c.checked = true;
  return c;
}

inline plat::ControlDef TimerDef(const std::string& name) {
  plat::ControlDef c = Make(plat::Kind::Timer, name, "", -1, 0, 0, 0, 0);
  c.visible = false;
  return c;
}

}  // namespace pagectl
