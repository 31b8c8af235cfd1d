#pragma once
// The enhance group of page 强化脱装 (its top).
#include "platform/templates.h"

namespace enhance_page {
inline constexpr const char* kGroup = "分组框_强化";
inline constexpr const char* kStartButton = "按钮_强化1";
inline constexpr const char* kPauseButton = "按钮_强化2";
inline constexpr const char* kItemsField = "编辑框_强化1";
inline constexpr const char* kPassesField = "编辑框_强化2";
inline constexpr const char* kCountsLabel = "透明标签12";
inline constexpr const char* kWarningLabel = "透明标签16";

inline constexpr const char* kStart = "启动强化";
inline constexpr const char* kStop = "停止强化";
inline constexpr const char* kPause = "暂停";
inline constexpr const char* kResume = "继续";


inline constexpr const char* kNames[] = {kGroup,      kStartButton,  kPauseButton, kItemsField,
                                         kPassesField, kCountsLabel, kWarningLabel};
// The activity clicks' hidden controls are the main window's: main_window::kActivityBox,
// kActivityField, kActivityLabel, kActivityTimer, kActivityTimer1.
}  // namespace enhance_page

void AddEnhanceGroup(plat::WindowDef& w);
