#pragma once
// The suit page (换装), the fashion-set page (时装) and the unequip group of page 强化脱装,
// and their control names.
#include <string>

#include "platform/templates.h"

// The start/stop button of suit and of fashion switching shows the switch state.
inline constexpr const char* kSwitchStartCaption = "启动换装";
inline constexpr const char* kSwitchStopCaption = "停止换装";

// Page 换装.
inline constexpr const char* kSuitList = "超级列表框_换装";
inline constexpr const char* kSuitHelpLabel = "透明标签_换装说明";
inline constexpr const char* kOutfitFrequency = "编辑框_换装频率";
inline constexpr const char* kSmartModeBox = "选择框_换装";
inline constexpr const char* kOutfitHotkeyField = "编辑框_按键5";
inline constexpr const char* kSuitAddButton = "按钮_换装1";  // 添加套装: shows the editor
inline constexpr const char* kOutfitButton = "按钮_开启换装";
// The suit editor panel over the list.
inline constexpr const char* kSuitEditor = "外形框_换装";
inline constexpr const char* kSuitNameField = "编辑框_换装名";
inline constexpr const char* kSuitKeyField = "编辑框_换装键";
inline constexpr const char* kSuitNoteField = "编辑框_换装备注";
inline constexpr const char* kInventoryKeyField = "编辑框_换装键1";  // the game's inventory key
inline constexpr const char* kSuitDoneButton = "按钮_换装";          // 完成
inline constexpr const char* kSuitCancelButton = "按钮_换装2";
inline constexpr int kSuitSlotBoxes = 12;
std::string SuitSlotBox(int n);  // "组合框_换装n", 1..12

// Page 时装.
inline constexpr const char* kFashionList = "超级列表框_时装";
inline constexpr const char* kFashionHelpLabel = "透明标签_时装说明";
inline constexpr const char* kFashionFrequency = "编辑框_时装频率";
inline constexpr const char* kFashionHotkeyField = "编辑框_按键3";
inline constexpr const char* kFashionAddButton = "按钮_时装3";  // 添加套装: shows the editor
inline constexpr const char* kFashionButton = "按钮_时装";
inline constexpr const char* kFashionEditor = "外形框_时装";
inline constexpr const char* kFashionNameField = "编辑框_时装名";
inline constexpr const char* kFashionKeyField = "编辑框_时装键";
inline constexpr const char* kFashionNoteField = "编辑框_时装备注";
inline constexpr const char* kDressUpKeyField = "编辑框_时装键1";  // the game's dress-up window key
inline constexpr const char* kFashionDoneButton = "按钮_时装1";
inline constexpr const char* kFashionCancelButton = "按钮_时装2";
inline constexpr int kFashionSlotBoxes = 9;
std::string FashionSlotBox(int n);  // "组合框_时装n", 1..9

// The unequip group.
inline constexpr const char* kUnequipFrequency = "编辑框_脱装频率";
inline constexpr const char* kUnequipHotkeyField = "编辑框_按键1";
inline constexpr const char* kUnequipButton = "按钮_脱装";
inline constexpr const char* kUnequipIdleCaption = "一键脱装";
inline constexpr const char* kUnequipRunningCaption = "停止脱装";
inline constexpr int kUnequipBoxes = 12;
std::string UnequipBox(int n);  // "选择框_脱装n", 1..12

inline constexpr const char* kOutfitPagesNames[] = {
    kSuitList,         kSuitHelpLabel,       kOutfitFrequency,   kSmartModeBox,        kOutfitHotkeyField,
    kSuitAddButton,    kOutfitButton,        kSuitEditor,        kSuitNameField,       kSuitKeyField,
    kSuitNoteField,    kInventoryKeyField,   kSuitDoneButton,    kSuitCancelButton,    kFashionList,
    kFashionHelpLabel, kFashionFrequency,    kFashionHotkeyField, kFashionAddButton,   kFashionButton,
    kFashionEditor,    kFashionNameField,    kFashionKeyField,   kFashionNoteField,    kDressUpKeyField,
    kFashionDoneButton, kFashionCancelButton, kUnequipFrequency, kUnequipHotkeyField, kUnequipButton};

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
