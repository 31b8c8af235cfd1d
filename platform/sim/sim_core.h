#pragma once
// The simulated desktop's heart: a virtual clock, scheduled happenings and the GUI
// thread's message queue. Time only moves when the program waits.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system.h"

namespace sim {

// The program would block for ever: nothing is queued and nothing is scheduled.
struct Deadlock : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A template, window or control the program addressed does not exist (the runtime's fatal error).
struct Fault : std::logic_error {
  using std::logic_error::logic_error;
};
// The program ended through the runtime's end.
struct ProgramEnded {
  int code;
};

class Core {
 public:
  int64_t nowUs = 0;
  uint32_t guiThread = 1;
  uint32_t currentThread = 1;
  int64_t threadOffsetUs = 0;  // virtual time a simulated worker thread has slept
  // A wait that runs past this is a program waiting for something a test never gives.
  int64_t timeLimitUs = int64_t(3600) * 1000 * 1000;

  // Happenings at a virtual time; run in time order, ties in order of scheduling.
  uint64_t At(int64_t dueUs, std::function<void()> fn);
  void Cancel(uint64_t id);
  bool HasScheduled() const { return !scheduled_.empty(); }
  int64_t NextDue() const;
  // Runs the earliest happening if due at or before limitUs; advances the clock to it.
  bool RunNext(int64_t limitUs);
  // Runs every happening due now.
  void RunDue();

  struct Queued {
    plat::ThreadMsg msg;
    std::function<void()> dispatch;
    std::string tag;       // coalescing key (timer ticks)
    bool userKey = false;  // a key event of the user's that has yet to pass the hooks
  };
  std::deque<Queued> queue;
  void Post(plat::ThreadMsg msg, std::function<void()> dispatch, std::string tag = {});
  bool IsQueued(const std::string& tag) const;
  // Takes the user's queued key events out of the queue and runs them, oldest first.
  void RunQueuedUserKeys();

  // Called at every pump point (each time pending messages are processed).
  std::vector<std::function<void()>> pumpHooks;
  int pumpCount = 0;

 private:
  struct Item {
    int64_t due;
    uint64_t seq;
    std::function<void()> fn;
  };
  std::map<std::pair<int64_t, uint64_t>, std::function<void()>> scheduled_;
  std::map<uint64_t, int64_t> dueOf_;
  uint64_t seq_ = 0;
};

}  // namespace sim
