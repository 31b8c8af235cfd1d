#pragma once
// The program's one HTTP client. Each request opens and closes its own handles and
// gathers its reply in a buffer of its own, so a request started from a handler that
// runs inside another request's read loop changes neither result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/ole_date.h"

namespace plat {
class Com;
class Gui;
class Net;
class System;
}  // namespace plat

// The optional arguments of an XML HTTP request.
struct XmlHttpOptions {
  std::optional<std::string> method, user, password, headerName, headerValue, body;
};

// The parts of an address: "http://" or "https://" (any case) or none (host first); the
// host ends at the first "/", "?" or "#".
struct UrlParts {
  bool secure = false;
  std::string host;  // lower case, without the port
  int port = 80;     // 0 when the port text is no number
  std::string path;  // from the host part's end, "/" in front; "/" when nothing follows
};
UrlParts SplitUrl(const std::string& url);

// An address of one of the maker's services from a host setting (which may say
// "http://" or "https://" and carry a port) and a path with its query.
std::string ServiceUrl(const std::string& host, const std::string& pathAndQuery);

// The largest reply a request takes by default.
inline constexpr uint64_t kDefaultMaxReplyBytes = 16u << 20;

class WebClient {
 public:
  // net and com may be absent (requests then fail); gui's pending messages are processed
  // while a request waits; requestTimeoutMs of 0 or less means the default of 15 s;
  // maxReplyBytes of 0 means the default.
  WebClient(plat::Net* net, plat::Com* com, plat::Gui& gui, plat::System& sys, int requestTimeoutMs,
            uint64_t maxReplyBytes = kDefaultMaxReplyBytes)
      : requestTimeoutMs(requestTimeoutMs), maxReplyBytes(maxReplyBytes), net_(net), com_(com), gui_(gui), sys_(sys) {}
  WebClient(const WebClient& other) = default;  // a deep copy of the reply
  ~WebClient() { Destroy(); }

  void Destroy() {
    responseBody.clear();
    responseStatus = 0;
  }
  WebClient Copy() const { return WebClient(*this); }

  bool DownloadToFile(const std::string& url, const std::string& path);
  std::string FetchText(const std::string& url);
  std::string ConnectionReport();
  bool ConnectionState(uint32_t& flags, std::string& name);
  std::string XmlHttpRequest(const std::string& url, const XmlHttpOptions& opt = {});
  std::string XmlHttpText(const std::string& url, const XmlHttpOptions& opt = {});
  bool ParseHttpDate(const std::string& text, double& date);
  // The zero date when no readable Date came back.
  double ServerTime(const std::string& baseUrl);
  // The reply body up to its first zero byte, whatever the status; "" on failure.
  std::string PostText(const std::string& url);
  std::string PostBytes(const std::string& url);
  // One request; on failure a block of 255 zero bytes and an empty responseBody.
  std::string Request(const std::string& url, const std::string& method, const std::string& proxy = "",
                      const std::string& headers = "", const std::string& form = "");
  static std::string HostOf(const std::string& url);
  static int PortOf(const std::string& url);
  static std::string PathOf(const std::string& url);
  bool SetCookie(const std::string& url, const std::string& name = "", const std::string& value = "",
                 double expiry = 0);
  std::string GetCookie(const std::string& url, const std::string& name = "");
  bool ClearCookies(const std::string& host);
  int CollectLinks(const std::string& url, std::vector<std::string>& links);

  // The bound on each request as a whole, from its start to its last byte, read at every
  // request; the same bound holds for each connection, send and read within it.
  int requestTimeoutMs;
  // A reply body larger than this makes the request fail.
  uint64_t maxReplyBytes;
  // The body and HTTP status of the most recent completed request (status 0: none).
  std::string responseBody;
  int responseStatus = 0;

 private:
  std::string Failed();
  plat::Net* net_;
  plat::Com* com_;
  plat::Gui& gui_;
  plat::System& sys_;
};
