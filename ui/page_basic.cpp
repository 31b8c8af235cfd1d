#include "ui/page_basic.h"

#include "ui/page_controls.h"

using namespace pagectl;
using namespace basic_page;
using plat::Kind;

void AddWindowSizeControls(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string T = "选择夹_主";
  c.push_back(Make(Kind::Group, kSizeGroup, T, 1, 20, 110, 500, 83, "自定义分辩率"));
  c.push_back(LabelIn(kSizeGroup, kWidthLabel, 16, 25, 40, 20, "宽度:"));
  c.push_back(In(kSizeGroup, Kind::Edit, kWidthField, 58, 22, 70, 22, "640"));
  c.push_back(LabelIn(kSizeGroup, kHeightLabel, 146, 25, 40, 20, "高度:"));
  c.push_back(In(kSizeGroup, Kind::Edit, kHeightField, 188, 22, 70, 22, "480"));
  c.push_back(In(kSizeGroup, Kind::Button, kResizeButton, 280, 21, 70, 24, "更改"));
  c.push_back(In(kSizeGroup, Kind::CheckBox, kTitleBox, 16, 52, 140, 20, "显示DNF窗口标题"));
  c.push_back(Ticked(In(kSizeGroup, Kind::CheckBox, kAspectBox, 170, 52, 130, 20, "保持窗口长宽比")));

  c.push_back(Make(Kind::Group, kPresetGroup, T, 1, 20, 196, 500, 70, "推荐分辨率"));
  static const char* const kPresetCaptions[5] = {"640 * 480", "800 * 600", "1024 * 768", "窗口最大尺寸", "窗口最大化"};
  for (int i = 0; i < 5; ++i)
    c.push_back(In(kPresetGroup, Kind::Button, kPresetButtons[i], 12 + 96 * i, 26, 88, 26, kPresetCaptions[i]));

  // The row below the groups; the process options take its left part.
  c.push_back(Make(Kind::CheckBox, main_window::kBossKeyBox, T, 1, 300, 271, 15, 15));
  plat::ControlDef label = Make(Kind::Label, main_window::kBossKeyLabel, T, 1, 318, 270, 80, 18, "老板键  按下");
  label.colour = kLabelColour;
  c.push_back(label);
  c.push_back(Make(Kind::Edit, main_window::kBossHotkey, T, 1, 400, 268, 96, 20));
}
