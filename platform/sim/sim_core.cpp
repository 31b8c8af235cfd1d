#include "platform/sim/sim_core.h"

#include <algorithm>

namespace sim {

uint64_t Core::At(int64_t dueUs, std::function<void()> fn) {
  uint64_t id = ++seq_;
  scheduled_[{dueUs, id}] = std::move(fn);
  dueOf_[id] = dueUs;
  return id;
}

void Core::Cancel(uint64_t id) {
  auto it = dueOf_.find(id);
  if (it == dueOf_.end()) return;
  scheduled_.erase({it->second, id});
  dueOf_.erase(it);
}

int64_t Core::NextDue() const { return scheduled_.empty() ? INT64_MAX : scheduled_.begin()->first.first; }

bool Core::RunNext(int64_t limitUs) {
  if (scheduled_.empty()) return false;
  auto it = scheduled_.begin();
  if (it->first.first > limitUs) return false;
  auto fn = std::move(it->second);
  int64_t due = it->first.first;
  dueOf_.erase(it->first.second);
  scheduled_.erase(it);
  if (due > nowUs) nowUs = due;
  fn();
  return true;
}

void Core::RunDue() {
  while (RunNext(nowUs)) {
  }
}

void Core::Post(plat::ThreadMsg msg, std::function<void()> dispatch, std::string tag) {
  queue.push_back({msg, std::move(dispatch), std::move(tag)});
}

void Core::RunQueuedUserKeys() {
  for (;;) {
    auto it = std::find_if(queue.begin(), queue.end(), [](const Queued& q) { return q.userKey; });
    if (it == queue.end()) return;
    auto dispatch = std::move(it->dispatch);
    queue.erase(it);
    if (dispatch) dispatch();
  }
}

bool Core::IsQueued(const std::string& tag) const {
  for (const auto& q : queue)
    if (!tag.empty() && q.tag == tag) return true;
  return false;
}

}  // namespace sim
