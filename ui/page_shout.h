#pragma once
#include "platform/templates.h"
#include "ui/scheme_fields.h"

// The shout group on the main window's page 喊话 (its left half; the fatigue group takes the right).
void AddShoutGroup(plat::WindowDef& w);

namespace shout_page {
inline constexpr const char* kModeRepeat = "单选框_喊话1";
inline constexpr const char* kModeKeys = "单选框_喊话2";
inline constexpr const char* kOnOffHotkey = "编辑框_按键2";

// What a scheme keeps of the group: the mode, the hotkey and the ten loop keys (1 … 9, 0).
inline constexpr SchemeField kSchemeFields[] = {
    {4, kModeRepeat, "hhset1", SchemeFieldKind::ShoutMode, "", kModeKeys},
    {22, kOnOffHotkey, "key2", SchemeFieldKind::Text},
    {24, "编辑框_喊话按键1", "hh1", SchemeFieldKind::Text, "小键盘1键"},
    {25, "编辑框_喊话按键2", "hh2", SchemeFieldKind::Text, "小键盘2键"},
    {26, "编辑框_喊话按键3", "hh3", SchemeFieldKind::Text, "小键盘3键"},
    {27, "编辑框_喊话按键4", "hh4", SchemeFieldKind::Text, "小键盘4键"},
    {28, "编辑框_喊话按键5", "hh5", SchemeFieldKind::Text, "小键盘5键"},
    {29, "编辑框_喊话按键6", "hh6", SchemeFieldKind::Text, "小键盘6键"},
    {30, "编辑框_喊话按键7", "hh7", SchemeFieldKind::Text, "小键盘7键"},
    {31, "编辑框_喊话按键8", "hh8", SchemeFieldKind::Text, "小键盘8键"},
    {32, "编辑框_喊话按键9", "hh9", SchemeFieldKind::Text, "小键盘9键"},
    {33, "编辑框_喊话按键0", "hh0", SchemeFieldKind::Text, "小键盘0键"},
};
}  // namespace shout_page
