#include "ui/scheme_name_window.h"

#include "ui/control_builders.h"

using namespace scheme_name_window;
using namespace ui;
using plat::Kind;

plat::WindowDef SchemeNameWindowTemplate() {
  plat::WindowDef w = Window(kSchemeNameWindow, kTitle, 300, 260, 420, 160, plat::Border::Fixed);
  auto& c = w.controls;
  c.push_back(WithFlags(Label(kPrompt, "", 14, 12, 384, 40, kPromptText), plat::kMultiline));
  c.push_back(Ctl(Kind::Edit, kName, "", 14, 56, 384, 22));
  c.push_back(Ctl(Kind::Button, kOk, "", 232, 90, 76, 26, "确定"));
  c.push_back(Ctl(Kind::Button, kCancel, "", 322, 90, 76, 26, "取消"));
  w.defaultButton = kOk;
  w.cancelButton = kCancel;
  return w;
}
