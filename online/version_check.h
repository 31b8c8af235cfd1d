#pragma once
// The start-up usage report, the version check with its two labels, and the updater.
#include <cstdint>
#include <string>

#include "platform/processes.h"

struct OnlineContext;

inline constexpr const char* kVersionFileName = "version.ini";

// The usage report of start-up, with macAddress; the reply is not read.
void SendUsageReport(OnlineContext& prog);
// Shows the local and the latest version; when both are known and differ, marks the
// labels and starts the updater. A latest version that could not be had (a failed
// request, an error status, an empty reply) is unknown: shown empty, in the normal colour.
void CheckForUpdate(OnlineContext& prog);
// Key `version` of section `version` of "version.ini" in the program folder; "" when absent.
std::string LocalVersion(OnlineContext& prog);
// The version service's reply; "" when unknown.
std::string LatestVersion(OnlineContext& prog);

// The update label: pressed, then released.
void PressUpdateLabel(OnlineContext& prog);
void StartUpdateFromLabel(OnlineContext& prog);

// "<program folder>\update\tamsel.exe" with the update host, port and path.
void StartUpdater(OnlineContext& prog);
void RunUpdater(OnlineContext& prog, const std::string& exePath, const std::string& host, int port,
                const std::string& path);
// Starts exePath with exactly commandLine; the working folder is the given one, else the
// executable's own folder with a trailing backslash. idleWaitMs > 0 waits until the new
// process waits for input, at most that long.
plat::StartResult StartProcess(OnlineContext& prog, const std::string& exePath, const std::string& commandLine,
                               const std::string& folder = "", int idleWaitMs = 0);
// The same, and a start that failed is told: a message names the program and the
// system's reason. True when it started.
bool StartProcessOrTell(OnlineContext& prog, const std::string& exePath, const std::string& commandLine,
                        int idleWaitMs = 0);
// The message of a program or an address that could not be started.
void TellNotStarted(OnlineContext& prog, const std::string& what, const std::string& reason);

inline constexpr const char* kCannotStart = "无法启动：";

void BindVersionCheck(OnlineContext& prog);
