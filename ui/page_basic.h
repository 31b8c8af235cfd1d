#pragma once
// Page 基本功能: the controls of the game window's size (the two groups and the boss-key
// row are named with the main window's: main_window::kWindowSizeGroup, kRecommendedSizeGroup,
// kBossKeyBox, kBossKeyLabel, kBossHotkey).
#include "platform/templates.h"

namespace basic_page {
inline constexpr const char* kWidthLabel = "透明标签_宽";
inline constexpr const char* kWidthField = "编辑框_宽";
inline constexpr const char* kHeightLabel = "透明标签_高";
inline constexpr const char* kHeightField = "编辑框_高";
inline constexpr const char* kResizeButton = "按钮_改窗口";
inline constexpr const char* kTitleBox = "选择框_标题";
inline constexpr const char* kAspectBox = "选择框_长宽比";
// 按钮_推荐1 .. 按钮_推荐5.
inline constexpr const char* kPresetButtons[5] = {"按钮_推荐1", "按钮_推荐2", "按钮_推荐3", "按钮_推荐4", "按钮_推荐5"};

inline constexpr const char* kNames[] = {kWidthLabel, kWidthField, kHeightLabel, kHeightField,
                                         kResizeButton, kTitleBox,  kAspectBox};
}  // namespace basic_page

// The two size groups and the boss-key switch with its key field.
void AddWindowSizeControls(plat::WindowDef& w);
