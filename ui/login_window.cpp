#include "ui/login_window.h"

#include "ui/control_builders.h"

using namespace login_window;
using namespace ui;
using plat::Kind;

plat::WindowDef LoginWindowTemplate(const TemplateValues& values) {
  plat::WindowDef w = Window(kLoginWindow, "登陆：", 300, 240, 340, 200, plat::Border::Fixed);
  auto& c = w.controls;
  c.push_back(Ctl(Kind::Shape, kShape, "", 0, 0, 340, 200));
  c.push_back(WithFlags(Label(kFieldCaptions, kShape, 24, 18, 56, 64, "用户名：\r\n\r\n\r\n密码："), plat::kMultiline));
  plat::ControlDef account = Ctl(Kind::Combo, kAccountBox, kShape, 84, 14, 220, 200,
                                 values.defaultMailDomain.empty() ? "@" : values.defaultMailDomain);
  account.items.assign(kDomainHints, "");
  c.push_back(account);
  c.push_back(WithFlags(Ctl(Kind::Edit, kPassword, kShape, 84, 57, 220, 22), plat::kPassword));
  c.push_back(Label(kOptionsCaption, kShape, 24, 92, 70, 20, "关闭选项："));  // level with the boxes' captions
  c.push_back(Ctl(Kind::CheckBox, kRemember, kShape, 100, 92, 90, 20, "记住密码"));
  c.push_back(Ctl(Kind::CheckBox, kAutoLogin, kShape, 200, 92, 90, 20, "自动登陆"));
  plat::ControlDef line = Ctl(Kind::PictureBox, kSeparator, kShape, 20, 122, 300, 1);
  line.background = kGreyColour;
  c.push_back(line);
  c.push_back(Ctl(Kind::Button, kSubmit, kShape, 40, 132, 70, 26, "登陆"));
  c.push_back(Ctl(Kind::Button, kCancel, kShape, 135, 132, 70, 26, "取消"));
  c.push_back(Ctl(Kind::Button, kRegister, kShape, 230, 132, 70, 26, "注册"));
  w.defaultButton = kSubmit;
  w.cancelButton = kCancel;
  return w;
}
