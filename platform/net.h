#pragma once
// The WinINet-level calls the web client is built on. Handles are the service's own
// numbers (0 = none); each is closed by the routine that opened it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

using NetHandle = uint64_t;
// Called while a blocking call waits, so the program's window keeps handling messages.
using NetIdle = std::function<void()>;

enum : int { kNetAccessDirect = 1, kNetAccessProxy = 3 };

// Request flags (the WinINet values).
enum : uint32_t {
  kNetFlagReload = 0x80000000u,          // INTERNET_FLAG_RELOAD
  kNetFlagSecure = 0x00800000u,          // INTERNET_FLAG_SECURE
  kNetFlagNoCacheWrite = 0x04000000u,    // INTERNET_FLAG_NO_CACHE_WRITE
  kNetFlagNoAutoRedirect = 0x00200000u,  // INTERNET_FLAG_NO_AUTO_REDIRECT
  kNetFlagPragmaNoCache = 0x00000100u,   // INTERNET_FLAG_PRAGMA_NOCACHE
};

// Reply information (HttpQueryInfo levels).
enum : uint32_t {
  kNetQueryContentLength = 5,
  kNetQueryDate = 9,
  kNetQueryStatusCode = 19,
  kNetQueryRawHeadersCrlf = 22,
};

// InternetGetConnectedStateEx flags.
enum : uint32_t {
  kNetConnModem = 0x01,
  kNetConnLan = 0x02,
  kNetConnProxy = 0x04,
  kNetRasInstalled = 0x10,
  kNetConnOffline = 0x20,
  kNetConnConfigured = 0x40,
};

class Net {
 public:
  virtual ~Net() = default;

  // InternetOpenA with the access type, proxy list and bypass list.
  virtual NetHandle Open(const std::string& agent, int accessType, const std::string& proxy,
                         const std::string& bypass) = 0;
  // Upper bounds (ms) for connecting, sending and receiving on the handle and on every
  // handle opened from it.
  virtual bool SetTimeouts(NetHandle internet, int connectMs, int sendMs, int receiveMs) = 0;
  // A bound on everything done through the handle and the handles opened from it: once
  // totalMs have passed since this call, a blocking call is cut off and every later one
  // fails at once, however the peer trickles its bytes.
  virtual bool SetDeadline(NetHandle internet, int totalMs) = 0;
  // InternetConnectA, HTTP service, no user name or password; port 0 = the default port.
  virtual NetHandle Connect(NetHandle internet, const std::string& host, int port) = 0;
  // HttpOpenRequestA: "HTTP/1.1", no referrer, no accept types; an empty method is GET.
  virtual NetHandle OpenRequest(NetHandle connection, const std::string& method, const std::string& path,
                                uint32_t flags) = 0;
  // HttpSendRequestA with the header block and the optional data; returns once the
  // reply's head has arrived (false: not sent, or no reply).
  virtual bool SendRequest(NetHandle request, const std::string& headers, const std::string& data,
                           const NetIdle& idle) = 0;
  // InternetOpenUrlA: sends a GET and waits for the reply's head; 0 on failure.
  virtual NetHandle OpenUrl(NetHandle internet, const std::string& url, const std::string& headers, uint32_t flags,
                            const NetIdle& idle) = 0;
  // InternetReadFile of up to max bytes, appended to out. True with nothing appended
  // is the end of the body; false is a failed read.
  virtual bool ReadFile(NetHandle request, size_t max, std::string& out, const NetIdle& idle) = 0;
  // HttpQueryInfoA into a buffer of `size` bytes. On false, size is the size the buffer
  // needs when it was too small, else 0.
  virtual bool QueryInfo(NetHandle request, uint32_t level, std::string& out, size_t& size) = 0;
  virtual bool Close(NetHandle h) = 0;

  // The cookie store: InternetSetCookieA; InternetGetCookieA without a name gives the
  // whole cookie text of the address, whatever its length (false when there is none).
  virtual bool SetCookie(const std::string& url, const std::string& name, const std::string& data) = 0;
  virtual bool GetCookie(const std::string& url, std::string& text) = 0;

  // InternetGetConnectedStateExA.
  virtual bool ConnectedState(uint32_t& flags, std::string& name) = 0;
};

}  // namespace plat
