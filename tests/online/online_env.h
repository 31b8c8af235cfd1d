#pragma once
// What the online tests that run on both backends need of the build under test: a
// program on that backend and the stand-in peer (in-process natively, a separate
// process under Wine).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/peer/peer_log.h"

class OnlineEnv {
 public:
  virtual ~OnlineEnv() = default;
  virtual Program& Prog() = 0;
  virtual bool Simulated() = 0;

  // "127.0.0.1:port"
  virtual std::string PeerHost() = 0;
  // No failures, no canned replies, no delays, an empty log.
  virtual void PeerReset() = 0;
  // key: an endpoint name ("usage", "version", "dual", "login", "download", "upload",
  // "clear"), a path, or "*".
  virtual void PeerFail(const std::string& key, const std::string& mode) = 0;
  virtual void PeerCanned(const std::string& key, int status, const std::string& body) = 0;
  virtual void PeerDelay(const std::string& key, int ms) = 0;
  // A redirect reply (status and Location) in place of the service's own answer.
  virtual void PeerRedirect(const std::string& key, int status, const std::string& location) = 0;
  // A reply that announces 64 bytes and sends them one at a time, intervalMs apart.
  virtual void PeerTrickle(const std::string& key, int intervalMs) = 0;
  // A passport user (id as "user@domain"); kept until the end of the test.
  virtual void PeerUser(const std::string& id, const std::string& password) = 0;
  // The scheme text the peer stores for an account, "" when none.
  virtual std::string PeerScheme(const std::string& uid) = 0;
  virtual void PeerDate(const std::string& date) = 0;
  virtual std::vector<peer::LoggedRequest> PeerLog() = 0;

  // The next requests will meet a silent server (the sim need not wait long to see it).
  virtual void ExpectSilence() = 0;
  // Runs fn once, at the next point where the program handles its window messages.
  virtual void AtNextPump(std::function<void()> fn) = 0;
  // Runs fn at every point where the program handles its window messages, to the end of the test.
  virtual void AtEveryPump(std::function<void()> fn) = 0;
  virtual int PumpCount() = 0;
  // The program's clock (virtual on the sim).
  virtual int64_t NowMs() = 0;
  // A fresh, empty folder for files (no trailing separator), in the program's path form.
  virtual std::string TempDir() = 0;
};

// Each test binary makes its own.
std::unique_ptr<OnlineEnv> MakeOnlineEnv();

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = MakeOnlineEnv();
    env->PeerReset();
  }
  void TearDown() override { env.reset(); }
  Program& prog() { return env->Prog(); }
  std::string Url(const std::string& pathAndQuery) { return "http://" + env->PeerHost() + pathAndQuery; }

  std::unique_ptr<OnlineEnv> env;
};
