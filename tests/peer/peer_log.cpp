#include "tests/peer/peer_log.h"

#include <cstdlib>

#include "base/ascii.h"

namespace peer {

std::string LoggedRequest::Path() const { return target.substr(0, target.find('?')); }

std::string LoggedRequest::Query() const {
  size_t q = target.find('?');
  return q == std::string::npos ? "" : target.substr(q + 1);
}

std::string LoggedRequest::Header(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return "";
}

int LoggedRequest::HeaderCount(const std::string& name) const {
  int count = 0;
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) ++count;
  return count;
}

void ParseHead(LoggedRequest& r) {
  r.headers.clear();
  r.headerLines.clear();
  size_t end = r.head.find("\r\n");
  std::string line = r.head.substr(0, end);
  size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
  r.method = line.substr(0, sp1);
  if (sp1 != std::string::npos && sp2 > sp1) {
    r.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    r.version = line.substr(sp2 + 1);
  }
  size_t at = end == std::string::npos ? r.head.size() : end + 2;
  while (at < r.head.size()) {
    size_t e = r.head.find("\r\n", at);
    if (e == std::string::npos) e = r.head.size();
    std::string h = r.head.substr(at, e - at);
    at = e + 2;
    if (h.empty()) break;
    r.headerLines.push_back(h);
    size_t colon = h.find(':');
    if (colon != std::string::npos) r.headers.emplace_back(Trim(h.substr(0, colon)), Trim(h.substr(colon + 1)));
  }
}

std::string FormatRecord(const LoggedRequest& r) {
  return "@request " + std::to_string(r.seq) + "\nfailure " + r.failure + "\nhead " + std::to_string(r.head.size()) +
         "\n" + r.head + "\nbody " + std::to_string(r.body.size()) + "\n" + r.body + "\n@end\n";
}

std::vector<LoggedRequest> ParseRecords(const std::string& text) {
  std::vector<LoggedRequest> out;
  size_t at = 0;
  auto line = [&](std::string& into) {
    size_t e = text.find('\n', at);
    if (e == std::string::npos) return false;
    into = text.substr(at, e - at);
    at = e + 1;
    return true;
  };
  auto block = [&](const std::string& word, std::string& into) {
    std::string l;
    if (!line(l) || l.compare(0, word.size() + 1, word + " ") != 0) return false;
    size_t n = std::strtoull(l.c_str() + word.size() + 1, nullptr, 10);
    if (at + n + 1 > text.size()) return false;
    into = text.substr(at, n);
    at += n + 1;
    return true;
  };
  std::string l;
  while (line(l)) {
    if (l.compare(0, 9, "@request ") != 0) continue;
    LoggedRequest r;
    r.seq = std::atoi(l.c_str() + 9);
    std::string f;
    if (!line(f)) break;
    r.failure = f.size() > 8 ? f.substr(8) : "";
    if (!block("head", r.head) || !block("body", r.body)) break;
    // A record still being written has no end mark yet.
    if (!line(l) || l != "@end") break;
    ParseHead(r);
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> RawParams(const std::string& query) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t at = 0;
  while (at <= query.size() && !query.empty()) {
    size_t amp = query.find('&', at);
    std::string piece = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
    size_t eq = piece.find('=');
    out.emplace_back(piece.substr(0, eq), eq == std::string::npos ? "" : piece.substr(eq + 1));
    if (amp == std::string::npos) break;
    at = amp + 1;
  }
  return out;
}

std::string PercentDecode(const std::string& s) {
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      out += char(hex(s[i + 1]) * 16 + hex(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace peer
