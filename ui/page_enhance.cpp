#include "ui/page_enhance.h"

#include "ui/page_controls.h"

using namespace pagectl;
using namespace enhance_page;
using plat::Kind;

void AddEnhanceGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  c.push_back(Make(Kind::Group, kGroup, "选择夹_主", 6, 10, 2, 520, 92,
                   "自动强化------（装备栏每排从左到右的顺序依次类推,请把装备按照次序排放）"));
  // The two count boxes stand in the label's blanks before 件 and 次.
  c.push_back(LabelIn(kGroup, kCountsLabel, 16, 27, 330, 18,
                      "轮流强化(每格强化1次至到最后1格)            件           次"));
  c.push_back(In(kGroup, Kind::Edit, kItemsField, 208, 24, 32, 21, "1"));
  c.push_back(In(kGroup, Kind::Edit, kPassesField, 258, 24, 32, 21, "4"));
  c.push_back(In(kGroup, Kind::Button, kStartButton, 16, 54, 90, 26, kStart));
  c.push_back(In(kGroup, Kind::Button, kPauseButton, 116, 54, 70, 26, kPause));
  c.push_back(LabelIn(kGroup, kWarningLabel, 200, 59, 140, 18, "慎重选择，失败自负"));
}

void AddActivityControls(plat::WindowDef& w) {
  auto& c = w.controls;
  plat::ControlDef box = Make(Kind::CheckBox, kActivityBox, "", -1, 0, 0, 160, 20, "自动领奖（10分钟活动）");
  box.visible = false;
  c.push_back(box);
  plat::ControlDef field = Make(Kind::Edit, kActivityField, "", -1, 0, 0, 40, 20, "10");
  field.visible = false;
  c.push_back(field);
  plat::ControlDef label = Make(Kind::Label, kActivityLabel, "", -1, 0, 0, 200, 20, "自动领奖（五分钟活动）      秒");
  label.colour = kLabelColour;
  label.visible = false;
  c.push_back(label);
  c.push_back(TimerDef(kActivityTimer));
  c.push_back(TimerDef(kActivityTimer1));
}
