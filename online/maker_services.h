#pragma once
// The maker's web services: one routine per operation, each a single POST with an empty
// body through the program's web client, every parameter in the query string. Values
// that come from the user or a file are percent-encoded; the check values are computed
// over the texts the service checks them against.
#include <string>

struct OnlineContext;

// One reply. A request that failed (no connection, no status line, a cut body, a time-out,
// a body beyond the size bound) or that was answered by a redirect is not answered; its
// body is "".
struct ServiceReply {
  bool answered = false;
  int status = 0;
  std::string body;  // the reply body as text, up to its first zero byte
  bool Ok() const { return answered && status >= 200 && status <= 299; }
};

// A text as it goes into a query value: ASCII letters, digits and "._-" unchanged, every
// other byte as %XX (upper-case hex), so no value can end early or change the path.
std::string QueryValue(OnlineContext& prog, const std::string& text);
// The scheme service's check value: lower-case MD5 hex of the text and the check suffix.
std::string SchemeCheckValue(OnlineContext& prog, const std::string& text);

// Tools host. The usage report's mac is the 12 hex digits or "".
ServiceReply PostUsageReport(OnlineContext& prog, const std::string& mac);
// The latest version (RequestType 4; the blank after "?" is part of the address).
ServiceReply RequestLatestVersion(OnlineContext& prog);
// The dual-instance switch (RequestType 3): "0" paused, "1" allowed.
ServiceReply RequestDualInstanceSwitch(OnlineContext& prog);

// Passport host. The account name is split at its at-signs (user part, mail domain; a
// missing piece is empty, further pieces are dropped); the password is the plain text,
// sent as the lower-case MD5 hex of its bytes.
ServiceReply PostPassportLogin(OnlineContext& prog, const std::string& accountName, const std::string& password);

// Tools host, scheme service; account is the Account name as the user typed it.
ServiceReply RequestSchemeDownload(OnlineContext& prog, const std::string& account);
// schemeFileText is the file's text (up to its first 0 or 0x1A byte); it is URL-encoded here, and the check value
// covers the account name followed by that encoded text exactly as sent.
ServiceReply PostSchemeUpload(OnlineContext& prog, const std::string& account, const std::string& schemeFileText);
ServiceReply PostClearSchemes(OnlineContext& prog, const std::string& account);
