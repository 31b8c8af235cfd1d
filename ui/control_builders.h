#pragma once
// The one set of builders every window template and page uses for its controls.
#include <string>
#include <utility>

#include "platform/templates.h"
#include "ui/templates.h"

namespace ui {

// Where a control stands: inside a parent control ("" for the window itself) and, for a
// tab control, on one of its pages.
struct Parent {
  Parent(const char* n) : name(n) {}
  Parent(std::string n) : name(std::move(n)) {}
  std::string name;
  int page = -1;
};
// Page `page` (from 0) of the tab control `tabs`.
inline Parent TabPage(const std::string& tabs, int page) {
  Parent p(tabs);
  p.page = page;
  return p;
}

// A window of the program's own class ("ZelqaDNF" unless given) at (x, y), w x h outside.
inline plat::WindowDef Window(const std::string& name, const std::string& caption, int x, int y, int w, int h,
                              plat::Border border, const std::string& className = "ZelqaDNF") {
  plat::WindowDef d;
  d.name = name;
  d.className = className;
  d.caption = caption;
  d.x = x;
  d.y = y;
  d.w = w;
  d.h = h;
  d.border = border;
  return d;
}

inline plat::ControlDef Ctl(plat::Kind kind, const std::string& name, const Parent& parent, int x, int y, int w, int h,
                            const std::string& text = "") {
  plat::ControlDef c;
  c.kind = kind;
  c.name = name;
  c.parent = parent.name;
  c.page = parent.page;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.text = text;
  return c;
}

inline plat::ControlDef Label(const std::string& name, const Parent& parent, int x, int y, int w, int h,
                              const std::string& text, plat::Colour colour = kLabelColour) {
  plat::ControlDef c = Ctl(plat::Kind::Label, name, parent, x, y, w, h, text);
  c.colour = colour;
  return c;
}

// A picture button with its pictures "<picture>", "<picture>_hover" and "<picture>_down".
inline plat::ControlDef PicButton(const std::string& name, const Parent& parent, int x, int y, int w, int h,
                                  const std::string& picture) {
  plat::ControlDef c = Ctl(plat::Kind::PictureButton, name, parent, x, y, w, h);
  c.picture = picture;
  c.hoverPicture = picture + "_hover";
  c.downPicture = picture + "_down";
  return c;
}

inline plat::ControlDef Timer(const std::string& name, int interval = 0) {
  plat::ControlDef c = Ctl(plat::Kind::Timer, name, "", 0, 0, 0, 0);
  c.interval = interval;
  c.visible = false;
  return c;
}

inline plat::ControlDef Hidden(plat::ControlDef c) {
  c.visible = false;
  return c;
}

inline plat::ControlDef Ticked(plat::ControlDef c) {
  c.checked = true;
  return c;
}

inline plat::ControlDef WithFlags(plat::ControlDef c, unsigned flags) {
  c.flags |= flags;
  return c;
}

}  // namespace ui
