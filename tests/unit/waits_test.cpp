#include "automation/waits.h"

#include <gtest/gtest.h>

#include "frame/entry.h"
#include "app/program.h"
#include "platform/sim/sim_world.h"

namespace {

class WaitsTest : public ::testing::Test {
 protected:
  WaitsTest() { InitModuleGlobals(prog); }
  // A posted message (input) arriving at a virtual time; its dispatch records the time.
  void InputAt(int64_t ms, std::function<void()> fn = nullptr) {
    world.AtMs(ms, [this, fn] {
      world.core.Post({}, [this, fn] {
        handled.push_back(world.NowMs());
        if (fn) fn();
      });
    });
  }
  sim::World world;
  Program prog{world.platform};
  std::vector<int64_t> handled;
};

TEST_F(WaitsTest, PumpingWaitAmountsAndUnits) {
  const struct {
    int32_t amount, unit;
    int64_t elapsedUs;
    int cycles;
  } cases[] = {
      {0, kMillis, 0, 0},           {-5, kMillis, 0, 0},        {100, kMillis, 100000, 1},
      {3, kSeconds, 3000000, 1000}, {250, kMicros, 250, 1},     {2, kMinutes, 120000000, 60000},
      {-1, kSeconds, 0, 0},         {7, 9, 7000, 1},  // an unknown unit waits one cycle
  };
  for (const auto& c : cases) {
    int64_t t0 = world.core.nowUs;
    int cycles0 = world.sys.timerCycles;
    PumpingWait(prog, c.amount, c.unit);
    EXPECT_EQ(world.core.nowUs - t0, c.elapsedUs) << c.amount << "/" << c.unit;
    EXPECT_EQ(world.sys.timerCycles - cycles0, c.cycles) << c.amount << "/" << c.unit;
  }
}

TEST_F(WaitsTest, InputIsHandledWhenItArrivesAndTheWaitStillEndsOnTime) {
  InputAt(30);
  InputAt(30);
  InputAt(99);
  InputAt(101);
  PumpingWait(prog, 100);
  EXPECT_EQ(world.NowMs(), 100);
  EXPECT_EQ(handled, (std::vector<int64_t>{30, 30, 99}));
}

TEST_F(WaitsTest, ANestedWaitDelaysTheOuterOne) {
  InputAt(20, [this] { PumpingWait(prog, 500); });
  InputAt(300);  // handled inside the nested wait
  PumpingWait(prog, 100);
  EXPECT_EQ(world.NowMs(), 520);
  EXPECT_EQ(handled, (std::vector<int64_t>{20, 300}));
}

TEST_F(WaitsTest, NoTimerMeansNoWaitInsteadOfSpinning) {
  world.sys.failTimers = true;
  PumpingWait(prog, 5, kSeconds);
  EXPECT_EQ(world.NowMs(), 0);
  EXPECT_EQ(world.sys.timerCycles, 0);
}

TEST_F(WaitsTest, PreciseDelayEndsWhenItsMessageComesBack) {
  InputAt(1);
  InputAt(2);
  PreciseDelay(prog, 3);
  EXPECT_EQ(world.NowMs(), 3);
  EXPECT_EQ(handled, (std::vector<int64_t>{1, 2}));
  // The record holds this call's values; the message is the registered one.
  EXPECT_EQ(prog.input.pendingDelay->ms, 3);
  EXPECT_EQ(prog.input.pendingDelay->thread, world.core.guiThread);
  EXPECT_EQ(prog.input.pendingDelay->message, world.sys.RegisterMessage(kDelayMessageName));
}

TEST_F(WaitsTest, PreciseDelayLeavesAQueuedDelayMessageForTheOuterLoop) {
  // Messages queued before the delay message: the first peek already sees one of them.
  const uint32_t delayMsg = world.sys.RegisterMessage(kDelayMessageName);
  plat::ThreadMsg m;
  m.message = delayMsg;
  world.core.Post(m, nullptr);
  PreciseDelay(prog, 3);
  EXPECT_EQ(world.NowMs(), 0);
  ASSERT_EQ(world.core.queue.size(), 1u);
  EXPECT_EQ(world.core.queue.front().msg.message, delayMsg);
}

TEST_F(WaitsTest, PreciseDelayQuitHandling) {
  // Retrieved WM_QUIT: dispatched, posted again with wParam 0, the delay returns early.
  world.AtMs(1, [this] {
    plat::ThreadMsg q;
    q.message = plat::kWmQuit;
    q.wParam = 42;
    world.core.Post(q, nullptr);
  });
  PreciseDelay(prog, 3);
  EXPECT_EQ(world.NowMs(), 1);
  ASSERT_EQ(world.core.queue.size(), 1u);
  EXPECT_EQ(world.core.queue.front().msg.message, plat::kWmQuit);
  EXPECT_EQ(world.core.queue.front().msg.wParam, 0u);
  // One already next in the queue is left there untouched.
  world.core.queue.front().msg.wParam = 7;
  PreciseDelay(prog, 3);
  ASSERT_EQ(world.core.queue.size(), 1u);
  EXPECT_EQ(world.core.queue.front().msg.wParam, 7u);
}

TEST_F(WaitsTest, PreciseDelayWithoutAThreadReturnsAtOnce) {
  world.sys.failThreads = true;
  PreciseDelay(prog, 3);
  EXPECT_EQ(world.NowMs(), 0);
}

}  // namespace
