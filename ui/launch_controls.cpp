#include "ui/launch_controls.h"

#include "ui/templates.h"

using plat::ControlDef;
using plat::Kind;

namespace {

ControlDef Make(Kind kind, const char* name, int x, int y, int w, int h, const char* text = "") {
  ControlDef c;
  c.kind = kind;
  c.name = name;
  c.parent = kMainTab;
  c.page = 1;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.text = text;
  return c;
}

}  // namespace

void AddLaunchAndToolControls(plat::WindowDef& w) {
  auto& c = w.controls;
  // The dialogs keep their file name between uses; a Cancel leaves it as it was.
  ControlDef mainDialog = Make(Kind::FileDialog, kMainPathDialog, 0, 0, 0, 0, "DNFchina.exe");
  ControlDef testDialog = Make(Kind::FileDialog, kTestPathDialog, 0, 0, 0, 0, "DNFchinaTest.exe");
  mainDialog.visible = testDialog.visible = false;
  c.push_back(mainDialog);
  c.push_back(testDialog);
  // The row below the window-size groups, beside the boss key's switch.
  c.push_back(Make(Kind::CheckBox, kQqdlBox, 24, 272, 14, 14));
  ControlDef qqdl = Make(Kind::Label, kQqdlLabel, 42, 270, 76, 20, "关闭“QQDL”");
  qqdl.colour = kLabelColour;
  c.push_back(qqdl);
  c.push_back(Make(Kind::CheckBox, kRepairBox, 126, 272, 14, 14));
  ControlDef repair = Make(Kind::Label, kRepairLabel, 144, 270, 120, 20, "修复TX登陆器消失");
  repair.colour = kLabelColour;
  c.push_back(repair);
}
