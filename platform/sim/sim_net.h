#pragma once
// The simulated WinINet: real HTTP to servers on the loopback interface (the test peer),
// sent as WinINet sends it, with a cookie store of its own and time-outs on the
// virtual clock.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net.h"
#include "platform/sim/sim_http.h"

namespace sim {

class System;

struct SimCookie {
  std::string name, value, domain, path = "/";
  bool hostOnly = true;
  bool session = true;
  bool bare = false;  // set from a text without "=": sent as its value alone
  double expires = 0;
};

class Net : public plat::Net {
 public:
  Net(Core& core, System& sys) : core_(core), sys_(sys) {}

  plat::NetHandle Open(const std::string& agent, int accessType, const std::string& proxy,
                       const std::string& bypass) override;
  bool SetTimeouts(plat::NetHandle internet, int connectMs, int sendMs, int receiveMs) override;
  bool SetDeadline(plat::NetHandle internet, int totalMs) override;
  plat::NetHandle Connect(plat::NetHandle internet, const std::string& host, int port) override;
  plat::NetHandle OpenRequest(plat::NetHandle connection, const std::string& method, const std::string& path,
                              uint32_t flags) override;
  bool SendRequest(plat::NetHandle request, const std::string& headers, const std::string& data,
                   const plat::NetIdle& idle) override;
  plat::NetHandle OpenUrl(plat::NetHandle internet, const std::string& url, const std::string& headers,
                          uint32_t flags, const plat::NetIdle& idle) override;
  bool ReadFile(plat::NetHandle request, size_t max, std::string& out, const plat::NetIdle& idle) override;
  bool QueryInfo(plat::NetHandle request, uint32_t level, std::string& out, size_t& size) override;
  bool Close(plat::NetHandle h) override;
  bool SetCookie(const std::string& url, const std::string& name, const std::string& data) override;
  bool GetCookie(const std::string& url, std::string& text) override;
  bool ConnectedState(uint32_t& flags, std::string& name) override;

  // One request on the simulated network, shared with the simulated automation objects.
  struct Exchange {
    std::string method, url;  // absolute "http://" URL
    HeaderList headers;       // besides Host, Content-Length and User-Agent
    std::string agent, body;
    int connectMs = 60000, sendMs = 30000, receiveMs = 30000;
    bool headRequest = false;
    bool useCookies = true;
    int64_t deadlineUs = 0;  // virtual time at which the exchange ends; 0 = none
  };
  // Sends the exchange and reads its head; the connection is then ready for ReadBody.
  std::unique_ptr<HttpConnection> Start(const Exchange& ex, HttpReplyHead& head, const plat::NetIdle& idle);
  // Start, then, as WinINet does unless told not to, each redirect's target in its turn:
  // a GET (307 and 308 keep the method and body), to whatever host the reply names.
  std::unique_ptr<HttpConnection> StartFollowing(Exchange ex, HttpReplyHead& head, bool follow,
                                                 const plat::NetIdle& idle);

  // --- for tests ---
  NetWaitPolicy wait;
  std::vector<std::pair<std::string, std::string>> hosts;  // name -> loopback address
  bool failOpen = false, failConnect = false, failOpenRequest = false;
  uint32_t connectedFlags = plat::kNetConnLan | plat::kNetConnConfigured;
  std::string connectionName;
  bool connected = true;
  std::vector<std::string> calls;  // "Open", "Connect host:port", "OpenRequest POST /x", "Send", "Read 512", "Close"
  std::vector<SimCookie> cookies;
  int OpenHandles() const { return int(handles_.size()); }

 private:
  struct Handle {
    enum Kind { Internet, Connection, Request } kind = Internet;
    plat::NetHandle parent = 0;
    // internet
    std::string agent, proxy;
    int access = 1;
    int connectMs = 60000, sendMs = 30000, receiveMs = 30000;
    int64_t deadlineUs = 0;
    // connection
    std::string host;
    int port = 80;
    // request
    std::string method, path;
    uint32_t flags = 0;
    bool sent = false;
    HttpReplyHead head;
    std::unique_ptr<HttpConnection> conn;
  };
  Handle* Find(plat::NetHandle h, Handle::Kind kind);
  Handle* InternetOf(Handle* h);
  bool StoreCookie(const std::string& host, const std::string& name, const std::string& data);
  std::string CookieHeader(const std::string& host, const std::string& path);
  double Now() const;

  Core& core_;
  System& sys_;
  std::map<plat::NetHandle, Handle> handles_;
  plat::NetHandle next_ = 1;
};

}  // namespace sim
