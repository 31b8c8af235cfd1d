// The stand-in peer answers the maker's seven operations as the program will call them.
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "frame/entry.h"
#include "online/md5.h"
#include "online/text_codec.h"
#include "online/web_client.h"
#include "tests/unit/online_env_sim.h"

namespace {

class PeerServices : public ::testing::Test {
 protected:
  void SetUp() override { env.PeerReset(); }
  std::string Tools(const std::string& pathAndQuery) { return ServiceUrl(env.PeerHost(), pathAndQuery); }
  std::string Check(const std::string& text) { return AsciiLower(Md5Hex(text + env.prog.settings.checkSuffix)); }

  SimOnlineEnv env;
  WebClient web = NewWebClient(env.prog);
  TextCodec codec;
};

TEST_F(PeerServices, UsageReportVersionAndDualInstance) {
  web.PostText(Tools("/tools/kivora/qrn/web/kivora.php?SoftwareID=147&macAdd=001122AABBCC"));
  std::vector<std::string> macs;
  SharedPeer().With([&](peer::PeerState& s) { macs = s.macs; });
  ASSERT_FALSE(macs.empty());
  EXPECT_EQ(macs.back(), "001122AABBCC");
  SharedPeer().With([](peer::PeerState& s) {
    s.latestVersion = "3.1.4";
    s.dualInstance = "0";
  });
  EXPECT_EQ(web.PostText(Tools("/tools/kivora/qrn/web/check_version.php? SoftwareID=147&RequestType=4")), "3.1.4");
  EXPECT_EQ(web.PostText(Tools("/tools/kivora/qrn/web/check_version.php?SoftwareID=147&RequestType=3")), "0");
  SharedPeer().With([](peer::PeerState& s) {
    s.latestVersion = "2.0.0.1";
    s.dualInstance = "1";
  });
}

TEST_F(PeerServices, PassportLogin) {
  SharedPeer().AddUser("player@zelqa.com", "pa ss");
  auto login = [&](const std::string& user, const std::string& password) {
    return web.PostText(Tools("/sso/login.jsp?userid=" + user + "%40zelqa.com&password=" +
                              AsciiLower(Md5Hex(password)) + "&appid=1029&persistentcookie=0&pwdtype=1"));
  };
  EXPECT_NE(login("player", "pa ss").find("success"), std::string::npos);
  EXPECT_NE(web.GetCookie(Tools("/"), "zelqa_passport"), "");
  EXPECT_EQ(login("player", "wrong").find("success"), std::string::npos);
  EXPECT_EQ(login("nobody", "pa ss").find("success"), std::string::npos);
}

TEST_F(PeerServices, SchemesUploadDownloadAndClear) {
  const std::string account = "player@zelqa.com";
  const std::string file = "[\xB7\xBD\xB0\xB8" "1]\r\nkey=a b&c\r\n[\xB7\xBD\xB0\xB8" "1-hzset]\r\n1=F1|2|3\r\n";
  std::string encoded = codec.UrlEncode(file);
  std::string reply = web.PostText(Tools("/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=" + account +
                                         "&value=" + encoded + "&chk=" + Check(account + encoded)));
  EXPECT_EQ(reply, "ok");
  EXPECT_EQ(SharedPeer().Scheme(account), encoded);

  std::string down = web.PostText(Tools("/tools/kivora/qrn/web/user_deploy.php?type=1&sid=1&uid=" + account +
                                        "&chk=" + Check(account)));
  EXPECT_EQ(codec.UrlDecode(down), file);
  EXPECT_EQ(web.responseStatus, 200);

  // A wrong check value is refused with an error status.
  web.PostText(Tools("/tools/kivora/qrn/web/user_deploy.php?type=1&sid=1&uid=" + account + "&chk=" + Check("x")));
  EXPECT_EQ(web.responseStatus, 403);
  web.PostText(Tools("/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=" + account + "&value=" + encoded +
                     "&chk=" + Check(account)));
  EXPECT_EQ(web.responseStatus, 403);

  EXPECT_EQ(web.PostText(Tools("/tools/kivora/qrn/web/user_logout.php?sid=1&uid=" + account + "&chk=" +
                               Check(account))),
            "ok");
  EXPECT_EQ(SharedPeer().Scheme(account), "");
  EXPECT_EQ(web.PostText(Tools("/tools/kivora/qrn/web/user_deploy.php?type=1&sid=1&uid=" + account +
                               "&chk=" + Check(account))),
            "");
}

TEST_F(PeerServices, TheLogFileOfAPeerWithAStateFolder) {
  std::string dir = env.TempDir();
  peer::Peer p(dir);
  ASSERT_TRUE(p.Start(0));
  ASSERT_TRUE(env.prog.sys.WriteWholeFile(dir + "/control.txt", "fail /x refuse\nversion 9.9\n"));
  EXPECT_EQ(web.PostText("http://" + p.HostPort() + "/x"), "");
  EXPECT_EQ(web.PostText("http://" + p.HostPort() + "/tools/kivora/qrn/web/check_version.php?SoftwareID=147&RequestType=4"),
            "9.9");
  p.Stop();
  std::string text;
  ASSERT_TRUE(env.prog.sys.ReadWholeFile(dir + "/requests.log", text));
  auto log = peer::ParseRecords(text);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].target, "/x");
  EXPECT_EQ(log[0].failure, "refuse");
  EXPECT_EQ(log[1].Header("Accept-Language"), "zh-cn");
}

}  // namespace
