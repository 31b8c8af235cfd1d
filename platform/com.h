#pragma once
// Automation objects by name: late-bound objects (create by programmatic id, read and
// write properties, call methods, walk collections) and the two HTTP request objects
// the web client uses. A request waits with the idle callback, so the program's window
// stays live.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/net.h"

namespace plat {

// An automation object held by the service; 0 = none. Each handle holds one reference
// to its object until it is released (ComRef does that).
using ComObject = uint64_t;

// An argument of a late-bound call.
struct ComArg {
  enum Kind { Text, Integer, Boolean } kind = Text;
  std::string text;
  int64_t integer = 0;
  bool boolean = false;

  ComArg(std::string s) : text(std::move(s)) {}
  ComArg(const char* s) : text(s) {}
  static ComArg Int(int64_t n) {
    ComArg a("");
    a.kind = Integer;
    a.integer = n;
    return a;
  }
  static ComArg Bool(bool b) {
    ComArg a("");
    a.kind = Boolean;
    a.boolean = b;
    return a;
  }
};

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

  // Late-bound automation, on the calling (GUI) thread. Member names are matched as the
  // objects match them (without regard to case, as automation does).
  // 0 when the object cannot be created.
  virtual ComObject CreateObject(const std::string& progId) = 0;
  // A method or property that gives an object; 0 when the call fails or gives none.
  virtual ComObject CallObject(ComObject obj, const std::string& name, const std::vector<ComArg>& args = {}) = 0;
  // A property read as text (the value converted to text); false when it cannot be read
  // or converted (a null value, say), with text "".
  virtual bool GetText(ComObject obj, const std::string& name, std::string& text) = 0;
  virtual bool PutProperty(ComObject obj, const std::string& name, const ComArg& value) = 0;
  // A method whose result is not wanted; false when the call fails.
  virtual bool CallMethod(ComObject obj, const std::string& name, const std::vector<ComArg>& args = {}) = 0;
  // An enumerator over a collection's "_NewEnum"; 0 when the collection has none.
  virtual ComObject Enumerate(ComObject collection) = 0;
  // The enumerator's next element as an object; false at the end (element 0).
  virtual bool Next(ComObject enumerator, ComObject& element) = 0;
  virtual void Release(ComObject obj) = 0;

  // False when the object cannot be created; otherwise "responseBody" (empty when the
  // request failed).
  virtual bool XmlHttp(const XmlHttpCall& call, std::string& responseBody, const NetIdle& idle) = 0;
  // False when the object cannot be created; `sent` tells whether a reply came, and
  // value holds the header's text ("" when absent).
  virtual bool WinHttpHead(const WinHttpHeadCall& call, bool& sent, std::string& value, const NetIdle& idle) = 0;
};

// Owns one handle of a Com service: released when it goes; moved, never copied.
class ComRef {
 public:
  ComRef() = default;
  ComRef(Com& com, ComObject h) : com_(&com), h_(h) {}
  ComRef(ComRef&& o) noexcept : com_(o.com_), h_(std::exchange(o.h_, 0)) {}
  ComRef& operator=(ComRef&& o) noexcept {
    if (this != &o) {
      Reset();
      com_ = o.com_;
      h_ = std::exchange(o.h_, 0);
    }
    return *this;
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() { Reset(); }

  ComObject Get() const { return h_; }
  explicit operator bool() const { return h_ != 0; }
  void Reset() {
    if (h_ && com_) com_->Release(h_);
    h_ = 0;
  }

 private:
  Com* com_ = nullptr;
  ComObject h_ = 0;
};

}  // namespace plat
