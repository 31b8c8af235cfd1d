// The web client's own rules on the simulated platform: handles, dates, cookies,
// connection state and the automation objects' absence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/entry.h"
#include "app/program.h"
#include "online/web_client.h"
#include "platform/sim/sim_world.h"
#include "tests/unit/online_env_sim.h"

namespace {

class WebClientSim : public ::testing::Test {
 protected:
  WebClientSim() : env(std::make_unique<SimOnlineEnv>()), world(env->world), prog(env->prog), web(NewWebClient(prog)) {
    env->PeerReset();
  }
  sim::Net& net() { return world.net; }
  std::string Url(const std::string& p) { return "http://" + env->PeerHost() + p; }

  std::unique_ptr<SimOnlineEnv> env;
  sim::World& world;
  Program& prog;
  WebClient web;
};

TEST_F(WebClientSim, EveryHandleIsClosedWhateverHappens) {
  web.PostText(Url("/peer/bytes?n=700"));
  EXPECT_EQ(net().OpenHandles(), 0);
  env->PeerFail("/peer/f", "close-mid-body");
  web.PostText(Url("/peer/f"));
  EXPECT_EQ(net().OpenHandles(), 0);
  const std::string zeros(255, '\0');
  for (bool* fail : {&net().failOpen, &net().failConnect, &net().failOpenRequest}) {
    *fail = true;
    net().calls.clear();
    EXPECT_EQ(web.Request(Url("/peer/echo"), "POST"), zeros);
    EXPECT_EQ(std::count(net().calls.begin(), net().calls.end(), "Send"), 0);
    EXPECT_EQ(net().OpenHandles(), 0);
    *fail = false;
  }
  EXPECT_TRUE(env->PeerLog().size() == 2u);
}

TEST_F(WebClientSim, ReadsInPiecesOf512WithAPumpBeforeEach) {
  net().calls.clear();
  int pumps = env->PumpCount();
  web.PostText(Url("/peer/bytes?n=1300"));
  EXPECT_EQ(std::count(net().calls.begin(), net().calls.end(), "Read 512"), 4);
  EXPECT_EQ(env->PumpCount() - pumps, 4);
  // A prompt server costs no virtual time.
  EXPECT_EQ(env->NowMs(), 0);
}

TEST_F(WebClientSim, TimersRunWhileAServerStalls) {
  web.requestTimeoutMs = 2000;
  env->PeerFail("/peer/s", "stall");
  net().wait.realGraceMs = 20;
  std::vector<int64_t> fired;
  for (int ms : {500, 1000, 1500}) world.AtMs(ms, [&] { fired.push_back(world.NowMs()); });
  EXPECT_EQ(web.PostText(Url("/peer/s")), "");
  EXPECT_EQ(fired, (std::vector<int64_t>{500, 1000, 1500}));
  EXPECT_GE(world.NowMs(), 2000);
  EXPECT_LT(world.NowMs(), 2100);
}

TEST_F(WebClientSim, ParseHttpDate) {
  double d = 0, now = prog.sys.LocalDateNow();
  double expected = 0;
  ASSERT_TRUE(OleDateFromParts(DateParts{2024, 5, 1, 4, 0, 9, 0}, expected));
  EXPECT_TRUE(web.ParseHttpDate("Wed, 01 May 2024 04:00:09 GMT", d));
  EXPECT_DOUBLE_EQ(d, expected);
  EXPECT_TRUE(web.ParseHttpDate("Sun, 1 Jan 2009 00:00:00 GMT", d));
  EXPECT_TRUE(web.ParseHttpDate("Sun, 31 Dec 5000 23:59:59 GMT", d));
  for (const char* bad : {"Wed, 01 May 2024 04:00:00 UTC", "Wed, 01 may 2024 04:00:00 GMT",
                          "Wed,  01 May 2024 04:00:00 GMT", "Wed, 01 May 2008 04:00:00 GMT",
                          "Wed, 01 May 5001 04:00:00 GMT", "Wed, 32 May 2024 04:00:00 GMT",
                          "Wed, 01 May 2024 GMT", "Wed, 31 Feb 2024 04:00:00 GMT", "Wed, 01 May 2024 4h:00 GMT", ""}) {
    d = 1;
    EXPECT_FALSE(web.ParseHttpDate(bad, d)) << bad;
    EXPECT_DOUBLE_EQ(d, now) << bad;
  }
}

TEST_F(WebClientSim, CookieDates) {
  double d = 0;
  ASSERT_TRUE(OleDateFromParts(DateParts{1999, 1, 1, 1, 1, 1, 0}, d));
  EXPECT_EQ(FormatCookieDate(d), "Fri, 1-Jan-1999 1:1:1 GMT");
  ASSERT_TRUE(OleDateFromParts(DateParts{2024, 5, 29, 23, 59, 7, 0}, d));
  EXPECT_EQ(FormatCookieDate(d), "Wed, 29-May-2024 23:59:7 GMT");
  EXPECT_EQ(ClampOleDate(-1e7), -657434.0);
  EXPECT_EQ(ClampOleDate(1e7), 2958465.0);
  EXPECT_EQ(ClampOleDate(12.5), 12.5);
  // What no date of the type can hold is written as the nearest date it can.
  const double inf = std::numeric_limits<double>::infinity();
  for (auto [date, text] : {std::pair{std::nan(""), "Sat, 30-Dec-1899 0:0:0 GMT"},
                            {inf, "Fri, 31-Dec-9999 0:0:0 GMT"},
                            {1e300, "Fri, 31-Dec-9999 0:0:0 GMT"},
                            {2958465.9, "Fri, 31-Dec-9999 0:0:0 GMT"},
                            {-inf, "Fri, 1-Jan-100 0:0:0 GMT"},
                            {-1e19, "Fri, 1-Jan-100 0:0:0 GMT"}})
    EXPECT_EQ(FormatCookieDate(date), text) << date;
  DateParts p = OleDateToParts(-1.25);  // 1899-12-29 06:00
  EXPECT_EQ(p.day, 29);
  EXPECT_EQ(p.hour, 6);
  // A time within half a second of midnight is the next day's start, before the zero
  // date as after it (there too the fraction counts forward from the whole day).
  for (auto [date, text] : {std::pair{1.9999999999, "Mon, 1-Jan-1900 0:0:0 GMT"},
                            {-0.9999999999, "Sun, 31-Dec-1899 0:0:0 GMT"},
                            {-1.9999999999, "Sat, 30-Dec-1899 0:0:0 GMT"},
                            {-2.9999999999, "Fri, 29-Dec-1899 0:0:0 GMT"}})
    EXPECT_EQ(FormatCookieDate(date), text) << date;
}

// The simulated store reads expiry dates field by field; a field out of range makes no
// date, and the cookie lasts for the session.
TEST_F(WebClientSim, ACookieDateWithAFieldOutOfRangeIsNoDate) {
  for (const char* expires : {"Fri, 1-Jan-2099 9999999:0:0 GMT", "Fri, 1-Jan-2099 1:1:99999999999 GMT",
                              "Fri, 99-Jan-2099 1:1:1 GMT", "Fri, 1-Jan-99999999999 1:1:1 GMT"}) {
    ASSERT_TRUE(net().SetCookie(Url("/"), "k", std::string("v; expires=") + expires));
    ASSERT_EQ(net().cookies.size(), 1u);
    EXPECT_TRUE(net().cookies[0].session) << expires;
    net().cookies.clear();
  }
  ASSERT_TRUE(net().SetCookie(Url("/"), "k", "v; expires=Sun, 06 Nov 2094 08:49:37 GMT"));
  ASSERT_EQ(net().cookies.size(), 1u);
  EXPECT_FALSE(net().cookies[0].session);
}

// A host whose text reads as cookie attributes turns each deletion into a fresh cookie at
// the end of the store: the cookie text then never repeats, and both loops must still end.
TEST_F(WebClientSim, DeletingCookiesEndsWhenADeletedCookieComesBackElsewhere) {
  const std::string host = ";expires=fri, 1-jan-2099";
  ASSERT_EQ(WebClient::HostOf("http://" + host + "/"), host);
  for (int pass = 0; pass < 2; ++pass) {
    net().cookies.clear();
    ASSERT_TRUE(net().SetCookie("http://" + host + "/", "a", "1"));
    ASSERT_TRUE(net().SetCookie("http://" + host + "/", "b", "2"));
    if (pass == 0)
      EXPECT_TRUE(web.SetCookie("http://" + host + "/"));
    else
      EXPECT_FALSE(web.ClearCookies(host));
    EXPECT_EQ(web.GetCookie("http://" + host + "/"), "a=delete; b=delete");
  }
}

TEST_F(WebClientSim, CookieDomains) {
  net().hosts = {{"www.zelqa.example", "127.0.0.1"}, {"passport.zelqa.example", "127.0.0.1"}};
  EXPECT_TRUE(web.SetCookie("http://passport.zelqa.example/", "a", "1"));
  EXPECT_TRUE(web.SetCookie("http://www.zelqa.example/", "b", "2"));
  auto has = [&](const std::string& name, const std::string& domain, bool hostOnly) {
    return std::any_of(net().cookies.begin(), net().cookies.end(), [&](const sim::SimCookie& c) {
      return c.name == name && c.domain == domain && c.hostOnly == hostOnly;
    });
  };
  EXPECT_TRUE(has("a", "passport.zelqa.example", false));
  EXPECT_TRUE(has("b", "zelqa.example", false));
  EXPECT_TRUE(has("b", "www.zelqa.example", true));
  EXPECT_EQ(web.GetCookie("http://passport.zelqa.example/"), "a=1; b=2");
  // A cookie of a wider domain survives clearing the host's own; neither loop goes on.
  EXPECT_TRUE(net().SetCookie("http://www.zelqa.example/", "c", "3; domain=example"));
  EXPECT_FALSE(web.ClearCookies("www.zelqa.example"));
  EXPECT_EQ(web.GetCookie("http://www.zelqa.example/"), "c=3");
  EXPECT_TRUE(web.SetCookie("http://passport.zelqa.example/"));
  EXPECT_EQ(web.GetCookie("http://passport.zelqa.example/"), "c=3");
}

TEST_F(WebClientSim, ConnectionReport) {
  net().connectedFlags = plat::kNetConnLan | plat::kNetConnProxy | plat::kNetConnConfigured;
  net().connectionName = "LAN";
  EXPECT_EQ(web.ConnectionReport(),
            "已连接到Internet,连接名称: LAN\r\n使用局域网连接到Internet.\r\n通过代理服务器连接到Internet.\r\n连接已经设定.\r\n\r\n");
  net().connected = false;
  net().connectedFlags = plat::kNetConnModem | plat::kNetConnOffline | plat::kNetRasInstalled;
  net().connectionName = "";
  EXPECT_EQ(web.ConnectionReport(),
            "没有连接到Internet,连接名称: \r\n使用modem连接到Internet.\r\n现在连接处于离线状态.\r\n没有设定好连接.\r\n已经安装了远程服务功能.\r\n\r\n");
}

TEST_F(WebClientSim, AbsentAutomationObjects) {
  auto& com = world.com;
  com.xmlHttpPresent = false;
  com.winHttpPresent = false;
  EXPECT_EQ(web.XmlHttpRequest(Url("/peer/echo")), "");
  EXPECT_EQ(web.ServerTime(Url("")), 0.0);
  EXPECT_TRUE(env->PeerLog().empty());
}

TEST_F(WebClientSim, CopiesAreDeep) {
  web.PostText(Url("/peer/bytes?n=3"));
  WebClient copy = web.Copy();
  web.Destroy();
  EXPECT_EQ(copy.responseBody, "ABC");
  EXPECT_EQ(copy.responseStatus, 200);
  EXPECT_EQ(web.responseBody, "");
}

// A page of some megabytes: each link is found once in one pass, none from the second
// byte of a two-byte character ("\x81" takes the "s" or "h" after it).
TEST_F(WebClientSim, CollectLinksOfALargePage) {
  const int kUnits = 60000;
  std::string page;
  for (int i = 0; i < kUnits; ++i) {
    std::string n = std::to_string(i);
    page += "<p>\xc1\xb4\xbd\xd3" + n + "</p><a href=\"p" + n + ".html\">x</a><img src=\"/i" + n +
            ".png\">\x81src=\"no\"\x81href=\"no\"";
  }
  ASSERT_GT(page.size(), 4u << 20);
  env->PeerCanned("/big/page.html", 200, page);
  std::vector<std::string> links;
  ASSERT_EQ(web.CollectLinks(Url("/big/page.html"), links), 2 * kUnits);
  const std::string root = Url("");
  for (int i : {0, 1, kUnits / 2, kUnits - 1}) {
    std::string n = std::to_string(i);
    EXPECT_EQ(links[size_t(i)], root + "/i" + n + ".png");
    EXPECT_EQ(links[size_t(kUnits + i)], root + "/big/p" + n + ".html");
  }
}

}  // namespace
