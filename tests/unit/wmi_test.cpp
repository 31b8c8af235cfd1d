// WMI queries and the MAC address over the simulated scripting objects.
#include <gtest/gtest.h>

#include "app/program.h"
#include "online/mac_address.h"
#include "online/wmi.h"
#include "platform/sim/sim_world.h"

namespace {

using sim::WmiItem;

const char kCim[] = "root\\CIMV2";
const char kAdapters[] = "Select * From Win32_NetworkAdapter";

WmiItem Adapter(const char* name, std::optional<std::string> mac) {
  return {{"Caption", std::string(name)}, {"MACAddress", std::move(mac)}, {"Speed", std::nullopt}};
}

struct Wmi : ::testing::Test {
  sim::World world;
  Program prog{world.platform};
};

TEST_F(Wmi, MacAddressOfTheLastAdapterThatHasOne) {
  struct Case {
    const char* what;
    std::vector<WmiItem> adapters;
    std::string raw, mac;
  } cases[] = {
      {"two, then one without",
       {Adapter("a", "00:11:22:33:44:55"), Adapter("b", "AA:BB:CC:DD:EE:FF"), Adapter("c", std::nullopt)},
       "AA:BB:CC:DD:EE:FF",
       "AABBCCDDEEFF"},
      {"an empty value counts as none", {Adapter("a", "00:11:22:33:44:55"), Adapter("b", "")}, "00:11:22:33:44:55",
       "001122334455"},
      {"none has one", {Adapter("a", std::nullopt), Adapter("b", std::nullopt)}, "", ""},
      {"no adapters", {}, "", ""},
      {"a short text gives short pieces", {Adapter("a", "AB:C")}, "AB:C", "ABC"},
  };
  for (const auto& c : cases) {
    world.com.wmi.clear();
    world.com.wmi[kCim][kAdapters] = c.adapters;
    prog.online.macAddressRaw = prog.online.macAddress = "stale";
    ReadMacAddress(prog);
    EXPECT_EQ(prog.online.macAddressRaw, c.raw) << c.what;
    EXPECT_EQ(prog.online.macAddress, c.mac) << c.what;
    EXPECT_EQ(world.com.LiveHandles(), 0) << c.what;
  }
}

TEST_F(Wmi, PropertyNamesMatchExactlyAndFailuresGiveTheEmptyText) {
  world.com.wmi[kCim]["Select * From Win32_OperatingSystem"] = {{{"Caption", "Windows"}, {"OSArchitecture", "64-bit"}}};
  world.com.wmi["root\\other"]["Select * From X"] = {{{"Name", "n"}}};
  struct Case {
    const char* what;
    std::string name, ns, query, result;
  } cases[] = {
      {"found", "OSArchitecture", kCim, "Select * From Win32_OperatingSystem", "64-bit"},
      // The namespace and query are matched by the service itself, without regard to case.
      {"service's own matching", "OSArchitecture", "ROOT\\cimv2", "select * from win32_operatingsystem", "64-bit"},
      {"other letter case", "osarchitecture", kCim, "Select * From Win32_OperatingSystem", ""},
      {"no such property", "OSLanguage", kCim, "Select * From Win32_OperatingSystem", ""},
      {"no such namespace", "Name", "root\\none", "Select * From X", ""},
      {"no such class", "Name", kCim, "Select * From X", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QueryWmiProperty(prog, c.name, c.ns, c.query), c.result) << c.what;
    EXPECT_EQ(world.com.LiveHandles(), 0) << c.what;
  }
  world.com.wmiPresent = false;
  EXPECT_EQ(QueryWmiProperty(prog, "OSArchitecture", kCim, "Select * From Win32_OperatingSystem"), "");
}

TEST_F(Wmi, MessagesAreProcessedOncePerPropertyExamined) {
  // Item one matches at its second property and is left there; item two has three.
  world.com.wmi[kCim][kAdapters] = {Adapter("a", "00:11:22:33:44:55"), Adapter("b", std::nullopt)};
  int before = world.core.pumpCount;
  ReadMacAddress(prog);
  EXPECT_EQ(world.core.pumpCount - before, 2 + 3);
  EXPECT_EQ(prog.online.macAddress, "001122334455");
}

}  // namespace
