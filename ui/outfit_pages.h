#pragma once
// The suit page (换装), the fashion-set page (时装) and the unequip group of page 强化脱装.
#include <string>

#include "platform/templates.h"
#include "ui/scheme_fields.h"

void AddOutfitPage(plat::WindowDef& w);
void AddFashionPage(plat::WindowDef& w);
void AddUnequipGroup(plat::WindowDef& w);

// The help texts of the two pages, as their two sentences.
namespace outfit_text {
inline constexpr const char* kSuitHelp1 =
    "先对套装进行设置，确定生效后。点启动换装。若游戏里已经设定物品窗口按键，则工具上的物品栏键需和游戏里保持一致，不然会出错。";
inline constexpr const char* kSuitHelp2 =
    "在游戏里当需要换装时，在640*480分辨率下，按对应套装的热键，工具会自动打开物品栏，自动模拟点击换装。  该模式为模拟鼠标键盘动作。";
inline constexpr const char* kFashionHelp1 =
    "先对套装进行设置，确定生效后。点启动换装。若游戏里已经设定装扮窗口按键，则工具上的装扮窗口键需和游戏里保持一致，不然会出错。";
inline constexpr const char* kFashionHelp2 =
    "在游戏里当需要换装时，在640*480分辨率下，按对应套装的热键，工具会自动打开装扮窗口，自动模拟点击换装。  该模式为模拟鼠标键盘动作。";
// The template shows the sentences on two lines; a click on no row writes them one after the other.
inline std::string Joined(const char* a, const char* b, const std::string& between) { return a + between + b; }
}  // namespace outfit_text

// "第一件" .. "第十二件".
std::string ItemColumnTitle(int n);

// What a scheme keeps of the suit page, the fashion-set page and the unequip group.
namespace outfit_page {
inline constexpr const char* kSuitList = "超级列表框_换装";
inline constexpr const char* kInventoryKey = "编辑框_换装键1";
inline constexpr const char* kOnOffHotkey = "编辑框_按键5";
inline constexpr const char* kFrequency = "编辑框_换装频率";
inline constexpr SchemeField kSchemeFields[] = {
    {18, kInventoryKey, "keyh1", SchemeFieldKind::Text},
    {20, kOnOffHotkey, "key5", SchemeFieldKind::Text},
    {34, kFrequency, "time1", SchemeFieldKind::Text, "300"},
};
inline constexpr SchemeList kSchemeList = {37, kSuitList, "-hzset", 15, SchemeRows::Cells};
}  // namespace outfit_page

namespace fashion_page {
inline constexpr const char* kFashionList = "超级列表框_时装";
inline constexpr const char* kOnOffHotkey = "编辑框_按键3";
inline constexpr SchemeField kSchemeFields[] = {
    {23, kOnOffHotkey, "key3", SchemeFieldKind::Text},
};
inline constexpr SchemeList kSchemeList = {39, kFashionList, "-szset", 12, SchemeRows::Cells};
}  // namespace fashion_page

namespace unequip_group {
inline constexpr const char* kHotkey = "编辑框_按键1";
inline constexpr const char* kFrequency = "编辑框_脱装频率";
// Boxes 11 and 12 are not kept.
inline constexpr SchemeField kSchemeFields[] = {
    {5, "选择框_脱装1", "tuoz1", SchemeFieldKind::Check},   {6, "选择框_脱装2", "tuoz2", SchemeFieldKind::Check},
    {7, "选择框_脱装3", "tuoz3", SchemeFieldKind::Check},   {8, "选择框_脱装4", "tuoz4", SchemeFieldKind::Check},
    {9, "选择框_脱装5", "tuoz5", SchemeFieldKind::Check},   {10, "选择框_脱装6", "tuoz6", SchemeFieldKind::Check},
    {11, "选择框_脱装7", "tuoz7", SchemeFieldKind::Check},  {12, "选择框_脱装8", "tuoz8", SchemeFieldKind::Check},
    {13, "选择框_脱装9", "tuoz9", SchemeFieldKind::Check},  {14, "选择框_脱装10", "tuoz10", SchemeFieldKind::Check},
    {21, kHotkey, "key1", SchemeFieldKind::Text},
    {35, kFrequency, "time3", SchemeFieldKind::Text, "300"},
};
}  // namespace unequip_group
