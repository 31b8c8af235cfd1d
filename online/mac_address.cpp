#include "online/mac_address.h"

#include "online/online_context.h"
#include "online/wmi.h"

void ReadMacAddress(OnlineContext& prog) {
  OnlineState& o = prog.online;
  o.macAddressRaw = QueryWmiProperty(prog, "MACAddress", "root\\CIMV2", "Select * From Win32_NetworkAdapter");
  // The pairs at 1-based positions 1, 4, 7, 10, 13 and 16; a short text gives short pieces.
  o.macAddress.clear();
  for (size_t at = 0; at < 16; at += 3)
    if (at < o.macAddressRaw.size()) o.macAddress += o.macAddressRaw.substr(at, 2);
}
