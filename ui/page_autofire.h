#pragma once
// The main window's auto-fire page (tab 连发) and its control names.
#include "platform/templates.h"

// The key list of list mode.
inline constexpr const char* kAutofireKeyField = "编辑框_连发按键";  // the key of a new row
inline constexpr const char* kAutofireAddKeyButton = "按钮_按键添加";
inline constexpr const char* kAutofireKeyList = "超级列表框_按键";
inline constexpr const char* kAutofireCheckAllButton = "按钮_按键控制1";
inline constexpr const char* kAutofireInvertButton = "按钮_按键控制2";
inline constexpr const char* kAutofireDeleteButton = "按钮_按键控制3";
inline constexpr const char* kAutofireClearButton = "按钮_按键控制4";
// The two dedicated keys: row A (box 2, key 2) above row B (box 1, key 1).
inline constexpr const char* kDedicatedKeyBox2 = "选择框_按键2";
inline constexpr const char* kDedicatedKeyField2 = "编辑框_连发按键2";
inline constexpr const char* kDedicatedKeyBox1 = "选择框_按键1";
inline constexpr const char* kDedicatedKeyField1 = "编辑框_连发按键1";
// Modes, interval and the on/off hotkey.
inline constexpr const char* kListModeBox = "选择框_连发1";
inline constexpr const char* kDedicatedModeBox = "选择框_连发2";
inline constexpr const char* kChatPauseBox = "选择框_连发3";
inline constexpr const char* kAutofireFrequency = "编辑框_按键频率";
inline constexpr const char* kAutofireHotkeyField = "编辑框_按键8";
inline constexpr const char* kAutofireButton = "按钮_按键";
inline constexpr const char* kAutofireStartCaption = "开启按键功能";
inline constexpr const char* kAutofireStopCaption = "关闭按键功能";
// The timers of list mode and of the two dedicated keys.
inline constexpr const char* kListModeTimer = "时钟_按键";
inline constexpr const char* kDedicatedKeyTimer2 = "时钟_按键2";
inline constexpr const char* kDedicatedKeyTimer1 = "时钟_按键1";

inline constexpr const char* kAutofirePageNames[] = {
    kAutofireKeyField,    kAutofireAddKeyButton, kAutofireKeyList,     kAutofireCheckAllButton,
    kAutofireInvertButton, kAutofireDeleteButton, kAutofireClearButton, kDedicatedKeyBox2,
    kDedicatedKeyField2,  kDedicatedKeyBox1,     kDedicatedKeyField1,  kListModeBox,
    kDedicatedModeBox,    kChatPauseBox,         kAutofireFrequency,   kAutofireHotkeyField,
    kAutofireButton,      kListModeTimer,        kDedicatedKeyTimer2,  kDedicatedKeyTimer1};

void AddAutofirePage(plat::WindowDef& w);
