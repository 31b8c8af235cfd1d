#pragma once
// Automation objects by name: the two HTTP request objects the web client uses. A
// request waits with the idle callback, so the program's window stays live.
#include <string>

#include "platform/net.h"

namespace plat {

// One synchronous request through "msxml2.xmlhttp".
struct XmlHttpCall {
  std::string method = "get";  // as given to "open"
  std::string url;
  bool withUser = false;  // "open" gets the user name and password
  std::string user, password;
  bool withHeader = false;  // "setRequestHeader"
  std::string headerName, headerValue;
  bool withBody = false;  // "send" gets the body
  std::string body;
  int timeoutMs = 0;  // upper bound for the whole request; 0 = none of our own
};

// One synchronous HEAD request through "WinHttp.WinHttpRequest.5.1", redirects off.
struct WinHttpHeadCall {
  std::string url;
  int resolveMs = 0, connectMs = 0, sendMs = 0, receiveMs = 0;
  std::string header;  // the reply header to read
};

class Com {
 public:
  virtual ~Com() = default;

  // False when the object cannot be created; otherwise "responseBody" (empty when the
  // request failed).
  virtual bool XmlHttp(const XmlHttpCall& call, std::string& responseBody, const NetIdle& idle) = 0;
  // False when the object cannot be created; `sent` tells whether a reply came, and
  // value holds the header's text ("" when absent).
  virtual bool WinHttpHead(const WinHttpHeadCall& call, bool& sent, std::string& value, const NetIdle& idle) = 0;
};

}  // namespace plat
