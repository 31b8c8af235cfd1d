#pragma once
// The program's window templates and the names of its pictures.
#include <string>

#include "platform/gui.h"
#include "ui/scheme_fields.h"

inline constexpr const char* kMainWindow = "MainWindow";
inline constexpr const char* kExitConfirmWindow = "ExitConfirmWindow";
inline constexpr const char* kShortcutPromptWindow = "ShortcutPromptWindow";
inline constexpr const char* kProgressPopup = "ProgressPopup";

// Main window controls outside the feature pages, and page 基本功能.
namespace main_window {
inline constexpr const char* kAccountLabel = "透明标签_用户名";
inline constexpr const char* kLoginLink = "透明标签_用户名1";
inline constexpr const char* kSchemeBox = "组合框_方案";
inline constexpr const char* kSaveButton = "图形按钮_保存";
inline constexpr const char* kSpeedModeBox = "选择框_优化";
inline constexpr const char* kBossKeyBox = "选择框_老板键";
inline constexpr const char* kBossKeyLabel = "透明标签8";
inline constexpr const char* kBossHotkey = "编辑框_按键7";
inline constexpr const char* kTrayMenu = "托盘菜单";
inline constexpr const char* kLocalVersionLabel = "透明标签_更新";
inline constexpr const char* kLatestVersionLabel = "透明标签_更新2";
inline constexpr const char* kUpdateLink = "透明标签_更新1";
inline constexpr const char* kWelcomeText = "欢迎使用ZelqaDNFRavik！";

// What a scheme keeps of them: the boss-key switch is saved but never loaded back.
inline constexpr SchemeField kSchemeFields[] = {
    {1, kBossKeyBox, "set6", SchemeFieldKind::CheckSaved},
    {2, kSpeedModeBox, "set7", SchemeFieldKind::Check},
    {17, kBossHotkey, "key7", SchemeFieldKind::Text},
};
}  // namespace main_window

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

inline constexpr plat::Colour kLabelColour = 0x724B41;
inline constexpr plat::Colour kGreyColour = 0x8E8480;
inline constexpr plat::Colour kShapeKey = 0xFF00FF;

// What the templates show that the settings of the implementation decide; the frame fills
// it from them.
struct TemplateValues {
  std::string homePage;  // the address the home page's browser opens
  std::string defaultMailDomain;  // with its at-sign: what the login window's account box starts with
};

plat::WindowDef MainWindowTemplate(const TemplateValues& values = {});
plat::WindowDef ExitConfirmTemplate();
plat::WindowDef ShortcutPromptTemplate();
plat::WindowDef ProgressPopupTemplate();
void RegisterTemplates(plat::Gui& gui, const TemplateValues& values = {});
