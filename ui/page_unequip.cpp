#include "ui/control_builders.h"
#include "ui/outfit_pages.h"

using namespace ui;
using plat::Kind;

// Page 强化脱装, right half: the equipment slots to take off, the frequency and the button.
void AddUnequipGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string G = "分组框_脱装";
  c.push_back(Ctl(Kind::Group, G, TabPage(main_window::kPageTabs, 6), 276, 2, 254, 284, "一键脱装"));
  // Two columns: the armour and the support stone, then the weapon side.
  static const struct {
    int box;
    const char* caption;
  } kLeft[6] = {{1, "头肩"}, {2, "上衣"}, {3, "下装"}, {4, "腰带"}, {5, "鞋"}, {11, "辅助石"}},
    kRight[6] = {{6, "武器"}, {7, "称号"}, {8, "手镯"}, {9, "项链"}, {10, "戒指"}, {12, "魔法石"}};
  for (int i = 0; i < 6; ++i) {
    c.push_back(Ctl(Kind::CheckBox, unequip_group::Box(kLeft[i].box), G, 16, 22 + 26 * i, 100, 20, kLeft[i].caption));
    c.push_back(Ctl(Kind::CheckBox, unequip_group::Box(kRight[i].box), G, 132, 22 + 26 * i, 100, 20, kRight[i].caption));
  }
  c.push_back(Label("透明标签_脱装频率", G, 16, 186, 56, 20, "脱装频率"));
  c.push_back(Ctl(Kind::Edit, unequip_group::kFrequency, G, 74, 184, 50, 20, "300"));
  c.push_back(Label("透明标签_脱装毫秒", G, 128, 186, 30, 20, "毫秒"));
  c.push_back(Label("透明标签_脱装开关", G, 16, 214, 56, 20, "脱装热键"));
  c.push_back(Ctl(Kind::Edit, unequip_group::kHotkey, G, 74, 212, 90, 20));
  c.push_back(Ctl(Kind::Button, unequip_group::kButton, G, 16, 244, 110, 28, unequip_group::kIdleCaption));
}
