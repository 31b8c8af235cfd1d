#include "ui/scheme_name_window.h"

#include "ui/page_controls.h"

using namespace scheme_name_window;
using plat::Kind;

plat::WindowDef SchemeNameWindowTemplate() {
  plat::WindowDef w;
  w.name = kSchemeNameWindow;
  w.className = "ZelqaDNF";
  w.caption = kTitle;
  w.x = 300;
  w.y = 260;
  w.w = 420;
  w.h = 160;
  w.border = plat::Border::Fixed;
  auto& c = w.controls;
  plat::ControlDef prompt = pagectl::Make(Kind::Label, kPrompt, "", -1, 14, 12, 384, 40, kPromptText);
  prompt.colour = kLabelColour;
  prompt.flags |= plat::kMultiline;
  c.push_back(prompt);
  c.push_back(pagectl::Make(Kind::Edit, kName, "", -1, 14, 56, 384, 22));
  c.push_back(pagectl::Make(Kind::Button, kOk, "", -1, 232, 90, 76, 26, "确定"));
  c.push_back(pagectl::Make(Kind::Button, kCancel, "", -1, 322, 90, 76, 26, "取消"));
  return w;
}
