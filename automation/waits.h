#pragma once
#include <cstdint>

struct AutomationContext;
namespace plat {
class System;
}

// Shared with the precise delay's worker thread; three 32-bit fields in this order.
struct DelayRecord {
  int32_t ms = 0;
  uint32_t thread = 0;
  uint32_t message = 0;
};

// Units of PumpingWait.
enum WaitUnit : int { kMillis = 0, kMicros = 1, kSeconds = 2, kMinutes = 3, kHours = 4, kDays = 5 };

// The standard wait: a waitable timer, processing every message meanwhile.
void PumpingWait(AutomationContext& prog, int32_t amount, int32_t unit = kMillis);
void PumpingWait(plat::System& sys, int32_t amount, int32_t unit = kMillis);
// Holds the GUI thread in its own message loop until a worker thread's message comes back.
void PreciseDelay(AutomationContext& prog, int32_t ms);
// The worker of PreciseDelay.
void DelayThreadBody(AutomationContext& prog, const void* record);

// The name of the registered delay message.
extern const char* const kDelayMessageName;
