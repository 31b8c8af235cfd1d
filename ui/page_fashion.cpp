#include "ui/outfit_page_parts.h"

using namespace outfit_ui;
using plat::Kind;

// Page 时装: the fashion-set list, its editor panel, the frequency and the switch.
void AddFashionPage(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string G = "分组框_时装";
  plat::ControlDef group = Ctl(Kind::Group, G, "选择夹_主", 6, 2, 524, 284, "一键时装");
  group.page = 5;
  c.push_back(group);
  c.push_back(SetList("超级列表框_时装", G, 10, 20, 504, 126, 9));
  plat::ControlDef help = Label("透明标签_时装说明", G, 10, 150, 334, 96,
                                outfit_text::Joined(outfit_text::kFashionHelp1, outfit_text::kFashionHelp2, "\r\n"));
  help.flags |= plat::kMultiline;
  c.push_back(help);
  c.push_back(Label("透明标签_时装频率", G, 350, 168, 56, 20, "换装频率"));
  c.push_back(Ctl(Kind::Edit, "编辑框_时装频率", G, 408, 166, 50, 20, "300"));
  c.push_back(Label("透明标签_时装毫秒", G, 462, 168, 30, 20, "毫秒"));
  c.push_back(Label("透明标签_时装开关", G, 350, 220, 56, 20, "开关热键"));
  c.push_back(Ctl(Kind::Edit, "编辑框_按键3", G, 408, 218, 90, 20));
  c.push_back(Ctl(Kind::Button, "按钮_时装3", G, 350, 248, 76, 28, "添加套装"));
  c.push_back(Ctl(Kind::Button, "按钮_时装", G, 432, 248, 82, 28, "启动换装"));

  const std::string P = "外形框_时装";
  plat::ControlDef panel = Hidden(Ctl(Kind::Shape, P, G, 10, 20, 504, 226));
  panel.background = 0xF7F2EE;
  c.push_back(panel);
  c.push_back(Label("透明标签_时装名", P, 8, 10, 56, 20, "套装名称"));
  c.push_back(Ctl(Kind::Edit, "编辑框_时装名", P, 66, 8, 100, 20, "时装1"));
  c.push_back(Label("透明标签_时装键", P, 176, 10, 30, 20, "热键"));
  c.push_back(Ctl(Kind::Edit, "编辑框_时装键", P, 208, 8, 80, 20));
  c.push_back(Label("透明标签_时装备注", P, 298, 10, 30, 20, "备注"));
  c.push_back(Ctl(Kind::Edit, "编辑框_时装备注", P, 330, 8, 164, 20));
  c.push_back(Label("透明标签_时装键1", P, 8, 38, 70, 20, "装扮窗口键"));
  c.push_back(Ctl(Kind::Edit, "编辑框_时装键1", P, 80, 36, 100, 20));
  for (int n = 1; n <= 9; ++n) {
    const int row = (n - 1) / 4, col = (n - 1) % 4;
    const int x = 8 + 124 * col, y = 70 + 40 * row;
    c.push_back(Label("透明标签_时装件" + std::to_string(n), P, x, y + 3, 48, 20, ItemColumnTitle(n)));
    c.push_back(SlotBox("组合框_时装" + std::to_string(n), P, x + 48, y, kFashionColumns));
  }
  c.push_back(Ctl(Kind::Button, "按钮_时装1", P, 330, 186, 76, 28, "完成"));
  c.push_back(Ctl(Kind::Button, "按钮_时装2", P, 418, 186, 76, 28, "取消"));
}
