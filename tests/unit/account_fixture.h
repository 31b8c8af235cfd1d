#pragma once
// A whole program on the simulated desktop whose maker's services are the in-process peer.
#include <functional>
#include <memory>
#include <string>

#include "online/scheme_file.h"
#include "online/text_codec.h"
#include "tests/peer/peer.h"
#include "tests/unit/online_env_sim.h"
#include "tests/unit/program_fixture.h"
#include "ui/login_window.h"

class AccountTest : public ProgramTest {
 protected:
  static constexpr const char* kUser = "player@zelqa.com";
  static constexpr const char* kSecret = "pa ss";

  void SetUp() override {
    peer().Reset();
    peer().With([](peer::PeerState& s) { s.schemes.clear(); });
    peer().AddUser(kUser, kSecret);
    prog.settings.toolsHost = prog.settings.passportHost = peer().HostPort();
    Set("set3", "0");
    ASSERT_TRUE(Start());
    peer().Reset();
  }
  void TearDown() override { peer().Reset(); }

  peer::Peer& peer() { return SharedPeer(); }
  std::string FileOf(const std::string& account) { return world.sys.programFolder + "\\" + account + ".ini"; }
  std::string Read(const std::string& path) {
    std::string bytes;
    return world.sys.ReadWholeFile(path, bytes) ? bytes : "<none>";
  }
  void Write(const std::string& path, const std::string& bytes) { world.sys.WriteWholeFile(path, bytes); }
  // What the server keeps for the account, decoded.
  std::string ServerFile(const std::string& account) { return TextCodec().UrlDecode(peer().Scheme(account)); }
  void ServerKeeps(const std::string& account, const std::string& file) {
    peer().With([&](peer::PeerState& s) { s.schemes[account] = TextCodec().UrlEncode(file); });
  }
  int Requests(const std::string& path) {
    int n = 0;
    for (const auto& r : peer().Requests()) n += r.Path() == path;
    return n;
  }
  std::vector<std::string> Items(const char* win, const char* ctl) {
    std::vector<std::string> items;
    for (int i = 0; i < gui.ListCount(win, ctl); ++i) items.push_back(gui.ListItem(win, ctl, i));
    return items;
  }
  // Runs fn once, at the first pump while a request is on its way.
  void DuringRequest(std::function<void()> fn) {
    auto once = std::make_shared<std::function<void()>>(std::move(fn));
    world.core.pumpHooks.push_back([this, once] {
      if (!*once || world.net.OpenHandles() == 0) return;
      auto f = std::move(*once);
      *once = nullptr;
      f();
    });
  }
  void LogIn(const std::string& account = kUser) {
    prog.online.accountName = account;
  }
  std::string Box(size_t i) { return i < gui.boxes.size() ? gui.boxes[i].text : "<no box>"; }
};
