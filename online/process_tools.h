#pragma once
// Process clean-up, the periodic memory trim and the maker's two helper programs.
#include <atomic>
#include <memory>
#include <string>

struct OnlineContext;
namespace plat {
class Processes;
}

// The record of the system tools: memory trim and speed mode.
struct SystemToolsState {
  // Set while a trim pass runs; its worker thread holds a share of it.
  std::shared_ptr<std::atomic<bool>> trimRunning = std::make_shared<std::atomic<bool>>(false);
  bool speedModeStarted = false;  // startoptimize ran: exit calls renewoptimize
};

// Tick of 时钟_新优化: trims the working set of every process.
void MemoryTrimTick(OnlineContext& prog);
// Starts one trim pass on a worker thread, unless the previous pass still runs.
void StartMemoryTrim(OnlineContext& prog);
// The worker's pass over the process list; touches no program state.
void MemoryTrim(plat::Processes& processes);
void KillGameProcesses(OnlineContext& prog);
void RepairLauncher(OnlineContext& prog);
void OnQqdlOption(OnlineContext& prog);
void KillQqdlIfChecked(OnlineContext& prog);
void DualInstanceLauncher(OnlineContext& prog);
void SyncToolLauncher(OnlineContext& prog);
void BindProcessTools(OnlineContext& prog);

inline constexpr const char* kStatusQqdlClosed = "QQDL.exe已关闭";
inline constexpr const char* kStatusRepaired = "已做清理，请重新尝试登陆游戏，若还不行，请优化你的电脑";
inline constexpr const char* kDualPaused = "暂停双开功能，待管理员测试双开安全，再行开放，请留意公告！！！";
inline constexpr const char* kDualRunning = "已经打开了一个双开软件，请勿重复操作！！";
inline constexpr const char* kSyncRunning = "已经打开了一个同步软件，请勿重复操作！！";
inline constexpr const char* kAskEndGame = "双开前要先关闭正在运行的游戏和登录器，是否关闭它们并继续？";
