#pragma once
// The suit page (换装), the fashion-set page (时装) and the unequip group of page 强化脱装,
// and their control names.
#include <string>

#include "platform/templates.h"
#include "ui/list_rows.h"
#include "ui/scheme_fields.h"

// The start/stop button of suit and of fashion switching shows the switch state.
inline constexpr const char* kSwitchStartCaption = "启动换装";
inline constexpr const char* kSwitchStopCaption = "停止换装";

namespace outfit_page {
inline constexpr const char* kSuitList = "超级列表框_换装";
inline constexpr const char* kHelpLabel = "透明标签_换装说明";
inline constexpr const char* kFrequency = "编辑框_换装频率";
inline constexpr const char* kSmartModeBox = "选择框_换装";
inline constexpr const char* kOnOffHotkey = "编辑框_按键5";
inline constexpr const char* kAddButton = "按钮_换装1";  // 添加套装: shows the editor
inline constexpr const char* kButton = "按钮_开启换装";
// The suit editor panel over the list.
inline constexpr const char* kEditor = "外形框_换装";
inline constexpr const char* kNameField = "编辑框_换装名";
inline constexpr const char* kKeyField = "编辑框_换装键";
inline constexpr const char* kNoteField = "编辑框_换装备注";
inline constexpr const char* kInventoryKey = "编辑框_换装键1";  // the game's inventory key
inline constexpr const char* kDoneButton = "按钮_换装";         // 完成
inline constexpr const char* kCancelButton = "按钮_换装2";
inline constexpr int kSlotBoxes = SuitRow::kItems;
std::string SlotBox(int n);  // "组合框_换装n", 1..12

inline constexpr const char* kNames[] = {kSuitList,  kHelpLabel,   kFrequency,  kSmartModeBox, kOnOffHotkey,
                                         kAddButton, kButton,      kEditor,     kNameField,    kKeyField,
                                         kNoteField, kInventoryKey, kDoneButton, kCancelButton};

// What a scheme keeps of the page.
inline constexpr SchemeField kSchemeFields[] = {
    {18, kInventoryKey, "keyh1", SchemeFieldKind::Text},
    {20, kOnOffHotkey, "key5", SchemeFieldKind::Text},
    {34, kFrequency, "time1", SchemeFieldKind::Text, "300"},
};
inline constexpr SchemeList kSchemeList = {37, kSuitList, "-hzset", SuitRow::kCells, SchemeRows::Cells};
}  // namespace outfit_page

namespace fashion_page {
inline constexpr const char* kFashionList = "超级列表框_时装";
inline constexpr const char* kHelpLabel = "透明标签_时装说明";
inline constexpr const char* kFrequency = "编辑框_时装频率";
inline constexpr const char* kOnOffHotkey = "编辑框_按键3";
inline constexpr const char* kAddButton = "按钮_时装3";  // 添加套装: shows the editor
inline constexpr const char* kButton = "按钮_时装";
inline constexpr const char* kEditor = "外形框_时装";
inline constexpr const char* kNameField = "编辑框_时装名";
inline constexpr const char* kKeyField = "编辑框_时装键";
inline constexpr const char* kNoteField = "编辑框_时装备注";
inline constexpr const char* kDressUpKey = "编辑框_时装键1";  // the game's dress-up window key
inline constexpr const char* kDoneButton = "按钮_时装1";
inline constexpr const char* kCancelButton = "按钮_时装2";
inline constexpr int kSlotBoxes = FashionSetRow::kItems;
std::string SlotBox(int n);  // "组合框_时装n", 1..9

inline constexpr const char* kNames[] = {kFashionList, kHelpLabel, kFrequency, kOnOffHotkey, kAddButton,
                                         kButton,      kEditor,    kNameField, kKeyField,    kNoteField,
                                         kDressUpKey,  kDoneButton, kCancelButton};

inline constexpr SchemeField kSchemeFields[] = {
    {23, kOnOffHotkey, "key3", SchemeFieldKind::Text},
};
inline constexpr SchemeList kSchemeList = {39, kFashionList, "-szset", FashionSetRow::kCells, SchemeRows::Cells};
}  // namespace fashion_page

namespace unequip_group {
inline constexpr const char* kFrequency = "编辑框_脱装频率";
inline constexpr const char* kHotkey = "编辑框_按键1";
// The start/stop button; its caption is the run flag.
inline constexpr const char* kButton = "按钮_脱装";
inline constexpr const char* kIdleCaption = "一键脱装";
inline constexpr const char* kRunningCaption = "停止脱装";
// The equipment boxes 1 .. 12.
inline constexpr int kBoxes = 12;
inline constexpr const char* kBoxNames[kBoxes] = {"选择框_脱装1", "选择框_脱装2",  "选择框_脱装3",  "选择框_脱装4",
                                                  "选择框_脱装5", "选择框_脱装6",  "选择框_脱装7",  "选择框_脱装8",
                                                  "选择框_脱装9", "选择框_脱装10", "选择框_脱装11", "选择框_脱装12"};
inline std::string Box(int n) { return kBoxNames[n - 1]; }

inline constexpr const char* kNames[] = {kFrequency, kHotkey, kButton};

// Boxes 11 and 12 are not kept.
inline constexpr SchemeField kSchemeFields[] = {
    {5, kBoxNames[0], "tuoz1", SchemeFieldKind::Check},   {6, kBoxNames[1], "tuoz2", SchemeFieldKind::Check},
    {7, kBoxNames[2], "tuoz3", SchemeFieldKind::Check},   {8, kBoxNames[3], "tuoz4", SchemeFieldKind::Check},
    {9, kBoxNames[4], "tuoz5", SchemeFieldKind::Check},   {10, kBoxNames[5], "tuoz6", SchemeFieldKind::Check},
    {11, kBoxNames[6], "tuoz7", SchemeFieldKind::Check},  {12, kBoxNames[7], "tuoz8", SchemeFieldKind::Check},
    {13, kBoxNames[8], "tuoz9", SchemeFieldKind::Check},  {14, kBoxNames[9], "tuoz10", SchemeFieldKind::Check},
    {21, kHotkey, "key1", SchemeFieldKind::Text},
    {35, kFrequency, "time3", SchemeFieldKind::Text, "300"},
};
}  // namespace unequip_group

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
