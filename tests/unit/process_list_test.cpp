#include <gtest/gtest.h>

#include "app/program.h"
#include "base/ascii.h"
#include "automation/process_list.h"
#include "platform/sim/sim_world.h"

namespace {

class ProcessListTest : public ::testing::Test {
 protected:
  sim::World world;
  Program prog{world.platform};
};

TEST_F(ProcessListTest, NamesMatchWithoutAsciiCase) {
  const uint32_t qq = world.processes.Start("qqdl.exe");
  world.processes.Start("explorer.exe");
  const uint32_t cn = world.processes.Start("地下城.EXE");
  const struct {
    const char* name;
    bool running;
    uint32_t pid;
  } cases[] = {
      {"QQDL.exe", true, qq},          {"qqdl.exe", true, qq},      {"QqDl.ExE", true, qq},
      {"地下城.exe", true, cn},        {"qqdl", false, 0},          {"qqdl.exe ", false, 0},
      {"C:\\x\\qqdl.exe", false, 0},   {"", false, 0},              {"DNF.exe", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsProcessRunning(prog, c.name), c.running);
    EXPECT_EQ(FindProcessId(prog, c.name), c.pid);
  }
  // Only ASCII letters fold: other bytes must be equal.
  EXPECT_EQ(AsciiUpper("a\xC4z"), "A\xC4Z");
  EXPECT_EQ(AsciiLower("A\xC4Z"), "a\xC4z");
}

TEST_F(ProcessListTest, KillEndsTheFirstOfTheName) {
  const uint32_t first = world.processes.Start("DNF.exe");
  const uint32_t second = world.processes.Start("dnf.exe");
  EXPECT_TRUE(KillProcessByName(prog, "Dnf.Exe"));
  EXPECT_EQ(world.processes.terminated, (std::vector<uint32_t>{first}));
  EXPECT_TRUE(world.processes.Running(second));
  EXPECT_TRUE(world.processes.openHandles.empty());  // the handle was closed
  EXPECT_FALSE(KillProcessByName(prog, "nothing.exe"));
  world.processes.unkillable.insert(second);
  EXPECT_FALSE(KillProcessByName(prog, "DNF.exe"));
  world.processes.unopenable.insert(second);
  EXPECT_FALSE(KillProcessByName(prog, "DNF.exe"));
  EXPECT_TRUE(world.processes.Running(second));
  EXPECT_EQ(world.processes.terminated.size(), 1u);
}

TEST_F(ProcessListTest, NoSnapshot) {
  world.processes.Start("DNF.exe");
  world.processes.failSnapshot = true;
  std::vector<plat::ProcessEntry> list(3);
  EXPECT_EQ(SnapshotProcesses(prog, list), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(IsProcessRunning(prog, "DNF.exe"));
  EXPECT_EQ(FindProcessId(prog, "DNF.exe"), 0u);
  EXPECT_FALSE(KillProcessByName(prog, "DNF.exe"));
}

TEST_F(ProcessListTest, SnapshotListsEveryProcessInOrder) {
  const uint32_t a = world.processes.Start("a.exe", 77);
  std::vector<plat::ProcessEntry> list;
  const int32_t n = SnapshotProcesses(prog, list);
  ASSERT_EQ(n, int32_t(world.processes.table.size()));
  EXPECT_EQ(list.back().pid, a);
  EXPECT_EQ(list.back().parentPid, 77u);
  EXPECT_EQ(list.back().exeFile, "a.exe");
  // Ending a process takes its windows with it.
  sim::OtherWindow w;
  w.pid = a;
  const uint64_t h = world.desktop.AddWindow(w);
  world.processes.End(a);
  EXPECT_FALSE(world.desktop.Exists(h));
}

}  // namespace
