#pragma once
// Main-window controls of game launch and the process tools beside those the main
// window's header names: the speed mode's label, the two clients' file dialogs and the
// row of process switches on the page 基本功能.
#include "platform/gui.h"

namespace main_window {
inline constexpr const char* kSpeedModeLabel = "透明标签4";
inline constexpr const char* kMainClientDialog = "通用对话框1";
inline constexpr const char* kTestClientDialog = "通用对话框2";
inline constexpr const char* kQqdlBox = "选择框_关闭程序";
inline constexpr const char* kQqdlLabel = "透明标签9";
inline constexpr const char* kRepairBox = "选择框_关闭程序1";
inline constexpr const char* kRepairLabel = "透明标签11";
inline constexpr const char* kLaunchNames[] = {kSpeedModeLabel, kMainClientDialog, kTestClientDialog,
                                               kQqdlBox,        kQqdlLabel,        kRepairBox,
                                               kRepairLabel};
}  // namespace main_window

// The file dialogs and the process switches (the speed-mode label stands in the bottom strip).
void AddLaunchAndToolControls(plat::WindowDef& w);
