/*
 * Joins a simulated world, a Program running on it and the shared peer behind the OnlineEnv
 * interface. World and program belong to one environment, but the peer outlives it, so failures,
 * users and dates set there can reach a later test until PeerReset is called.
 */
#pragma once
// The online tests' environment on the simulated desktop, with the peer in-process.
#include "platform/sim/sim_world.h"
#include "tests/online/online_env.h"
#include "tests/peer/peer.h"

// One peer for the whole test program.
peer::Peer& SharedPeer();

class SimOnlineEnv : public OnlineEnv {
 public:
  Program& Prog() override { return prog; }
  bool Simulated() override { return true; }
  std::string PeerHost() override { return SharedPeer().HostPort(); }
  void PeerReset() override;
  void PeerFail(const std::string& key, const std::string& mode) override;
  void PeerCanned(const std::string& key, int status, const std::string& body) override;
  void PeerDelay(const std::string& key, int ms) override { SharedPeer().Delay(key, ms); }
  void PeerRedirect(const std::string& key, int status, const std::string& location) override {
    SharedPeer().SetRedirect(key, status, location);
  }
  void PeerTrickle(const std::string& key, int intervalMs) override;
  void PeerUser(const std::string& id, const std::string& password) override { SharedPeer().AddUser(id, password); }
  std::string PeerScheme(const std::string& uid) override { return SharedPeer().Scheme(uid); }
  void PeerDate(const std::string& date) override;
  std::vector<peer::LoggedRequest> PeerLog() override { return SharedPeer().Requests(); }
  // The setting stays for the rest of this environment, as nothing here puts it back.
  void ExpectSilence() override { world.net.wait.realGraceMs = 20; }
  void AtNextPump(std::function<void()> fn) override;
  // The hook is added to the list behind those already there and is not removed here.
  void AtEveryPump(std::function<void()> fn) override { world.core.pumpHooks.push_back(std::move(fn)); }
  int PumpCount() override { return world.core.pumpCount; }
  int64_t NowMs() override { return world.NowMs(); }
  std::string TempDir() override;

  sim::World world;
  // Must stay below world: members are built in order and destroyed in reverse, and the program
  // takes world.platform.
  Program prog{world.platform};

 private:
  int dirs_ = 0;
};
