#pragma once
// The game watch: every second it looks for running games, fills the game lists and
// binds a single game by itself; the user binds one by picking its row.
#include <cstdint>
#include <string>
#include <vector>

#include "automation/game_client.h"
#include "ui/templates.h"

struct AutomationContext;

// The game watch's record in the program.
struct GameWatchState {
  BoundGame bound;
  // The game lists' rows keep their window here (row n of 列表框_进程 / 列表框_进程1).
  std::vector<uint64_t> gameListWindows, chatListWindows;
};

// Tick of 时钟_角色.
void GameWatchTick(AutomationContext& prog);
// Refills 列表框_进程 (game main windows) and 列表框_进程1 (chat windows).
void GameWindowScan(AutomationContext& prog);
std::vector<uint32_t> ProcessIdsByName(AutomationContext& prog, const std::string& name, bool upper);
std::vector<uint64_t> TopWindowsOfProcess(AutomationContext& prog, uint32_t pid);
// At most 254 bytes, as a 255-byte buffer reads it.
std::string WindowClassName(AutomationContext& prog, uint64_t window);
// The watch's own binding of a row of 列表框_进程.
void SelectGameWindow(AutomationContext& prog, int row);
// Selection change of 列表框_进程 (the user's pick).
void BindSelectedGameWindow(AutomationContext& prog);
// 透明标签7: hover, press, and release (which scans again).
void HoverGameWindowLabel(AutomationContext& prog);
void PressGameWindowLabel(AutomationContext& prog);
void RefreshGameWindows(AutomationContext& prog);

void BindGameWatch(AutomationContext& prog);

// The status line (透明标签_优化) while several games run, or none is bound yet, and while none runs.
inline constexpr const char* kStatusDetecting = "正在检测游戏窗口，请选择窗口……";
inline constexpr const char* kStatusNoGame = "游戏未打开，请登陆游戏。";
