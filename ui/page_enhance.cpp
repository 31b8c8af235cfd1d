#include "ui/page_enhance.h"

#include "ui/control_builders.h"
#include "ui/templates.h"

using namespace ui;
using namespace enhance_page;
using plat::Kind;

void AddEnhanceGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  c.push_back(Ctl(Kind::Group, kGroup, TabPage(main_window::kPageTabs, 6), 10, 2, 520, 92,
                   "自动强化------（装备栏每排从左到右的顺序依次类推,请把装备按照次序排放）"));
  // The two count boxes stand in the middle of the label's blanks before 件 and 次 (in the
  // 9-point face: 206-242 and 254-287), clear of the text on both sides.
  c.push_back(Label(kCountsLabel, kGroup, 16, 27, 330, 18,
                      "轮流强化(每格强化1次至到最后1格)            件           次"));
  c.push_back(Ctl(Kind::Edit, kItemsField, kGroup, 210, 24, 28, 21, "1"));
  c.push_back(Ctl(Kind::Edit, kPassesField, kGroup, 257, 24, 27, 21, "4"));
  c.push_back(Ctl(Kind::Button, kStartButton, kGroup, 16, 54, 90, 26, kStart));
  c.push_back(Ctl(Kind::Button, kPauseButton, kGroup, 116, 54, 70, 26, kPause));
  c.push_back(Label(kWarningLabel, kGroup, 200, 59, 140, 18, "慎重选择，失败自负"));
}

