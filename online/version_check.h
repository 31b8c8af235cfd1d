#pragma once
// The start-up usage report, the version check with its two labels, and the updater.
#include <cstdint>
#include <string>

class Program;

inline constexpr const char* kVersionFileName = "version.ini";

// The usage report of start-up, with macAddress; the reply is not read.
void SendUsageReport(Program& prog);
// Shows the local and the latest version; when both are known and differ, marks the
// labels and starts the updater. A latest version that could not be had (a failed
// request, an error status, an empty reply) is unknown: shown empty, in the normal colour.
void CheckForUpdate(Program& prog);
// Key `version` of section `version` of "version.ini" in the program folder; "" when absent.
std::string LocalVersion(Program& prog);
// The version service's reply; "" when unknown.
std::string LatestVersion(Program& prog);

// The update label: pressed, then released.
void PressUpdateLabel(Program& prog);
void StartUpdateFromLabel(Program& prog);

// "<program folder>\update\tamsel.exe" with the update host, port and path.
void StartUpdater(Program& prog);
void RunUpdater(Program& prog, const std::string& exePath, const std::string& host, int port,
                const std::string& path);
// Starts exePath with exactly commandLine; the working folder is the given one, else the
// executable's own folder with a trailing backslash. The new process's id, 0 on failure.
uint32_t StartProcess(Program& prog, const std::string& exePath, const std::string& commandLine,
                      const std::string& folder = "");

void BindVersionCheck(Program& prog);
