#include "ui/page_autofire.h"

#include "ui/control_builders.h"

using namespace ui;
using plat::Kind;

void AddAutofirePage(plat::WindowDef& w) {
  auto& c = w.controls;
  const Parent page = TabPage(main_window::kPageTabs, 2);

  // The key list of list mode.
  const std::string G1 = "分组框_按键1";
  c.push_back(Ctl(Kind::Group, G1, page, 12, 8, 262, 236, "自动连发"));
  c.push_back(Label("透明标签_连发按键", G1, 12, 25, 52, 20, "按键："));
  c.push_back(Ctl(Kind::Edit, autofire_page::kKeyField, G1, 66, 22, 110, 22, "X键"));
  c.push_back(Ctl(Kind::Button, autofire_page::kAddKey, G1, 186, 21, 62, 24, "添加"));
  plat::ControlDef list = WithFlags(Ctl(Kind::ListView, autofire_page::kKeyList, G1, 12, 54, 236, 140), plat::kCheckBoxes);
  list.items = {"键名", "键值"};
  c.push_back(list);
  const char* const kListButtons[4][2] = {{autofire_page::kCheckAll, "全选"},
                                          {autofire_page::kInvert, "反选"},
                                          {autofire_page::kDelete, "删除"},
                                          {autofire_page::kClear, "清空"}};
  for (int i = 0; i < 4; ++i) c.push_back(Ctl(Kind::Button, kListButtons[i][0], G1, 12 + 60 * i, 202, 56, 24, kListButtons[i][1]));

  // The two dedicated keys: row A above row B.
  const std::string G2 = "分组框_按键2";
  c.push_back(Ctl(Kind::Group, G2, page, 284, 8, 244, 86, "持续连发"));
  c.push_back(Ctl(Kind::CheckBox, autofire_page::kKey2Box, G2, 12, 27, 15, 15));
  c.push_back(Label("透明标签_按键2", G2, 30, 25, 82, 20, "启用快捷键："));
  c.push_back(Ctl(Kind::Edit, autofire_page::kKey2, G2, 116, 22, 110, 22, "1键"));
  c.push_back(Ctl(Kind::CheckBox, autofire_page::kKey1Box, G2, 12, 57, 15, 15));
  c.push_back(Label("透明标签_按键1", G2, 30, 55, 82, 20, "启用快捷键："));
  c.push_back(Ctl(Kind::Edit, autofire_page::kKey1, G2, 116, 52, 110, 22, "J键"));

  // Modes, interval and the on/off hotkey.
  const std::string G3 = "分组框_按键3";
  c.push_back(Ctl(Kind::Group, G3, page, 284, 100, 244, 144, "连发设置"));
  c.push_back(Ticked(Ctl(Kind::CheckBox, autofire_page::kListModeBox, G3, 12, 22, 78, 20, "自动连发")));
  c.push_back(Ctl(Kind::CheckBox, autofire_page::kDedicatedModeBox, G3, 94, 22, 78, 20, "持续连发"));
  c.push_back(Ctl(Kind::CheckBox, autofire_page::kChatPauseBox, G3, 12, 48, 100, 20, "不影响聊天"));
  c.push_back(Label("透明标签_按键频率", G3, 12, 79, 64, 20, "按键频率："));
  c.push_back(Ctl(Kind::Edit, autofire_page::kInterval, G3, 80, 76, 60, 22, "1"));
  c.push_back(Label("透明标签_按键频率1", G3, 146, 79, 40, 20, "毫秒"));
  c.push_back(Label("透明标签_按键8", G3, 12, 111, 70, 20, "开始/关闭："));
  c.push_back(Ctl(Kind::Edit, autofire_page::kOnOffHotkey, G3, 86, 108, 140, 22, ""));

  c.push_back(Ctl(Kind::Button, autofire_page::kButton, page, 410, 252, 118, 30, autofire_page::kStartCaption));
  c.push_back(Label("透明标签_按键说明", page, 12, 250, 390, 48,
                    "1，若出现无限连发的情况，请调大按键频率。\r\n"
                    "2，勾选“不影响聊天”后，打开聊天框时自动连发暂停。"));

  c.push_back(Timer(autofire_page::kListTimer));
  c.push_back(Timer(autofire_page::kKey2Timer));
  c.push_back(Timer(autofire_page::kKey1Timer));
}
