#include "ui/page_basic.h"

#include "ui/control_builders.h"

using namespace ui;
using namespace basic_page;
using plat::Kind;

void AddWindowSizeControls(plat::WindowDef& w) {
  auto& c = w.controls;
  const Parent page = TabPage(main_window::kPageTabs, 1);
  const char* const size = main_window::kWindowSizeGroup;
  c.push_back(Ctl(Kind::Group, size, page, 20, 110, 500, 83, "自定义分辩率"));
  c.push_back(Label(kWidthLabel, size, 16, 25, 40, 20, "宽度:"));
  c.push_back(Ctl(Kind::Edit, kWidthField, size, 58, 22, 70, 22, "640"));
  c.push_back(Label(kHeightLabel, size, 146, 25, 40, 20, "高度:"));
  c.push_back(Ctl(Kind::Edit, kHeightField, size, 188, 22, 70, 22, "480"));
  c.push_back(Ctl(Kind::Button, kResizeButton, size, 280, 21, 70, 24, "更改"));
  c.push_back(Ctl(Kind::CheckBox, kTitleBox, size, 16, 52, 140, 20, "显示DNF窗口标题"));
  c.push_back(Ticked(Ctl(Kind::CheckBox, kAspectBox, size, 170, 52, 130, 20, "保持窗口长宽比")));

  const char* const presets = main_window::kRecommendedSizeGroup;
  c.push_back(Ctl(Kind::Group, presets, page, 20, 196, 500, 70, "推荐分辨率"));
  static const char* const kPresetCaptions[5] = {"640 * 480", "800 * 600", "1024 * 768", "窗口最大尺寸", "窗口最大化"};
  for (int i = 0; i < 5; ++i)
    c.push_back(Ctl(Kind::Button, kPresetButtons[i], presets, 12 + 96 * i, 26, 88, 26, kPresetCaptions[i]));

  // The row below the groups; the process options take its left part.
  c.push_back(Ctl(Kind::CheckBox, main_window::kBossKeyBox, page, 300, 271, 15, 15));
  c.push_back(Label(main_window::kBossKeyLabel, page, 318, 270, 80, 18, "老板键  按下"));
  c.push_back(Ctl(Kind::Edit, main_window::kBossHotkey, page, 400, 268, 96, 20));
}
