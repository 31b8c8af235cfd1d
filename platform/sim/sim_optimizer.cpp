#include "platform/sim/sim_optimizer.h"

#include "platform/sim/sim_system.h"

namespace sim {

bool Optimizer::Load(const std::string& fullPath) {
  if (loaded) return true;
  loadTries.push_back(fullPath);
  loaded = sys_.FindFile(fullPath);
  return loaded;
}

void Optimizer::GetFile(const std::string& programFolder) { calls.push_back({"getfile " + programFolder, core_.nowUs}); }

std::string Optimizer::StartOptimize() {
  calls.push_back({"startoptimize", core_.nowUs});
  return startText;
}

std::string Optimizer::RenewOptimize() {
  calls.push_back({"renewoptimize", core_.nowUs});
  return renewText;
}

}  // namespace sim
