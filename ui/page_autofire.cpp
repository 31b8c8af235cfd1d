#include "ui/page_autofire.h"

#include "ui/page_controls.h"

using namespace pagectl;
using plat::Kind;

void AddAutofirePage(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string T = "选择夹_主";
  const int kPage = 2;

  // The key list of list mode.
  const std::string G1 = "分组框_按键1";
  c.push_back(Make(Kind::Group, G1, T, kPage, 12, 8, 262, 236, "自动连发"));
  c.push_back(LabelIn(G1, "透明标签_连发按键", 12, 25, 52, 20, "按键："));
  c.push_back(In(G1, Kind::Edit, "编辑框_连发按键", 66, 22, 110, 22, "X键"));
  c.push_back(In(G1, Kind::Button, "按钮_按键添加", 186, 21, 62, 24, "添加"));
  plat::ControlDef list = In(G1, Kind::ListView, "超级列表框_按键", 12, 54, 236, 140);
  list.items = {"键名", "键值"};
  list.flags |= plat::kCheckBoxes;
  c.push_back(list);
  static const char* const kListButtons[4] = {"全选", "反选", "删除", "清空"};
  for (int i = 0; i < 4; ++i)
    c.push_back(In(G1, Kind::Button, "按钮_按键控制" + std::to_string(i + 1), 12 + 60 * i, 202, 56, 24, kListButtons[i]));

  // The two dedicated keys: row A above row B.
  const std::string G2 = "分组框_按键2";
  c.push_back(Make(Kind::Group, G2, T, kPage, 284, 8, 244, 86, "持续连发"));
  c.push_back(In(G2, Kind::CheckBox, "选择框_按键2", 12, 27, 15, 15));
  c.push_back(LabelIn(G2, "透明标签_按键2", 30, 25, 82, 20, "启用快捷键："));
  c.push_back(In(G2, Kind::Edit, "编辑框_连发按键2", 116, 22, 110, 22, "1键"));
  c.push_back(In(G2, Kind::CheckBox, "选择框_按键1", 12, 57, 15, 15));
  c.push_back(LabelIn(G2, "透明标签_按键1", 30, 55, 82, 20, "启用快捷键："));
  c.push_back(In(G2, Kind::Edit, "编辑框_连发按键1", 116, 52, 110, 22, "J键"));

  // Modes, interval and the on/off hotkey.
  const std::string G3 = "分组框_按键3";
  c.push_back(Make(Kind::Group, G3, T, kPage, 284, 100, 244, 144, "连发设置"));
  c.push_back(Ticked(In(G3, Kind::CheckBox, "选择框_连发1", 12, 22, 78, 20, "自动连发")));
  c.push_back(In(G3, Kind::CheckBox, "选择框_连发2", 94, 22, 78, 20, "持续连发"));
  c.push_back(In(G3, Kind::CheckBox, "选择框_连发3", 12, 48, 100, 20, "不影响聊天"));
  c.push_back(LabelIn(G3, "透明标签_按键频率", 12, 79, 64, 20, "按键频率："));
  plat::ControlDef freq = In(G3, Kind::Edit, "编辑框_按键频率", 80, 76, 60, 22, "1");
  c.push_back(freq);
  c.push_back(LabelIn(G3, "透明标签_按键频率1", 146, 79, 40, 20, "毫秒"));
  c.push_back(LabelIn(G3, "透明标签_按键8", 12, 111, 70, 20, "开始/关闭："));
  c.push_back(In(G3, Kind::Edit, "编辑框_按键8", 86, 108, 140, 22, ""));

  c.push_back(Make(Kind::Button, "按钮_按键", T, kPage, 410, 252, 118, 30, "开启按键功能"));
  plat::ControlDef help = Make(Kind::Label, "透明标签_按键说明", T, kPage, 12, 250, 390, 48,
                               "1，若出现无限连发的情况，请调大按键频率。\r\n"
                               "2，勾选“不影响聊天”后，打开聊天框时自动连发暂停。");
  help.colour = kLabelColour;
  c.push_back(help);

  c.push_back(TimerDef("时钟_按键"));
  c.push_back(TimerDef("时钟_按键2"));
  c.push_back(TimerDef("时钟_按键1"));
}
