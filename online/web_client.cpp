#include "online/web_client.h"

#include <algorithm>
#include <cstdlib>

#include "base/ascii.h"
#include "base/gbk_text.h"
#include "base/number_text.h"
#include "platform/com.h"
#include "platform/gui.h"
#include "platform/net.h"
#include "platform/system.h"

namespace {

const char kAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
const char kAcceptLine[] =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";
const int kDefaultTimeoutMs = 15000;
// Every request comes from the network as it is now: no redirect is followed (it could send
// the query, with its account and digest, to another host) and nothing of it is read from
// or written to the platform's cache (which would keep its address and body on disk).
const uint32_t kRequestFlags =
    plat::kNetFlagReload | plat::kNetFlagNoCacheWrite | plat::kNetFlagPragmaNoCache | plat::kNetFlagNoAutoRedirect;

// A control byte in an address could end the request line or a header early.
bool Sendable(const std::string& url) {
  for (unsigned char b : url)
    if (b < 0x20 || b == 0x7F) return false;
  return true;
}

// The proxy text without its blanks (0x20 and the full-width blank A1 A1).
std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = (unsigned char)s[i];
    if (b == 0x20) {
      ++i;
    } else if (gbk::IsLeadByte(b) && i + 1 < s.size()) {
      if (!(b == 0xA1 && (unsigned char)s[i + 1] == 0xA1)) out.append(s, i, 2);
      i += 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  size_t at = 0;
  for (;;) {
    size_t next = s.find(sep, at);
    if (next == std::string::npos) {
      out.push_back(s.substr(at));
      return out;
    }
    out.push_back(s.substr(at, next - at));
    at = next + sep.size();
  }
}

std::string CookieUrl(const std::string& host) { return "http://" + host; }

// The domain attribute for a host's cookies: the host, or ".rest" for "www.rest".
std::string CookieDomain(const std::string& host) {
  return gbk::StartsWithNoCase(host, "www.") ? host.substr(3) : host;
}

double Jan1999() {
  double d = 0;
  OleDateFromParts(DateParts{1999, 1, 1, 1, 1, 1, 0}, d);
  return d;
}

struct Handles {
  plat::Net& net;
  plat::NetHandle internet = 0, connection = 0, request = 0;
  ~Handles() {
    if (request) net.Close(request);
    if (connection) net.Close(connection);
    if (internet) net.Close(internet);
  }
};

int TimeoutOf(int requestTimeoutMs) { return requestTimeoutMs > 0 ? requestTimeoutMs : kDefaultTimeoutMs; }

// The internet handle's bounds: each step and the whole request end by the time-out.
void Bound(plat::Net& net, plat::NetHandle internet, int requestTimeoutMs) {
  const int t = TimeoutOf(requestTimeoutMs);
  net.SetTimeouts(internet, t, t, t);
  net.SetDeadline(internet, t);
}

// Reads the whole body in pieces of `piece` bytes, processing window messages before
// each read. False when a read fails, the body is shorter than its announced length, or
// it is (or is announced) larger than maxBytes.
bool ReadBody(plat::Net& net, plat::Gui& gui, plat::NetHandle request, size_t piece, uint64_t maxBytes,
              std::string& body, const plat::NetIdle& idle) {
  if (!maxBytes) maxBytes = kDefaultMaxReplyBytes;
  std::string length;
  size_t size = 32;
  const bool announced = net.QueryInfo(request, plat::kNetQueryContentLength, length, size) && !length.empty();
  const uint64_t expected = announced ? std::strtoull(length.c_str(), nullptr, 10) : 0;
  if (announced && expected > maxBytes) return false;
  for (;;) {
    gui.ProcessMessages();
    size_t before = body.size();
    if (!net.ReadFile(request, piece, body, idle)) return false;
    if (body.size() == before) break;
    if (body.size() > maxBytes) return false;
  }
  return !announced || expected == body.size();
}

int StatusOf(plat::Net& net, plat::NetHandle request) {
  std::string status;
  size_t size = 32;
  if (!net.QueryInfo(request, plat::kNetQueryStatusCode, status, size)) return 0;
  return IntegerOfText(status);
}

}  // namespace

UrlParts SplitUrl(const std::string& url) {
  UrlParts p;
  std::string rest = url;
  if (gbk::StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else if (gbk::StartsWithNoCase(url, "https://")) {
    p.secure = true;
    rest = url.substr(8);
  }
  size_t end = rest.find_first_of("/?#");
  std::string hostPart = rest.substr(0, end);
  std::string tail = end == std::string::npos ? "" : rest.substr(end);
  size_t colon = hostPart.find(':');
  p.host = AsciiLower(hostPart.substr(0, colon));
  p.port = colon == std::string::npos ? (p.secure ? 443 : 80) : int(LeadingDigits(hostPart.substr(colon + 1), 65536));
  if (p.port > 65535) p.port = -1;
  p.path = tail.empty() ? "/" : (tail[0] == '/' ? tail : "/" + tail);
  return p;
}

std::string ServiceUrl(const std::string& host, const std::string& pathAndQuery) {
  if (gbk::StartsWithNoCase(host, "http://") || gbk::StartsWithNoCase(host, "https://")) return host + pathAndQuery;
  return "http://" + host + pathAndQuery;
}

std::string WebClient::HostOf(const std::string& url) { return SplitUrl(url).host; }
int WebClient::PortOf(const std::string& url) { return SplitUrl(url).port; }
std::string WebClient::PathOf(const std::string& url) { return SplitUrl(url).path; }

std::string WebClient::Failed() {
  responseBody.clear();
  responseStatus = 0;
  return std::string(255, '\0');
}

std::string WebClient::Request(const std::string& url, const std::string& method, const std::string& proxy,
                               const std::string& headers, const std::string& form) {
  responseBody.clear();
  responseStatus = 0;
  if (!net_ || !Sendable(url)) return Failed();
  if (!method.empty() && method != "GET" && method != "POST") return Failed();
  UrlParts u = SplitUrl(url);
  if (u.host.empty() || u.port < 0) return Failed();
  plat::Net& net = *net_;
  const plat::NetIdle idle = [this] { gui_.ProcessMessages(); };

  Handles h{net};
  std::string proxyText = WithoutBlanks(proxy);
  h.internet = proxyText.empty() ? net.Open(kAgent, plat::kNetAccessDirect, "", "")
                                 : net.Open(kAgent, plat::kNetAccessProxy, "http=" + proxy, "");
  if (!h.internet) return Failed();
  Bound(net, h.internet, requestTimeoutMs);
  h.connection = net.Connect(h.internet, u.host, u.port);
  if (!h.connection) return Failed();
  h.request = net.OpenRequest(h.connection, method, u.path, kRequestFlags | (u.secure ? plat::kNetFlagSecure : 0u));
  if (!h.request) return Failed();

  std::string block = headers;
  // A caller's block that does not end its last line gets the line end first.
  if (!block.empty() && block.back() != '\n') block += "\r\n";
  if (!gbk::ContainsNoCase(block, "Accept: ")) block += std::string(kAcceptLine) + "\r\n";
  if (!gbk::ContainsNoCase(block, "Referer: ")) block += "Referer: " + url + "\r\n";
  if (!gbk::ContainsNoCase(block, "Accept-Language: ")) block += "Accept-Language: zh-cn\r\n";
  std::string data;
  if (method == "POST" && !form.empty()) {
    block += "Content-Type: application/x-www-form-urlencoded\r\n";
    block += "Content-Length: " + std::to_string(form.size()) + "\r\n";
    data = form;
  }
  if (!net.SendRequest(h.request, block, data, idle)) return Failed();

  // This request's own buffer: a request run from a handler inside the loop below
  // stores its reply first, and ours replaces it when we are done.
  std::string body;
  if (!ReadBody(net, gui_, h.request, 512, maxReplyBytes, body, idle)) return Failed();

  std::string raw;
  size_t size = 1024;
  if (!net.QueryInfo(h.request, plat::kNetQueryRawHeadersCrlf, raw, size) && size > 0)
    net.QueryInfo(h.request, plat::kNetQueryRawHeadersCrlf, raw, size);
  int status = StatusOf(net, h.request);
  net.Close(h.request);
  h.request = 0;
  net.Close(h.connection);
  h.connection = 0;
  net.Close(h.internet);
  h.internet = 0;
  // No status line came back: the server hung up without answering.
  if (status <= 0) return Failed();

  if (gbk::ContainsNoCase(raw, "Set-Cookie: ")) {
    std::string line;
    for (size_t i = 0; i <= raw.size(); ++i) {
      char c = i < raw.size() ? raw[i] : '\n';
      if (c == '\r') continue;
      if (c != '\n') {
        line += c;
        continue;
      }
      size_t at = gbk::FindNoCase(line, "Set-Cookie: ");
      if (at != std::string::npos) {
        std::string rest = line.substr(at + 12);
        size_t eq = rest.find('=');
        std::string target = (u.secure ? "https://" : "http://") + u.host;
        if (eq == std::string::npos)
          net.SetCookie(target, "", rest);
        else
          net.SetCookie(target, rest.substr(0, eq), rest.substr(eq + 1));
      }
      line.clear();
    }
  }
  responseBody = body;
  responseStatus = status;
  return body;
}

std::string WebClient::PostText(const std::string& url) { return gbk::AsText(Request(url, "POST")); }

std::string WebClient::PostBytes(const std::string& url) { return Request(url, "POST"); }

std::string WebClient::FetchText(const std::string& url) {
  if (!net_ || !Sendable(url)) return "";
  plat::Net& net = *net_;
  const plat::NetIdle idle = [this] { gui_.ProcessMessages(); };
  Handles h{net};
  h.internet = net.Open(kAgent, plat::kNetAccessDirect, "", "");
  if (!h.internet) return "";
  Bound(net, h.internet, requestTimeoutMs);
  h.request = net.OpenUrl(h.internet, url, "", kRequestFlags, idle);
  if (!h.request) return "";
  std::string body;
  if (!ReadBody(net, gui_, h.request, 2048, maxReplyBytes, body, idle)) return "";
  return gbk::AsText(body);
}

bool WebClient::DownloadToFile(const std::string& url, const std::string& path) {
  if (!net_ || !Sendable(url)) return false;
  plat::Net& net = *net_;
  const plat::NetIdle idle = [this] { gui_.ProcessMessages(); };
  Handles h{net};
  h.internet = net.Open(kAgent, plat::kNetAccessDirect, "", "");
  if (!h.internet) return false;
  Bound(net, h.internet, requestTimeoutMs);
  h.request = net.OpenUrl(h.internet, url, "", kRequestFlags, idle);
  if (!h.request) return false;
  std::string body;
  if (!ReadBody(net, gui_, h.request, 8192, maxReplyBytes, body, idle)) return false;
  int status = StatusOf(net, h.request);
  // An error page is no download.
  if (status < 200 || status > 299) return false;
  return sys_.WriteWholeFile(path, body);
}

bool WebClient::ConnectionState(uint32_t& flags, std::string& name) {
  flags = 0;
  name.clear();
  if (!net_) return false;
  bool ok = net_->ConnectedState(flags, name);
  name = gbk::AsText(name);
  return ok;
}

std::string WebClient::ConnectionReport() {
  uint32_t flags = 0;
  std::string name;
  bool connected = ConnectionState(flags, name);
  std::string lines;
  if (flags & plat::kNetConnModem) lines += "使用modem连接到Internet.\r\n";
  if (flags & plat::kNetConnLan) lines += "使用局域网连接到Internet.\r\n";
  if (flags & plat::kNetConnProxy) lines += "通过代理服务器连接到Internet.\r\n";
  if (flags & plat::kNetConnOffline) lines += "现在连接处于离线状态.\r\n";
  lines += (flags & plat::kNetConnConfigured) ? "连接已经设定.\r\n" : "没有设定好连接.\r\n";
  if (flags & plat::kNetRasInstalled) lines += "已经安装了远程服务功能.\r\n";
  std::string head = connected ? "已连接到Internet,连接名称: " : "没有连接到Internet,连接名称: ";
  return head + name + "\r\n" + lines + "\r\n";
}

std::string WebClient::XmlHttpRequest(const std::string& url, const XmlHttpOptions& opt) {
  gui_.ProcessMessages();
  if (!com_ || !Sendable(url)) return "";
  plat::XmlHttpCall call;
  call.method = AsciiLower(opt.method.value_or(""));
  if (call.method.empty()) call.method = "get";
  call.url = url;
  if (opt.user) {
    call.withUser = true;
    call.user = *opt.user;
    call.password = opt.password.value_or("");
  }
  if (opt.headerName) {
    call.withHeader = true;
    call.headerName = *opt.headerName;
    call.headerValue = opt.headerValue.value_or("");
  }
  if (opt.body) {
    call.withBody = true;
    call.body = *opt.body;
  }
  call.timeoutMs = TimeoutOf(requestTimeoutMs);
  std::string body;
  if (!com_->XmlHttp(call, body, [this] { gui_.ProcessMessages(); })) return "";
  return body;
}

std::string WebClient::XmlHttpText(const std::string& url, const XmlHttpOptions& opt) {
  return gbk::AsText(XmlHttpRequest(url, opt));
}

bool WebClient::ParseHttpDate(const std::string& text, double& date) {
  date = sys_.LocalDateNow();
  std::vector<std::string> pieces = Split(text, " ");
  if (pieces.size() != 6 || pieces[5] != "GMT") return false;
  int year = IntegerOfText(pieces[3]);
  if (year < 2009 || year > 5000) return false;
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = 0;
  for (int m = 0; m < 12; ++m)
    if (pieces[2] == kMonths[m]) month = m + 1;
  if (!month) return false;
  int day = IntegerOfText(pieces[1]);
  if (day < 1 || day > 31) return false;
  std::vector<std::string> hms = Split(pieces[4], ":");
  if (hms.size() < 2 || hms.size() > 3) return false;
  for (const auto& part : hms)
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
  DateParts p{year, month, day, IntegerOfText(hms[0]), IntegerOfText(hms[1]),
              hms.size() == 3 ? IntegerOfText(hms[2]) : 0, 0};
  double parsed = 0;
  if (!OleDateFromParts(p, parsed)) return false;
  date = parsed;
  return true;
}

double WebClient::ServerTime(const std::string& baseUrl) {
  if (!com_ || !Sendable(baseUrl)) return 0;
  plat::WinHttpHeadCall call;
  call.url = baseUrl + "/12.123.aa";
  call.resolveMs = 5000;
  call.connectMs = 5000;
  call.sendMs = 10000;
  call.receiveMs = 5000;
  call.header = "Date";
  int64_t startMs = sys_.NowMicros() / 1000;
  bool sent = false;
  std::string value;
  if (!com_->WinHttpHead(call, sent, value, [this] { gui_.ProcessMessages(); })) return 0;
  double date = 0;
  // A time that cannot be read is no server time.
  if (!sent || !ParseHttpDate(gbk::AsText(value), date)) return 0;
  int64_t elapsedMs = sys_.NowMicros() / 1000 - startMs;
  return date + 8.0 / 24.0 + double(elapsedMs / 1000) / 86400.0;
}

namespace {

// Sets one named cookie for the host, without and then with the domain attribute; an
// empty value deletes it.
bool SetNamedCookie(plat::Net& net, const std::string& host, const std::string& name, std::string data,
                    double expiry) {
  if (data.empty()) {
    data = "delete";
    expiry = Jan1999();
  }
  if (ClampOleDate(expiry) != ClampOleDate(0)) data += "; expires=" + FormatCookieDate(expiry);
  data += "; path=/";
  net.SetCookie(CookieUrl(host), name, data);
  data += "; domain=" + CookieDomain(host);
  return net.SetCookie(CookieUrl(host), name, data);
}

// The text before the first "=" of a cookie text, passing over pairs without a name
// (a reply's "Set-Cookie: ==x" stores one, and no name can delete it); "" when none is left.
std::string FirstCookieName(const std::string& text) {
  size_t at = 0;
  for (;;) {
    size_t eq = text.find('=', at);
    if (eq == std::string::npos) return "";
    if (eq > at) return text.substr(at, eq - at);
    size_t semi = text.find(';', eq);
    if (semi == std::string::npos) return "";
    at = text.find_first_not_of(' ', semi + 1);
    if (at == std::string::npos) return "";
  }
}

}  // namespace

bool WebClient::SetCookie(const std::string& url, const std::string& name, const std::string& value,
                          double expiry) {
  if (!net_) return false;
  const std::string host = HostOf(url);
  if (!name.empty()) return SetNamedCookie(*net_, host, name, value, expiry);
  // Every cookie of the host, one at a time, until none is left or one survives: the text
  // comes back unchanged, or a name deleted before comes first again (a store may give
  // a survivor back in another place, and the text would never repeat).
  std::string text = GetCookie(url);
  std::vector<std::string> deleted;
  for (std::string first = FirstCookieName(text); !first.empty(); first = FirstCookieName(text)) {
    if (std::find(deleted.begin(), deleted.end(), first) != deleted.end()) break;
    deleted.push_back(first);
    SetNamedCookie(*net_, host, first, "", 0);
    std::string again = GetCookie(url);
    if (again == text) break;
    text = again;
  }
  return true;
}

std::string WebClient::GetCookie(const std::string& url, const std::string& name) {
  if (!net_) return "";
  std::string text;
  if (!net_->GetCookie(CookieUrl(HostOf(url)), text)) return "";
  text = gbk::AsText(text);
  if (name.empty()) return text;
  // Whole names only: "id" is not found in "sid=1".
  for (const std::string& raw : Split(text, ";")) {
    size_t start = raw.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    std::string pair = raw.substr(start);
    size_t eq = pair.find('=');
    std::string pairName = pair.substr(0, eq);
    if (EqualsNoCase(pairName, name)) return eq == std::string::npos ? "" : pair.substr(eq + 1);
  }
  return "";
}

bool WebClient::ClearCookies(const std::string& host) {
  if (!net_) return false;
  plat::Net& net = *net_;
  std::string remembered = GetCookie(host);
  std::string text = remembered;
  std::vector<std::string> deleted;
  while (!text.empty()) {
    size_t eq = text.find('=');
    if (eq == std::string::npos) return true;
    std::string name = text.substr(0, eq);
    // Back again after its deletion, in whatever place: it survived.
    if (std::find(deleted.begin(), deleted.end(), name) != deleted.end()) return false;
    deleted.push_back(name);
    std::string data = "delete; expires=" + FormatCookieDate(Jan1999()) + "; path=/";
    net.SetCookie(CookieUrl(host), name, data);
    net.SetCookie(CookieUrl(host), name, data + "; domain=" + CookieDomain(host));
    text = GetCookie(host);
    if (text == remembered) return false;
    remembered = text;
  }
  return true;
}

int WebClient::CollectLinks(const std::string& url, std::vector<std::string>& links) {
  std::string lower = AsciiLower(url), stripped;
  for (size_t i = 0; i < lower.size();) {
    if (lower.compare(i, 7, "http://") == 0) {
      i += 7;
    } else {
      stripped += lower[i++];
    }
  }
  std::vector<std::string> pieces = Split(stripped, "/");
  if (pieces.empty()) return -1;
  std::string root = "http://" + pieces[0];
  std::string dir = root;
  for (size_t k = 1; k + 1 < pieces.size(); ++k) dir += "/" + pieces[k];
  // A page at the site root has the root as its directory.
  dir += "/";

  std::string page = PostText(url);
  std::vector<std::string> found;
  const std::string_view text(page);
  for (const std::string& marker : Split("src=\"|href=\"", "|")) {
    // One pass over the character starts: a marker never begins on a second byte.
    for (size_t at = 0; at < page.size();) {
      if (!EqualsNoCase(text.substr(at, marker.size()), marker)) {
        at += gbk::IsLeadByte((unsigned char)page[at]) && at + 1 < page.size() ? 2 : 1;
        continue;
      }
      size_t start = at + marker.size();
      size_t end = page.find('"', start);
      std::string link = page.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!link.empty() && link[0] == '/')
        found.push_back(root + link);
      else if (link.compare(0, 7, "http://") == 0)
        found.push_back(link);
      else
        found.push_back(dir + link);
      at = start;
    }
  }
  links = std::move(found);
  return int(links.size());
}
