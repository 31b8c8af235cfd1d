#include "automation/waits.h"

#include <cstring>

#include "automation/automation_context.h"

const char* const kDelayMessageName = "我是延迟我怕谁?";

void PumpingWait(AutomationContext& prog, int32_t amount, int32_t unit) { PumpingWait(prog.sys, amount, unit); }

void PumpingWait(plat::System& sys, int32_t amount, int32_t unit) {
  // Nothing to wait for: a due time not in the future fires at once.
  if (amount <= 0) return;
  if (unit == kMicros) {
    sys.TimerCycle(static_cast<int64_t>(amount * -10.0));
    return;
  }
  int64_t cycles = 1;
  switch (unit) {
    case kSeconds: cycles = 1000; break;
    case kMinutes: cycles = 60000; break;
    case kHours: cycles = 3600000; break;
    case kDays: cycles = 86400000; break;
    default: break;
  }
  const int64_t due = static_cast<int64_t>(amount * -10000.0);
  for (int64_t i = 0; i < cycles; ++i)
    if (!sys.TimerCycle(due)) return;  // no timer to be had: give up rather than spin
}

void DelayThreadBody(AutomationContext& prog, const void* record) {
  DelayRecord copy;
  std::memcpy(&copy, record, sizeof copy);
  prog.sys.Sleep(copy.ms);
  prog.sys.PostThreadMessage(copy.thread, copy.message, 0, 0);
}

void PreciseDelay(AutomationContext& prog, int32_t ms) {
  plat::System& sys = prog.sys;
  DelayRecord& rec = *prog.input.pendingDelay;
  rec.ms = ms;
  rec.thread = sys.CurrentThreadId();
  rec.message = sys.RegisterMessage(kDelayMessageName);
  const uint32_t delayMsg = rec.message;
  const void* addr = &rec;
  // Without a worker no delay message would ever come.
  if (!sys.StartThread([&prog, addr] { DelayThreadBody(prog, addr); })) return;
  plat::ThreadMsg msg;
  for (;;) {
    if (sys.PeekMessage(msg) &&
        (msg.message == delayMsg || msg.message == plat::kWmClose || msg.message == plat::kWmQuit))
      return;  // left queued for the outer loop
    sys.GetMessage(msg);
    sys.DispatchMessage(msg);
    if (msg.message == plat::kWmClose || msg.message == plat::kWmQuit) {
      sys.PostThreadMessage(sys.CurrentThreadId(), msg.message, 0, 0);
      return;
    }
    if (msg.message == delayMsg) return;
  }
}
