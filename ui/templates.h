#pragma once
// The program's window templates and the names of its pictures.
#include <string>

#include "platform/gui.h"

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

inline constexpr plat::Colour kLabelColour = 0x724B41;
inline constexpr plat::Colour kGreyColour = 0x8E8480;
inline constexpr plat::Colour kShapeKey = 0xFF00FF;

// What the templates show that the settings of the implementation decide; the frame fills
// it from them.
struct TemplateValues {
  std::string homePage;  // the address the home page's browser opens
};

plat::WindowDef MainWindowTemplate(const TemplateValues& values = {});
plat::WindowDef ExitConfirmTemplate();
plat::WindowDef ShortcutPromptTemplate();
plat::WindowDef ProgressPopupTemplate();
void RegisterTemplates(plat::Gui& gui, const TemplateValues& values = {});
