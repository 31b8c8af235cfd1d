#include "ui/page_shout.h"

#include "ui/control_builders.h"

using namespace ui;
using plat::Kind;

void AddShoutGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string G = "分组框_喊话1";
  c.push_back(Ctl(Kind::Group, G, TabPage(main_window::kPageTabs, 3), 10, 6, 258, 270, "按键喊话"));

  c.push_back(Ctl(Kind::Edit, shout_page::kInterval, G, 12, 24, 40, 22, "4"));
  c.push_back(Ctl(Kind::Spin, shout_page::kIntervalSpin, G, 52, 24, 16, 22));
  c.push_back(Label("透明标签_喊话1", G, 72, 27, 104, 20, "秒  开始/关闭： "));
  c.push_back(Ctl(Kind::Edit, shout_page::kOnOffHotkey, G, 176, 24, 70, 22, ""));

  c.push_back(Ticked(Ctl(Kind::Radio, shout_page::kModeRepeat, G, 12, 56, 110, 20, "重复上句的话")));
  c.push_back(Ctl(Kind::Radio, shout_page::kModeKeys, G, 124, 56, 124, 20, "游戏内部喊话按键"));

  // The loop-mode keys, pressed in the order 1 … 9, then 0.
  for (int i = 0; i < shout_page::kKeys; ++i) {
    const int digit = (i + 1) % 10;
    const int col = i % 2, row = i / 2;
    const int x = 12 + col * 122, y = 86 + row * 29;
    const std::string d = std::to_string(digit);
    c.push_back(Label("透明标签_喊话按键" + d, G, x, y + 3, 34, 20, "键" + d + "："));
    c.push_back(Ctl(Kind::Edit, ShoutKeyField(i), G, x + 35, y, 79, 22, "小键盘" + d + "键"));
  }

  c.push_back(Ctl(Kind::Button, shout_page::kButton, G, 12, 234, 234, 28, shout_page::kStartCaption));
  c.push_back(Timer(shout_page::kTimer));
}
