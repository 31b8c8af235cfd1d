#pragma once
// The fatigue group on page 喊话 (its right half): fatigue spending and quick relog.
#include "platform/templates.h"

namespace fatigue_page {
inline constexpr const char* kGroup = "分组框_疲劳";
inline constexpr const char* kFatigueButton = "按钮_疲劳1";
inline constexpr const char* kRelogButton = "按钮_疲劳2";
inline constexpr const char* kRelogAfterBox = "选择框_疲劳1";    // after fatigue spending, quick relog
inline constexpr const char* kFatigueAfterBox = "选择框_疲劳2";  // after quick relog, fatigue spending
// 编辑框_疲劳1 .. 编辑框_疲劳8 (N1 .. N8) and their labels.
inline constexpr const char* kFields[8] = {"编辑框_疲劳1", "编辑框_疲劳2", "编辑框_疲劳3", "编辑框_疲劳4",
                                           "编辑框_疲劳5", "编辑框_疲劳6", "编辑框_疲劳7", "编辑框_疲劳8"};
inline constexpr const char* kLabels[8] = {"透明标签_疲劳1", "透明标签_疲劳2", "透明标签_疲劳3", "透明标签_疲劳4",
                                           "透明标签_疲劳5", "透明标签_疲劳6", "透明标签_疲劳7", "透明标签_疲劳8"};

inline constexpr const char* kFatigueStart = "启动耗PL";
inline constexpr const char* kFatigueStop = "停止耗PL";
inline constexpr const char* kRelogStart = "启动小退";
inline constexpr const char* kRelogStop = "停止小退";

inline constexpr const char* kNames[] = {kGroup, kFatigueButton, kRelogButton, kRelogAfterBox, kFatigueAfterBox};
}  // namespace fatigue_page

void AddFatigueGroup(plat::WindowDef& w);
