#include "ui/page_fatigue.h"

#include "ui/control_builders.h"
#include "ui/templates.h"

using namespace ui;
using namespace fatigue_page;
using plat::Kind;

void AddFatigueGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  c.push_back(Ctl(Kind::Group, kGroup, TabPage(main_window::kPageTabs, 3), 276, 6, 254, 270, "疲劳"));
  static const struct {
    int n;  // field number
    const char* label;
    const char* value;
  } kRows[8] = {
      // The fatigue passes, then the relog's own waits (N4 serves both).
      {8, "设疯狂耗疲劳次数", "20"}, {1, "选择关卡等待时间", "3000"}, {2, "返回城镇等待时间", "3000"},
      {3, "选择关卡等待时间", "3000"}, {4, "再次选择关卡间隔", "1000"}, {5, "选择角色等待时间", "2000"},
      {6, "进入游戏等待时间", "3000"}, {7, "按住下键等待时间", "5000"},
  };
  for (int i = 0; i < 8; ++i) {
    const int y = 20 + 23 * i;
    const int n = kRows[i].n - 1;
    c.push_back(Label(kLabels[n], kGroup, 12, y + 3, 120, 18, kRows[i].label));
    c.push_back(Ctl(Kind::Edit, kFields[n], kGroup, 136, y, 70, 21, kRows[i].value));
  }
  c.push_back(Ctl(Kind::Button, kFatigueButton, kGroup, 12, 208, 80, 26, kFatigueStart));
  c.push_back(Ctl(Kind::CheckBox, kRelogAfterBox, kGroup, 98, 211, 150, 20, "自动返回选择角色画面"));
  c.push_back(Ctl(Kind::Button, kRelogButton, kGroup, 12, 238, 80, 26, kRelogStart));
  c.push_back(Ctl(Kind::CheckBox, kFatigueAfterBox, kGroup, 98, 241, 150, 20, "到关卡口后继续耗疲劳"));
}
