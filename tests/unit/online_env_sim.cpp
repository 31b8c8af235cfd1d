/*
 * Drives the in-process peer and the simulated world for the online tests: peer calls change the
 * state of the one shared peer, while pump hooks and temporary folders belong to the environment's
 * own world.
 */
#include "tests/unit/online_env_sim.h"

#include <filesystem>
#include <stdexcept>

peer::Peer& SharedPeer() {
  // Made on first use and not deleted here. If listening fails, the throw leaves the static unset
  // and the next call tries again.
  static peer::Peer* p = [] {
    auto* made = new peer::Peer();
    if (!made->Start(0)) throw std::runtime_error("the test peer cannot listen");
    return made;
  }();
  return *p;
}

void SimOnlineEnv::PeerReset() {
  SharedPeer().Reset();
  SharedPeer().With([](peer::PeerState& s) { s.date.clear(); });
}

void SimOnlineEnv::PeerFail(const std::string& key, const std::string& mode) {
  SharedPeer().Fail(key, peer::FailureByName(mode));
}

void SimOnlineEnv::PeerCanned(const std::string& key, int status, const std::string& body) {
  SharedPeer().SetCanned(key, peer::Canned{status, body, {}});
}

void SimOnlineEnv::PeerTrickle(const std::string& key, int intervalMs) {
  SharedPeer().With([&](peer::PeerState& s) {
    s.failures[key] = peer::Failure::Trickle;
    // The interval is stored once for the peer, not by key.
    s.trickleMs = intervalMs;
  });
}

void SimOnlineEnv::PeerDate(const std::string& date) {
  SharedPeer().With([&](peer::PeerState& s) { s.date = date; });
}

void SimOnlineEnv::AtNextPump(std::function<void()> fn) {
  auto once = std::make_shared<std::function<void()>>(std::move(fn));
  world.core.pumpHooks.push_back([once] {
    if (!*once) return;
    // The function is moved out and the shared slot emptied before the call, so a pump that runs
    // inside it finds nothing to repeat.
    auto f = std::move(*once);
    *once = nullptr;
    f();
  });
}

std::string SimOnlineEnv::TempDir() {
  std::string dir = world.sys.root + "/tmp" + std::to_string(++dirs_);
  std::filesystem::create_directories(dir);
  return dir;
}

std::unique_ptr<OnlineEnv> MakeOnlineEnv() { return std::make_unique<SimOnlineEnv>(); }
