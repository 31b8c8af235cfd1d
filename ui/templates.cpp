#include "ui/templates.h"

#include <string>

#include "ui/control_builders.h"
#include "ui/key_fields.h"
#include "ui/launch_controls.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"
#include "ui/web_windows.h"
#include "ui/login_window.h"
#include "ui/scheme_name_window.h"

using plat::Border;
using plat::ControlDef;
using plat::Kind;
using plat::WindowDef;
using namespace ui;

std::string main_window::MenuItemBox(int item) { return "图片框" + std::to_string(item); }
std::string main_window::MenuItemLabel(int item) { return "透明标签_" + std::to_string(item); }
std::string main_window::MenuSwitchBox(int item) { return "选择框" + std::to_string(item); }
std::string main_window::MenuStateLabel(int item) { return "透明标签_主" + std::to_string(item); }

WindowDef MainWindowTemplate(const TemplateValues& values) {
  WindowDef w = Window(kMainWindow, "ZelqaDNFRavik", 50, 50, 790, 540, Border::None);
  w.icon = pic::kTrayIcon;
  auto& c = w.controls;

  // Header: tool buttons and the window's own title-bar buttons.
  c.push_back(PicButton(main_window::kSkillSimButton, "", 31, 37, 82, 69, "top1"));
  c.push_back(PicButton(main_window::kMagicResistButton, "", 121, 37, 82, 69, "top5"));
  c.push_back(PicButton(main_window::kComingSoonButton, "", 211, 37, 82, 69, "top3"));
  c.push_back(PicButton(main_window::kAffinityButton, "", 301, 37, 82, 69, "top4"));
  c.push_back(PicButton(main_window::kDualInstanceButton, "", 391, 37, 82, 69, "top2"));
  c.push_back(PicButton(main_window::kSyncButton, "", 485, 37, 82, 69, "top6"));
  c.push_back(Label("透明标签18", "", 616, 3, 26, 20, "帮助"));
  c.push_back(PicButton(main_window::kHelpButton, "", 642, 6, 14, 14, "btn_help"));
  c.push_back(PicButton(main_window::kConfigButton, "", 664, 1, 34, 23, "btn_config"));
  c.push_back(PicButton(main_window::kMinimizeButton, "", 698, 1, 33, 23, "btn_min"));
  c.push_back(PicButton(main_window::kCloseButton, "", 731, 1, 44, 23, "btn_close"));

  // Account strip.
  c.push_back(Label(main_window::kAccountLabel, "", 8, 121, 141, 20, "欢迎使用ZelqaDNFRavik！"));
  c.push_back(WithFlags(Label(main_window::kLoginLink, "", 151, 121, 35, 20, "[登陆]"), plat::kHandCursor));
  c.push_back(WithFlags(Label(main_window::kRegisterLink, "", 194, 121, 35, 20, "[注册]"), plat::kHandCursor));

  // Left menu: item N is a picture box holding its label, switch box and state label.
  static const char* const kMenuLabels[main_window::kMenuItems] = {"Ravik首页", "基本功能", "一键连发", "喊话疲劳",
                                                      "一键换装", "一键时装", "强化脱装"};
  for (int n = 1; n <= main_window::kMenuItems; ++n) {
    const std::string item = main_window::MenuItemBox(n);
    ControlDef box = Ctl(Kind::PictureBox, item, "", 2, 152 + 31 * (n - 1), 232, 31);
    box.picture = pic::kMenuNormal;
    c.push_back(box);
    c.push_back(WithFlags(Label(main_window::MenuItemLabel(n), item, n == 1 ? 2 : 0, n == 1 ? 4 : 2, 232, 25, kMenuLabels[n - 1]),
                          plat::kCentre | plat::kHandCursor));
    if (n >= 2) {
      c.push_back(Ctl(Kind::CheckBox, main_window::MenuSwitchBox(n), item, 59, 8, 15, 15));
      c.push_back(Label(main_window::MenuStateLabel(n), item, 186, 7, 40, 16, main_window::kStateOff, kGreyColour));
    }
  }

  // The feature pages; the left menu, not the tab strip, moves between them.
  ControlDef tab = Ctl(Kind::Tab, main_window::kPageTabs, "", 240, 119, 540, 316);
  tab.items = {"首页", "基本功能", "连发", "喊话", "换装", "时装", "强化脱装"};
  c.push_back(tab);
  c.push_back(Ctl(Kind::PictureBox, main_window::kHomePicture, TabPage(main_window::kPageTabs, 0), 0, 0, 540, 310));
  c.push_back(Ctl(Kind::Browser, main_window::kHomeBrowser, main_window::kHomePicture, -3, -8, 565, 340, values.homePage));
  c.push_back(Ctl(Kind::Group, main_window::kGamePathGroup, TabPage(main_window::kPageTabs, 1), 22, 11, 500, 90,
                  "游戏路径  -----(配置到地下城与勇士 的启动文件如：“DNFchina.exe”)"));
  c.push_back(Label("透明标签_路径1", main_window::kGamePathGroup, 12, 25, 60, 20, "国服："));
  c.push_back(Ctl(Kind::Edit, main_window::kMainClientPath, main_window::kGamePathGroup, 72, 22, 330, 22));
  c.push_back(Ctl(Kind::Button, main_window::kBrowseMainClient, main_window::kGamePathGroup, 412, 21, 70, 24, "浏览"));
  c.push_back(Label("透明标签_路径2", main_window::kGamePathGroup, 12, 57, 60, 20, "体验服："));
  c.push_back(Ctl(Kind::Edit, main_window::kTestClientPath, main_window::kGamePathGroup, 72, 54, 330, 22));
  c.push_back(Ctl(Kind::Button, main_window::kBrowseTestClient, main_window::kGamePathGroup, 412, 53, 70, 24, "浏览"));
  AddWindowSizeControls(w);

  // The feature pages, each with its start/stop button (its caption is the run flag).
  AddAutofirePage(w);
  AddShoutGroup(w);
  AddFatigueGroup(w);
  AddOutfitPage(w);
  AddFashionPage(w);
  AddEnhanceGroup(w);
  AddUnequipGroup(w);

  // Bottom strip.
  // It wraps: the one-line texts of its hover look break where the template's lines do.
  c.push_back(WithFlags(Label(main_window::kGameListLabel, "", 45, 403, 42, 28, "游 戏\r\n窗 口："),
                        plat::kHandCursor | plat::kMultiline));
  c.push_back(Ctl(Kind::ListBox, main_window::kGameList, "", 94, 399, 96, 35));
  c.push_back(Hidden(Ctl(Kind::ListBox, main_window::kChatList, "", 0, 400, 40, 32)));
  c.push_back(Timer(main_window::kGameWatchTimer));
  c.push_back(PicButton(main_window::kSaveButton, "", 38, 438, 154, 42, "btn_save"));
  c.push_back(Label(main_window::kStatusLine, "", 3, 488, 224, 24, ""));
  c.push_back(Hidden(Ctl(Kind::CheckBox, main_window::kActivityBox, "", 0, 0, 160, 20, "自动领奖（10分钟活动）")));
  c.push_back(Hidden(Ctl(Kind::Edit, main_window::kActivityField, "", 0, 0, 40, 20, "10")));
  c.push_back(Hidden(Label(main_window::kActivityLabel, "", 0, 0, 200, 20, "自动领奖（五分钟活动）      秒")));
  c.push_back(Timer(main_window::kActivityTimer));
  c.push_back(Timer(main_window::kActivityTimer1));
  c.push_back(Timer(main_window::kMemoryTrimTimer));
  c.push_back(Label("透明标签_方案", "", 260, 449, 50, 52, "  服务器\r\n\r\n\r\n方案名称"));
  ControlDef client = WithFlags(Ctl(Kind::Combo, main_window::kClientBox, "", 320, 445, 100, 30, "国服"), plat::kDropList);
  client.items = {"国服", "体验"};
  c.push_back(client);
  c.push_back(Ctl(Kind::Combo, main_window::kSchemeBox, "", 320, 479, 100, 30));
  c.push_back(Ctl(Kind::CheckBox, main_window::kSpeedModeBox, "", 458, 451, 14, 14));
  c.push_back(Label(main_window::kSpeedModeLabel, "", 476, 445, 74, 24, "极速游戏模式"));
  ControlDef speed = Ctl(Kind::PictureBox, main_window::kSpeedModePicture, "", 558, 449, 14, 16);
  speed.picture = pic::kSpeedOff;
  c.push_back(speed);
  c.push_back(Hidden(Ctl(Kind::Balloon, main_window::kSpeedModeBalloon, "", 0, 0, 0, 0)));
  c.push_back(Timer(main_window::kSpeedModeTimer));
  c.push_back(PicButton(main_window::kLaunchButton, "", 612, 447, 157, 45, "btn_launch"));
  c.push_back(Label(main_window::kUpdateLabel, "", 16, 514, 105, 25, ""));
  c.push_back(Label(main_window::kUpdateLabel2, "", 128, 514, 105, 25, ""));
  c.push_back(WithFlags(Label(main_window::kCheckUpdateLabel, "", 245, 514, 60, 25, "检测更新", 0x7D2DC6), plat::kHandCursor));
  c.push_back(WithFlags(Label(main_window::kBugLabel, "", 712, 514, 64, 25, "BUG提交"), plat::kHandCursor));

  AddLaunchAndToolControls(w);

  // Last: pages that define a key field themselves keep their own.
  AddKeyFields(w);

  w.menus.push_back({main_window::kTrayMenu,
                     {"打开主界面", "", "修复方案保存", "清空服务器方案", "清除所有控制快捷键", "", "访问专区",
                      "提交BUG", "", "关于", "退出"}});
  w.menus.push_back({main_window::kSuitMenu, {"删除", "全部删除"}});
  w.menus.push_back({main_window::kFashionMenu, {"清空"}});
  return w;
}

WindowDef ExitConfirmTemplate() {
  WindowDef w = Window(kExitConfirmWindow, "退出", 50, 50, 340, 172, Border::Fixed);
  auto& c = w.controls;
  const std::string shape = "外形框1";
  c.push_back(Ctl(Kind::Shape, shape, "", 0, 0, 340, 180));
  c.push_back(Ctl(Kind::Radio, exit_window::kHideChoice, shape, 79, 12, 184, 25, "隐藏到任务栏，不退出程序"));
  c.push_back(Ctl(Kind::Radio, exit_window::kQuitChoice, shape, 79, 39, 169, 25, "退出程序"));
  ControlDef line = Ctl(Kind::PictureBox, "图片框1", shape, 13, 68, 300, 1);
  line.background = kGreyColour;
  c.push_back(line);
  c.push_back(Ctl(Kind::CheckBox, exit_window::kDontAskBox, shape, 19, 73, 135, 25, "以后不再提醒我"));
  c.push_back(Ctl(Kind::Button, exit_window::kOk, shape, 74, 102, 70, 24, "确定"));
  c.push_back(Ctl(Kind::Button, exit_window::kCancel, shape, 168, 102, 70, 24, "取消"));
  w.defaultButton = exit_window::kOk;
  w.cancelButton = exit_window::kCancel;
  return w;
}

WindowDef ShortcutPromptTemplate() {
  WindowDef w = Window(kShortcutPromptWindow, "", 50, 50, 311, 131, Border::Fixed);
  w.background = 0xFFFFFF;
  auto& c = w.controls;
  c.push_back(Label("透明标签1", "", 43, 2, 229, 32, "是否创建《Zelqa-DNFRavik》桌面快捷方式", 0));
  c.push_back(Ctl(Kind::CheckBox, shortcut_window::kDontAskBox, "", 168, 43, 16, 16));
  c.push_back(Label("透明标签2", "", 186, 42, 80, 16, "不再弹出提示", 0));
  c.push_back(Ctl(Kind::Button, shortcut_window::kOk, "", 139, 70, 64, 24, "确定"));
  c.push_back(Ctl(Kind::Button, shortcut_window::kCancel, "", 219, 69, 64, 24, "取消"));
  w.defaultButton = shortcut_window::kOk;
  w.cancelButton = shortcut_window::kCancel;
  return w;
}

WindowDef ProgressPopupTemplate() {
  WindowDef w = Window(kProgressPopup, "", 0, 0, 255, 50, Border::None, "ZelqaDNFPopup");
  w.visible = false;
  w.topmost = true;
  w.enabled = false;
  auto& c = w.controls;
  c.push_back(Ctl(Kind::Progress, progress_popup::kBar, "", 0, 0, 255, 25));
  c.push_back(Ctl(Kind::StatusBar, progress_popup::kStatus, "", 0, 17, 255, 20));
  c.push_back(Timer(progress_popup::kTimer));
  return w;
}

void RegisterTemplates(plat::Gui& gui, const TemplateValues& values) {
  gui.RegisterTemplate(MainWindowTemplate(values));
  gui.RegisterTemplate(ExitConfirmTemplate());
  gui.RegisterTemplate(ShortcutPromptTemplate());
  gui.RegisterTemplate(ProgressPopupTemplate());
  gui.RegisterTemplate(AffinityQueryTemplate(values.affinityQueryPage));
  gui.RegisterTemplate(SkillBuildSimTemplate(values.skillBuildSimPage));
  gui.RegisterTemplate(MagicResistCalcTemplate(values.magicResistCalcPage));
  gui.RegisterTemplate(LoginWindowTemplate(values));
  gui.RegisterTemplate(SchemeNameWindowTemplate());
}

std::vector<ExportedNames> ExportedControlNames() {
  ExportedNames main{kMainWindow, {}};
  auto add = [](ExportedNames& e, const auto& names) { e.names.insert(e.names.end(), std::begin(names), std::end(names)); };
  add(main, main_window::kNames);
  add(main, main_window::kLaunchNames);
  add(main, autofire_page::kNames);
  add(main, shout_page::kNames);
  add(main, shout_page::kKeyFields);
  add(main, outfit_page::kNames);
  add(main, fashion_page::kNames);
  add(main, unequip_group::kNames);
  add(main, basic_page::kNames);
  add(main, basic_page::kPresetButtons);
  add(main, fatigue_page::kNames);
  add(main, fatigue_page::kFields);
  add(main, fatigue_page::kLabels);
  add(main, enhance_page::kNames);
  add(main, unequip_group::kBoxNames);
  for (int n = 1; n <= main_window::kMenuItems; ++n) {
    main.names.push_back(main_window::MenuItemBox(n));
    main.names.push_back(main_window::MenuItemLabel(n));
    if (n >= 2) {
      main.names.push_back(main_window::MenuSwitchBox(n));
      main.names.push_back(main_window::MenuStateLabel(n));
    }
  }
  for (int n = 1; n <= outfit_page::kSlotBoxes; ++n) main.names.push_back(outfit_page::SlotBox(n));
  for (int n = 1; n <= fashion_page::kSlotBoxes; ++n) main.names.push_back(fashion_page::SlotBox(n));
  std::vector<ExportedNames> all = {main,
                                    {kExitConfirmWindow, {}},
                                    {kShortcutPromptWindow, {}},
                                    {kProgressPopup, {}},
                                    {kLoginWindow, {}},
                                    {kSchemeNameWindow, {}}};
  add(all[1], exit_window::kNames);
  add(all[2], shortcut_window::kNames);
  add(all[3], progress_popup::kNames);
  add(all[4], login_window::kNames);
  add(all[5], scheme_name_window::kNames);
  for (const char* page : {kAffinityQueryWindow, kSkillBuildSimWindow, kMagicResistCalcWindow}) {
    all.push_back({page, {}});
    add(all.back(), web_page_window::kNames);
  }
  return all;
}
