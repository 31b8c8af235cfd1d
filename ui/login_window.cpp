#include "ui/login_window.h"

#include "ui/page_controls.h"

using namespace login_window;
using pagectl::In;
using plat::Kind;

plat::WindowDef LoginWindowTemplate(const TemplateValues& values) {
  plat::WindowDef w;
  w.name = kLoginWindow;
  w.className = "ZelqaDNF";
  w.caption = "登陆：";
  w.x = 300;
  w.y = 240;
  w.w = 340;
  w.h = 200;
  w.border = plat::Border::Fixed;
  auto& c = w.controls;
  c.push_back(pagectl::Make(Kind::Shape, kShape, "", -1, 0, 0, 340, 200));
  plat::ControlDef captions = pagectl::LabelIn(kShape, kFieldCaptions, 24, 18, 56, 64, "用户名：\r\n\r\n\r\n密码：");
  captions.flags |= plat::kMultiline;
  c.push_back(captions);
  plat::ControlDef account = In(kShape, Kind::Combo, kAccountBox, 84, 14, 220, 200,
                                values.defaultMailDomain.empty() ? "@" : values.defaultMailDomain);
  account.items.assign(kDomainHints, "");
  c.push_back(account);
  plat::ControlDef password = In(kShape, Kind::Edit, kPassword, 84, 57, 220, 22);
  password.flags |= plat::kPassword;
  c.push_back(password);
  c.push_back(pagectl::LabelIn(kShape, kOptionsCaption, 24, 95, 70, 20, "关闭选项："));
  c.push_back(In(kShape, Kind::CheckBox, kRemember, 100, 92, 90, 20, "记住密码"));
  c.push_back(In(kShape, Kind::CheckBox, kAutoLogin, 200, 92, 90, 20, "自动登陆"));
  plat::ControlDef line = In(kShape, Kind::PictureBox, kSeparator, 20, 122, 300, 1);
  line.background = kGreyColour;
  c.push_back(line);
  c.push_back(In(kShape, Kind::Button, kSubmit, 40, 132, 70, 26, "登陆"));
  c.push_back(In(kShape, Kind::Button, kCancel, 135, 132, 70, 26, "取消"));
  c.push_back(In(kShape, Kind::Button, kRegister, 230, 132, 70, 26, "注册"));
  return w;
}
