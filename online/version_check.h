#pragma once
// The start-up usage report, the version check with its two labels, and the updater.
#include <cstdint>
#include <string>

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
// executable's own folder with a trailing backslash. The new process's id, 0 on failure.
uint32_t StartProcess(OnlineContext& prog, const std::string& exePath, const std::string& commandLine,
                      const std::string& folder = "");

void BindVersionCheck(OnlineContext& prog);
