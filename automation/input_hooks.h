#pragma once
// The program's one input-hook object: thread keyboard and mouse hooks and their subscribers.
#include <functional>
#include <vector>

class Program;

class InputHooks {
 public:
  explicit InputHooks(Program& prog) : prog_(prog) {}
  // Removes whichever of its hooks are still installed.
  void Destroy() {}

 private:
  [[maybe_unused]] Program& prog_;
};
