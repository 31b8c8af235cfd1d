#pragma once
// HTTP over loopback sockets for the simulated platform. Waiting on a socket does not
// move the virtual clock while the server answers promptly; once it has been silent
// for a short real grace period, each further slice of waiting lets virtual time run
// (timers fire, the window stays live) until the virtual time-out falls due.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/net.h"
#include "platform/sim/sim_core.h"

namespace sim {

struct NetWaitPolicy {
  int realGraceMs = 1000;   // silence tolerated before virtual time moves
  int sliceRealMs = 2;      // one real poll after the grace
  int sliceVirtualMs = 50;  // virtual time each such poll stands for
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A reply head as the client saw it.
struct HttpReplyHead {
  bool received = false;  // false: the server hung up without answering
  std::string version = "HTTP/1.1";
  int status = 0;
  std::string reason;
  HeaderList headers;
  std::string Header(const std::string& name) const;  // "" when absent
  bool Has(const std::string& name) const;
  std::string Raw() const;  // status line and headers, each ended by CR LF, then CR LF
};

class HttpConnection {
 public:
  HttpConnection(Core& core, const NetWaitPolicy& policy) : core_(core), policy_(policy) {}
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  int connectMs = 60000, sendMs = 30000, receiveMs = 30000;
  // Virtual time (us) at which every wait ends, whatever the server does; 0 = none.
  int64_t deadlineUs = 0;

  // Only loopback addresses are reachable.
  bool Connect(const std::string& ip, int port, const plat::NetIdle& idle);
  bool Send(const std::string& bytes, const plat::NetIdle& idle);
  // Reads the reply head; false on a time-out or a failed read. A server that closes
  // without a byte gives true with head.received false.
  bool ReadHead(bool headRequest, HttpReplyHead& head, const plat::NetIdle& idle);
  // Up to max bytes of the body appended to out; 1 = some, 0 = the end, -1 = failure.
  int ReadBody(size_t max, std::string& out, const plat::NetIdle& idle);

 private:
  bool Wait(short events, int timeoutMs, const plat::NetIdle& idle);
  // More bytes into buf_: 1 got some, 0 closed, -1 failure or time-out.
  int Fill(const plat::NetIdle& idle);
  int ReadSome(size_t max, std::string& out, const plat::NetIdle& idle);

  Core& core_;
  const NetWaitPolicy& policy_;
  int fd_ = -1;
  std::string buf_;
  bool closed_ = false;
  enum class Framing { None, Length, Chunked, UntilClose } framing_ = Framing::None;
  uint64_t remaining_ = 0;  // of the body (Length) or of the current chunk (Chunked)
  bool chunkStarted_ = false;
  bool done_ = false;
};

// Header helpers shared by the simulated services.
void SetHeader(HeaderList& headers, const std::string& name, const std::string& value);
// Parses "Name: value" lines (CR LF or LF) into the list, later lines replacing earlier.
void AddHeaderLines(HeaderList& headers, const std::string& block);
// Resolves a host for the simulated network: loopback names and the names mapped for
// a test; "" when the name does not resolve.
std::string ResolveLoopback(const std::string& host, const std::vector<std::pair<std::string, std::string>>& hosts);

}  // namespace sim
