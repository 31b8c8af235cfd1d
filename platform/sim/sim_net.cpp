/*
 * Plays the part of a WinINet-like HTTP client over plain sockets to hosts that resolve through a
 * test's own table. Callers open an internet handle, then a connection, then a request, send it,
 * and read the reply by its number; a whole address can also be opened in one step from the
 * internet handle. Handles live in one table and name their parent by number, so timeouts, agent
 * and proxy are looked up at sending time. Both ways of sending meet in a redirect loop around a
 * single exchange, except that a proxied request does its own exchange. Cookies are kept in one
 * list, and many calls are logged before any check, so failed ones show up too.
 */
#include "platform/sim/sim_net.h"

#include <cctype>
#include <cstdlib>

#include "base/ascii.h"
#include "base/civil_date.h"
#include "base/number_text.h"
#include "platform/sim/sim_system.h"

namespace sim {

namespace {

// Cookie texts are trimmed of spaces only.
std::string Trim(const std::string& s) { return ::Trim(s, " "); }

// The parts of an absolute address; ok stays false until a scheme, a host and a usable port have
// been found.
struct Address {
  bool ok = false, secure = false;
  std::string host;
  int port = 80;
  std::string path = "/";
};

Address ParseAbsolute(const std::string& url) {
  Address a;
  std::string rest;
  if (AsciiLower(url.substr(0, 7)) == "http://") {
    rest = url.substr(7);
  } else if (AsciiLower(url.substr(0, 8)) == "https://") {
    rest = url.substr(8);
    a.secure = true;
    a.port = 443;
  } else {
    return a;
  }
  size_t end = rest.find_first_of("/?#");
  std::string hostPart = rest.substr(0, end);
  if (end != std::string::npos) a.path = rest[end] == '/' ? rest.substr(end) : "/" + rest.substr(end);
  size_t colon = hostPart.find(':');
  a.host = AsciiLower(hostPart.substr(0, colon));
  // The bound lies one above the highest valid port, so an oversized number can still be told from
  // a valid one and refused below.
  if (colon != std::string::npos) a.port = int(LeadingDigits(std::string_view(hostPart).substr(colon + 1), 65536));
  // A port that reads as 0 means the default of the scheme.
  if (a.port == 0) a.port = a.secure ? 443 : 80;
  a.ok = !a.host.empty() && a.port <= 65535;
  return a;
}

// WinINet escapes the blanks of a request's path and leaves every other byte alone.
std::string EscapeSpaces(const std::string& path) {
  std::string out;
  for (char c : path) out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

// Reads the dates cookies carry ("Fri, 1-Jan-1999 1:1:1 GMT", "Sun, 06 Nov 1994 08:49:37 GMT").
// Every field is read with a bound and checked, so no text can overflow the arithmetic;
// a date with a field out of range is no date.
bool ParseCookieDate(const std::string& text, double& date) {
  static const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                  "jul", "aug", "sep", "oct", "nov", "dec"};
  uint64_t day = 0, month = 0, year = 0, h = 0, m = 0, s = 0;
  std::string token;
  // Sorts one token by its shape, not its place, which lets both date styles share the code: a
  // colon means time, a letter a possible month, three or more digits a year. The first short
  // number is the day and the next a two-digit year. Weekdays and "GMT" match no month and drop
  // out.
  auto take = [&] {
    if (token.empty()) return;
    if (size_t c1 = token.find(':'); c1 != std::string::npos) {
      size_t c2 = token.find(':', c1 + 1);
      h = LeadingDigits(token, 100);
      m = LeadingDigits(std::string_view(token).substr(c1 + 1), 100);
      s = c2 == std::string::npos ? 0 : LeadingDigits(std::string_view(token).substr(c2 + 1), 100);
    } else if (std::isalpha((unsigned char)token[0])) {
      for (int k = 0; k < 12; ++k)
        if (AsciiLower(token.substr(0, 3)) == kMonths[k]) month = k + 1;
    } else if (token.size() >= 3) {
      year = LeadingDigits(token, 10000);
    } else if (!day) {
      day = LeadingDigits(token, 100);
    } else {
      // Two-digit years fall in 1970 to 2069: 99 gives 1999, while 69 gives 1969 and is moved to
      // 2069.
      year = LeadingDigits(token, 100) + 1900;
      if (year < 1970) year += 100;
    }
    token.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == ',' || c == '-') {
      take();
    } else {
      token += c;
    }
  }
  // The last token has no separator after it, so it must be taken here.
  take();
  if (day < 1 || day > 31 || !month || year < 100 || year > 9999 || h > 23 || m > 59 || s > 59) return false;
  // The result counts days with the time as a fraction, the scale cookie expiry is compared on.
  // Noon on 2 January 1970 is 1 + 25569 + 0.5 = 25570.5.
  const long long days = DaysFromCivil((long long)year, unsigned(month), unsigned(day)) + 25569;  // from 1899-12-30
  date = double(days) + double(h * 3600 + m * 60 + s) / 86400.0;
  return true;
}

}  // namespace

double Net::Now() const { return sys_.LocalDateNow(); }

// Looks up a handle and checks its kind, so a connection number passed where a request is needed
// fails like an unknown one. The pointer is good only while the entry exists; look it up again
// after any wait that may run the caller's code.
Net::Handle* Net::Find(plat::NetHandle h, Handle::Kind kind) {
  auto it = handles_.find(h);
  if (it == handles_.end() || it->second.kind != kind) return nullptr;
  return &it->second;
}

// Climbs the parent numbers to the internet handle. A request made by OpenRequest passes its
// connection on the way, one made by OpenUrl hangs directly below. Gives null if a handle on the
// way has been closed.
Net::Handle* Net::InternetOf(Handle* h) {
  while (h && h->kind != Handle::Internet) {
    auto it = handles_.find(h->parent);
    h = it == handles_.end() ? nullptr : &it->second;
  }
  return h;
}

// Returns 0 on failure, as do the other calls that make handles.
plat::NetHandle Net::Open(const std::string& agent, int accessType, const std::string& proxy,
                          const std::string& bypass) {
  calls.push_back("Open");
  if (failOpen) return 0;
  Handle h;
  h.kind = Handle::Internet;
  h.agent = agent;
  h.access = accessType;
  h.proxy = proxy;
  plat::NetHandle id = next_++;
  handles_[id] = std::move(h);
  return id;
}

bool Net::SetTimeouts(plat::NetHandle internet, int connectMs, int sendMs, int receiveMs) {
  Handle* h = Find(internet, Handle::Internet);
  if (!h) return false;
  h->connectMs = connectMs;
  h->sendMs = sendMs;
  h->receiveMs = receiveMs;
  return true;
}

// Sets one point in virtual time for everything sent through this handle, not a span per request:
// 1500 ms is stored as now plus 1,500,000 us. Zero or a negative total removes the limit. Each
// exchange copies the value when it starts, so a later change does not reach connections already
// made.
bool Net::SetDeadline(plat::NetHandle internet, int totalMs) {
  Handle* h = Find(internet, Handle::Internet);
  if (!h) return false;
  h->deadlineUs = totalMs > 0 ? core_.nowUs + int64_t(totalMs) * 1000 : 0;
  return true;
}

// Only records host and port; nothing is resolved or dialled until a request is sent, so an
// unknown host still gets a handle here. The log keeps the port as passed, before 0 becomes 80.
plat::NetHandle Net::Connect(plat::NetHandle internet, const std::string& host, int port) {
  calls.push_back("Connect " + host + ":" + std::to_string(port));
  if (failConnect || !Find(internet, Handle::Internet) || host.empty()) return 0;
  Handle h;
  h.kind = Handle::Connection;
  h.parent = internet;
  h.host = host;
  h.port = port == 0 ? 80 : port;
  plat::NetHandle id = next_++;
  handles_[id] = std::move(h);
  return id;
}

// Prepares a request without sending it. An empty method becomes GET, and the path "a b" is stored
// as "/a%20b".
plat::NetHandle Net::OpenRequest(plat::NetHandle connection, const std::string& method, const std::string& path,
                                 uint32_t flags) {
  calls.push_back("OpenRequest " + method + " " + path);
  if (failOpenRequest || !Find(connection, Handle::Connection)) return 0;
  Handle h;
  h.kind = Handle::Request;
  h.parent = connection;
  h.method = method.empty() ? "GET" : method;
  h.path = EscapeSpaces(path.empty() ? "/" : path);
  if (h.path[0] != '/') h.path = "/" + h.path;
  h.flags = flags;
  plat::NetHandle id = next_++;
  handles_[id] = std::move(h);
  return id;
}

// Does one request and reads the reply's head, leaving the body unread on the returned connection.
// Null means failure at any step: bad or https address, unknown host, connecting, sending or
// reading the head. The head is cleared first, so nothing from an earlier hop survives.
std::unique_ptr<HttpConnection> Net::Start(const Exchange& ex, HttpReplyHead& head, const plat::NetIdle& idle) {
  head = HttpReplyHead{};
  Address to = ParseAbsolute(ex.url);
  // There is no TLS on the simulated network.
  if (!to.ok || to.secure) return nullptr;
  std::string ip = ResolveLoopback(to.host, hosts);
  if (ip.empty()) return nullptr;
  auto conn = std::make_unique<HttpConnection>(core_, wait);
  conn->connectMs = ex.connectMs;
  conn->sendMs = ex.sendMs;
  conn->receiveMs = ex.receiveMs;
  conn->deadlineUs = ex.deadlineUs;
  if (!conn->Connect(ip, to.port, idle)) return nullptr;

  HeaderList headers;
  SetHeader(headers, "Host", to.host + (to.port == 80 ? "" : ":" + std::to_string(to.port)));
  // A bodiless POST still announces a length of 0; a GET or HEAD without a body sends no length.
  if (!ex.body.empty() || (ex.method != "GET" && !ex.headRequest))
    SetHeader(headers, "Content-Length", std::to_string(ex.body.size()));
  if (!ex.agent.empty()) SetHeader(headers, "User-Agent", ex.agent);
  for (const auto& [n, v] : ex.headers) SetHeader(headers, n, v);
  if (ex.useCookies) {
    std::string cookie = CookieHeader(to.host, to.path);
    if (!cookie.empty()) SetHeader(headers, "Cookie", cookie);
  }
  std::string wire = ex.method + " " + to.path + " HTTP/1.1\r\n";
  for (const auto& [n, v] : headers) wire += n + ": " + v + "\r\n";
  wire += "\r\n" + ex.body;
  if (!conn->Send(wire, idle)) return nullptr;
  if (!conn->ReadHead(ex.headRequest, head, idle)) return nullptr;
  // Stored before returning, so that a redirect's next hop can already send the cookies this reply
  // set.
  if (ex.useCookies)
    for (const auto& [n, v] : head.headers)
      if (AsciiLower(n) == "set-cookie") StoreCookie(to.host, "", v);
  return conn;
}

// Repeats the exchange while replies redirect, and returns the last connection with its head. The
// exchange is taken by value because each hop rewrites its address and perhaps its method and
// body. A redirect to https ends in null, since that hop cannot be started.
std::unique_ptr<HttpConnection> Net::StartFollowing(Exchange ex, HttpReplyHead& head, bool follow,
                                                    const plat::NetIdle& idle) {
  for (int hop = 0;; ++hop) {
    auto conn = Start(ex, head, idle);
    const int s = head.status;
    const bool redirect = s == 301 || s == 302 || s == 303 || s == 307 || s == 308;
    const std::string location = head.Header("Location");
    // Hop 0 is the original request, so at most ten redirects are followed; the eleventh reply is
    // handed back even if it is a redirect itself.
    if (!conn || !follow || hop >= 10 || location.empty() || !redirect) return conn;
    Address from = ParseAbsolute(ex.url);
    if (ParseAbsolute(location).ok) {
      ex.url = location;
    } else {
      std::string origin = "http://" + from.host + (from.port == 80 ? "" : ":" + std::to_string(from.port));
      ex.url = origin + (location[0] == '/' ? location : "/" + location);
    }
    // 307 and 308 repeat the request with its method and body; the others turn a POST into a GET
    // without a body.
    if (s != 307 && s != 308) {
      ex.method = "GET";
      ex.body.clear();
    }
  }
}

// Sends a prepared request and waits for the reply's head. Fails if its connection or internet
// handle has been closed, if the request asks for a secure link, or if the deadline has already
// passed. On success the head and the open connection move into the request handle, where ReadFile
// and QueryInfo find them.
bool Net::SendRequest(plat::NetHandle request, const std::string& headers, const std::string& data,
                      const plat::NetIdle& idle) {
  calls.push_back("Send");
  Handle* req = Find(request, Handle::Request);
  if (!req) return false;
  Handle* con = Find(req->parent, Handle::Connection);
  Handle* inet = InternetOf(req);
  if (!con || !inet) return false;
  if (req->flags & plat::kNetFlagSecure) return false;
  Exchange ex;
  ex.method = req->method;
  std::string origin = "http://" + con->host + (con->port == 80 ? "" : ":" + std::to_string(con->port));
  ex.url = origin + req->path;
  AddHeaderLines(ex.headers, headers);
  ex.agent = inet->agent;
  ex.body = data;
  ex.connectMs = inet->connectMs;
  ex.sendMs = inet->sendMs;
  ex.receiveMs = inet->receiveMs;
  ex.deadlineUs = inet->deadlineUs;
  if (ex.deadlineUs && core_.nowUs >= ex.deadlineUs) return false;
  if (inet->access == plat::kNetAccessProxy) {
    // A CERN proxy gets the whole address in the request line.
    std::string proxy = inet->proxy;
    // The proxy may be written "http=host:port"; the prefix goes, and the rest is dressed as an
    // address so that ParseAbsolute can split it, with port 80 if none is given.
    if (AsciiLower(proxy.substr(0, 5)) == "http=") proxy = proxy.substr(5);
    Exchange viaProxy = ex;
    viaProxy.url = "http://" + proxy + "/";
    Address p = ParseAbsolute(viaProxy.url);
    std::string ip = p.ok ? ResolveLoopback(p.host, hosts) : "";
    if (ip.empty()) return false;
    auto conn = std::make_unique<HttpConnection>(core_, wait);
    conn->connectMs = ex.connectMs;
    conn->sendMs = ex.sendMs;
    conn->receiveMs = ex.receiveMs;
    conn->deadlineUs = ex.deadlineUs;
    if (!conn->Connect(ip, p.port, idle)) return false;
    HeaderList h;
    // The socket goes to the proxy, but Host names the server the request is meant for.
    SetHeader(h, "Host", con->host + (con->port == 80 ? "" : ":" + std::to_string(con->port)));
    if (!data.empty() || ex.method != "GET") SetHeader(h, "Content-Length", std::to_string(data.size()));
    SetHeader(h, "User-Agent", ex.agent);
    for (const auto& [n, v] : ex.headers) SetHeader(h, n, v);
    std::string wire = ex.method + " " + ex.url + " HTTP/1.1\r\n";
    for (const auto& [n, v] : h) wire += n + ": " + v + "\r\n";
    wire += "\r\n" + data;
    HttpReplyHead head;
    if (!conn->Send(wire, idle) || !conn->ReadHead(false, head, idle)) return false;
    req = Find(request, Handle::Request);
    if (!req) return false;
    req->head = head;
    req->conn = std::move(conn);
    req->sent = true;
    return true;
  }
  HttpReplyHead head;
  auto conn = StartFollowing(ex, head, !(req->flags & plat::kNetFlagNoAutoRedirect), idle);
  // The handle may have gone while we waited (a handler closed it); look it up again.
  req = Find(request, Handle::Request);
  if (!conn || !req) return false;
  req->head = head;
  req->conn = std::move(conn);
  req->sent = true;
  return true;
}

// Opens an address in one step. The request handle is entered in the table only after the exchange
// has succeeded, so a failure leaves nothing to close. The settings are copied beforehand, and the
// internet handle is not touched after the wait.
plat::NetHandle Net::OpenUrl(plat::NetHandle internet, const std::string& url, const std::string& headers,
                             uint32_t flags, const plat::NetIdle& idle) {
  calls.push_back("OpenUrl " + url);
  Handle* inet = Find(internet, Handle::Internet);
  if (!inet) return 0;
  Exchange ex;
  ex.method = "GET";
  ex.url = url;
  AddHeaderLines(ex.headers, headers);
  ex.agent = inet->agent;
  ex.connectMs = inet->connectMs;
  ex.sendMs = inet->sendMs;
  ex.receiveMs = inet->receiveMs;
  ex.deadlineUs = inet->deadlineUs;
  if (ex.deadlineUs && core_.nowUs >= ex.deadlineUs) return 0;
  Handle h;
  h.kind = Handle::Request;
  h.parent = internet;
  h.method = "GET";
  h.flags = flags;
  h.conn = StartFollowing(ex, h.head, !(flags & plat::kNetFlagNoAutoRedirect), idle);
  if (!h.conn) return 0;
  h.sent = true;
  plat::NetHandle id = next_++;
  handles_[id] = std::move(h);
  return id;
}

// Appends up to max bytes of the body to out. True with nothing added means the body has ended or
// there was no reply to read; false means an unsent request, a passed deadline or a read error,
// and out is then unchanged.
bool Net::ReadFile(plat::NetHandle request, size_t max, std::string& out, const plat::NetIdle& idle) {
  calls.push_back("Read " + std::to_string(max));
  Handle* req = Find(request, Handle::Request);
  if (!req || !req->sent) return false;
  if (!req->head.received || !req->conn) return true;
  if (req->conn->deadlineUs && core_.nowUs >= req->conn->deadlineUs) return false;
  // A synchronous read fills the buffer unless the body ends first.
  std::string got;
  // One read may bring less than asked for, so it goes on until max is reached or 0 marks the end:
  // a 1000-byte body read with max 4096 gives 1000 bytes.
  while (got.size() < max) {
    int r = req->conn->ReadBody(max - got.size(), got, idle);
    if (r < 0) return false;
    if (r == 0) break;
  }
  out += got;
  return true;
}

// On entry size is the caller's room, including a terminating zero; on success it is the length
// without it. When it fails, size 0 means the item is not available, and another value is the room
// needed. For status "200", room 3 fails and sets 4, while room 4 succeeds and sets 3.
bool Net::QueryInfo(plat::NetHandle request, uint32_t level, std::string& out, size_t& size) {
  Handle* req = Find(request, Handle::Request);
  if (!req || !req->sent) {
    size = 0;
    return false;
  }
  const HttpReplyHead& head = req->head;
  std::string text;
  switch (level) {
    case plat::kNetQueryRawHeadersCrlf:
      text = head.Raw();
      break;
    case plat::kNetQueryStatusCode:
      if (!head.received) {
        size = 0;
        return false;
      }
      text = std::to_string(head.status);
      break;
    case plat::kNetQueryContentLength:
    case plat::kNetQueryDate: {
      const char* name = level == plat::kNetQueryDate ? "Date" : "Content-Length";
      if (!head.Has(name)) {
        size = 0;
        return false;
      }
      text = head.Header(name);
      break;
    }
    default:
      size = 0;
      return false;
  }
  if (size < text.size() + 1) {
    size = text.size() + 1;
    return false;
  }
  out = text;
  size = text.size();
  return true;
}

// Removes just this handle, along with the connection it owns. Handles below it stay in the table:
// an unsent request can no longer be sent, but a reply already received can still be read.
bool Net::Close(plat::NetHandle h) {
  calls.push_back("Close");
  return handles_.erase(h) > 0;
}

// Takes both forms of cookie text. With a name given, the text starts with the value; with an
// empty name it starts with "name=value", as in a Set-Cookie header. Attributes follow after
// semicolons in either case. False means the domain was refused.
bool Net::StoreCookie(const std::string& host, const std::string& name, const std::string& data) {
  SimCookie c;
  std::vector<std::string> parts;
  size_t at = 0;
  for (;;) {
    size_t semi = data.find(';', at);
    parts.push_back(Trim(data.substr(at, semi == std::string::npos ? std::string::npos : semi - at)));
    if (semi == std::string::npos) break;
    at = semi + 1;
  }
  if (!name.empty()) {
    c.name = name;
    c.value = parts[0];
  } else {
    // Only the first equals sign divides, so "a=b=c" is name "a" with value "b=c". Text without
    // one is kept as a bare value, to be sent back without an equals sign.
    size_t eq = parts[0].find('=');
    if (eq == std::string::npos) {
      c.value = parts[0];
      c.bare = true;
    } else {
      c.name = Trim(parts[0].substr(0, eq));
      c.value = Trim(parts[0].substr(eq + 1));
    }
  }
  c.domain = AsciiLower(host);
  bool expired = false;
  // Attributes apply in order, so of a readable expires and a max-age the later one decides. A
  // date that cannot be read is ignored.
  for (size_t k = 1; k < parts.size(); ++k) {
    std::string attr = AsciiLower(parts[k].substr(0, parts[k].find('=')));
    std::string value = parts[k].find('=') == std::string::npos ? "" : Trim(parts[k].substr(parts[k].find('=') + 1));
    if (attr == "expires") {
      double when = 0;
      if (ParseCookieDate(value, when)) {
        c.session = false;
        c.expires = when;
        expired = when <= Now();
      }
    } else if (attr == "max-age") {
      c.session = false;
      // Seconds become a fraction of a day: 43200 adds 0.5. Text that is not a number counts as 0
      // and so expires the cookie at once.
      c.expires = Now() + std::atof(value.c_str()) / 86400.0;
      expired = std::atof(value.c_str()) <= 0;
    } else if (attr == "path" && !value.empty()) {
      c.path = value;
    } else if (attr == "domain" && !value.empty()) {
      // The domain must be the host itself or a parent of it at a dot: for "b.test" the host
      // "a.b.test" passes and "ab.test" does not. A leading dot in the attribute makes no
      // difference.
      std::string d = AsciiLower(value);
      if (d[0] == '.') d.erase(0, 1);
      std::string h = AsciiLower(host);
      // A cookie for another site is refused.
      if (!(h == d || (h.size() > d.size() && h.compare(h.size() - d.size() - 1, d.size() + 1, "." + d) == 0)))
        return false;
      c.domain = d;
      c.hostOnly = false;
    }
  }
  // Name, domain and path together identify a cookie. A match is replaced in place, keeping its
  // position in the Cookie header; an expired one deletes the match, which is how a server removes
  // a cookie.
  for (auto it = cookies.begin(); it != cookies.end(); ++it) {
    if (it->name == c.name && it->domain == c.domain && it->path == c.path) {
      if (expired) {
        cookies.erase(it);
      } else {
        *it = c;
      }
      return true;
    }
  }
  if (!expired) cookies.push_back(c);
  return true;
}

// Joins the matching cookies in stored order, as in "a=1; b=2". Expired ones are passed over but
// stay in the list.
std::string Net::CookieHeader(const std::string& host, const std::string& path) {
  std::string h = AsciiLower(host), text;
  double now = Now();
  for (const auto& c : cookies) {
    if (!c.session && c.expires <= now) continue;
    bool domainOk = h == c.domain || (!c.hostOnly && h.size() > c.domain.size() &&
                                      h.compare(h.size() - c.domain.size() - 1, c.domain.size() + 1,
                                                "." + c.domain) == 0);
    if (!domainOk || path.compare(0, c.path.size(), c.path) != 0) continue;
    if (!text.empty()) text += "; ";
    // A cookie with an empty name (from "=x") reads "=x", as WinINet gives it.
    text += c.bare ? c.value : c.name + "=" + c.value;
  }
  return text;
}

bool Net::SetCookie(const std::string& url, const std::string& name, const std::string& data) {
  Address a = ParseAbsolute(url);
  if (!a.ok) return false;
  return StoreCookie(a.host, name, data);
}

// False with empty text means no cookie applies; a bad address also gives false but leaves text as
// it was.
bool Net::GetCookie(const std::string& url, std::string& text) {
  Address a = ParseAbsolute(url);
  if (!a.ok) return false;
  text = CookieHeader(a.host, a.path);
  return !text.empty();
}

// Reports the values a test has set; flags and name are filled in even when the answer is false.
bool Net::ConnectedState(uint32_t& flags, std::string& name) {
  flags = connectedFlags;
  name = connectionName;
  return connected;
}

}  // namespace sim
