#include "ui/launch_controls.h"

#include "ui/control_builders.h"
#include "ui/templates.h"

using plat::ControlDef;
using plat::Kind;
using namespace main_window;

void AddLaunchAndToolControls(plat::WindowDef& w) {
  auto& c = w.controls;
  const ui::Parent basic = ui::TabPage(kPageTabs, 1);
  // The dialogs keep their file name between uses; a Cancel leaves it as it was.
  c.push_back(ui::Hidden(ui::Ctl(Kind::FileDialog, kMainClientDialog, basic, 0, 0, 0, 0, "DNFchina.exe")));
  c.push_back(ui::Hidden(ui::Ctl(Kind::FileDialog, kTestClientDialog, basic, 0, 0, 0, 0, "DNFchinaTest.exe")));
  // The row below the window-size groups, beside the boss key's switch.
  c.push_back(ui::Ctl(Kind::CheckBox, kQqdlBox, basic, 24, 272, 14, 14));
  c.push_back(ui::Label(kQqdlLabel, basic, 42, 270, 90, 20, "关闭“QQDL”"));
  c.push_back(ui::Ctl(Kind::CheckBox, kRepairBox, basic, 140, 272, 14, 14));
  c.push_back(ui::Label(kRepairLabel, basic, 158, 270, 124, 20, "修复TX登陆器消失"));
}
