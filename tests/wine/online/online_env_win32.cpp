// The online tests' environment under Wine: the real network, automation, text and
// protection services, and the native peer process that tests/wine/run_with_peer
// started (ZELQA_PEER_PORT; ZELQA_PEER_STATE is its state folder, where it reads
// control.txt before every request and appends to requests.log).
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/win32/win32_com.h"
#include "platform/win32/win32_crypt.h"
#include "platform/win32/win32_net.h"
#include "platform/win32/win32_text.h"
#include "tests/online/online_env.h"
#include "tests/wine/online/test_platform.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) throw std::runtime_error(std::string(name) + " is not set: run through tests/wine/run_with_peer");
  return v;
}

// One set of services for the whole test program, as the program has one.
struct Services {
  win32::Net net;
  win32::Com com;
  win32::Text text;
  win32::Crypt crypt;
};
Services& Shared() {
  static Services* s = new Services();
  return *s;
}

std::string Hex(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}

class Win32OnlineEnv : public OnlineEnv {
 public:
  Win32OnlineEnv() : state_(Env("ZELQA_PEER_STATE")), host_("127.0.0.1:" + Env("ZELQA_PEER_PORT")) {
    platform_.gui = &gui_;
    platform_.sys = &sys_;
    platform_.net = &Shared().net;
    platform_.com = &Shared().com;
    platform_.text = &Shared().text;
    platform_.crypt = &Shared().crypt;
    prog_ = std::make_unique<Program>(platform_);
  }
  ~Win32OnlineEnv() override {
    control_.clear();
    WriteControl();
  }

  Program& Prog() override { return *prog_; }
  bool Simulated() override { return false; }
  std::string PeerHost() override { return host_; }
  void PeerReset() override {
    control_.clear();
    WriteControl();
    sys_.WriteWholeFile(state_ + "\\requests.log", "");
  }
  void PeerFail(const std::string& key, const std::string& mode) override {
    control_["fail " + key] = mode;
    WriteControl();
  }
  void PeerCanned(const std::string& key, int status, const std::string& body) override {
    control_["canned " + key] = std::to_string(status) + " " + Hex(body);
    WriteControl();
  }
  void PeerDelay(const std::string& key, int ms) override {
    control_["delay " + key] = std::to_string(ms);
    WriteControl();
  }
  void PeerRedirect(const std::string& key, int status, const std::string& location) override {
    control_["redirect " + key] = std::to_string(status) + " " + location;
    WriteControl();
  }
  void PeerTrickle(const std::string& key, int intervalMs) override {
    control_["fail " + key] = "trickle";
    control_["trickle-ms"] = std::to_string(intervalMs);
    WriteControl();
  }
  void PeerUser(const std::string& id, const std::string& password) override {
    users_[id] = password;
    WriteControl();
  }
  std::string PeerScheme(const std::string& uid) override {
    std::string text;
    sys_.ReadWholeFile(state_ + "\\schemes.txt", text);
    const std::string hex = Hex(uid);
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      std::string line = text.substr(at, end - at);
      at = end == std::string::npos ? text.size() : end + 1;
      if (line.compare(0, hex.size() + 1, hex + " ") == 0) return line.substr(hex.size() + 1);
    }
    return "";
  }
  void PeerDate(const std::string& date) override {
    control_["date"] = date;
    WriteControl();
  }
  std::vector<peer::LoggedRequest> PeerLog() override {
    std::string text;
    sys_.ReadWholeFile(state_ + "\\requests.log", text);
    return peer::ParseRecords(text);
  }
  void ExpectSilence() override {}
  void AtNextPump(std::function<void()> fn) override {
    auto once = std::make_shared<std::function<void()>>(std::move(fn));
    gui_.pumpHooks.push_back([once] {
      if (!*once) return;
      auto f = std::move(*once);
      *once = nullptr;
      f();
    });
  }
  void AtEveryPump(std::function<void()> fn) override { gui_.pumpHooks.push_back(std::move(fn)); }
  int PumpCount() override { return gui_.pumpCount; }
  int64_t NowMs() override { return sys_.NowMicros() / 1000; }
  std::string TempDir() override {
    static int n = 0;
    std::string dir = state_ + "\\files" + std::to_string(++n);
    std::string cmd = "mkdir \"" + dir + "\" >NUL 2>NUL";
    std::system(cmd.c_str());
    return dir;
  }

 private:
  void WriteControl() {
    std::string text;
    for (const auto& [key, value] : control_) text += key + " " + value + "\n";
    for (const auto& [id, password] : users_) text += "userhex " + Hex(id) + " " + Hex(password) + "\n";
    sys_.WriteWholeFile(state_ + "\\control.txt", text);
  }

  std::string state_, host_;
  std::map<std::string, std::string> control_, users_;
  PumpingGui gui_;
  FileSystem sys_;
  plat::Platform platform_;
  std::unique_ptr<Program> prog_;
};

}  // namespace

std::unique_ptr<OnlineEnv> MakeOnlineEnv() { return std::make_unique<Win32OnlineEnv>(); }
