#include "online/maker_services.h"

#include "online/online_context.h"
#include "base/ascii.h"
#include "base/gbk_text.h"
#include "online/md5.h"
#include "online/text_codec.h"
#include "online/web_client.h"

namespace {

const char kUsagePath[] = "/tools/kivora/qrn/web/kivora.php";
const char kVersionPath[] = "/tools/kivora/qrn/web/check_version.php";
const char kLoginPath[] = "/sso/login.jsp";
const char kDeployPath[] = "/tools/kivora/qrn/web/user_deploy.php";
const char kLogoutPath[] = "/tools/kivora/qrn/web/user_logout.php";
const char kSoftwareId[] = "147";

ServiceReply Post(OnlineContext& prog, const std::string& host, const std::string& pathAndQuery) {
  ServiceReply r;
  if (!prog.online.theWebClient) return r;
  WebClient& web = *prog.online.theWebClient;
  r.body = web.PostText(ServiceUrl(host, pathAndQuery));
  // Read at once: a request run by a handler inside ours has finished before ours did,
  // so the status is still ours.
  r.status = web.responseStatus;
  // A redirect is not followed, and its reply is no answer of the service.
  r.answered = r.status > 0 && !(r.status >= 300 && r.status <= 399);
  if (!r.answered) r.body.clear();
  return r;
}

}  // namespace

std::string QueryValue(OnlineContext& prog, const std::string& text) {
  const std::string encoded =
      prog.online.theTextCodec ? prog.online.theTextCodec->UrlEncode(text) : TextCodec().UrlEncode(text);
  // The codec keeps "*", ",", "/" and "@": the platform folds a "/../" in the query into
  // another path, and a value is safe only as letters, digits, "._-" and escapes.
  std::string out;
  out.reserve(encoded.size());
  for (char c : encoded) {
    if (c == '*' || c == ',' || c == '/' || c == '@') {
      static const char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[(unsigned char)c >> 4];
      out += kHex[(unsigned char)c & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string SchemeCheckValue(OnlineContext& prog, const std::string& text) {
  return AsciiLower(Md5Hex(text + prog.settings.checkSuffix));
}

ServiceReply PostUsageReport(OnlineContext& prog, const std::string& mac) {
  return Post(prog, prog.settings.toolsHost,
              std::string(kUsagePath) + "?SoftwareID=" + kSoftwareId + "&macAdd=" + QueryValue(prog, mac));
}

ServiceReply RequestLatestVersion(OnlineContext& prog) {
  return Post(prog, prog.settings.toolsHost,
              std::string(kVersionPath) + "? SoftwareID=" + kSoftwareId + "&RequestType=4");
}

ServiceReply RequestDualInstanceSwitch(OnlineContext& prog) {
  return Post(prog, prog.settings.toolsHost,
              std::string(kVersionPath) + "?SoftwareID=" + kSoftwareId + "&RequestType=3");
}

ServiceReply PostPassportLogin(OnlineContext& prog, const std::string& accountName, const std::string& password) {
  size_t at = accountName.find('@');
  std::string user = accountName.substr(0, at);
  std::string domain;
  if (at != std::string::npos) {
    size_t next = accountName.find('@', at + 1);
    domain = accountName.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
  }
  std::string digest = AsciiLower(Md5Hex(gbk::AsText(password)));
  return Post(prog, prog.settings.passportHost,
              std::string(kLoginPath) + "?userid=" + QueryValue(prog, user) + "%40" + QueryValue(prog, domain) +
                  "&password=" + digest + "&appid=1029&persistentcookie=0&pwdtype=1");
}

ServiceReply RequestSchemeDownload(OnlineContext& prog, const std::string& account) {
  return Post(prog, prog.settings.toolsHost,
              std::string(kDeployPath) + "?type=1&sid=1&uid=" + QueryValue(prog, account) +
                  "&chk=" + SchemeCheckValue(prog, account));
}

ServiceReply PostSchemeUpload(OnlineContext& prog, const std::string& account, const std::string& schemeFileText) {
  // The file's text ends at its first 0 or 0x1A byte.
  std::string value = QueryValue(prog, schemeFileText.substr(0, schemeFileText.find_first_of(std::string("\0\x1A", 2))));
  return Post(prog, prog.settings.toolsHost,
              std::string(kDeployPath) + "?type=0&sid=1&uid=" + QueryValue(prog, account) + "&value=" + value +
                  "&chk=" + SchemeCheckValue(prog, account + value));
}

ServiceReply PostClearSchemes(OnlineContext& prog, const std::string& account) {
  return Post(prog, prog.settings.toolsHost,
              std::string(kLogoutPath) + "?sid=1&uid=" + QueryValue(prog, account) +
                  "&chk=" + SchemeCheckValue(prog, account));
}
