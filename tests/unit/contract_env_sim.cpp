#include <filesystem>

#include "platform/sim/sim_world.h"
#include "tests/contract/contract_env.h"

namespace {
sim::World& TheWorld() {
  static sim::World world;
  return world;
}
}  // namespace

plat::System& ContractSystem() { return TheWorld().sys; }

std::string ContractTempDir() {
  static int n = 0;
  std::string dir = TheWorld().sys.root + "/contract" + std::to_string(++n);
  std::filesystem::create_directories(dir);
  return dir;
}
