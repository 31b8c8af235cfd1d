#pragma once
// The simulated optimisation library: present when its file is, with the exports a test
// leaves it, and a log of every call with its virtual time.
#include <set>
#include <string>
#include <vector>

#include "platform/optimizer.h"
#include "platform/sim/sim_core.h"

namespace sim {

class System;

class Optimizer : public plat::Optimizer {
 public:
  Optimizer(Core& core, System& sys) : core_(core), sys_(sys) {}

  bool Load(const std::string& fullPath) override;
  bool HasExport(const std::string& name) override { return loaded && exports.count(name) != 0; }
  void GetFile(const std::string& programFolder) override;
  std::string StartOptimize() override;
  std::string RenewOptimize() override;

  // --- for tests ---
  bool loaded = false;
  std::vector<std::string> loadTries;  // every path a load was tried with
  std::set<std::string> exports{"getfile", "startoptimize", "renewoptimize"};
  std::string startText = "极速模式已开启";
  std::string renewText = "已还原";
  struct Call {
    std::string what;  // "getfile FOLDER", "startoptimize", "renewoptimize"
    int64_t atUs;
  };
  std::vector<Call> calls;

 private:
  Core& core_;
  System& sys_;
};

}  // namespace sim
