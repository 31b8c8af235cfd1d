#include <filesystem>

#include "platform/sim/sim_world.h"
#include "tests/contract/contract_env.h"

namespace {
sim::World& TheWorld() {
  static sim::World& world = [] () -> sim::World& {
    static sim::World w;
    w.sys.fileSizeLimit = kContractFileSizeLimit;
    return w;
  }();
  return world;
}
}  // namespace

plat::System& ContractSystem() { return TheWorld().sys; }

plat::Gui& ContractGui() { return TheWorld().gui; }

std::vector<std::string> ContractShownRows(const std::string& win, int index) {
  return TheWorld().gui.W(win).controls.at(size_t(index)).items;
}

std::string ContractTempDir() {
  static int n = 0;
  std::string dir = TheWorld().sys.root + "/contract" + std::to_string(++n);
  std::filesystem::create_directories(dir);
  return dir;
}
