#pragma once
// The shout group on the main window's page 喊话 (its left half; the fatigue group takes
// the right) and its control names.
#include <string>

#include "platform/templates.h"
#include "ui/scheme_fields.h"

namespace shout_page {
inline constexpr const char* kInterval = "编辑框_喊话1";  // seconds
inline constexpr const char* kIntervalSpin = "调节器_喊话1";
inline constexpr const char* kOnOffHotkey = "编辑框_按键2";
inline constexpr const char* kModeRepeat = "单选框_喊话1";  // types the repeat command on a timer
inline constexpr const char* kModeKeys = "单选框_喊话2";    // presses the ten chat keys in a loop
inline constexpr const char* kTimer = "时钟_喊话1";
// The start/stop button; its caption is the switch state.
inline constexpr const char* kButton = "按钮_喊话1";
inline constexpr const char* kStartCaption = "开始喊话";
inline constexpr const char* kStopCaption = "停止喊话";
// The loop-mode key fields in the order they are pressed: the keys 1 .. 9, then 0.
inline constexpr int kKeys = 10;
inline constexpr const char* kKeyFields[kKeys] = {
    "编辑框_喊话按键1", "编辑框_喊话按键2", "编辑框_喊话按键3", "编辑框_喊话按键4", "编辑框_喊话按键5",
    "编辑框_喊话按键6", "编辑框_喊话按键7", "编辑框_喊话按键8", "编辑框_喊话按键9", "编辑框_喊话按键0"};

inline constexpr const char* kNames[] = {kInterval, kIntervalSpin, kOnOffHotkey, kModeRepeat,
                                         kModeKeys, kTimer,        kButton};

// What a scheme keeps of the group: the mode, the hotkey and the ten loop keys (1 … 9, 0).
inline constexpr SchemeField kSchemeFields[] = {
    {4, kModeRepeat, "hhset1", SchemeFieldKind::ShoutMode, "", kModeKeys},
    {22, kOnOffHotkey, "key2", SchemeFieldKind::Text},
    {24, kKeyFields[0], "hh1", SchemeFieldKind::Text, "小键盘1键"},
    {25, kKeyFields[1], "hh2", SchemeFieldKind::Text, "小键盘2键"},
    {26, kKeyFields[2], "hh3", SchemeFieldKind::Text, "小键盘3键"},
    {27, kKeyFields[3], "hh4", SchemeFieldKind::Text, "小键盘4键"},
    {28, kKeyFields[4], "hh5", SchemeFieldKind::Text, "小键盘5键"},
    {29, kKeyFields[5], "hh6", SchemeFieldKind::Text, "小键盘6键"},
    {30, kKeyFields[6], "hh7", SchemeFieldKind::Text, "小键盘7键"},
    {31, kKeyFields[7], "hh8", SchemeFieldKind::Text, "小键盘8键"},
    {32, kKeyFields[8], "hh9", SchemeFieldKind::Text, "小键盘9键"},
    {33, kKeyFields[9], "hh0", SchemeFieldKind::Text, "小键盘0键"},
};
}  // namespace shout_page

// The loop key field at a position of the press order (0 .. 9).
inline std::string ShoutKeyField(int position) { return shout_page::kKeyFields[position]; }

void AddShoutGroup(plat::WindowDef& w);
