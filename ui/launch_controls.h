#pragma once
// Main-window controls of game launch and the process tools: the two clients' file
// dialogs and the row of process switches on the page 基本功能.
#include "platform/gui.h"

inline constexpr const char* kClientCombo = "组合框_客户端";
inline constexpr const char* kLaunchButton = "图形按钮_启动游戏";
inline constexpr const char* kSpeedModeBox = "选择框_优化";
inline constexpr const char* kSpeedModeLabel = "透明标签4";
inline constexpr const char* kSpeedModePicture = "图片框_优化";
inline constexpr const char* kSpeedModeBalloon = "气球提示框_优化";
inline constexpr const char* kMainPathField = "编辑框_路径1";
inline constexpr const char* kTestPathField = "编辑框_路径2";
inline constexpr const char* kMainPathBrowse = "按钮_路径1";
inline constexpr const char* kTestPathBrowse = "按钮_路径2";
inline constexpr const char* kMainPathDialog = "通用对话框1";
inline constexpr const char* kTestPathDialog = "通用对话框2";
inline constexpr const char* kQqdlBox = "选择框_关闭程序";
inline constexpr const char* kQqdlLabel = "透明标签9";
inline constexpr const char* kRepairBox = "选择框_关闭程序1";
inline constexpr const char* kRepairLabel = "透明标签11";
inline constexpr const char* kMemoryTrimTimer = "时钟_新优化";
inline constexpr const char* kDualInstanceButton = "图形按钮_top2";
inline constexpr const char* kSyncToolButton = "图形按钮_top6";
inline constexpr const char* kStatusLine = "透明标签_优化";
inline constexpr const char* kMainTab = "选择夹_主";

void AddLaunchAndToolControls(plat::WindowDef& w);
