#include "ui/templates.h"

#include <string>

#include "ui/control_builders.h"
#include "ui/key_fields.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"

using plat::Border;
using plat::ControlDef;
using plat::Kind;
using plat::WindowDef;
using namespace ui;

std::string MenuItemBox(int item) { return "图片框" + std::to_string(item); }
std::string MenuItemLabel(int item) { return "透明标签_" + std::to_string(item); }
std::string MenuSwitchBox(int item) { return "选择框" + std::to_string(item); }
std::string MenuStateLabel(int item) { return "透明标签_主" + std::to_string(item); }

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
  c.push_back(PicButton(kSkillSimButton, "", 31, 37, 82, 69, "top1"));
  c.push_back(PicButton(kMagicResistButton, "", 121, 37, 82, 69, "top5"));
  c.push_back(PicButton(kComingSoonButton, "", 211, 37, 82, 69, "top3"));
  c.push_back(PicButton(kAffinityButton, "", 301, 37, 82, 69, "top4"));
  c.push_back(PicButton(kDualInstanceButton, "", 391, 37, 82, 69, "top2"));
  c.push_back(PicButton(kSyncButton, "", 485, 37, 82, 69, "top6"));
  c.push_back(Label("透明标签18", "", 616, 3, 26, 20, "帮助"));
  c.push_back(PicButton(kHelpButton, "", 642, 6, 14, 14, "btn_help"));
  c.push_back(PicButton(kConfigButton, "", 664, 1, 34, 23, "btn_config"));
  c.push_back(PicButton(kMinimizeButton, "", 698, 1, 33, 23, "btn_min"));
  c.push_back(PicButton(kCloseButton, "", 731, 1, 44, 23, "btn_close"));

  // Account strip.
  c.push_back(Label(kAccountLabel, "", 8, 121, 130, 20, "欢迎使用ZelqaDNFRavik！"));
  c.push_back(WithFlags(Label(kLoginLabel, "", 145, 121, 35, 20, "[登陆]"), plat::kHandCursor));
  c.push_back(WithFlags(Label(kRegisterLabel, "", 194, 121, 35, 20, "[注册]"), plat::kHandCursor));

  // Left menu: item N is a picture box holding its label, switch box and state label.
  static const char* const kMenuLabels[kMenuItems] = {"Ravik首页", "基本功能", "一键连发", "喊话疲劳",
                                                      "一键换装", "一键时装", "强化脱装"};
  for (int n = 1; n <= kMenuItems; ++n) {
    const std::string item = MenuItemBox(n);
    ControlDef box = Ctl(Kind::PictureBox, item, "", 2, 152 + 31 * (n - 1), 232, 31);
    box.picture = pic::kMenuNormal;
    c.push_back(box);
    c.push_back(WithFlags(Label(MenuItemLabel(n), item, n == 1 ? 2 : 0, n == 1 ? 4 : 2, 232, 25, kMenuLabels[n - 1]),
                          plat::kCentre | plat::kHandCursor));
    if (n >= 2) {
      c.push_back(Ctl(Kind::CheckBox, MenuSwitchBox(n), item, 59, 8, 15, 15));
      c.push_back(Label(MenuStateLabel(n), item, 186, 7, 40, 16, kStateOff, kGreyColour));
    }
  }

  // The feature pages; the left menu, not the tab strip, moves between them.
  ControlDef tab = Ctl(Kind::Tab, kPageTabs, "", 240, 119, 540, 316);
  tab.items = {"首页", "基本功能", "连发", "喊话", "换装", "时装", "强化脱装"};
  c.push_back(tab);
  c.push_back(Ctl(Kind::PictureBox, kHomePicture, TabPage(kPageTabs, 0), 0, 0, 540, 310));
  c.push_back(Ctl(Kind::Browser, kHomeBrowser, kHomePicture, -3, -8, 565, 340, values.homePage));
  c.push_back(Ctl(Kind::Group, kGamePathGroup, TabPage(kPageTabs, 1), 22, 11, 500, 90,
                  "游戏路径  -----(配置到地下城与勇士 的启动文件如：“DNFchina.exe”)"));
  c.push_back(Label("透明标签_路径1", kGamePathGroup, 12, 25, 60, 20, "国服："));
  c.push_back(Ctl(Kind::Edit, kMainClientPath, kGamePathGroup, 72, 22, 330, 22));
  c.push_back(Ctl(Kind::Button, kBrowseMainClient, kGamePathGroup, 412, 21, 70, 24, "浏览"));
  c.push_back(Label("透明标签_路径2", kGamePathGroup, 12, 57, 60, 20, "体验服："));
  c.push_back(Ctl(Kind::Edit, kTestClientPath, kGamePathGroup, 72, 54, 330, 22));
  c.push_back(Ctl(Kind::Button, kBrowseTestClient, kGamePathGroup, 412, 53, 70, 24, "浏览"));
  c.push_back(Ctl(Kind::Group, kWindowSizeGroup, TabPage(kPageTabs, 1), 20, 110, 500, 83, "自定义分辩率"));
  c.push_back(Ctl(Kind::Group, kRecommendedSizeGroup, TabPage(kPageTabs, 1), 20, 196, 500, 70, "推荐分辨率"));

  // The feature pages, each with its start/stop button (its caption is the run flag).
  AddAutofirePage(w);
  AddShoutGroup(w);
  AddOutfitPage(w);
  AddFashionPage(w);
  AddUnequipGroup(w);

  // Bottom strip.
  c.push_back(WithFlags(Label(kGameListLabel, "", 45, 403, 42, 28, "游 戏\r\n窗 口："), plat::kHandCursor));
  c.push_back(Ctl(Kind::ListBox, kGameList, "", 94, 399, 96, 35));
  c.push_back(Hidden(Ctl(Kind::ListBox, kChatList, "", 0, 400, 40, 32)));
  c.push_back(Timer(kGameWatchTimer));
  c.push_back(PicButton(kSaveButton, "", 38, 438, 154, 42, "btn_save"));
  c.push_back(Label(kStatusLine, "", 3, 488, 224, 24, ""));
  c.push_back(Hidden(Ctl(Kind::CheckBox, kActivityBox, "", 0, 0, 14, 14)));
  c.push_back(Hidden(Ctl(Kind::Edit, kActivityField, "", 0, 0, 40, 20)));
  c.push_back(Hidden(Label(kActivityLabel, "", 0, 0, 40, 20, "")));
  c.push_back(Timer(kActivityTimer));
  c.push_back(Timer(kActivityTimer1));
  c.push_back(Timer(kMemoryTrimTimer));
  c.push_back(Label("透明标签_方案", "", 260, 449, 50, 52, "  服务器\r\n\r\n\r\n方案名称"));
  ControlDef client = WithFlags(Ctl(Kind::Combo, kClientCombo, "", 320, 445, 100, 30, "国服"), plat::kDropList);
  client.items = {"国服", "体验"};
  c.push_back(client);
  c.push_back(Ctl(Kind::Combo, kSchemeCombo, "", 320, 479, 100, 30));
  c.push_back(Ctl(Kind::CheckBox, kSpeedModeBox, "", 458, 451, 14, 14));
  c.push_back(Label("透明标签4", "", 476, 445, 71, 24, "极速游戏模式"));
  ControlDef speed = Ctl(Kind::PictureBox, kSpeedModePicture, "", 558, 449, 14, 16);
  speed.picture = pic::kSpeedOff;
  c.push_back(speed);
  c.push_back(Hidden(Ctl(Kind::Balloon, kSpeedModeBalloon, "", 0, 0, 0, 0)));
  c.push_back(Timer(kSpeedModeTimer));
  c.push_back(PicButton(kLaunchButton, "", 612, 447, 157, 45, "btn_launch"));
  c.push_back(Label(kUpdateLabel, "", 16, 514, 105, 25, ""));
  c.push_back(Label(kUpdateLabel2, "", 128, 514, 105, 25, ""));
  c.push_back(WithFlags(Label(kCheckUpdateLabel, "", 245, 514, 60, 25, "检测更新"), plat::kHandCursor));
  c.push_back(WithFlags(Label(kBugLabel, "", 712, 514, 64, 25, "BUG提交"), plat::kHandCursor));

  // Last: pages that define a key field themselves keep their own.
  AddKeyFields(w);

  w.menus.push_back({kTrayMenu,
                     {"打开主界面", "", "修复方案保存", "清空服务器方案", "清除所有控制快捷键", "", "访问专区",
                      "提交BUG", "", "关于", "退出"}});
  w.menus.push_back({kSuitMenu, {"删除", "全部删除"}});
  w.menus.push_back({kFashionMenu, {"清空"}});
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
  const std::string shape = "外形框1";
  c.push_back(Ctl(Kind::Shape, shape, "", 0, 0, 340, 180));
  c.push_back(Ctl(Kind::Radio, kExitHideChoice, shape, 79, 12, 184, 25, "隐藏到任务栏，不退出程序"));
  c.push_back(Ctl(Kind::Radio, kExitQuitChoice, shape, 79, 39, 169, 25, "退出程序"));
  ControlDef line = Ctl(Kind::PictureBox, "图片框1", shape, 13, 68, 300, 1);
  line.background = kGreyColour;
  c.push_back(line);
  c.push_back(Ctl(Kind::CheckBox, kExitDontAskBox, shape, 19, 73, 135, 25, "以后不再提醒我"));
  c.push_back(Ctl(Kind::Button, kExitOkButton, shape, 74, 102, 70, 24, "确定"));
  c.push_back(Ctl(Kind::Button, kExitCancelButton, shape, 168, 102, 70, 24, "取消"));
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
  c.push_back(Label("透明标签1", "", 43, 2, 229, 32, "是否创建《Zelqa-DNFRavik》桌面快捷方式", 0));
  c.push_back(Ctl(Kind::CheckBox, kShortcutDontAskBox, "", 168, 43, 16, 16));
  c.push_back(Label("透明标签2", "", 186, 42, 80, 16, "不再弹出提示", 0));
  c.push_back(Ctl(Kind::Button, kShortcutOkButton, "", 139, 70, 64, 24, "确定"));
  c.push_back(Ctl(Kind::Button, kShortcutCancelButton, "", 219, 69, 64, 24, "取消"));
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
  c.push_back(Ctl(Kind::Progress, kProgressBar, "", 0, 0, 255, 25));
  c.push_back(Ctl(Kind::StatusBar, kProgressStatus, "", 0, 17, 255, 20));
  c.push_back(Timer(kProgressTimer));
  return w;
}

void RegisterTemplates(plat::Gui& gui, const TemplateValues& values) {
  gui.RegisterTemplate(MainWindowTemplate(values));
  gui.RegisterTemplate(ExitConfirmTemplate());
  gui.RegisterTemplate(ShortcutPromptTemplate());
  gui.RegisterTemplate(ProgressPopupTemplate());
}

std::vector<ExportedNames> ExportedControlNames() {
  ExportedNames main{kMainWindow,
                     {kSkillSimButton,    kMagicResistButton, kComingSoonButton,  kAffinityButton,
                      kDualInstanceButton, kSyncButton,        kHelpButton,        kConfigButton,
                      kMinimizeButton,    kCloseButton,       kAccountLabel,      kLoginLabel,
                      kRegisterLabel,     kPageTabs,          kHomePicture,       kHomeBrowser,
                      kGamePathGroup,     kMainClientPath,    kTestClientPath,    kBrowseMainClient,
                      kBrowseTestClient,  kWindowSizeGroup,   kRecommendedSizeGroup, kBossKeyField,
                      kGameListLabel,     kGameList,          kChatList,          kGameWatchTimer,
                      kSaveButton,        kStatusLine,        kActivityBox,       kActivityField,
                      kActivityLabel,     kActivityTimer,     kActivityTimer1,    kMemoryTrimTimer,
                      kClientCombo,       kSchemeCombo,       kSpeedModeBox,      kSpeedModePicture,
                      kSpeedModeBalloon,  kSpeedModeTimer,    kLaunchButton,      kUpdateLabel,
                      kUpdateLabel2,      kCheckUpdateLabel,  kBugLabel,          kTrayMenu,
                      kSuitMenu,          kFashionMenu}};
  for (int n = 1; n <= kMenuItems; ++n) {
    main.names.push_back(MenuItemBox(n));
    main.names.push_back(MenuItemLabel(n));
    if (n >= 2) {
      main.names.push_back(MenuSwitchBox(n));
      main.names.push_back(MenuStateLabel(n));
    }
  }
  auto add = [&main](const auto& names) { main.names.insert(main.names.end(), std::begin(names), std::end(names)); };
  add(kAutofirePageNames);
  add(kShoutGroupNames);
  add(kOutfitPagesNames);
  for (int i = 0; i < kShoutKeys; ++i) main.names.push_back(ShoutKeyField(i));
  for (int n = 1; n <= kSuitSlotBoxes; ++n) main.names.push_back(SuitSlotBox(n));
  for (int n = 1; n <= kFashionSlotBoxes; ++n) main.names.push_back(FashionSlotBox(n));
  for (int n = 1; n <= kUnequipBoxes; ++n) main.names.push_back(UnequipBox(n));
  return {main,
          {kExitConfirmWindow, {kExitHideChoice, kExitQuitChoice, kExitDontAskBox, kExitOkButton, kExitCancelButton}},
          {kShortcutPromptWindow, {kShortcutDontAskBox, kShortcutOkButton, kShortcutCancelButton}},
          {kProgressPopup, {kProgressBar, kProgressStatus, kProgressTimer}}};
}
