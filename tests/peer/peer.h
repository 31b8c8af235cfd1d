#pragma once
// A loopback stand-in of the maker's web services: usage report, version check and
// dual-instance switch, passport login, scheme download, upload and clearing. It keeps
// every request it is sent and can be told to fail per endpoint.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/peer/peer_log.h"

namespace peer {

inline constexpr const char* kUsagePath = "/tools/kivora/qrn/web/kivora.php";
inline constexpr const char* kVersionPath = "/tools/kivora/qrn/web/check_version.php";
inline constexpr const char* kLoginPath = "/sso/login.jsp";
inline constexpr const char* kDeployPath = "/tools/kivora/qrn/web/user_deploy.php";
inline constexpr const char* kLogoutPath = "/tools/kivora/qrn/web/user_logout.php";

// Failure modes, by the names the control file uses.
enum class Failure {
  None,
  Refuse,        // "refuse": hang up without an answer
  Stall,         // "stall": say nothing until the client gives up
  CloseMidBody,  // "close-mid-body": announce 4096 bytes, send 1000, hang up
  ErrorPage,     // "error-page": status 500 with an HTML page
  Garbage,       // "garbage": status 200 with binary noise
  NulBody,       // "nul-body": status 200, body "ab", NUL, "cd"
  Huge,          // "huge": status 200 with a body of 5 MiB
  Trickle,       // "trickle": status 200 announcing 64 bytes, sent one at a time, trickleMs apart
};
Failure FailureByName(const std::string& name);
std::string FailureName(Failure f);

inline constexpr size_t kHugeBodySize = 5u << 20;

// A redirect reply: the status (301, 302, 303, 307, 308) and the Location it names.
struct Redirect {
  int status = 302;
  std::string location;
};

struct Canned {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// How the peer answers the requests of one endpoint whose query, percent-decoded, holds
// `needle`: the first such rule takes the place of the endpoint's failure, canned reply
// and delay, so two requests of one endpoint can be answered apart.
struct Rule {
  std::string needle;
  int delayMs = 0;
  bool held = false;  // the n-th held request answers after the n-th Release() (or when the peer stops)
  Failure failure = Failure::None;
  bool hasCanned = false;
  Canned canned;
};

// The maker's operations by name, as scripts address them: "usage", "version", "dual",
// "login", "download", "upload", "clear". "" for any other request.
std::string EndpointOf(const std::string& path, const std::string& query);

// The services' state. Failures, canned replies and delays are looked up by the
// request's endpoint name, then by its path, then under "*". With a state folder,
// "control.txt" there is read before every request (lines: "fail <key> <mode>",
// "canned <key> <status> <hex body>", "delay <key> <ms>", "when <key> <hex needle> delay <ms>",
// "when <key> <hex needle> fail <mode>", "when <key> <hex needle> canned <status> <hex body>",
// "user <id> <password>", "userhex <hex id> <hex password>", "version <text>", "dual <text>",
// "suffix <text>", "date <text>", "redirect <key> <status> <location>", "trickle-ms <ms>"), every request is
// appended to "requests.log", and the scheme store is written to "schemes.txt" (a line
// per account: the uid in hex, a blank, the stored text) whenever it changes.
struct PeerState {
  std::map<std::string, Failure> failures;        // by endpoint, path or "*"
  std::map<std::string, std::string> users;       // userid (decoded) -> password
  std::map<std::string, std::string> schemes;     // uid (decoded) -> encoded scheme text as sent
  std::map<std::string, Canned> canned;           // by endpoint, path or "*"
  std::map<std::string, int> delays;              // ms before answering, by endpoint, path or "*"
  std::map<std::string, std::vector<Rule>> rules; // by endpoint, path or "*", first match wins
  std::map<std::string, Redirect> redirects;      // by endpoint, path or "*"
  int trickleMs = 5000;                           // between the bytes of a trickling reply
  std::vector<std::string> macs;                  // usage reports received
  std::string latestVersion = "2.0.0.1";
  std::string dualInstance = "1";
  std::string checkSuffix = "zQ7rKv2mX9pL4w";
  std::string date;                               // Date of the time endpoint; "" = now
};

class Peer {
 public:
  explicit Peer(std::string stateDir = "");
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Listens on 127.0.0.1 (port 0 = any free port); false when it cannot.
  bool Start(int port = 0);
  void Stop();
  int Port() const { return port_; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

  // Changes the state under the peer's lock.
  template <typename F>
  void With(F&& f) {
    std::lock_guard<std::mutex> lock(mu_);
    f(state_);
  }
  void Fail(const std::string& path, Failure f) {
    With([&](PeerState& s) { s.failures[path] = f; });
  }
  void AddUser(const std::string& id, const std::string& password) {
    With([&](PeerState& s) { s.users[id] = password; });
  }
  void SetCanned(const std::string& key, Canned c) {
    With([&](PeerState& s) { s.canned[key] = std::move(c); });
  }
  void Delay(const std::string& key, int ms) {
    With([&](PeerState& s) { s.delays[key] = ms; });
  }
  void When(const std::string& key, Rule r) {
    With([&](PeerState& s) { s.rules[key].push_back(std::move(r)); });
  }
  // Lets the next held request answer, now or when it comes.
  void Release();
  void SetRedirect(const std::string& key, int status, const std::string& location) {
    With([&](PeerState& s) { s.redirects[key] = Redirect{status, location}; });
  }
  // The stored scheme text of an account (the uid decoded), "" when none.
  std::string Scheme(const std::string& uid);
  // Back to no failures, canned replies, redirects, delays or rules and an empty log (users,
  // schemes and values stay).
  void Reset();

  std::vector<LoggedRequest> Requests();
  LoggedRequest Last();

  struct Impl;

 private:
  std::string stateDir_;
  int port_ = 0;
  std::mutex mu_;
  PeerState state_;
  std::vector<LoggedRequest> log_;
  std::unique_ptr<Impl> impl_;
  friend struct Impl;
};

// The check value: lower-case MD5 hex of the text with the suffix appended. The service
// checks it over the decoded uid (followed, on upload, by the value exactly as sent).
std::string CheckValue(const std::string& text, const std::string& suffix);
std::string Md5LowerHex(const std::string& bytes);

}  // namespace peer
