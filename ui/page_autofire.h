#pragma once
// The main window's auto-fire page (tab 连发) and its control names.
#include "platform/templates.h"
#include "ui/list_rows.h"
#include "ui/scheme_fields.h"

namespace autofire_page {
// The key list of list mode.
inline constexpr const char* kKeyField = "编辑框_连发按键";  // the key of a new row
inline constexpr const char* kAddKey = "按钮_按键添加";
inline constexpr const char* kKeyList = "超级列表框_按键";
inline constexpr const char* kCheckAll = "按钮_按键控制1";
inline constexpr const char* kInvert = "按钮_按键控制2";
inline constexpr const char* kDelete = "按钮_按键控制3";
inline constexpr const char* kClear = "按钮_按键控制4";
// The two dedicated keys, each with its box and timer: key 2 on the upper row, key 1 below.
inline constexpr const char* kKey2Box = "选择框_按键2";
inline constexpr const char* kKey2 = "编辑框_连发按键2";
inline constexpr const char* kKey2Timer = "时钟_按键2";
inline constexpr const char* kKey1Box = "选择框_按键1";
inline constexpr const char* kKey1 = "编辑框_连发按键1";
inline constexpr const char* kKey1Timer = "时钟_按键1";
// Modes, interval and the on/off hotkey.
inline constexpr const char* kListModeBox = "选择框_连发1";
inline constexpr const char* kDedicatedModeBox = "选择框_连发2";
inline constexpr const char* kChatPauseBox = "选择框_连发3";
inline constexpr const char* kInterval = "编辑框_按键频率";
inline constexpr const char* kOnOffHotkey = "编辑框_按键8";
inline constexpr const char* kListTimer = "时钟_按键";
// The start/stop button; its caption is the switch state.
inline constexpr const char* kButton = "按钮_按键";
inline constexpr const char* kStartCaption = "开启按键功能";
inline constexpr const char* kStopCaption = "关闭按键功能";

inline constexpr const char* kNames[] = {
    kKeyField,     kAddKey,    kKeyList,     kCheckAll,         kInvert,       kDelete,   kClear,
    kKey2Box,      kKey2,      kKey2Timer,   kKey1Box,          kKey1,         kKey1Timer, kListModeBox,
    kDedicatedModeBox, kChatPauseBox, kInterval, kOnOffHotkey, kListTimer,    kButton};

// What a scheme keeps of the page. 编辑框_连发按键1 shares key5 with the outfit hotkey
// field, which is written after it; its own key lfkey1 keeps it apart.
inline constexpr SchemeField kSchemeFields[] = {
    {3, kKey2Box, "keyset6", SchemeFieldKind::Check},
    {15, kKey1, "key5", SchemeFieldKind::Text, "X键", nullptr, "lfkey1"},
    {16, kKey2, "key6", SchemeFieldKind::Text, "J键"},
    {19, kOnOffHotkey, "key8", SchemeFieldKind::Text},
    {36, kInterval, "time0", SchemeFieldKind::Text, "1"},
};
inline constexpr SchemeList kSchemeList = {38, kKeyList, "-lfset", KeyListRow::kStoredValues, SchemeRows::KeyRows};
}  // namespace autofire_page

void AddAutofirePage(plat::WindowDef& w);
