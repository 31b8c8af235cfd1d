#include "ui/control_builders.h"
#include "ui/outfit_pages.h"

using namespace ui;
using plat::Kind;

// Page 强化脱装, below the enhance group: the equipment slots to take off, the frequency and
// the button.
void AddUnequipGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string G = "分组框_脱装";
  c.push_back(Ctl(Kind::Group, G, TabPage(main_window::kPageTabs, 6), 10, 102, 520, 180, "一键脱装"));
  // Three rows of four: the armour, then the weapon side, then the stones.
  static const struct {
    int box;
    const char* caption;
  } kBoxes[12] = {{1, "头肩"}, {2, "上衣"}, {3, "下装"},  {4, "腰带"},   {5, "鞋"},      {6, "武器"},
                  {7, "称号"}, {8, "手镯"}, {9, "项链"}, {10, "戒指"}, {11, "辅助石"}, {12, "魔法石"}};
  for (int i = 0; i < 12; ++i)
    c.push_back(Ctl(Kind::CheckBox, unequip_group::Box(kBoxes[i].box), G, 16 + 120 * (i % 4), 22 + 26 * (i / 4), 100,
                    20, kBoxes[i].caption));
  c.push_back(Label("透明标签_脱装频率", G, 16, 108, 56, 20, "脱装频率"));
  c.push_back(Ctl(Kind::Edit, unequip_group::kFrequency, G, 74, 106, 50, 20, "300"));
  c.push_back(Label("透明标签_脱装毫秒", G, 128, 108, 30, 20, "毫秒"));
  c.push_back(Label("透明标签_脱装开关", G, 196, 108, 56, 20, "脱装热键"));
  c.push_back(Ctl(Kind::Edit, unequip_group::kHotkey, G, 254, 106, 90, 20));
  c.push_back(Ctl(Kind::Button, unequip_group::kButton, G, 16, 138, 110, 28, unequip_group::kIdleCaption));
}
