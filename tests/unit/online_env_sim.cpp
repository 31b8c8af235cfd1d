// The online tests' environment on the simulated desktop, with the peer in-process.
#include <filesystem>

#include "platform/sim/sim_world.h"
#include "tests/online/online_env.h"
#include "tests/peer/peer.h"

namespace {

peer::Peer& SharedPeer() {
  static peer::Peer* p = [] {
    auto* made = new peer::Peer();
    if (!made->Start(0)) throw std::runtime_error("the test peer cannot listen");
    return made;
  }();
  return *p;
}

class SimOnlineEnv : public OnlineEnv {
 public:
  Program& Prog() override { return prog; }
  bool Simulated() override { return true; }
  std::string PeerHost() override { return SharedPeer().HostPort(); }
  void PeerReset() override {
    SharedPeer().Reset();
    SharedPeer().With([](peer::PeerState& s) { s.date.clear(); });
  }
  void PeerFail(const std::string& path, const std::string& mode) override {
    SharedPeer().Fail(path, peer::FailureByName(mode));
  }
  void PeerCanned(const std::string& path, int status, const std::string& body) override {
    SharedPeer().SetCanned(path, peer::Canned{status, body, {}});
  }
  void PeerDate(const std::string& date) override {
    SharedPeer().With([&](peer::PeerState& s) { s.date = date; });
  }
  std::vector<peer::LoggedRequest> PeerLog() override { return SharedPeer().Requests(); }
  void AtNextPump(std::function<void()> fn) override {
    auto once = std::make_shared<std::function<void()>>(std::move(fn));
    world.core.pumpHooks.push_back([once] {
      if (!*once) return;
      auto f = std::move(*once);
      *once = nullptr;
      f();
    });
  }
  int PumpCount() override { return world.core.pumpCount; }
  int64_t NowMs() override { return world.NowMs(); }
  std::string TempDir() override {
    std::string dir = world.sys.root + "/tmp" + std::to_string(++dirs_);
    std::filesystem::create_directories(dir);
    return dir;
  }

  sim::World world;
  Program prog{world.platform};

 private:
  int dirs_ = 0;
};

}  // namespace

std::unique_ptr<OnlineEnv> MakeOnlineEnv() { return std::make_unique<SimOnlineEnv>(); }
