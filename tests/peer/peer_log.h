#pragma once
// The stand-in peer's request log: every request as it arrived, byte for byte. The
// record form is shared by the peer and the tests that read its log file.
#include <string>
#include <utility>
#include <vector>

namespace peer {

struct LoggedRequest {
  int seq = 0;
  std::string head;     // request line and header lines exactly as received, final CR LF included
  std::string body;
  std::string failure;  // the failure mode the peer applied ("" = none)

  // Parsed from head.
  std::string method, target, version;
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::vector<std::string> headerLines;                      // raw lines, without CR LF

  std::string Path() const;   // target before "?"
  std::string Query() const;  // target after the first "?", raw
  std::string Header(const std::string& name) const;  // first of that name (any case), "" when absent
  int HeaderCount(const std::string& name) const;
};

void ParseHead(LoggedRequest& r);
std::string FormatRecord(const LoggedRequest& r);
std::vector<LoggedRequest> ParseRecords(const std::string& text);

// A raw query's parameters in order, values left as sent.
std::vector<std::pair<std::string, std::string>> RawParams(const std::string& query);
std::string PercentDecode(const std::string& s);

}  // namespace peer
