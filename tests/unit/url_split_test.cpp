#include <gtest/gtest.h>

#include "online/web_client.h"

namespace {

TEST(UrlSplit, Table) {
  struct {
    std::string url, host;
    int port;
    std::string path;
  } cases[] = {
      {"HTTP://Tools.Zelqa.COM:8080/a/B.php?x=1&y=Z", "tools.zelqa.com", 8080, "/a/B.php?x=1&y=Z"},
      {"http://tools.zelqa.com/x", "tools.zelqa.com", 80, "/x"},
      {"tools.zelqa.com/x?y=1", "tools.zelqa.com", 80, "/x?y=1"},
      {"tools.zelqa.com", "tools.zelqa.com", 80, "/"},
      {"http://tools.zelqa.com", "tools.zelqa.com", 80, "/"},
      // The host ends at "?" and "#" too; what follows is the path, after a "/".
      {"http://tools.zelqa.com?q=1", "tools.zelqa.com", 80, "/?q=1"},
      {"http://tools.zelqa.com#top", "tools.zelqa.com", 80, "/#top"},
      {"http://h:81?q=1", "h", 81, "/?q=1"},
      // The path is never found by searching for the host again.
      {"http://a/x/a/b", "a", 80, "/x/a/b"},
      {"http://x.com:99/http://x.com/p", "x.com", 99, "/http://x.com/p"},
      {"http://h:abc/p", "h", 0, "/p"},
      {"http://h:/p", "h", 0, "/p"},
      {"http://h:8080.5/p", "h", 8080, "/p"},
      {"https://secure.zelqa.com/p", "secure.zelqa.com", 443, "/p"},
      {"HTTPS://S.com:8443", "s.com", 8443, "/"},
      // No path nor query is decoded or encoded.
      {"http://h/a b/%41", "h", 80, "/a b/%41"},
      {"", "", 80, "/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebClient::HostOf(c.url), c.host) << c.url;
    EXPECT_EQ(WebClient::PortOf(c.url), c.port) << c.url;
    EXPECT_EQ(WebClient::PathOf(c.url), c.path) << c.url;
  }
  EXPECT_TRUE(SplitUrl("https://h/").secure);
  EXPECT_FALSE(SplitUrl("http://h/").secure);
}

TEST(UrlSplit, ServiceAddresses) {
  EXPECT_EQ(ServiceUrl("tools.zelqa.com", "/a?b=1"), "http://tools.zelqa.com/a?b=1");
  EXPECT_EQ(ServiceUrl("127.0.0.1:8080", "/a"), "http://127.0.0.1:8080/a");
  EXPECT_EQ(ServiceUrl("https://passport.zelqa.com", "/sso"), "https://passport.zelqa.com/sso");
  EXPECT_EQ(ServiceUrl("HTTP://x:1", "/y"), "HTTP://x:1/y");
}

}  // namespace
