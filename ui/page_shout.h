#pragma once
// The shout group on the main window's page 喊话 (its left half; the fatigue group takes
// the right) and its control names.
#include <string>

#include "platform/templates.h"

inline constexpr const char* kShoutInterval = "编辑框_喊话1";  // seconds
inline constexpr const char* kShoutIntervalSpin = "调节器_喊话1";
inline constexpr const char* kShoutHotkeyField = "编辑框_按键2";
inline constexpr const char* kShoutTimerMode = "单选框_喊话1";  // types the repeat command
inline constexpr const char* kShoutLoopMode = "单选框_喊话2";   // presses the ten chat keys
inline constexpr const char* kShoutButton = "按钮_喊话1";
inline constexpr const char* kShoutStartCaption = "开始喊话";
inline constexpr const char* kShoutStopCaption = "停止喊话";
inline constexpr const char* kShoutTimer = "时钟_喊话1";
// The loop-mode key fields in the order they are pressed: the keys 1 .. 9, then 0.
inline constexpr int kShoutKeys = 10;
inline constexpr const char* kShoutKeyFields[kShoutKeys] = {
    "编辑框_喊话按键1", "编辑框_喊话按键2", "编辑框_喊话按键3", "编辑框_喊话按键4", "编辑框_喊话按键5",
    "编辑框_喊话按键6", "编辑框_喊话按键7", "编辑框_喊话按键8", "编辑框_喊话按键9", "编辑框_喊话按键0"};
inline std::string ShoutKeyField(int position) { return kShoutKeyFields[position]; }

inline constexpr const char* kShoutGroupNames[] = {kShoutInterval, kShoutIntervalSpin, kShoutHotkeyField, kShoutTimerMode,
                                                   kShoutLoopMode, kShoutButton,       kShoutTimer};

void AddShoutGroup(plat::WindowDef& w);
