#include "tests/peer/peer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/ascii.h"

namespace peer {

namespace {

std::string FromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// The longest request head the peer takes. A scheme upload carries the whole file in its
// query string, and the client repeats the address in its Referer line; the server library
// (a shared library with its own limits compiled in) refuses any line of more than 8 KB, so
// it is given such a request with a short stand-in target and without the long header lines,
// none of which the handlers read (the log keeps the request as it came).
constexpr size_t kRequestHeadMax = 12u << 20;
constexpr size_t kShortenAbove = 4096;  // well inside the library's own limit
constexpr const char* kLongTargetStandIn = "/peer/long-target";

// A connection as the server library reads and writes it; keeps every byte read, and
// lets a handler answer with raw bytes of its own.
class TapStream : public httplib::Stream {
 public:
  explicit TapStream(socket_t sock) : sock_(sock) {}
  bool is_readable() const override { return !pending_.empty() || SocketReadable(); }
  bool is_writable() const override {
    pollfd p{sock_, POLLOUT, 0};
    return ::poll(&p, 1, 5000) > 0;
  }
  ssize_t read(char* ptr, size_t size) override {
    if (!pending_.empty()) {
      const size_t n = std::min(size, pending_.size());
      pending_.copy(ptr, n);
      pending_.erase(0, n);
      return ssize_t(n);
    }
    return Receive(ptr, size);
  }
  // Reads the request head ahead and shortens it for the library when a line is long; a
  // head beyond kRequestHeadMax reaches the library as it came, which refuses it.
  void ReadRequestHead() {
    char buf[65536];
    size_t end;
    while ((end = pending_.find("\r\n\r\n")) == std::string::npos && pending_.size() <= kRequestHeadMax) {
      const ssize_t n = Receive(buf, sizeof buf);
      if (n <= 0) return;
      pending_.append(buf, size_t(n));
    }
    if (end == std::string::npos) return;
    std::string head;
    for (size_t at = 0; at < end + 2;) {
      const size_t eol = pending_.find("\r\n", at);
      std::string line = pending_.substr(at, eol - at);
      if (at == 0 && line.size() > kShortenAbove) {
        const size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
        if (sp1 == std::string::npos || sp2 <= sp1) return;
        longTarget = line.substr(sp1 + 1, sp2 - sp1 - 1);
        line.replace(sp1 + 1, sp2 - sp1 - 1, kLongTargetStandIn);
      }
      if (at == 0 || line.size() <= kShortenAbove) head += line + "\r\n";
      at = eol + 2;
    }
    pending_.replace(0, end + 2, head);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (takenOver) return ssize_t(size);
    return Raw(ptr, size) ? ssize_t(size) : -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  socket_t socket() const override { return sock_; }

  bool Raw(const char* p, size_t n) {
    while (n) {
      ssize_t k = ::send(sock_, p, n, MSG_NOSIGNAL);
      if (k <= 0) return false;
      p += k;
      n -= size_t(k);
    }
    return true;
  }
  // True once the client has hung up.
  bool ClientGone() const {
    pollfd p{sock_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) return false;
    char c;
    return ::recv(sock_, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
  }

  std::string captured;
  std::string longTarget;  // the real target of a shortened request line
  bool takenOver = false;
  bool logged = false;

 private:
  bool SocketReadable() const {
    pollfd p{sock_, POLLIN, 0};
    return ::poll(&p, 1, 5000) > 0;
  }
  ssize_t Receive(char* ptr, size_t size) {
    if (!SocketReadable()) return -1;
    ssize_t n = ::recv(sock_, ptr, size, 0);
    if (n > 0) captured.append(ptr, size_t(n));
    return n;
  }

  socket_t sock_;
  std::string pending_;  // read ahead, not yet given to the library
};

thread_local TapStream* tlsStream = nullptr;

std::string HttpDateNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return buf;
}

std::string Noise() {
  std::string s;
  uint32_t x = 12345;
  for (int i = 0; i < 400; ++i) {
    x = x * 1103515245u + 12345u;
    unsigned char b = (unsigned char)(x >> 16);
    s += char(b ? b : 0xA5);
  }
  return s;
}

}  // namespace

Failure FailureByName(const std::string& name) {
  if (name == "refuse") return Failure::Refuse;
  if (name == "stall") return Failure::Stall;
  if (name == "close-mid-body") return Failure::CloseMidBody;
  if (name == "error-page") return Failure::ErrorPage;
  if (name == "garbage") return Failure::Garbage;
  if (name == "nul-body") return Failure::NulBody;
  if (name == "huge") return Failure::Huge;
  if (name == "trickle") return Failure::Trickle;
  return Failure::None;
}

std::string FailureName(Failure f) {
  switch (f) {
    case Failure::Refuse: return "refuse";
    case Failure::Stall: return "stall";
    case Failure::CloseMidBody: return "close-mid-body";
    case Failure::ErrorPage: return "error-page";
    case Failure::Garbage: return "garbage";
    case Failure::NulBody: return "nul-body";
    case Failure::Huge: return "huge";
    case Failure::Trickle: return "trickle";
    default: return "";
  }
}

std::string Md5LowerHex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < len; ++i) {
    out += kHex[md[i] >> 4];
    out += kHex[md[i] & 15];
  }
  return out;
}

std::string CheckValue(const std::string& text, const std::string& suffix) { return Md5LowerHex(text + suffix); }

namespace {

// Names are compared decoded and without blanks; values stay as sent.
std::string Param(const std::vector<std::pair<std::string, std::string>>& params, const std::string& name) {
  for (const auto& [n, v] : params)
    if (Trim(PercentDecode(n)) == name) return v;
  return "";
}

template <typename Map>
auto Lookup(const Map& m, const std::string& endpoint, const std::string& path) {
  auto it = endpoint.empty() ? m.end() : m.find(endpoint);
  if (it == m.end()) it = m.find(path);
  if (it == m.end()) it = m.find("*");
  return it;
}

}  // namespace

std::string EndpointOf(const std::string& path, const std::string& query) {
  auto params = RawParams(query);
  if (path == kUsagePath) return "usage";
  if (path == kVersionPath) {
    std::string type = Param(params, "RequestType");
    return type == "4" ? "version" : type == "3" ? "dual" : "";
  }
  if (path == kLoginPath) return "login";
  if (path == kDeployPath) {
    std::string type = Param(params, "type");
    return type == "1" ? "download" : type == "0" ? "upload" : "";
  }
  if (path == kLogoutPath) return "clear";
  return "";
}

struct Peer::Impl {
  class Server : public httplib::Server {
   public:
    explicit Server(Impl& impl) : impl_(impl) {}

   private:
    bool process_and_close_socket(socket_t sock) override {
      TapStream strm(sock);
      tlsStream = &strm;
      bool closed = false;
      strm.ReadRequestHead();
      process_request(strm, true, closed, [](httplib::Request&) {});
      // A request the library refused before any handler saw it is kept too.
      if (!strm.logged && !strm.captured.empty()) impl_.Log(strm, Failure::None);
      tlsStream = nullptr;
      ::shutdown(sock, SHUT_RDWR);
      ::close(sock);
      return true;
    }
    Impl& impl_;
  };

  explicit Impl(Peer& p) : peer(p), server(*this) {}

  Peer& peer;
  Server server;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::atomic<int> releases{0}, heldCount{0};
  int seq = 0;

  void ReloadControl() {
    if (peer.stateDir_.empty()) return;
    std::ifstream in(peer.stateDir_ + "/control.txt", std::ios::binary);
    PeerState& s = peer.state_;
    PeerState fresh;
    s.failures.clear();
    s.users.clear();
    s.canned.clear();
    s.delays.clear();
    s.rules.clear();
    s.redirects.clear();
    s.trickleMs = fresh.trickleMs;
    s.latestVersion = fresh.latestVersion;
    s.dualInstance = fresh.dualInstance;
    s.checkSuffix = fresh.checkSuffix;
    s.date.clear();
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::istringstream words(line);
      std::string kind, a, b, c;
      words >> kind;
      std::string rest = line.size() > kind.size() + 1 ? line.substr(kind.size() + 1) : "";
      if (kind == "fail") {
        words >> a >> b;
        s.failures[a] = FailureByName(b);
      } else if (kind == "user") {
        words >> a >> b;
        s.users[a] = b;
      } else if (kind == "userhex") {
        words >> a >> b;
        s.users[FromHex(a)] = FromHex(b);
      } else if (kind == "version") {
        s.latestVersion = rest;
      } else if (kind == "dual") {
        s.dualInstance = rest;
      } else if (kind == "suffix") {
        s.checkSuffix = rest;
      } else if (kind == "date") {
        s.date = rest;
      } else if (kind == "redirect") {
        words >> a >> b >> c;
        s.redirects[a] = Redirect{std::atoi(b.c_str()), c};
      } else if (kind == "trickle-ms") {
        words >> a;
        s.trickleMs = std::atoi(a.c_str());
      } else if (kind == "delay") {
        words >> a >> b;
        s.delays[a] = std::atoi(b.c_str());
      } else if (kind == "canned") {
        words >> a >> b >> c;
        Canned k;
        k.status = std::atoi(b.c_str());
        k.body = FromHex(c);
        s.canned[a] = k;
      } else if (kind == "when") {
        std::string needle, what, x, y;
        words >> a >> needle >> what >> x >> y;
        Rule r;
        r.needle = FromHex(needle);
        if (what == "delay") {
          r.delayMs = std::atoi(x.c_str());
        } else if (what == "fail") {
          r.failure = FailureByName(x);
        } else if (what == "canned") {
          r.hasCanned = true;
          r.canned.status = std::atoi(x.c_str());
          r.canned.body = FromHex(y);
        }
        s.rules[a].push_back(r);
      }
    }
  }

  // With a state folder the scheme store is kept in "schemes.txt" too: one line per
  // account, the uid in hex, a blank, the stored text. Called under the peer's lock.
  void SaveSchemes() {
    if (peer.stateDir_.empty()) return;
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (const auto& [uid, value] : peer.state_.schemes) {
      for (unsigned char b : uid) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
      }
      text += " " + value + "\n";
    }
    std::string tmp = peer.stateDir_ + "/schemes.txt.tmp";
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out << text;
    }
    std::rename(tmp.c_str(), (peer.stateDir_ + "/schemes.txt").c_str());
  }

  void Log(TapStream& strm, Failure f) {
    LoggedRequest r;
    size_t end = strm.captured.find("\r\n\r\n");
    r.head = end == std::string::npos ? strm.captured : strm.captured.substr(0, end + 4);
    r.body = end == std::string::npos ? "" : strm.captured.substr(end + 4);
    r.failure = FailureName(f);
    ParseHead(r);
    strm.logged = true;
    std::lock_guard<std::mutex> lock(peer.mu_);
    r.seq = ++seq;
    peer.log_.push_back(r);
    if (!peer.stateDir_.empty()) {
      std::ofstream out(peer.stateDir_ + "/requests.log", std::ios::binary | std::ios::app);
      out << FormatRecord(r);
    }
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    TapStream* strm = tlsStream;
    const std::string target = strm && !strm->longTarget.empty() ? strm->longTarget : req.target;
    std::string path = target.substr(0, target.find('?'));
    std::string query = target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
    std::string endpoint = EndpointOf(path, query);
    Failure f = Failure::None;
    int delayMs = 0;
    bool held = false;
    PeerState s;
    {
      std::lock_guard<std::mutex> lock(peer.mu_);
      ReloadControl();
      auto it = Lookup(peer.state_.failures, endpoint, path);
      if (it != peer.state_.failures.end()) f = it->second;
      auto d = Lookup(peer.state_.delays, endpoint, path);
      if (d != peer.state_.delays.end()) delayMs = d->second;
      s = peer.state_;
    }
    if (auto r = Lookup(s.rules, endpoint, path); r != s.rules.end()) {
      const std::string decoded = PercentDecode(query);
      for (const Rule& rule : r->second) {
        if (decoded.find(rule.needle) == std::string::npos) continue;
        f = rule.failure;
        delayMs = rule.delayMs;
        held = rule.held;
        s.canned.clear();
        if (rule.hasCanned) s.canned["*"] = rule.canned;
        break;
      }
    }
    if (strm) Log(*strm, f);
    // The n-th held request answers once Release() has been called n times.
    const int ticket = held ? ++heldCount : 0;
    while (held && !stopping && releases < ticket) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A delayed answer still comes when the client gave up meanwhile; it only stops
    // early when the peer stops.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    while (!stopping && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min(delayMs, 10)));
    switch (f) {
      case Failure::Refuse:
        if (strm) strm->takenOver = true;
        return;
      case Failure::Stall: {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!stopping && std::chrono::steady_clock::now() < until && !(strm && strm->ClientGone())) {
        }
        if (strm) strm->takenOver = true;
        return;
      }
      case Failure::CloseMidBody:
        if (strm) {
          std::string head =
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4096\r\nConnection: close\r\n\r\n";
          strm->Raw(head.data(), head.size());
          std::string part(1000, 'x');
          strm->Raw(part.data(), part.size());
          strm->takenOver = true;
        }
        return;
      case Failure::ErrorPage:
        res.status = 500;
        res.set_content("<html><head><title>500 Internal Server Error</title></head><body><h1>Internal Server "
                        "Error</h1></body></html>",
                        "text/html");
        return;
      case Failure::Garbage:
        res.set_content(Noise(), "application/octet-stream");
        return;
      case Failure::NulBody:
        res.set_content(std::string("ab\0cd", 5), "text/plain");
        return;
      case Failure::Trickle:
        if (strm) {
          std::string head =
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 64\r\nConnection: close\r\n\r\n";
          strm->Raw(head.data(), head.size());
          for (int i = 0; i < 64 && !stopping; ++i) {
            const char b = char('a' + i % 26);
            if (!strm->Raw(&b, 1)) break;
            auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(s.trickleMs);
            bool gone = false;
            while (!stopping && std::chrono::steady_clock::now() < next && !(gone = strm->ClientGone())) {
            }
            if (gone) break;
          }
          strm->takenOver = true;
        }
        return;
      case Failure::Huge: {
        std::string big(kHugeBodySize, '\0');
        for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + i % 26);
        res.set_content(big, "text/plain");
        return;
      }
      default:
        break;
    }
    if (auto r = Lookup(s.redirects, endpoint, path); r != s.redirects.end()) {
      res.status = r->second.status;
      res.set_header("Location", r->second.location);
      res.set_content("moved", "text/plain");
      return;
    }
    Route(endpoint, target, path, query, req, res, s);
  }

  void Route(const std::string& endpoint, const std::string& target, const std::string& path,
             const std::string& query, const httplib::Request& req, httplib::Response& res, const PeerState& s) {
    auto params = RawParams(query);
    auto text = [&](int status, const std::string& body) {
      res.status = status;
      res.set_content(body, "text/plain");
    };
    if (auto it = Lookup(s.canned, endpoint, path); it != s.canned.end()) {
      res.status = it->second.status;
      for (const auto& [n, v] : it->second.headers) res.set_header(n, v);
      res.set_content(it->second.body, "text/html");
      return;
    }
    const std::string timePath = "/12.123.aa";
    if (path.size() >= timePath.size() && path.compare(path.size() - timePath.size(), timePath.size(), timePath) == 0) {
      res.set_header("Date", s.date.empty() ? HttpDateNow() : s.date);
      text(200, "");
      return;
    }
    if (path == kUsagePath) {
      std::lock_guard<std::mutex> lock(peer.mu_);
      peer.state_.macs.push_back(Param(params, "macAdd"));
      text(200, "ok");
    } else if (path == kVersionPath) {
      std::string type = Param(params, "RequestType");
      if (Param(params, "SoftwareID") != "147")
        text(200, "");
      else if (type == "4")
        text(200, s.latestVersion);
      else if (type == "3")
        text(200, s.dualInstance);
      else
        text(200, "");
    } else if (path == kLoginPath) {
      std::string id = PercentDecode(Param(params, "userid"));
      auto user = s.users.find(id);
      if (user != s.users.end() && Param(params, "password") == Md5LowerHex(user->second) &&
          Param(params, "appid") == "1029") {
        res.set_header("Set-Cookie", "zelqa_passport=" + Md5LowerHex(id).substr(0, 16) + "; path=/");
        text(200, "success");
      } else {
        text(200, "error: wrong account or password");
      }
    } else if (path == kDeployPath) {
      std::string uid = PercentDecode(Param(params, "uid")), chk = Param(params, "chk"), type = Param(params, "type");
      if (type == "1") {
        if (chk != CheckValue(uid, s.checkSuffix)) return text(403, "check failed");
        std::lock_guard<std::mutex> lock(peer.mu_);
        auto it = peer.state_.schemes.find(uid);
        text(200, it == peer.state_.schemes.end() ? "" : it->second);
      } else if (type == "0") {
        std::string value = Param(params, "value");
        if (chk != CheckValue(uid + value, s.checkSuffix)) return text(403, "check failed");
        std::lock_guard<std::mutex> lock(peer.mu_);
        peer.state_.schemes[uid] = value;
        SaveSchemes();
        text(200, "ok");
      } else {
        text(400, "bad type");
      }
    } else if (path == kLogoutPath) {
      std::string uid = PercentDecode(Param(params, "uid"));
      if (Param(params, "chk") != CheckValue(uid, s.checkSuffix)) return text(403, "check failed");
      std::lock_guard<std::mutex> lock(peer.mu_);
      peer.state_.schemes.erase(uid);
      SaveSchemes();
      text(200, "ok");
    } else if (path == "/peer/bytes") {
      size_t n = std::strtoull(Param(params, "n").c_str(), nullptr, 10);
      std::string body(n, '\0');
      for (size_t i = 0; i < n; ++i) body[i] = char('A' + i % 23);
      text(200, body);
    } else if (path == "/peer/echo") {
      text(200, req.method + " " + target);
    } else if (path == "/peer/status") {
      int code = std::atoi(Param(params, "code").c_str());
      text(code ? code : 200, "status " + std::to_string(code));
    } else if (path == "/peer/cookie") {
      res.set_header("Set-Cookie", PercentDecode(Param(params, "name")) + "=" + PercentDecode(Param(params, "value")) +
                                       "; path=/");
      text(200, "cookie");
    } else {
      text(404, "not found");
    }
  }
};

Peer::Peer(std::string stateDir) : stateDir_(std::move(stateDir)), impl_(std::make_unique<Impl>(*this)) {
  auto h = [this](const httplib::Request& req, httplib::Response& res) { impl_->Handle(req, res); };
  impl_->server.Get(".*", h);
  impl_->server.Post(".*", h);
  impl_->server.Put(".*", h);
  impl_->server.Delete(".*", h);
  impl_->server.Options(".*", h);
  impl_->server.set_keep_alive_max_count(1);
}

Peer::~Peer() { Stop(); }

bool Peer::Start(int port) {
  if (port == 0) {
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
  } else {
    if (!impl_->server.bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
  }
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  return true;
}

void Peer::Stop() {
  if (!impl_->thread.joinable()) return;
  impl_->stopping = true;
  impl_->server.stop();
  impl_->thread.join();
}

std::string Peer::Scheme(const std::string& uid) {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = state_.schemes.find(uid);
  return it == state_.schemes.end() ? "" : it->second;
}

void Peer::Reset() {
  std::lock_guard<std::mutex> lock(mu_);
  state_.failures.clear();
  state_.canned.clear();
  state_.delays.clear();
  state_.rules.clear();
  state_.redirects.clear();
  state_.trickleMs = PeerState{}.trickleMs;
  log_.clear();
}

void Peer::Release() { ++impl_->releases; }

std::vector<LoggedRequest> Peer::Requests() {
  std::lock_guard<std::mutex> lock(mu_);
  return log_;
}

LoggedRequest Peer::Last() {
  std::lock_guard<std::mutex> lock(mu_);
  return log_.empty() ? LoggedRequest{} : log_.back();
}

}  // namespace peer
