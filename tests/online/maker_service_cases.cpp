// The maker's seven operations as the program sends them, on the backend under test,
// against the stand-in peer: exact request targets, the reply forms, and the peer's
// default service logic.
#include <cctype>
#include <functional>

#include "app/program.h"
#include "base/ascii.h"
#include "automation/bag_slots.h"
#include "automation/key_names.h"
#include "frame/entry.h"
#include "online/maker_services.h"
#include "online/md5.h"
#include "online/text_codec.h"
#include "online/web_client.h"
#include "tests/online/online_env.h"
#include "tests/peer/peer_log.h"

namespace {

std::string Md5Lower(const std::string& s) { return AsciiLower(Md5Hex(s)); }

class MakerServices : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    prog().settings.toolsHost = env->PeerHost();
    prog().settings.passportHost = env->PeerHost();
    prog().online.theWebClient = std::make_unique<WebClient>(NewWebClient(prog()));
    prog().online.theTextCodec = std::make_unique<TextCodec>(prog().platform.text);
  }
  void TearDown() override {
    prog().online.theWebClient.reset();
    prog().online.theTextCodec.reset();
    OnlineTest::TearDown();
  }
  std::string Chk(const std::string& text) { return Md5Lower(text + prog().settings.checkSuffix); }
  std::string LastTarget() {
    auto log = env->PeerLog();
    return log.empty() ? "(nothing sent)" : log.back().target;
  }
};

// "&", "#" and a blank, then 東 (96 7C: its trail byte is "|"), at-sign, domain.
const std::string kOddName = "a&b #c\x96\x7C@zelqa.com";
const std::string kOddNameSent = "a%26b%20%23c%96%7C%40zelqa.com";

TEST_F(MakerServices, EveryEndpointsTargetAsSent) {
  const std::string file = "[s 1]\r\nk=a&b\r\n";
  const std::string fileSent = "%5Bs%201%5D%0D%0Ak%3Da%26b%0D%0A";
  const std::string pw = Md5Lower("p w\xB6\xAB");
  struct Case {
    const char* what;
    std::function<ServiceReply()> send;
    std::string target;
  } cases[] = {
      {"usage", [&] { return PostUsageReport(prog(), "00AABBCCDDEE"); },
       "/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=00AABBCCDDEE"},
      {"usage without an address", [&] { return PostUsageReport(prog(), ""); },
       "/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd="},
      // The blank after the question mark is part of the address; it goes out escaped.
      {"version", [&] { return RequestLatestVersion(prog()); },
       "/tools/kivora/qrn/web/check_version.php?%20SoftwareID=147&RequestType=4"},
      {"dual", [&] { return RequestDualInstanceSwitch(prog()); },
       "/tools/kivora/qrn/web/check_version.php?SoftwareID=147&RequestType=3"},
      {"login, plain name", [&] { return PostPassportLogin(prog(), "player.one_2-x@zelqa.com", "p w\xB6\xAB"); },
       "/sso/login.jsp?userid=player.one_2-x%40zelqa.com&password=" + pw +
           "&appid=1029&persistentcookie=0&pwdtype=1"},
      {"login, odd name", [&] { return PostPassportLogin(prog(), kOddName, "p w\xB6\xAB"); },
       "/sso/login.jsp?userid=a%26b%20%23c%96%7C%40zelqa.com&password=" + pw +
           "&appid=1029&persistentcookie=0&pwdtype=1"},
      // Only the first two pieces at the at-signs; a missing domain is empty.
      {"login, two at-signs", [&] { return PostPassportLogin(prog(), "u@d@e", ""); },
       "/sso/login.jsp?userid=u%40d&password=" + Md5Lower("") + "&appid=1029&persistentcookie=0&pwdtype=1"},
      {"login, no at-sign", [&] { return PostPassportLogin(prog(), "u", "x"); },
       "/sso/login.jsp?userid=u%40&password=" + Md5Lower("x") + "&appid=1029&persistentcookie=0&pwdtype=1"},
      {"download, plain name", [&] { return RequestSchemeDownload(prog(), "player@zelqa.com"); },
       "/tools/kivora/qrn/web/user_deploy.php?type=1&sid=1&uid=player%40zelqa.com&chk=" + Chk("player@zelqa.com")},
      {"download, odd name", [&] { return RequestSchemeDownload(prog(), kOddName); },
       "/tools/kivora/qrn/web/user_deploy.php?type=1&sid=1&uid=" + kOddNameSent + "&chk=" + Chk(kOddName)},
      {"upload, odd name", [&] { return PostSchemeUpload(prog(), kOddName, file); },
       "/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=" + kOddNameSent + "&value=" + fileSent +
           "&chk=" + Chk(kOddName + fileSent)},
      // The file's text ends at its first 0x1A byte.
      {"upload, text cut", [&] { return PostSchemeUpload(prog(), "p@q", file + "\x1A[x]"); },
       "/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=p%40q&value=" + fileSent + "&chk=" +
           Chk("p@q" + fileSent)},
      {"clear, odd name", [&] { return PostClearSchemes(prog(), kOddName); },
       "/tools/kivora/qrn/web/user_logout.php?sid=1&uid=" + kOddNameSent + "&chk=" + Chk(kOddName)},
  };
  for (const auto& c : cases) {
    env->PeerReset();
    c.send();
    EXPECT_EQ(LastTarget(), c.target) << c.what;
    EXPECT_EQ(env->PeerLog().size(), 1u) << c.what;
  }
}

// Every byte of a value that comes from the user or a file goes out as %XX unless it is an
// ASCII letter, a digit or "._-"; the fixed text of each request stays as it is, and the
// service still takes the upload's check value.
TEST_F(MakerServices, ValuesFromTheUserOrAFileAreEncodedWhole) {
  std::string printable;
  for (int c = 0x20; c <= 0x7E; ++c) printable += char(c);
  // 方案 and 東 (96 7C: its trail byte is "|").
  const std::string gbk = "\xB7\xBD\xB0\xB8\x96\x7C";
  std::string noAt = printable;
  noAt.erase(noAt.find('@'), 1);
  const std::string account = printable + gbk;
  const std::string file = "[../../" + gbk + "]\r\nk=" + printable + "\r\n";
  auto sentAsEncoded = [](const std::string& raw) {
    for (size_t i = 0; i < raw.size(); ++i) {
      const unsigned char c = (unsigned char)raw[i];
      if (std::isalnum(c) || c == '.' || c == '_' || c == '-') continue;
      if (c != '%' || i + 2 >= raw.size() || !std::isxdigit((unsigned char)raw[i + 1]) ||
          !std::isxdigit((unsigned char)raw[i + 2]) || std::islower((unsigned char)raw[i + 1]) ||
          std::islower((unsigned char)raw[i + 2]))
        return false;
      i += 2;
    }
    return true;
  };
  auto param = [](const peer::LoggedRequest& r, const std::string& name) {
    for (const auto& [n, v] : peer::RawParams(r.Query()))
      if (n == name) return v;
    return std::string("(absent)");
  };
  struct Case {
    const char* what;
    std::function<ServiceReply()> send;
    std::string prefix;  // the fixed text before the first value
    std::vector<std::pair<std::string, std::string>> values;  // name, text it stands for
  } cases[] = {
      {"usage", [&] { return PostUsageReport(prog(), account); },
       "/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=", {{"macAdd", account}}},
      {"login", [&] { return PostPassportLogin(prog(), noAt + gbk + "@" + noAt, "x"); }, "/sso/login.jsp?userid=",
       {{"userid", noAt + gbk + "@" + noAt}}},
      {"download", [&] { return RequestSchemeDownload(prog(), account); },
       "/tools/kivora/qrn/web/user_deploy.php?type=1&sid=1&uid=", {{"uid", account}}},
      {"upload", [&] { return PostSchemeUpload(prog(), account, file); },
       "/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=", {{"uid", account}, {"value", file}}},
      {"clear", [&] { return PostClearSchemes(prog(), account); }, "/tools/kivora/qrn/web/user_logout.php?sid=1&uid=",
       {{"uid", account}}},
  };
  for (const auto& c : cases) {
    env->PeerReset();
    ServiceReply reply = c.send();
    auto log = env->PeerLog();
    ASSERT_EQ(log.size(), 1u) << c.what;
    const peer::LoggedRequest& r = log[0];
    EXPECT_EQ(r.Path(), c.prefix.substr(0, c.prefix.find('?'))) << c.what;
    EXPECT_EQ(r.target.compare(0, c.prefix.size(), c.prefix), 0) << c.what << ": " << r.target;
    for (const auto& [name, text] : c.values) {
      const std::string raw = param(r, name);
      EXPECT_TRUE(sentAsEncoded(raw)) << c.what << " " << name << ": " << raw;
      EXPECT_EQ(peer::PercentDecode(raw), text) << c.what << " " << name;
    }
    if (std::string(c.what) == "login") {
      EXPECT_NE(param(r, "userid").find("%40"), std::string::npos);
      const std::string tail = "&password=" + Md5Lower("x") + "&appid=1029&persistentcookie=0&pwdtype=1";
      EXPECT_EQ(r.target.substr(r.target.size() - tail.size()), tail);
    }
    if (std::string(c.what) == "upload") {
      EXPECT_EQ(param(r, "chk"), Chk(account + param(r, "value")));
      EXPECT_TRUE(reply.Ok()) << reply.status << " " << reply.body;
    }
    if (std::string(c.what) != "login" && std::string(c.what) != "usage") {
      // The check value over the account as it stands, after the last value.
      const std::string chk = param(r, "chk");
      EXPECT_EQ(r.target.substr(r.target.size() - chk.size() - 5), "&chk=" + chk) << c.what;
      if (std::string(c.what) != "upload") {
        EXPECT_EQ(chk, Chk(account)) << c.what;
      }
    }
  }
  // What the service took comes back whole.
  ASSERT_TRUE(PostSchemeUpload(prog(), account, file).Ok());
  ServiceReply down = RequestSchemeDownload(prog(), account);
  ASSERT_TRUE(down.Ok());
  EXPECT_EQ(prog().online.theTextCodec->UrlDecode(down.body), file);
}

// A redirect is no answer of any endpoint, and nothing goes to the host it names.
TEST_F(MakerServices, ARedirectIsAFailedRequestOfEveryEndpoint) {
  const std::string port = env->PeerHost().substr(env->PeerHost().find(':') + 1);
  const std::string elsewhere = "http://localhost:" + port + "/peer/elsewhere";
  struct Case {
    const char* endpoint;
    std::function<ServiceReply()> send;
  } cases[] = {
      {"usage", [&] { return PostUsageReport(prog(), "00AABBCCDDEE"); }},
      {"version", [&] { return RequestLatestVersion(prog()); }},
      {"dual", [&] { return RequestDualInstanceSwitch(prog()); }},
      {"login", [&] { return PostPassportLogin(prog(), "p@zelqa.com", "x"); }},
      {"download", [&] { return RequestSchemeDownload(prog(), "p@zelqa.com"); }},
      {"upload", [&] { return PostSchemeUpload(prog(), "p@zelqa.com", "[a]\r\n"); }},
      {"clear", [&] { return PostClearSchemes(prog(), "p@zelqa.com"); }},
  };
  for (const auto& c : cases) {
    for (int status : {301, 302, 307}) {
      env->PeerReset();
      env->PeerCanned("/peer/elsewhere", 200, "1");
      env->PeerRedirect(c.endpoint, status, elsewhere);
      ServiceReply r = c.send();
      EXPECT_FALSE(r.answered) << c.endpoint << " " << status;
      EXPECT_FALSE(r.Ok()) << c.endpoint << " " << status;
      EXPECT_EQ(r.body, "") << c.endpoint << " " << status;
      auto log = env->PeerLog();
      EXPECT_EQ(log.size(), 1u) << c.endpoint << " " << status;
      for (const auto& req : log) EXPECT_NE(req.Path(), "/peer/elsewhere") << c.endpoint;
    }
  }
}

TEST_F(MakerServices, ReplyForms) {
  // Scripted per endpoint: the version and the dual-instance switch share a path.
  env->PeerCanned("version", 200, "1.0\r\n");
  env->PeerCanned("dual", 503, "busy");
  ServiceReply v = RequestLatestVersion(prog());
  EXPECT_TRUE(v.Ok());
  EXPECT_EQ(v.body, "1.0\r\n");
  ServiceReply d = RequestDualInstanceSwitch(prog());
  EXPECT_TRUE(d.answered);
  EXPECT_FALSE(d.Ok());
  EXPECT_EQ(d.status, 503);
  EXPECT_EQ(d.body, "busy");

  env->PeerReset();
  env->PeerFail("download", "error-page");
  ServiceReply e = RequestSchemeDownload(prog(), "p@q");
  EXPECT_EQ(e.status, 500);
  EXPECT_FALSE(e.Ok());
  EXPECT_NE(e.body.find("Internal Server Error"), std::string::npos);

  for (const char* mode : {"refuse", "close-mid-body"}) {
    env->PeerReset();
    env->PeerFail("clear", mode);
    ServiceReply r = PostClearSchemes(prog(), "p@q");
    EXPECT_FALSE(r.answered) << mode;
    EXPECT_EQ(r.body, "") << mode;
  }

  // Nobody listening.
  prog().settings.toolsHost = "127.0.0.1:1";
  ServiceReply none = PostUsageReport(prog(), "");
  EXPECT_FALSE(none.answered);
  EXPECT_EQ(none.status, 0);
}

TEST_F(MakerServices, ARequestRunFromAHandlerDuringADelayedReplyKeepsBothReplies) {
  env->ExpectSilence();
  env->PeerDelay("version", 150);
  env->PeerCanned("version", 200, "9.9");
  env->PeerCanned("dual", 404, "0");
  ServiceReply inner;
  int pumpsBefore = env->PumpCount();
  env->AtNextPump([&] { inner = RequestDualInstanceSwitch(prog()); });
  ServiceReply outer = RequestLatestVersion(prog());
  EXPECT_GT(env->PumpCount(), pumpsBefore);
  EXPECT_EQ(inner.status, 404);
  EXPECT_EQ(inner.body, "0");
  EXPECT_EQ(outer.status, 200);
  EXPECT_EQ(outer.body, "9.9");
}

TEST_F(MakerServices, DefaultServiceLogic) {
  env->PeerUser(kOddName, "secret");
  EXPECT_EQ(PostPassportLogin(prog(), kOddName, "secret").body, "success");
  EXPECT_NE(PostPassportLogin(prog(), kOddName, "Secret").body, "success");
  EXPECT_NE(PostPassportLogin(prog(), "nobody@zelqa.com", "secret").body, "success");

  // The store is per account and checks chk; the name goes out encoded and is checked
  // and stored decoded.
  const std::string file = "[\xB7\xBD\xB0\xB8" "1]\r\nkey5=F1\xBC\xFC\r\n";
  ServiceReply up = PostSchemeUpload(prog(), kOddName, file);
  EXPECT_TRUE(up.Ok());
  EXPECT_EQ(prog().online.theTextCodec->UrlDecode(env->PeerScheme(kOddName)), file);
  ServiceReply down = RequestSchemeDownload(prog(), kOddName);
  EXPECT_TRUE(down.Ok());
  EXPECT_EQ(prog().online.theTextCodec->UrlDecode(down.body), file);
  EXPECT_EQ(RequestSchemeDownload(prog(), "other@zelqa.com").body, "");

  // Another check suffix: every scheme request is refused.
  std::string suffix = prog().settings.checkSuffix;
  prog().settings.checkSuffix = "AAAAAAAAAAAAAA";
  EXPECT_EQ(RequestSchemeDownload(prog(), kOddName).status, 403);
  EXPECT_EQ(PostSchemeUpload(prog(), kOddName, "[x]\r\n").status, 403);
  EXPECT_EQ(PostClearSchemes(prog(), kOddName).status, 403);
  prog().settings.checkSuffix = suffix;
  EXPECT_EQ(prog().online.theTextCodec->UrlDecode(env->PeerScheme(kOddName)), file);

  EXPECT_TRUE(PostClearSchemes(prog(), kOddName).Ok());
  EXPECT_EQ(env->PeerScheme(kOddName), "");
  EXPECT_EQ(RequestSchemeDownload(prog(), kOddName).body, "");
}

// A scheme file as large as users keep them: `schemes` schemes, each with every scalar key,
// ten suits and five fashion sets (every row that gets a hotkey) with every cell filled and
// a long note, and a key list of every key that has a name.
std::string FullSchemeFile(int schemes) {
  std::string longNote;
  for (int i = 0; i < 20; ++i) longNote += "\xB1\xB8\xD7\xA2";  // 备注
  const std::vector<std::string> suitSlots = SlotNames(kSuitColumns), fashionSlots = SlotNames(kFashionColumns);
  std::string text;
  auto line = [&](const std::string& l) { text += l + "\r\n"; };
  for (int s = 1; s <= schemes; ++s) {
    const std::string name = "\xB7\xBD\xB0\xB8" + std::to_string(s);  // 方案N
    line("[" + name + "]");
    for (const char* k : {"set6", "set7", "keyset6", "hhset1"}) line(std::string(k) + "=0");
    for (int t = 1; t <= 10; ++t) line("tuoz" + std::to_string(t) + "=1");
    for (const char* k : {"key5", "key6", "key7", "keyh1", "key8", "key1", "key2", "key3"})
      line(std::string(k) + "=" + KeyCodeToName(0x60 + s % 10));
    for (int h = 0; h <= 9; ++h) line("hh" + std::to_string(h) + "=" + KeyCodeToName(0x60 + h));
    for (const char* k : {"time1=300", "time3=300", "time0=1"}) line(k);
    line("[" + name + "-hzset]");
    for (int r = 1; r <= 10; ++r) {
      std::string row = "\xCC\xD7\xD7\xB0" + std::to_string(r) + "|" + KeyCodeToName(0x70 + r % 12) + "|" + longNote;
      for (int i = 0; i < 12; ++i) row += "|" + suitSlots[size_t(r * 12 + i) % suitSlots.size()];
      line(std::to_string(r) + "=" + row);
    }
    line("[" + name + "-lfset]");
    int row = 0;
    for (int code = 1; code <= 254; ++code) {
      const std::string key = KeyCodeToName(code);
      if (!key.empty()) line(std::to_string(++row) + "=" + key + "|" + std::to_string(code) + "|" + (code % 2 ? "1" : "0"));
    }
    line("[" + name + "-szset]");
    for (int r = 1; r <= 5; ++r) {
      std::string cells = "\xCA\xB1\xD7\xB0" + std::to_string(r) + "|" + KeyCodeToName(0x70 + r) + "|" + longNote;
      for (int i = 0; i < 9; ++i) cells += "|" + (i % 3 ? fashionSlots[size_t(r * 9 + i) % fashionSlots.size()] : "\xCE\xDE");
      line(std::to_string(r) + "=" + cells);
    }
  }
  return text;
}

// The whole file travels in the upload's query string: several of the largest files in a
// row, each stored and given back byte for byte.
TEST_F(MakerServices, TheLargestSchemeFilesGoUpAndComeBackWhole) {
  const std::string account = "player@zelqa.com";
  TextCodec& codec = *prog().online.theTextCodec;
  for (int schemes : {1, 4, 12, 40}) {
    SCOPED_TRACE(std::to_string(schemes) + " schemes");
    const std::string file = FullSchemeFile(schemes);
    const std::string sent = QueryValue(prog(), file);
    ServiceReply up = PostSchemeUpload(prog(), account, file);
    EXPECT_EQ(up.status, 200) << up.body;
    // The peer's log keeps the request as it came.
    EXPECT_TRUE(LastTarget() == "/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=player%40zelqa.com&value=" +
                                    sent + "&chk=" + Chk(account + sent));
    ServiceReply down = RequestSchemeDownload(prog(), account);
    EXPECT_EQ(down.status, 200);
    const std::string back = codec.UrlDecode(down.body);
    // Compared as a whole, told by size: the texts are too long to print.
    EXPECT_TRUE(back == file) << "sent " << file.size() << " bytes (" << sent.size() << " encoded), got back "
                              << back.size();
  }
}

}  // namespace
