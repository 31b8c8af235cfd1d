#include "ui/launch_controls.h"

#include "ui/page_controls.h"
#include "ui/templates.h"

using plat::ControlDef;
using plat::Kind;
using pagectl::Make;

void AddLaunchAndToolControls(plat::WindowDef& w) {
  auto& c = w.controls;
  // The dialogs keep their file name between uses; a Cancel leaves it as it was.
  ControlDef mainDialog = Make(Kind::FileDialog, kMainPathDialog, kMainTab, 1, 0, 0, 0, 0, "DNFchina.exe");
  ControlDef testDialog = Make(Kind::FileDialog, kTestPathDialog, kMainTab, 1, 0, 0, 0, 0, "DNFchinaTest.exe");
  mainDialog.visible = testDialog.visible = false;
  c.push_back(mainDialog);
  c.push_back(testDialog);
  // The row below the window-size groups, beside the boss key's switch.
  c.push_back(Make(Kind::CheckBox, kQqdlBox, kMainTab, 1, 24, 272, 14, 14));
  ControlDef qqdl = Make(Kind::Label, kQqdlLabel, kMainTab, 1, 42, 270, 76, 20, "关闭“QQDL”");
  qqdl.colour = kLabelColour;
  c.push_back(qqdl);
  c.push_back(Make(Kind::CheckBox, kRepairBox, kMainTab, 1, 126, 272, 14, 14));
  ControlDef repair = Make(Kind::Label, kRepairLabel, kMainTab, 1, 144, 270, 120, 20, "修复TX登陆器消失");
  repair.colour = kLabelColour;
  c.push_back(repair);
}
