// Requests of the web client against the stand-in peer, on the backend under test.
#include <algorithm>
#include <cstdio>

#include "frame/entry.h"
#include "online/text_codec.h"
#include "online/web_client.h"
#include "tests/online/online_env.h"

namespace {

const char kAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
const char kAccept[] =
    "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*";

std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = char('A' + i % 23);
  return s;
}

class WebRequest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    web = std::make_unique<WebClient>(NewWebClient(prog()));
  }
  void TearDown() override {
    web.reset();
    OnlineTest::TearDown();
  }
  std::unique_ptr<WebClient> web;
};

TEST_F(WebRequest, PostTextSendsTheDefaultFormAndReturnsTheBody) {
  std::string url = Url("/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=0A1B2C3D4E5F");
  EXPECT_EQ(web->PostText(url), "ok");
  EXPECT_EQ(web->responseStatus, 200);
  EXPECT_EQ(web->responseBody, "ok");

  auto log = env->PeerLog();
  ASSERT_EQ(log.size(), 1u);
  const auto& r = log[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=0A1B2C3D4E5F");
  EXPECT_EQ(r.version, "HTTP/1.1");
  // The three default lines, once each, exactly.
  for (const char* line : {"Accept: ", "Referer: ", "Accept-Language: "}) {
    std::string name(line, std::string(line).size() - 2);
    EXPECT_EQ(r.HeaderCount(name), 1) << name;
  }
  EXPECT_NE(std::find(r.headerLines.begin(), r.headerLines.end(), std::string("Accept: ") + kAccept),
            r.headerLines.end());
  EXPECT_NE(std::find(r.headerLines.begin(), r.headerLines.end(), "Referer: " + url), r.headerLines.end());
  EXPECT_NE(std::find(r.headerLines.begin(), r.headerLines.end(), "Accept-Language: zh-cn"), r.headerLines.end());
  EXPECT_EQ(r.Header("User-Agent"), kAgent);
  EXPECT_EQ(r.Header("Host"), env->PeerHost());
  EXPECT_EQ(r.Header("Content-Length"), "0");
  EXPECT_EQ(r.HeaderCount("Content-Type"), 0);
  EXPECT_EQ(r.body, "");
}

TEST_F(WebRequest, RequestTargetsAsSent) {
  struct Case {
    std::string pathAndQuery;  // after "http://host"
    std::string target;        // as the peer received it
  } cases[] = {
      {"/peer/echo?a=1&b=%41", "/peer/echo?a=1&b=%41"},
      // The version check's blank after the question mark goes out escaped.
      {"/tools/kivora/qrn/web/check_version.php? SoftwareID=147&RequestType=4",
       "/tools/kivora/qrn/web/check_version.php?%20SoftwareID=147&RequestType=4"},
      // A query straight after the host is sent, after a "/".
      {"?x=1", "/?x=1"},
      {"", "/"},
      {"/a#b", "/a#b"},
      // An account name with "&" and "#" goes into the query unchanged.
      {"/tools/kivora/qrn/web/user_logout.php?sid=1&uid=a&b#c@zelqa.com&chk=0",
       "/tools/kivora/qrn/web/user_logout.php?sid=1&uid=a&b#c@zelqa.com&chk=0"},
  };
  for (const auto& c : cases) {
    env->PeerReset();
    web->PostText(Url(c.pathAndQuery));
    auto log = env->PeerLog();
    ASSERT_EQ(log.size(), 1u) << c.pathAndQuery;
    EXPECT_EQ(log[0].target, c.target) << c.pathAndQuery;
  }
  // Host first, without a scheme.
  env->PeerReset();
  EXPECT_EQ(web->PostText(env->PeerHost() + "/peer/echo"), "POST /peer/echo");
}

TEST_F(WebRequest, VersionCheckWithTheBlankIsAnswered) {
  EXPECT_EQ(web->PostText(Url("/tools/kivora/qrn/web/check_version.php? SoftwareID=147&RequestType=4")), "2.0.0.1");
  EXPECT_EQ(web->PostText(Url("/tools/kivora/qrn/web/check_version.php?SoftwareID=147&RequestType=3")), "1");
}

TEST_F(WebRequest, BodiesAroundTheReadSize) {
  for (size_t n : {0u, 511u, 512u, 513u, 1300u}) {
    int pumps = env->PumpCount();
    std::string body = web->PostBytes(Url("/peer/bytes?n=" + std::to_string(n)));
    EXPECT_EQ(body, Pattern(n)) << n;
    EXPECT_EQ(web->responseStatus, 200) << n;
    // Pending messages are handled before every read, the last (empty) one included.
    EXPECT_GE(env->PumpCount() - pumps, int(n / 512 + 1)) << n;
  }
  EXPECT_EQ(web->PostText(Url("/peer/bytes?n=0")), "");
  EXPECT_EQ(web->responseStatus, 200);
}

TEST_F(WebRequest, ErrorStatusBodiesAreReturnedAndTheStatusKept) {
  EXPECT_EQ(web->PostText(Url("/peer/status?code=404")), "status 404");
  EXPECT_EQ(web->responseStatus, 404);
  env->PeerFail("/sso/login.jsp", "error-page");
  std::string page = web->PostText(Url("/sso/login.jsp?userid=a%40b.com&password=x"));
  EXPECT_NE(page.find("<h1>Internal Server Error</h1>"), std::string::npos);
  EXPECT_EQ(web->responseStatus, 500);
}

TEST_F(WebRequest, OddBodies) {
  env->PeerFail("/peer/a", "nul-body");
  EXPECT_EQ(web->PostText(Url("/peer/a")), "ab");
  EXPECT_EQ(web->PostBytes(Url("/peer/a")), std::string("ab\0cd", 5));

  env->PeerFail("/peer/b", "garbage");
  std::string noise = web->PostBytes(Url("/peer/b"));
  EXPECT_EQ(noise.size(), 400u);
  EXPECT_EQ(web->PostText(Url("/peer/b")), noise);
  EXPECT_EQ(web->responseStatus, 200);

  env->PeerFail("/peer/c", "huge");
  std::string big = web->PostBytes(Url("/peer/c"));
  ASSERT_EQ(big.size(), size_t(5) << 20);
  bool patterned = true;
  for (size_t i = 0; i < big.size(); i += 4099) patterned = patterned && big[i] == char('a' + i % 26);
  EXPECT_TRUE(patterned);
}

TEST_F(WebRequest, FailuresGiveTheEmptyTextAndNoBody) {
  const std::string zeros(255, '\0');
  for (const char* mode : {"refuse", "close-mid-body"}) {
    env->PeerReset();
    env->PeerFail("/peer/f", mode);
    web->responseBody = "old";
    EXPECT_EQ(web->Request(Url("/peer/f"), "POST"), zeros) << mode;
    EXPECT_EQ(web->responseBody, "") << mode;
    EXPECT_EQ(web->responseStatus, 0) << mode;
    EXPECT_EQ(web->PostText(Url("/peer/f")), "") << mode;
    EXPECT_EQ(env->PeerLog().size(), 2u) << mode;
  }
  // Nobody listens there.
  EXPECT_EQ(web->PostText("http://127.0.0.1:1/x"), "");
  EXPECT_EQ(web->responseStatus, 0);
}

TEST_F(WebRequest, AStalledServerIsGivenUpOnWhileTheWindowStaysLive) {
  web->requestTimeoutMs = 1500;
  env->PeerFail("/peer/s", "stall");
  env->ExpectSilence();
  int pumps = env->PumpCount();
  int64_t start = env->NowMs();
  EXPECT_EQ(web->PostText(Url("/peer/s")), "");
  int64_t waited = env->NowMs() - start;
  EXPECT_GE(waited, 1400);
  EXPECT_LT(waited, 20000);
  EXPECT_GE(env->PumpCount() - pumps, 3);
  EXPECT_EQ(web->responseStatus, 0);
}

// A redirect to another host is the reply itself: nothing goes to the host it names.
TEST_F(WebRequest, RedirectsAreNotFollowed) {
  const std::string port = env->PeerHost().substr(env->PeerHost().find(':') + 1);
  const std::string elsewhere = "http://localhost:" + port + "/peer/elsewhere";
  env->PeerCanned("/peer/elsewhere", 200, "success 9.9.9");
  for (int status : {301, 302, 303, 307, 308}) {
    env->PeerReset();
    env->PeerCanned("/peer/elsewhere", 200, "success 9.9.9");
    env->PeerRedirect("/peer/moved", status, elsewhere);
    EXPECT_EQ(web->PostText(Url("/peer/moved?userid=a%40b&password=x")), "moved") << status;
    EXPECT_EQ(web->responseStatus, status);
    EXPECT_EQ(web->FetchText(Url("/peer/moved")), "moved") << status;
    const std::string file = env->TempDir() + "\\moved.bin";
    EXPECT_FALSE(web->DownloadToFile(Url("/peer/moved"), file)) << status;
    EXPECT_FALSE(prog().sys.FindFile(file)) << status;
    auto log = env->PeerLog();
    EXPECT_EQ(log.size(), 3u) << status;
    for (const auto& r : log) EXPECT_EQ(r.Path(), "/peer/moved") << status;
  }
}

// However the peer trickles its reply, each request ends at its bound from its start.
TEST_F(WebRequest, ATricklingReplyEndsAtTheRequestsBound) {
  web->requestTimeoutMs = 3000;
  env->ExpectSilence();
  // One byte at a time, each well inside the bound of a single read.
  env->PeerTrickle("/peer/t", env->Simulated() ? 100 : 1000);
  const int pumps = env->PumpCount();
  const int64_t start = env->NowMs();
  EXPECT_EQ(web->PostText(Url("/peer/t")), "");
  const int64_t waited = env->NowMs() - start;
  EXPECT_EQ(web->responseStatus, 0);
  EXPECT_GE(waited, 2900);
  // The bound, the cut-off's slack and a busy machine; the whole reply takes 64 bytes apart.
  EXPECT_LT(waited, 3000 + 9000);
  EXPECT_GE(env->PumpCount() - pumps, 3);
  EXPECT_EQ(web->FetchText(Url("/peer/t")), "");
  EXPECT_LT(env->NowMs() - start - waited, 3000 + 9000);
}

TEST_F(WebRequest, RepliesBeyondTheSizeBoundFail) {
  EXPECT_EQ(web->maxReplyBytes, uint64_t(16) << 20);
  // Announced beyond the default bound: refused before it is read.
  EXPECT_EQ(web->PostBytes(Url("/peer/bytes?n=" + std::to_string((16u << 20) + 1))), std::string(255, '\0'));
  EXPECT_EQ(web->responseStatus, 0);
  web->maxReplyBytes = 3000;
  EXPECT_EQ(web->PostBytes(Url("/peer/bytes?n=3000")), Pattern(3000));
  EXPECT_EQ(web->PostText(Url("/peer/bytes?n=3001")), "");
  EXPECT_EQ(web->responseStatus, 0);
  EXPECT_EQ(web->FetchText(Url("/peer/bytes?n=3001")), "");
  const std::string file = env->TempDir() + "\\big.bin";
  EXPECT_FALSE(web->DownloadToFile(Url("/peer/bytes?n=3001"), file));
  EXPECT_FALSE(prog().sys.FindFile(file));
  // The 5 MiB reply of the peer's "huge" mode.
  web->maxReplyBytes = 1u << 20;
  env->PeerFail("/peer/h", "huge");
  EXPECT_EQ(web->PostText(Url("/peer/h")), "");
  EXPECT_EQ(web->responseStatus, 0);
}

// While a large reply is read the window's messages are handled throughout: the longest
// stretch without a pump is far below what a user notices (a generous bound; the figure is
// printed).
TEST_F(WebRequest, TheWindowIsLiveWhileALargeReplyIsRead) {
  const size_t n = size_t(10) << 20;
  bool reading = false;
  int64_t last = env->NowMs(), worst = 0;
  env->AtEveryPump([&] {
    const int64_t now = env->NowMs();
    if (reading) worst = std::max(worst, now - last);
    last = now;
  });
  reading = true;
  const int64_t start = last = env->NowMs();
  const std::string body = web->PostBytes(Url("/peer/bytes?n=" + std::to_string(n)));
  reading = false;
  const int64_t took = env->NowMs() - start;
  EXPECT_EQ(body.size(), n);
  EXPECT_TRUE(body == Pattern(n));
  std::printf("[ note ] 10 MB reply read in %lld ms; longest stretch without handling messages %lld ms\n",
              (long long)took, (long long)worst);
  EXPECT_LT(worst, 1000);
  // What decoding such a reply costs on its own (the codec handles no messages).
  std::string escaped;
  escaped.reserve(n);
  while (escaped.size() + 3 <= n) escaped += "%B7";
  const int64_t decodeStart = env->NowMs();
  const std::string decoded = TextCodec().UrlDecode(escaped);
  std::printf("[ note ] decoding 10 MB of escapes took %lld ms\n", (long long)(env->NowMs() - decodeStart));
  EXPECT_EQ(decoded.size(), escaped.size() / 3);
}

TEST_F(WebRequest, ARequestFromAPumpPointKeepsBothReplies) {
  std::string inner;
  env->AtNextPump([&] { inner = web->PostText(Url("/peer/bytes?n=5")); });
  std::string outer = web->PostText(Url("/peer/bytes?n=1300"));
  EXPECT_EQ(inner, "ABCDE");
  EXPECT_EQ(outer, Pattern(1300));
  EXPECT_EQ(web->responseBody, Pattern(1300));
  EXPECT_EQ(env->PeerLog().size(), 2u);
}

TEST_F(WebRequest, BadMethodsAndAddressesSendNothing) {
  const std::string zeros(255, '\0');
  for (const char* method : {"post", "get", "PUT", "HEAD"}) EXPECT_EQ(web->Request(Url("/peer/echo"), method), zeros);
  for (const std::string& bad : {Url("/peer/echo?a=1\r\nX-Injected: 1"), Url("/peer/echo?a=\x7F"),
                                 Url("/peer/echo?a=\t")})
    EXPECT_EQ(web->PostText(bad), "");
  EXPECT_TRUE(env->PeerLog().empty());
  EXPECT_EQ(web->responseStatus, 0);
}

TEST_F(WebRequest, CallerHeadersFormDataAndGet) {
  web->Request(Url("/peer/echo"), "POST", "", "accept-language: en\r\nX-Extra: 1\r\n");
  auto r = env->PeerLog().back();
  EXPECT_EQ(r.HeaderCount("Accept-Language"), 1);
  EXPECT_EQ(r.Header("Accept-Language"), "en");
  EXPECT_EQ(r.Header("Accept"), kAccept);
  EXPECT_EQ(r.Header("Referer"), Url("/peer/echo"));
  EXPECT_EQ(r.Header("X-Extra"), "1");

  web->Request(Url("/peer/echo"), "POST", "", "", "a=1&b=%E4");
  r = env->PeerLog().back();
  EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(r.Header("Content-Length"), "9");
  EXPECT_EQ(r.body, "a=1&b=%E4");

  EXPECT_EQ(web->Request(Url("/peer/echo?q=1"), "GET"), "GET /peer/echo?q=1");
  EXPECT_EQ(web->Request(Url("/peer/echo?q=2"), ""), "GET /peer/echo?q=2");
  r = env->PeerLog().back();
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.HeaderCount("Content-Length"), 0);
}

TEST_F(WebRequest, ThroughAProxy) {
  // The proxy (the peer) gets the whole address in the request line.
  web->Request("http://tools.zelqa.example/peer/echo?a=1", "POST", env->PeerHost());
  auto log = env->PeerLog();
  ASSERT_EQ(log.size(), 1u);
  // Whether the default port is written out is the platform's choice.
  EXPECT_TRUE(log[0].target == "http://tools.zelqa.example/peer/echo?a=1" ||
              log[0].target == "http://tools.zelqa.example:80/peer/echo?a=1")
      << log[0].target;
  EXPECT_EQ(log[0].Header("Host"), "tools.zelqa.example");
  // Blanks only (the full-width one included) are no proxy.
  EXPECT_EQ(web->Request(Url("/peer/echo"), "POST", " \xA1\xA1 "), "POST /peer/echo");
}

TEST_F(WebRequest, CookiesFromRepliesAndTheStore) {
  web->ClearCookies("127.0.0.1");
  web->PostText(Url("/peer/cookie?name=sid&value=abc123"));
  EXPECT_EQ(web->GetCookie(Url("/"), "sid"), "abc123");
  // The platform sends the stored cookie with the next request.
  web->PostText(Url("/peer/echo"));
  EXPECT_NE(env->PeerLog().back().Header("Cookie").find("sid=abc123"), std::string::npos);

  EXPECT_TRUE(web->SetCookie(Url("/x"), "id", "7"));
  EXPECT_EQ(web->GetCookie(Url("/"), "id"), "7");
  EXPECT_EQ(web->GetCookie(Url("/"), "ID"), "7");
  EXPECT_EQ(web->GetCookie(Url("/"), "i"), "");
  std::string longValue(600, 'v');
  EXPECT_TRUE(web->SetCookie(Url("/"), "long", longValue));
  EXPECT_EQ(web->GetCookie(Url("/"), "long"), longValue);
  EXPECT_NE(web->GetCookie(Url("/")).find("long=" + longValue), std::string::npos);

  // No value removes it.
  web->SetCookie(Url("/"), "id");
  EXPECT_EQ(web->GetCookie(Url("/"), "id"), "");
  EXPECT_EQ(web->GetCookie(Url("/"), "sid"), "abc123");

  EXPECT_TRUE(web->ClearCookies("127.0.0.1"));
  EXPECT_EQ(web->GetCookie(Url("/")), "");
}

TEST_F(WebRequest, FetchTextAndDownloadToFile) {
  EXPECT_EQ(web->FetchText(Url("/peer/bytes?n=3000")), Pattern(3000));
  env->PeerFail("/peer/f", "close-mid-body");
  EXPECT_EQ(web->FetchText(Url("/peer/f")), "");

  std::string file = env->TempDir() + "\\download.bin";
  ASSERT_TRUE(web->DownloadToFile(Url("/peer/bytes?n=2049"), file));
  std::string bytes;
  ASSERT_TRUE(prog().sys.ReadWholeFile(file, bytes));
  EXPECT_EQ(bytes, Pattern(2049));
  EXPECT_FALSE(web->DownloadToFile(Url("/peer/status?code=404"), env->TempDir() + "\\missing.bin"));
  EXPECT_FALSE(prog().sys.FindFile(env->TempDir() + "\\missing.bin"));
  EXPECT_FALSE(web->DownloadToFile(Url("/peer/f"), env->TempDir() + "\\cut.bin"));
}

TEST_F(WebRequest, XmlHttpRequests) {
  EXPECT_EQ(web->XmlHttpRequest(Url("/peer/bytes?n=10")), Pattern(10));
  XmlHttpOptions opt;
  opt.method = "POST";
  opt.headerName = "X-Test";
  opt.headerValue = "yes";
  opt.body = "payload";
  EXPECT_EQ(web->XmlHttpText(Url("/peer/echo?x=1"), opt), "POST /peer/echo?x=1");
  auto r = env->PeerLog().back();
  EXPECT_EQ(r.Header("X-Test"), "yes");
  EXPECT_EQ(r.body, "payload");
  env->PeerFail("/peer/n", "nul-body");
  EXPECT_EQ(web->XmlHttpText(Url("/peer/n")), "ab");
}

TEST_F(WebRequest, ServerTimeFromTheDateHeader) {
  env->PeerDate("Wed, 01 May 2024 04:00:00 GMT");
  double expected = 0;
  ASSERT_TRUE(OleDateFromParts(DateParts{2024, 5, 1, 12, 0, 0, 0}, expected));
  double t = web->ServerTime(Url(""));
  EXPECT_NEAR(t, expected, 3.0 / 86400);
  auto r = env->PeerLog().back();
  EXPECT_EQ(r.method, "HEAD");
  EXPECT_EQ(r.target, "/12.123.aa");

  // A date that cannot be read, or no reply, is no time at all.
  env->PeerDate("Wed, 01 May 2024 04:00:00 UTC");
  EXPECT_EQ(web->ServerTime(Url("")), 0.0);
  env->PeerFail("/x/12.123.aa", "refuse");
  EXPECT_EQ(web->ServerTime(Url("/x")), 0.0);
}

// A reply's "Set-Cookie: ==x" can leave a cookie without a name, which no name deletes.
TEST_F(WebRequest, DeletingEveryCookiePassesOverOneWithoutAName) {
  web->ClearCookies("127.0.0.1");
  web->PostText(Url("/peer/cookie?name=&value=%3Dx"));
  ASSERT_TRUE(web->SetCookie(Url("/"), "a", "1"));
  ASSERT_TRUE(web->SetCookie(Url("/"), "b", "2"));
  ASSERT_EQ(web->GetCookie(Url("/")), "=x; a=1; b=2");
  EXPECT_TRUE(web->SetCookie(Url("/")));
  EXPECT_EQ(web->GetCookie(Url("/")), "=x");
}

TEST_F(WebRequest, CollectLinksOfAPage) {
  env->PeerCanned("/dir/page.html", 200,
                  "<img SRC=\"/a.png\"><script src=\"b.js\"></script><a href=\"http://x.com/c\">c</a>"
                  "<a HREF=\"d/e.html\">d</a>");
  std::vector<std::string> links{"old"};
  ASSERT_EQ(web->CollectLinks(Url("/dir/page.html"), links), 4);
  std::string root = Url("");
  EXPECT_EQ(links, (std::vector<std::string>{root + "/a.png", root + "/dir/b.js", "http://x.com/c",
                                             root + "/dir/d/e.html"}));
  env->PeerCanned("/plain", 200, "no links here");
  EXPECT_EQ(web->CollectLinks(Url("/plain"), links), 0);
  EXPECT_TRUE(links.empty());
}

}  // namespace
