#include "ui/page_shout.h"

#include "ui/page_controls.h"

using namespace pagectl;
using plat::Kind;

void AddShoutGroup(plat::WindowDef& w) {
  auto& c = w.controls;
  const std::string G = "分组框_喊话1";
  c.push_back(Make(Kind::Group, G, "选择夹_主", 3, 10, 6, 258, 270, "按键喊话"));

  c.push_back(In(G, Kind::Edit, "编辑框_喊话1", 12, 24, 40, 22, "4"));
  c.push_back(In(G, Kind::Spin, "调节器_喊话1", 52, 24, 16, 22));
  c.push_back(LabelIn(G, "透明标签_喊话1", 72, 27, 104, 20, "秒  开始/关闭： "));
  c.push_back(In(G, Kind::Edit, "编辑框_按键2", 176, 24, 70, 22, ""));

  c.push_back(Ticked(In(G, Kind::Radio, "单选框_喊话1", 12, 56, 110, 20, "重复上句的话")));
  c.push_back(In(G, Kind::Radio, "单选框_喊话2", 124, 56, 124, 20, "游戏内部喊话按键"));

  // The loop-mode keys, pressed in the order 1 … 9, then 0.
  for (int i = 0; i < 10; ++i) {
    const int digit = (i + 1) % 10;
    const int col = i % 2, row = i / 2;
    const int x = 12 + col * 122, y = 86 + row * 29;
    const std::string d = std::to_string(digit);
    c.push_back(LabelIn(G, "透明标签_喊话按键" + d, x, y + 3, 30, 20, "键" + d + "："));
    c.push_back(In(G, Kind::Edit, "编辑框_喊话按键" + d, x + 32, y, 82, 22, "小键盘" + d + "键"));
  }

  c.push_back(In(G, Kind::Button, "按钮_喊话1", 12, 234, 234, 28, "开始喊话"));
  c.push_back(TimerDef("时钟_喊话1"));
}
