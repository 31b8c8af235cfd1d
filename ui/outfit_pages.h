#pragma once
// The suit page (换装), the fashion-set page (时装) and the unequip group of page 强化脱装.
#include <string>

#include "platform/templates.h"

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
