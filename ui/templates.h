#pragma once
// The program's window templates and the names of its pictures.
#include <string>
#include <vector>

#include "platform/gui.h"
#include "ui/scheme_fields.h"
// The feature pages' control names come with this header.
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_basic.h"
#include "ui/page_enhance.h"
#include "ui/page_fatigue.h"
#include "ui/page_shout.h"

inline constexpr const char* kMainWindow = "MainWindow";
inline constexpr const char* kExitConfirmWindow = "ExitConfirmWindow";
inline constexpr const char* kShortcutPromptWindow = "ShortcutPromptWindow";
inline constexpr const char* kProgressPopup = "ProgressPopup";
// The pop-up's controls.
inline constexpr const char* kProgressBar = "进度条1";
inline constexpr const char* kProgressStatus = "状态条1";
inline constexpr const char* kProgressTimer = "时钟1";

// Picture resources (ui/pictures/<name>.bmp).
namespace pic {
inline constexpr const char* kBackground = "bg_main";          // 789x541, magenta outside the shape
inline constexpr const char* kMenuNormal = "menu_normal";      // 232x31
inline constexpr const char* kMenuHover = "menu_hover";
inline constexpr const char* kMenuSelected = "menu_selected";
inline constexpr const char* kTrayIcon = "tray_icon";          // 32x32
inline constexpr const char* kSpeedOff = "speed_off";          // 14x16
inline constexpr const char* kSpeedOn = "speed_on";
}  // namespace pic

// Control names. Each window's and each page's template header exports its names in a
// namespace of its own; the template and the handlers both use them, a name a template
// builds from a number has its function there, and kNames lists every name for the check
// of names against the templates (ExportedControlNames).

// MainWindow outside the feature pages, and page 基本功能.
namespace main_window {
// Header: tool buttons and the window's own title-bar buttons.
inline constexpr const char* kSkillSimButton = "图形按钮_top1";
inline constexpr const char* kMagicResistButton = "图形按钮_top5";
inline constexpr const char* kComingSoonButton = "图形按钮_top3";
inline constexpr const char* kAffinityButton = "图形按钮_top4";
inline constexpr const char* kDualInstanceButton = "图形按钮_top2";
inline constexpr const char* kSyncButton = "图形按钮_top6";
inline constexpr const char* kHelpButton = "图形按钮_帮助";
inline constexpr const char* kConfigButton = "配置";
inline constexpr const char* kMinimizeButton = "最小化";
inline constexpr const char* kCloseButton = "关闭";
// Account strip.
inline constexpr const char* kAccountLabel = "透明标签_用户名";
inline constexpr const char* kLoginLink = "透明标签_用户名1";
inline constexpr const char* kRegisterLink = "透明标签_用户名2";
inline constexpr const char* kWelcomeText = "欢迎使用ZelqaDNFRavik！";
// Left menu: item n (1..7) is a picture box holding its label and, from item 2 on, the
// feature's switch box and state label.
inline constexpr int kMenuItems = 7;
enum MenuItem : int {
  kHomeMenuItem = 1,
  kBasicMenuItem = 2,
  kAutofireMenuItem = 3,
  kShoutMenuItem = 4,
  kOutfitMenuItem = 5,
  kFashionMenuItem = 6,
  kEnhanceMenuItem = 7,  // 强化脱装
};
std::string MenuItemBox(int item);     // "图片框n"
std::string MenuItemLabel(int item);   // "透明标签_n"
std::string MenuSwitchBox(int item);   // "选择框n"
std::string MenuStateLabel(int item);  // "透明标签_主n"
// What a state label reads.
inline constexpr const char* kStateOn = "开启";
inline constexpr const char* kStateOff = "关闭";
// The feature pages and the home page.
inline constexpr const char* kPageTabs = "选择夹_主";
inline constexpr const char* kHomePicture = "图片框_首页";
inline constexpr const char* kHomeBrowser = "超文本浏览框_首页";
// The home browser's pages on the game-zone host: the template's address, and the one
// item 1 of the left menu opens.
inline constexpr const char* kHomeTemplatePath = "/ravik";
inline constexpr const char* kHomePagePath = "/ravik/index.html";
// Page 基本功能: the game paths, the window-size groups and the boss key.
inline constexpr const char* kGamePathGroup = "分组框_游戏路径";
inline constexpr const char* kMainClientPath = "编辑框_路径1";
inline constexpr const char* kTestClientPath = "编辑框_路径2";
inline constexpr const char* kBrowseMainClient = "按钮_路径1";
inline constexpr const char* kBrowseTestClient = "按钮_路径2";
inline constexpr const char* kWindowSizeGroup = "分组框_窗口化";
inline constexpr const char* kRecommendedSizeGroup = "分组框_推荐";
inline constexpr const char* kBossKeyBox = "选择框_老板键";
inline constexpr const char* kBossKeyLabel = "透明标签8";
inline constexpr const char* kBossHotkey = "编辑框_按键7";
// Bottom strip.
inline constexpr const char* kGameListLabel = "透明标签7";
inline constexpr const char* kGameList = "列表框_进程";
inline constexpr const char* kChatList = "列表框_进程1";
inline constexpr const char* kGameWatchTimer = "时钟_角色";
inline constexpr const char* kSaveButton = "图形按钮_保存";
inline constexpr const char* kStatusLine = "透明标签_优化";
inline constexpr const char* kActivityBox = "选择框_活动";
inline constexpr const char* kActivityField = "编辑框_活动";
inline constexpr const char* kActivityLabel = "透明标签13";
inline constexpr const char* kActivityTimer = "时钟_活动";
inline constexpr const char* kActivityTimer1 = "时钟_活动1";
inline constexpr const char* kMemoryTrimTimer = "时钟_新优化";
inline constexpr const char* kClientBox = "组合框_客户端";
inline constexpr const char* kSchemeBox = "组合框_方案";
inline constexpr const char* kSpeedModeBox = "选择框_优化";
inline constexpr const char* kSpeedModePicture = "图片框_优化";
inline constexpr const char* kSpeedModeBalloon = "气球提示框_优化";
inline constexpr const char* kSpeedModeTimer = "时钟_优化";
inline constexpr const char* kLaunchButton = "图形按钮_启动游戏";
inline constexpr const char* kUpdateLabel = "透明标签_更新";
inline constexpr const char* kUpdateLabel2 = "透明标签_更新2";
inline constexpr const char* kCheckUpdateLabel = "透明标签_更新1";
inline constexpr const char* kBugLabel = "透明标签_BUG";
// Menus.
inline constexpr const char* kTrayMenu = "托盘菜单";
inline constexpr const char* kSuitMenu = "换装菜单";
inline constexpr const char* kFashionMenu = "时装菜单";

inline constexpr const char* kNames[] = {
    kSkillSimButton,   kMagicResistButton, kComingSoonButton, kAffinityButton,      kDualInstanceButton,
    kSyncButton,       kHelpButton,        kConfigButton,     kMinimizeButton,      kCloseButton,
    kAccountLabel,     kLoginLink,         kRegisterLink,     kPageTabs,            kHomePicture,
    kHomeBrowser,      kGamePathGroup,     kMainClientPath,   kTestClientPath,      kBrowseMainClient,
    kBrowseTestClient, kWindowSizeGroup,   kRecommendedSizeGroup, kBossKeyBox,      kBossKeyLabel,
    kBossHotkey,       kGameListLabel,     kGameList,         kChatList,            kGameWatchTimer,
    kSaveButton,       kStatusLine,        kActivityBox,      kActivityField,       kActivityLabel,
    kActivityTimer,    kActivityTimer1,    kMemoryTrimTimer,  kClientBox,           kSchemeBox,
    kSpeedModeBox,     kSpeedModePicture,  kSpeedModeBalloon, kSpeedModeTimer,      kLaunchButton,
    kUpdateLabel,      kUpdateLabel2,      kCheckUpdateLabel, kBugLabel,            kTrayMenu,
    kSuitMenu,         kFashionMenu};

// What a scheme keeps of them: the boss-key switch is saved but never loaded back.
inline constexpr SchemeField kSchemeFields[] = {
    {1, kBossKeyBox, "set6", SchemeFieldKind::CheckSaved},
    {2, kSpeedModeBox, "set7", SchemeFieldKind::Check},
    {17, kBossHotkey, "key7", SchemeFieldKind::Text},
};
}  // namespace main_window

// ExitConfirmWindow.
namespace exit_window {
inline constexpr const char* kHideChoice = "单选框_关闭1";
inline constexpr const char* kQuitChoice = "单选框_关闭2";
inline constexpr const char* kDontAskBox = "选择框_关闭";
inline constexpr const char* kOk = "按钮1";
inline constexpr const char* kCancel = "按钮2";
inline constexpr const char* kNames[] = {kHideChoice, kQuitChoice, kDontAskBox, kOk, kCancel};
}  // namespace exit_window

// ShortcutPromptWindow.
namespace shortcut_window {
inline constexpr const char* kDontAskBox = "选择框_添加快捷方式";
inline constexpr const char* kOk = "按钮1";
inline constexpr const char* kCancel = "按钮2";
inline constexpr const char* kNames[] = {kDontAskBox, kOk, kCancel};
}  // namespace shortcut_window

// ProgressPopup.
namespace progress_popup {
inline constexpr const char* kBar = "进度条1";
inline constexpr const char* kStatus = "状态条1";
inline constexpr const char* kTimer = "时钟1";
inline constexpr const char* kNames[] = {kBar, kStatus, kTimer};
}  // namespace progress_popup

inline constexpr plat::Colour kLabelColour = 0x724B41;
inline constexpr plat::Colour kGreyColour = 0x8E8480;
inline constexpr plat::Colour kShapeKey = 0xFF00FF;

// What the templates show that the settings of the implementation decide; the frame fills
// it from them.
struct TemplateValues {
  std::string homePage;  // the address the home page's browser opens
  // The game-data pages of the three web-page windows.
  std::string affinityQueryPage, skillBuildSimPage, magicResistCalcPage;
  std::string defaultMailDomain;  // with its at-sign: what the login window's account box starts with
};

plat::WindowDef MainWindowTemplate(const TemplateValues& values = {});
plat::WindowDef ExitConfirmTemplate();
plat::WindowDef ShortcutPromptTemplate();
plat::WindowDef ProgressPopupTemplate();
void RegisterTemplates(plat::Gui& gui, const TemplateValues& values = {});

// Every control and menu name the templates' headers export, by window, the numbered ones
// for each of their numbers; a new page or window adds its names here.
struct ExportedNames {
  std::string window;
  std::vector<std::string> names;
};
std::vector<ExportedNames> ExportedControlNames();
