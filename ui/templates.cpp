#include "ui/templates.h"

#include <string>

#include "ui/key_fields.h"
#include "ui/login_window.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"
#include "ui/scheme_name_window.h"

using plat::Border;
using plat::ControlDef;
using plat::Kind;
using plat::WindowDef;

namespace {

ControlDef Ctl(Kind kind, const std::string& name, int x, int y, int w, int h, const std::string& text = "",
               const std::string& parent = "", int page = -1) {
  ControlDef c;
  c.kind = kind;
  c.name = name;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.text = text;
  c.parent = parent;
  c.page = page;
  return c;
}

ControlDef PicButton(const std::string& name, int x, int y, int w, int h, const std::string& picture) {
  ControlDef c = Ctl(Kind::PictureButton, name, x, y, w, h);
  c.picture = picture;
  c.hoverPicture = picture + "_hover";
  c.downPicture = picture + "_down";
  return c;
}

ControlDef Label(const std::string& name, int x, int y, int w, int h, const std::string& text,
                 plat::Colour colour = kLabelColour, const std::string& parent = "", int page = -1) {
  ControlDef c = Ctl(Kind::Label, name, x, y, w, h, text, parent, page);
  c.colour = colour;
  return c;
}

ControlDef Timer(const std::string& name, int interval = 0) {
  ControlDef c = Ctl(Kind::Timer, name, 0, 0, 0, 0);
  c.interval = interval;
  c.visible = false;
  return c;
}

ControlDef Hidden(ControlDef c) {
  c.visible = false;
  return c;
}

}  // namespace

WindowDef MainWindowTemplate(const TemplateValues& values) {
  WindowDef w;
  w.name = kMainWindow;
  w.className = "ZelqaDNF";
  w.caption = "ZelqaDNFRavik";
  w.x = 50;
  w.y = 50;
  w.w = 790;
  w.h = 540;
  w.border = Border::None;
  w.icon = pic::kTrayIcon;
  auto& c = w.controls;

  // Header: tool buttons and the window's own title-bar buttons.
  c.push_back(PicButton("图形按钮_top1", 31, 37, 82, 69, "top1"));
  c.push_back(PicButton("图形按钮_top5", 121, 37, 82, 69, "top5"));
  c.push_back(PicButton("图形按钮_top3", 211, 37, 82, 69, "top3"));
  c.push_back(PicButton("图形按钮_top4", 301, 37, 82, 69, "top4"));
  c.push_back(PicButton("图形按钮_top2", 391, 37, 82, 69, "top2"));
  c.push_back(PicButton("图形按钮_top6", 485, 37, 82, 69, "top6"));
  c.push_back(Label("透明标签18", 616, 3, 26, 20, "帮助"));
  c.push_back(PicButton("图形按钮_帮助", 642, 6, 14, 14, "btn_help"));
  c.push_back(PicButton("配置", 664, 1, 34, 23, "btn_config"));
  c.push_back(PicButton("最小化", 698, 1, 33, 23, "btn_min"));
  c.push_back(PicButton("关闭", 731, 1, 44, 23, "btn_close"));

  // Account strip.
  c.push_back(Label("透明标签_用户名", 8, 121, 130, 20, "欢迎使用ZelqaDNFRavik！"));
  c.push_back(Label("透明标签_用户名1", 145, 121, 35, 20, "[登陆]"));
  c.back().flags |= plat::kHandCursor;
  c.push_back(Label("透明标签_用户名2", 194, 121, 35, 20, "[注册]"));
  c.back().flags |= plat::kHandCursor;

  // Left menu: item N is a picture box holding its label, switch box and state label.
  static const char* const kMenuLabels[7] = {"Ravik首页", "基本功能", "一键连发", "喊话疲劳",
                                             "一键换装", "一键时装", "强化脱装"};
  for (int n = 1; n <= 7; ++n) {
    std::string item = "图片框" + std::to_string(n);
    ControlDef box = Ctl(Kind::PictureBox, item, 2, 152 + 31 * (n - 1), 232, 31);
    box.picture = pic::kMenuNormal;
    c.push_back(box);
    ControlDef lbl = Label("透明标签_" + std::to_string(n), n == 1 ? 2 : 0, n == 1 ? 4 : 2, 232, 25,
                           kMenuLabels[n - 1], kLabelColour, item);
    lbl.flags |= plat::kCentre | plat::kHandCursor;
    c.push_back(lbl);
    if (n >= 2) {
      c.push_back(Ctl(Kind::CheckBox, "选择框" + std::to_string(n), 59, 8, 15, 15, "", item));
      c.push_back(Label("透明标签_主" + std::to_string(n), 186, 7, 40, 16, "关闭", kGreyColour, item));
    }
  }

  // The feature pages; the left menu, not the tab strip, moves between them.
  ControlDef tab = Ctl(Kind::Tab, "选择夹_主", 240, 119, 540, 316);
  tab.items = {"首页", "基本功能", "连发", "喊话", "换装", "时装", "强化脱装"};
  c.push_back(tab);
  const std::string T = "选择夹_主";
  c.push_back(Ctl(Kind::PictureBox, "图片框_首页", 0, 0, 540, 310, "", T, 0));
  ControlDef home = Ctl(Kind::Browser, "超文本浏览框_首页", -3, -8, 565, 340,
                        values.homePage, "图片框_首页");
  c.push_back(home);
  c.push_back(Ctl(Kind::Group, "分组框_游戏路径", 22, 11, 500, 90,
                  "游戏路径  -----(配置到地下城与勇士 的启动文件如：“DNFchina.exe”)", T, 1));
  c.push_back(Label("透明标签_路径1", 12, 25, 60, 20, "国服：", kLabelColour, "分组框_游戏路径"));
  c.push_back(Ctl(Kind::Edit, "编辑框_路径1", 72, 22, 330, 22, "", "分组框_游戏路径"));
  c.push_back(Ctl(Kind::Button, "按钮_路径1", 412, 21, 70, 24, "浏览", "分组框_游戏路径"));
  c.push_back(Label("透明标签_路径2", 12, 57, 60, 20, "体验服：", kLabelColour, "分组框_游戏路径"));
  c.push_back(Ctl(Kind::Edit, "编辑框_路径2", 72, 54, 330, 22, "", "分组框_游戏路径"));
  c.push_back(Ctl(Kind::Button, "按钮_路径2", 412, 53, 70, 24, "浏览", "分组框_游戏路径"));
  c.push_back(Ctl(Kind::Group, "分组框_窗口化", 20, 110, 500, 83, "自定义分辩率", T, 1));
  c.push_back(Ctl(Kind::Group, "分组框_推荐", 20, 196, 500, 70, "推荐分辨率", T, 1));
  // The boss-key row, beside its key field (编辑框_按键7).
  c.push_back(Ctl(Kind::CheckBox, main_window::kBossKeyBox, 230, 266, 15, 15, "", T, 1));
  c.push_back(Label(main_window::kBossKeyLabel, 248, 265, 80, 20, "老板键  按下", kLabelColour, T, 1));

  // The feature pages, each with its start/stop button (its caption is the run flag).
  AddAutofirePage(w);
  AddShoutGroup(w);
  AddOutfitPage(w);
  AddFashionPage(w);
  AddUnequipGroup(w);

  // Bottom strip.
  c.push_back(Label("透明标签7", 45, 403, 42, 28, "游 戏\r\n窗 口："));
  c.back().flags |= plat::kHandCursor;
  c.push_back(Ctl(Kind::ListBox, "列表框_进程", 94, 399, 96, 35));
  c.push_back(Hidden(Ctl(Kind::ListBox, "列表框_进程1", 0, 400, 40, 32)));
  c.push_back(Timer("时钟_角色"));
  c.push_back(PicButton("图形按钮_保存", 38, 438, 154, 42, "btn_save"));
  c.push_back(Label("透明标签_优化", 3, 488, 224, 24, ""));
  c.push_back(Hidden(Ctl(Kind::CheckBox, "选择框_活动", 0, 0, 14, 14)));
  c.push_back(Hidden(Ctl(Kind::Edit, "编辑框_活动", 0, 0, 40, 20)));
  c.push_back(Hidden(Label("透明标签13", 0, 0, 40, 20, "")));
  c.push_back(Timer("时钟_活动"));
  c.push_back(Timer("时钟_活动1"));
  c.push_back(Timer("时钟_新优化"));
  c.push_back(Label("透明标签_方案", 260, 449, 50, 52, "  服务器\r\n\r\n\r\n方案名称"));
  ControlDef client = Ctl(Kind::Combo, "组合框_客户端", 320, 445, 100, 30, "国服");
  client.items = {"国服", "体验"};
  client.flags |= plat::kDropList;
  c.push_back(client);
  c.push_back(Ctl(Kind::Combo, "组合框_方案", 320, 479, 100, 30));
  c.push_back(Ctl(Kind::CheckBox, "选择框_优化", 458, 451, 14, 14));
  c.push_back(Label("透明标签4", 476, 445, 71, 24, "极速游戏模式"));
  ControlDef speed = Ctl(Kind::PictureBox, "图片框_优化", 558, 449, 14, 16);
  speed.picture = pic::kSpeedOff;
  c.push_back(speed);
  c.push_back(Hidden(Ctl(Kind::Balloon, "气球提示框_优化", 0, 0, 0, 0)));
  c.push_back(Timer("时钟_优化"));
  c.push_back(PicButton("图形按钮_启动游戏", 612, 447, 157, 45, "btn_launch"));
  c.push_back(Label(main_window::kLocalVersionLabel, 16, 514, 105, 25, ""));
  c.push_back(Label(main_window::kLatestVersionLabel, 128, 514, 105, 25, ""));
  c.push_back(Label(main_window::kUpdateLink, 245, 514, 60, 25, "检测更新", 0x7D2DC6));
  c.back().flags |= plat::kHandCursor;
  c.push_back(Label("透明标签_BUG", 712, 514, 64, 25, "BUG提交"));
  c.back().flags |= plat::kHandCursor;

  // Last: pages that define a key field themselves keep their own.
  AddKeyFields(w);

  w.menus.push_back({"托盘菜单",
                     {"打开主界面", "", "修复方案保存", "清空服务器方案", "清除所有控制快捷键", "", "访问专区",
                      "提交BUG", "", "关于", "退出"}});
  w.menus.push_back({"换装菜单", {"删除", "全部删除"}});
  w.menus.push_back({"时装菜单", {"清空"}});
  return w;
}

WindowDef ExitConfirmTemplate() {
  WindowDef w;
  w.name = kExitConfirmWindow;
  w.className = "ZelqaDNF";
  w.caption = "退出";
  w.w = 340;
  w.h = 172;
  w.border = Border::Fixed;
  auto& c = w.controls;
  c.push_back(Ctl(Kind::Shape, "外形框1", 0, 0, 340, 180));
  c.push_back(Ctl(Kind::Radio, "单选框_关闭1", 79, 12, 184, 25, "隐藏到任务栏，不退出程序", "外形框1"));
  c.push_back(Ctl(Kind::Radio, "单选框_关闭2", 79, 39, 169, 25, "退出程序", "外形框1"));
  ControlDef line = Ctl(Kind::PictureBox, "图片框1", 13, 68, 300, 1, "", "外形框1");
  line.background = kGreyColour;
  c.push_back(line);
  c.push_back(Ctl(Kind::CheckBox, "选择框_关闭", 19, 73, 135, 25, "以后不再提醒我", "外形框1"));
  c.push_back(Ctl(Kind::Button, "按钮1", 74, 102, 70, 24, "确定", "外形框1"));
  c.push_back(Ctl(Kind::Button, "按钮2", 168, 102, 70, 24, "取消", "外形框1"));
  return w;
}

WindowDef ShortcutPromptTemplate() {
  WindowDef w;
  w.name = kShortcutPromptWindow;
  w.className = "ZelqaDNF";
  w.caption = "";
  w.w = 311;
  w.h = 131;
  w.border = Border::Fixed;
  w.background = 0xFFFFFF;
  auto& c = w.controls;
  c.push_back(Label("透明标签1", 43, 2, 229, 32, "是否创建《Zelqa-DNFRavik》桌面快捷方式", 0));
  c.push_back(Ctl(Kind::CheckBox, "选择框_添加快捷方式", 168, 43, 16, 16));
  c.push_back(Label("透明标签2", 186, 42, 80, 16, "不再弹出提示", 0));
  c.push_back(Ctl(Kind::Button, "按钮1", 139, 70, 64, 24, "确定"));
  c.push_back(Ctl(Kind::Button, "按钮2", 219, 69, 64, 24, "取消"));
  return w;
}

WindowDef ProgressPopupTemplate() {
  WindowDef w;
  w.name = kProgressPopup;
  w.className = "ZelqaDNFPopup";
  w.caption = "";
  w.x = 0;
  w.y = 0;
  w.w = 255;
  w.h = 50;
  w.border = Border::None;
  w.visible = false;
  w.topmost = true;
  w.enabled = false;
  auto& c = w.controls;
  c.push_back(Ctl(Kind::Progress, "进度条1", 0, 0, 255, 25));
  c.push_back(Ctl(Kind::StatusBar, "状态条1", 0, 17, 255, 20));
  c.push_back(Timer("时钟1"));
  return w;
}

void RegisterTemplates(plat::Gui& gui, const TemplateValues& values) {
  gui.RegisterTemplate(MainWindowTemplate(values));
  gui.RegisterTemplate(ExitConfirmTemplate());
  gui.RegisterTemplate(ShortcutPromptTemplate());
  gui.RegisterTemplate(ProgressPopupTemplate());
  gui.RegisterTemplate(LoginWindowTemplate(values));
  gui.RegisterTemplate(SchemeNameWindowTemplate());
}
