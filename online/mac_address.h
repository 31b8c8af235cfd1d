#pragma once
struct OnlineContext;

// Reads the network adapter's MAC address: macAddressRaw as WMI gives it, macAddress its
// 12 hex digits without separators ("" when none was found).
void ReadMacAddress(OnlineContext& prog);
