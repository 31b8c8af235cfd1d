#pragma once
// Starting the game client the user picked, and the optional speed mode before a
// test-server start.
#include <cstdint>

struct OnlineContext;

void LaunchGame(OnlineContext& prog);
void BrowseMainClientPath(OnlineContext& prog);
void BrowseTestClientPath(OnlineContext& prog);
// Mode 1 starts the speed mode, any other restores what it changed; nothing happens
// when the library or the export the mode needs is missing.
void SpeedModeCall(OnlineContext& prog, int32_t mode);
// The speed-mode picture shows the state of its box (ticked by the user or by a scheme).
void UpdateSpeedModeIcon(OnlineContext& prog);
// At exit: restores what a started speed mode changed.
void RestoreSpeedModeAtExit(OnlineContext& prog);
void BindGameLaunch(OnlineContext& prog);

inline constexpr const char* kStatusSetGamePath = "请先设定游戏路径，再启动游戏。";
inline constexpr const char* kOptimizerLibrary = "Zelqaoptimize.dll";
