#pragma once
// The hover tracker and the two balloon tips it drives (speed mode, dual instance).
#include <cstdint>
#include <string>

#include "online/online_state.h"

struct OnlineContext;

// HoverTracker's results.
enum : uint8_t { kHoverEntered = 0, kHoverLeft = 1, kHoverStillInside = 2, kHoverOutside = 255 };

// One mouse move at x, y in the control's client coordinates: entering captures the mouse
// for the control (so the move that leaves reaches it) and runs enter; leaving releases
// the capture and runs leave. Both edges of the client rectangle count as inside.
uint8_t HoverTracker(OnlineContext& prog, const std::string& win, const std::string& ctl, int32_t x, int32_t y,
                     HoverCallback enter, HoverCallback leave);
void SpeedModeHover(OnlineContext& prog, int32_t x, int32_t y, int32_t keys);
void DualInstanceHover(OnlineContext& prog, int32_t x, int32_t y, int32_t keys);
bool ShowSpeedModeBalloon(OnlineContext& prog);
bool ShowDualInstanceBalloon(OnlineContext& prog);
// The leave callback of both controls: a click posted to 图片框_优化, on which the balloon closes.
void CloseBalloonOnLeave(OnlineContext& prog, const std::string& win, const std::string& ctl);
void IgnoreHoverEnter(OnlineContext& prog, const std::string& win, const std::string& ctl);
// Kind 0 BM_CLICK, 3 WM_LBUTTONDOWN, 4 WM_LBUTTONUP, with wParam and lParam 0; other kinds post nothing.
void PostClickToControl(OnlineContext& prog, const std::string& win, const std::string& ctl, int32_t kind);
void BindHoverTips(OnlineContext& prog);

inline constexpr const char* kSpeedModeBalloonText =
    "极速游戏模式（增加游戏运行速度）：<br>游戏前关闭无用的系统服务和优化注册表<br>并且每五分钟自动释放内存<br>"
    "关闭Ravik后还原所有关闭的服务和修改的注册表项";
inline constexpr const char* kDualInstanceBalloonText =
    "双开提示：<br>由于TX新的双开机制<br>现Ravik双开仅支持64位操作系统<br>XP等32位操作系统暂无稳定安全可靠的双开方案。"
    "<br>请敬待更新！";
