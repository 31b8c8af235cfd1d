#include "platform/sim/sim_com.h"

#include "base/ascii.h"
#include "platform/sim/sim_net.h"

namespace sim {

namespace {

const char kXmlHttpAgent[] = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1)";

}  // namespace

bool Com::XmlHttp(const plat::XmlHttpCall& call, std::string& responseBody, const plat::NetIdle& idle) {
  responseBody.clear();
  if (!xmlHttpPresent) return false;
  xmlCalls.push_back(call);
  Net::Exchange ex;
  // The object sends the standard methods in capitals.
  std::string m = AsciiUpper(call.method);
  ex.method = (m == "GET" || m == "POST" || m == "PUT" || m == "DELETE" || m == "HEAD") ? m : call.method;
  ex.headRequest = ex.method == "HEAD";
  ex.url = call.url;
  ex.agent = kXmlHttpAgent;
  if (call.withHeader) SetHeader(ex.headers, call.headerName, call.headerValue);
  if (call.withBody) ex.body = call.body;
  if (call.timeoutMs > 0) ex.connectMs = ex.sendMs = ex.receiveMs = call.timeoutMs;
  HttpReplyHead head;
  auto conn = net_.Start(ex, head, idle);
  if (!conn || !head.received) return true;
  std::string body;
  for (;;) {
    int r = conn->ReadBody(65536, body, idle);
    if (r < 0) return true;  // a failed read leaves no body
    if (r == 0) break;
  }
  responseBody = body;
  return true;
}

bool Com::WinHttpHead(const plat::WinHttpHeadCall& call, bool& sent, std::string& value,
                      const plat::NetIdle& idle) {
  sent = false;
  value.clear();
  if (!winHttpPresent) return false;
  Net::Exchange ex;
  ex.method = "HEAD";
  ex.headRequest = true;
  ex.url = call.url;
  ex.agent = "Mozilla/4.0 (compatible; Win32; WinHttp.WinHttpRequest.5)";
  ex.connectMs = call.resolveMs + call.connectMs;
  ex.sendMs = call.sendMs;
  ex.receiveMs = call.receiveMs;
  ex.useCookies = false;
  HttpReplyHead head;
  auto conn = net_.Start(ex, head, idle);
  if (!conn || !head.received) return true;
  sent = true;
  value = head.Header(call.header);
  return true;
}

}  // namespace sim
