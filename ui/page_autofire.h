#pragma once
#include "platform/templates.h"
#include "ui/scheme_fields.h"

// The controls of the main window's auto-fire page (tab 连发).
void AddAutofirePage(plat::WindowDef& w);

namespace autofire_page {
inline constexpr const char* kKeyList = "超级列表框_按键";
inline constexpr const char* kKeyBEnable = "选择框_按键2";
inline constexpr const char* kKeyA = "编辑框_连发按键2";
inline constexpr const char* kKeyB = "编辑框_连发按键1";
inline constexpr const char* kOnOffHotkey = "编辑框_按键8";
inline constexpr const char* kInterval = "编辑框_按键频率";

// What a scheme keeps of the page. 编辑框_连发按键1 shares key5 with the outfit hotkey
// field, which is written after it; its own key lfkey1 keeps it apart.
inline constexpr SchemeField kSchemeFields[] = {
    {3, kKeyBEnable, "keyset6", SchemeFieldKind::Check},
    {15, kKeyB, "key5", SchemeFieldKind::Text, "X键", nullptr, "lfkey1"},
    {16, kKeyA, "key6", SchemeFieldKind::Text, "J键"},
    {19, kOnOffHotkey, "key8", SchemeFieldKind::Text},
    {36, kInterval, "time0", SchemeFieldKind::Text, "1"},
};
inline constexpr SchemeList kSchemeList = {38, kKeyList, "-lfset", 3, SchemeRows::KeyRows};
}  // namespace autofire_page
