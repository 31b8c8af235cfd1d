#pragma once
class Program;

// The usage report of start-up, with macAddress.
void SendUsageReport(Program& prog);
// Shows the local and the latest version and may start the updater.
void CheckForUpdate(Program& prog);
