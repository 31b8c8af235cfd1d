// Passport login: the reply forms, the login window and its re-entry cases, the start-up
// login and logging out.
#include <gmock/gmock.h>

#include "frame/scheme_save.h"
#include "online/account.h"
#include "online/login.h"
#include "online/maker_services.h"
#include "online/password_cipher.h"
#include "online/server_schemes.h"
#include "tests/unit/account_fixture.h"
#include "ui/page_autofire.h"

namespace {

using namespace login_window;
using ::testing::ElementsAre;

TEST(LoginReply, OnlyASuccessOnItsOwnCounts) {
  const struct {
    int status;
    std::string body;
    bool ok;
  } cases[] = {
      {200, "success", true},
      {200, "login success\r\n", true},
      {200, "{\"success\":true,\"uid\":3}", true},
      {200, "result=success&uid=3", true},
      {204, "(success)", true},
      {200, "\xB5\xC7\xC2\xBC" "success", true},  // after a GBK character
      {200, "unsuccessful", false},
      {200, "successful", false},
      {200, "Success", false},
      {200, "SUCCESS", false},
      {200, "success_rate=0", false},
      {200, "success=false", false},
      {200, "{\"success\": false}", false},
      {200, "success = 0", false},
      // Set false anywhere: a failure, whatever else the body says.
      {200, "{\"success\":false,\"msg\":\"success\"}", false},
      {200, "success=false&msg=success", false},
      {200, "msg=success&success=false", false},
      {200, "{'success':false,'msg':'success'}", false},
      {200, "{\"success\" : FALSE, \"msg\": \"success\"}", false},
      {200, "{\"success\":\r\n  False}\r\nsuccess", false},
      {200, "{\"success\":0,\"msg\":\"success\"}", false},
      {200, "{\"success\":\"false\",\"msg\":\"success\"}", false},
      {200, "success = 0 success", false},
      {200, "{\"success\":true,\"msg\":\"success\"}", true},
      {200, "success=1", true},
      {200, "error: wrong account or password", false},
      {200, "", false},
      {500, "success", false},
      {500, "<html><body>Internal error: success</body></html>", false},
      {302, "success", false},
      {0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    ServiceReply r;
    r.answered = c.status != 0;
    r.status = c.status;
    r.body = c.body;
    EXPECT_EQ(LoginReplySucceeded(r), c.ok);
  }
}

class LoginWindowTest : public AccountTest {
 protected:
  void Open() {
    gui.Fire({plat::EventKind::LeftUp, kMainWindow, main_window::kLoginLink});
    ASSERT_TRUE(gui.IsLoaded(kLoginWindow));
  }
  void Type(const std::string& name, const std::string& password) {
    gui.SetText(kLoginWindow, kAccountBox, name);
    gui.SetText(kLoginWindow, kPassword, password);
  }
  int Logins() { return Requests(peer::kLoginPath); }
};

TEST_F(LoginWindowTest, ALoginFromTheWindowFetchesTheSchemesAndLoadsTheRememberedOne) {
  ServerKeeps(kUser, "[PK]\r\ntime0=15\r\n[PVP]\r\ntime0=30\r\n[PVP-lfset]\r\n1=A键|65|1\r\n");
  Set("fangan1", "pvp");
  Open();
  Type("player", kSecret);
  gui.Click(kLoginWindow, kAutoLogin);
  gui.Click(kLoginWindow, kSubmit);
  EXPECT_TRUE(gui.boxes.empty());
  EXPECT_EQ(prog.online.accountName, kUser);
  EXPECT_EQ(Main(main_window::kAccountLabel), kUser);
  EXPECT_EQ(Main(main_window::kLoginLink), "[注销]");
  EXPECT_EQ(ReadSetting(prog, "name"), kUser);
  EXPECT_EQ(ReadSetting(prog, "login"), "0");
  EXPECT_EQ(ReadStoredPassword(prog, ReadSetting(prog, "pass")).password, kSecret);
  EXPECT_THAT(Items(kMainWindow, main_window::kSchemeBox), ElementsAre("PK", "PVP"));
  EXPECT_EQ(SchemeBoxText(prog), "PVP");
  EXPECT_EQ(Main(autofire_page::kInterval), "30");
  EXPECT_EQ(gui.ListCount(kMainWindow, autofire_page::kKeyList), 1);
  EXPECT_FALSE(gui.IsLoaded(kLoginWindow));
  EXPECT_EQ(Read(FileOf(kUser)), "[PK]\r\ntime0=15\r\n[PVP]\r\ntime0=30\r\n[PVP-lfset]\r\n1=A键|65|1\r\n");
  // The default domain was added before the name was sent.
  ASSERT_EQ(Logins(), 1);
  EXPECT_EQ(peer().Requests().front().Query().substr(0, 30), "userid=player%40zelqa.com&pass");
}

TEST_F(LoginWindowTest, AWrongPasswordKeepsTheWindowAndItsFields) {
  Open();
  Type("player@zelqa.com", "nope");
  gui.Click(kLoginWindow, kSubmit);
  EXPECT_EQ(Box(0), kLoginFailed);
  EXPECT_EQ(prog.online.accountName, kGuestAccount);
  EXPECT_EQ(Main(main_window::kLoginLink), "[登陆]");
  ASSERT_TRUE(gui.IsLoaded(kLoginWindow));
  EXPECT_EQ(gui.GetText(kLoginWindow, kAccountBox), "player@zelqa.com");
  EXPECT_EQ(gui.GetText(kLoginWindow, kPassword), "nope");
  EXPECT_TRUE(gui.GetEnabled(kLoginWindow, kSubmit));
  EXPECT_TRUE(gui.GetEnabled(kLoginWindow, kAccountBox));
  EXPECT_EQ(ReadSetting(prog, "name"), "");
}

TEST_F(LoginWindowTest, TheReplyFormsOfThePassport) {
  const std::string passport = prog.settings.passportHost;
  const struct {
    const char* what;
    std::function<void(peer::Peer&)> script;
    const char* told;
    const char* host;  // nullptr: the peer
  } cases[] = {
      {"an error page", [](peer::Peer& p) { p.Fail("login", peer::Failure::ErrorPage); }, kLoginFailed, nullptr},
      {"a 500 saying success", [](peer::Peer& p) { p.SetCanned("login", {500, "success", {}}); }, kLoginFailed, nullptr},
      {"unsuccessful", [](peer::Peer& p) { p.SetCanned("login", {200, "login unsuccessful", {}}); }, kLoginFailed,
       nullptr},
      {"Success", [](peer::Peer& p) { p.SetCanned("login", {200, "Success", {}}); }, kLoginFailed, nullptr},
      // No reply at all: the passport could not be reached, whatever the account.
      {"a refused request", [](peer::Peer& p) { p.Fail("login", peer::Failure::Refuse); }, kPassportUnreachable,
       nullptr},
      {"a cut reply", [](peer::Peer& p) { p.Fail("login", peer::Failure::CloseMidBody); }, kPassportUnreachable,
       nullptr},
      {"a closed port", [](peer::Peer&) {}, kPassportUnreachable, "127.0.0.1:1"},
      {"an unknown host", [](peer::Peer&) {}, kPassportUnreachable, "no-such-host.invalid"},
      // A redirect is followed nowhere: no reply of the passport's own.
      {"a redirect to a host saying success",
       [](peer::Peer& p) {
         p.SetRedirect("login", 302, "http://localhost:" + std::to_string(p.Port()) + "/peer/elsewhere");
         p.SetCanned("/peer/elsewhere", {200, "success", {}});
       },
       kPassportUnreachable, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    peer().Reset();
    c.script(peer());
    prog.settings.passportHost = c.host ? c.host : passport;
    gui.boxes.clear();
    Open();
    Type(kUser, kSecret);
    gui.Click(kLoginWindow, kSubmit);
    EXPECT_EQ(Box(0), c.told);
    EXPECT_EQ(gui.boxes.at(0).caption, "信息：");
    EXPECT_EQ(prog.online.accountName, kGuestAccount);
    ASSERT_TRUE(gui.IsLoaded(kLoginWindow));
    EXPECT_EQ(gui.GetText(kLoginWindow, kAccountBox), kUser);
    EXPECT_EQ(gui.GetText(kLoginWindow, kPassword), kSecret);
  }
}

TEST_F(LoginWindowTest, WhileACheckRunsTheWindowTakesNoSecondLoginNorCancel) {
  peer().Delay("login", 300);
  Open();
  Type(kUser, kSecret);
  bool disabled = false;
  DuringRequest([&] {
    disabled = !gui.GetEnabled(kLoginWindow, kSubmit) && !gui.GetEnabled(kLoginWindow, kCancel) &&
               !gui.GetEnabled(kLoginWindow, kAccountBox) && !gui.GetEnabled(kLoginWindow, kPassword);
    gui.Click(kLoginWindow, kSubmit);
    gui.Click(kLoginWindow, kCancel);
    SubmitLogin(prog);  // even a call that gets past the disabled button
    // The field changes after the name went out: the name sent is the account.
    gui.SetText(kLoginWindow, kAccountBox, "other@zelqa.com");
  });
  gui.Click(kLoginWindow, kSubmit);
  EXPECT_TRUE(disabled);
  EXPECT_EQ(Logins(), 1);
  EXPECT_EQ(prog.online.accountName, kUser);
  EXPECT_EQ(ReadSetting(prog, "name"), kUser);
  EXPECT_FALSE(gui.IsLoaded(kLoginWindow));
  EXPECT_TRUE(gui.boxes.empty());
}

TEST_F(LoginWindowTest, AWindowClosedDuringTheCheckIsNotTouchedAfterIt) {
  for (bool success : {true, false}) {
    SCOPED_TRACE(success ? "success" : "failure");
    peer().Reset();
    peer().Delay("login", 300);
    gui.boxes.clear();
    Open();
    Type(kUser, success ? kSecret : "nope");
    DuringRequest([&] { gui.CloseWindow(kLoginWindow); });
    gui.Click(kLoginWindow, kSubmit);
    EXPECT_FALSE(gui.IsLoaded(kLoginWindow));
    EXPECT_TRUE(gui.boxes.empty());
    EXPECT_EQ(prog.online.accountName, kGuestAccount);
    EXPECT_EQ(prog.account.loginBusyWindow, 0u);
  }
  // A new window starts from its template and can log in.
  peer().Reset();
  Open();
  EXPECT_TRUE(gui.GetEnabled(kLoginWindow, kSubmit));
  Type(kUser, kSecret);
  gui.Click(kLoginWindow, kSubmit);
  EXPECT_EQ(prog.online.accountName, kUser);
}

TEST_F(LoginWindowTest, AWindowOpenedAnewDuringAnAbandonedCheckIsItsOwn) {
  constexpr const char* kOther = "other@zelqa.com";
  peer().AddUser(kOther, "second");
  for (bool submitAgain : {true, false}) {
    SCOPED_TRACE(submitAgain ? "the new window logs in" : "the new window is left open");
    peer().Reset();
    peer().Delay("login", 300);
    prog.online.accountName = kGuestAccount;
    gui.SetText(kMainWindow, main_window::kLoginLink, "[登陆]");
    Open();
    Type(kUser, kSecret);
    // The user closes the window while the check runs, then opens a new one.
    DuringRequest([&] { gui.CloseWindow(kLoginWindow); });
    auto reopened = std::make_shared<bool>(false);
    world.core.pumpHooks.push_back([this, reopened, submitAgain] {
      if (*reopened || gui.IsLoaded(kLoginWindow)) return;
      *reopened = true;
      Open();
      Type(kOther, "second");
      if (submitAgain) gui.Click(kLoginWindow, kSubmit);
    });
    gui.Click(kLoginWindow, kSubmit);
    ASSERT_TRUE(*reopened);
    EXPECT_TRUE(gui.boxes.empty());
    if (submitAgain) {
      EXPECT_EQ(Logins(), 2);
      EXPECT_EQ(prog.online.accountName, kOther);
      EXPECT_FALSE(gui.IsLoaded(kLoginWindow));
    } else {
      // The abandoned check neither logs in nor touches the new window.
      EXPECT_EQ(prog.online.accountName, kGuestAccount);
      ASSERT_TRUE(gui.IsLoaded(kLoginWindow));
      EXPECT_EQ(gui.GetText(kLoginWindow, kAccountBox), kOther);
      EXPECT_TRUE(gui.GetEnabled(kLoginWindow, kAccountBox));
      gui.CloseWindow(kLoginWindow);
      gui.ProcessMessages();
    }
  }
}

TEST_F(LoginWindowTest, TheWindowStartsFromSetIniAndTheBoxesAreLinked) {
  Set("name", "me@qq.com");
  Set("pass", ProtectStoredPassword(prog, "secret"));
  Set("login", "0");
  Open();
  EXPECT_EQ(gui.GetText(kLoginWindow, kAccountBox), "me@qq.com");
  EXPECT_EQ(gui.GetText(kLoginWindow, kPassword), "secret");
  EXPECT_TRUE(gui.GetChecked(kLoginWindow, kRemember));
  EXPECT_TRUE(gui.GetChecked(kLoginWindow, kAutoLogin));
  // Unticking 自动登陆 ticks 记住密码 as well.
  gui.SetChecked(kLoginWindow, kRemember, false);
  gui.Click(kLoginWindow, kAutoLogin);
  EXPECT_FALSE(gui.GetChecked(kLoginWindow, kAutoLogin));
  EXPECT_TRUE(gui.GetChecked(kLoginWindow, kRemember));
  gui.CloseWindow(kLoginWindow);
  gui.Flush();

  Set("pass", "");
  Set("login", "1");
  Open();
  EXPECT_FALSE(gui.GetChecked(kLoginWindow, kRemember));
  EXPECT_FALSE(gui.GetChecked(kLoginWindow, kAutoLogin));
  EXPECT_EQ(gui.GetText(kLoginWindow, kPassword), "");
  // Not remembered: the password is not stored.
  Type(kUser, kSecret);
  gui.Click(kLoginWindow, kSubmit);
  EXPECT_EQ(prog.online.accountName, kUser);
  EXPECT_EQ(ReadSetting(prog, "pass"), "");
  EXPECT_EQ(ReadSetting(prog, "login"), "1");
}

TEST_F(LoginWindowTest, TheAccountBoxOffersTheMailDomains) {
  Open();
  gui.Focus(kLoginWindow, kAccountBox);
  EXPECT_TRUE(gui.C(kLoginWindow, kAccountBox).dropped);
  gui.SetText(kLoginWindow, kAccountBox, "abc");
  gui.Fire({plat::EventKind::Changed, kLoginWindow, kAccountBox});
  std::vector<std::string> hints;
  for (const auto& d : prog.settings.mailDomains) hints.push_back("abc" + d);
  EXPECT_EQ(Items(kLoginWindow, kAccountBox), hints);
  EXPECT_EQ(gui.GetText(kLoginWindow, kAccountBox), "abc");
  // With an at-sign the hints stay as they were.
  gui.SetText(kLoginWindow, kAccountBox, "abcd@x");
  gui.Fire({plat::EventKind::Changed, kLoginWindow, kAccountBox});
  EXPECT_EQ(Items(kLoginWindow, kAccountBox), hints);
  gui.Focus(kLoginWindow, kPassword);
  EXPECT_FALSE(gui.C(kLoginWindow, kAccountBox).dropped);
}

TEST_F(LoginWindowTest, TheRegisterButtonOpensTheRegistrationPage) {
  Open();
  gui.Click(kLoginWindow, kRegister);
  EXPECT_EQ(world.shell.openedUrls, std::vector<std::string>{prog.settings.registrationAddress});
  EXPECT_TRUE(gui.IsLoaded(kLoginWindow));
}

TEST_F(LoginWindowTest, LoggingOutIsLocal) {
  Open();
  Type(kUser, kSecret);
  gui.Click(kLoginWindow, kSubmit);
  ASSERT_EQ(prog.online.accountName, kUser);
  gui.ListAdd(kMainWindow, main_window::kSchemeBox, "PK");
  peer().Reset();
  gui.Fire({plat::EventKind::LeftUp, kMainWindow, main_window::kLoginLink});
  EXPECT_EQ(prog.online.accountName, kGuestAccount);
  EXPECT_EQ(Main(main_window::kAccountLabel), main_window::kWelcomeText);
  EXPECT_EQ(Main(main_window::kLoginLink), "[登陆]");
  EXPECT_TRUE(peer().Requests().empty());
  EXPECT_EQ(gui.ListCount(kMainWindow, main_window::kSchemeBox), 1);
  EXPECT_EQ(ReadSetting(prog, "name"), kUser);

  // Logged out: saving and clearing offer the login, repairing does nothing.
  gui.boxAnswers = {plat::kIdNo};
  gui.Click(kMainWindow, main_window::kSaveButton);
  EXPECT_EQ(Box(0), kLoginBeforeSaving);
  gui.boxAnswers = {plat::kIdYes};
  ClearServerSchemes(prog);
  EXPECT_EQ(Box(1), kLoginBeforeClearing);
  EXPECT_TRUE(gui.IsLoaded(kLoginWindow));
  Write(FileOf(kGuestAccount), "[x]\r\n");
  RepairSchemeSave(prog);
  EXPECT_NE(Read(FileOf(kGuestAccount)), "<none>");
  EXPECT_TRUE(peer().Requests().empty());
}

class StoredLogin : public AccountTest {};

TEST_F(StoredLogin, TheRememberedAccountLogsInAndLoadsItsScheme) {
  ServerKeeps(kUser, "[PK]\r\ntime0=15\r\n[PVP]\r\ntime0=30\r\n");
  Set("fangan1", "PK");
  const std::string pass = ProtectStoredPassword(prog, kSecret);
  Set("pass", pass);
  LoginWithStoredAccount(prog, kUser, pass);
  EXPECT_EQ(prog.online.accountName, kUser);
  EXPECT_EQ(Main(main_window::kLoginLink), "[注销]");
  EXPECT_EQ(SchemeBoxText(prog), "PK");
  EXPECT_EQ(Main(autofire_page::kInterval), "15");
  // Nothing is written to set.ini.
  EXPECT_EQ(ReadSetting(prog, "pass"), pass);
  EXPECT_EQ(ReadSetting(prog, "name"), "");
}

TEST_F(StoredLogin, AFailedOneLeavesTheProgramLoggedOut) {
  LoginWithStoredAccount(prog, "player", ProtectStoredPassword(prog, kSecret));  // no domain is added
  EXPECT_EQ(Box(0), kLoginFailed);
  EXPECT_EQ(prog.online.accountName, kGuestAccount);
  ASSERT_EQ(Requests(peer::kLoginPath), 1);
  EXPECT_EQ(peer().Requests().front().Query().substr(0, 18), "userid=player%40&p");
}

TEST_F(StoredLogin, WithoutAReplyItSaysSoAndKeepsTheRememberedAccount) {
  const std::string pass = ProtectStoredPassword(prog, kSecret);
  Set("name", kUser);
  Set("pass", pass);
  Set("login", "0");
  for (const char* host : {"127.0.0.1:1", "no-such-host.invalid"}) {
    SCOPED_TRACE(host);
    gui.boxes.clear();
    prog.settings.passportHost = host;
    LoginWithStoredAccount(prog, kUser, pass);
    ASSERT_EQ(gui.boxes.size(), 1u);
    EXPECT_EQ(Box(0), kPassportUnreachable);
    EXPECT_EQ(gui.boxes[0].caption, "信息：");
    EXPECT_EQ(prog.online.accountName, kGuestAccount);
    EXPECT_EQ(ReadSetting(prog, "name"), kUser);
    EXPECT_EQ(ReadSetting(prog, "pass"), pass);
    EXPECT_EQ(ReadSetting(prog, "login"), "0");
  }
}

TEST_F(StoredLogin, APasswordOfTheOlderFormIsStoredAgainProtected) {
  const std::string old = EncryptStoredPassword(kSecret, prog.settings.passwordKey);
  Set("pass", old);
  LoginWithStoredAccount(prog, kUser, old);
  ASSERT_EQ(prog.online.accountName, kUser);
  const std::string now = ReadSetting(prog, "pass");
  EXPECT_NE(now, old);
  StoredPassword read = ReadStoredPassword(prog, now);
  EXPECT_EQ(read.password, kSecret);
  EXPECT_FALSE(read.oldForm);
}

TEST_F(AccountTest, TheRememberedSchemeIsPickedWholeFirst) {
  const struct {
    std::vector<std::string> items;
    const char* fangan1;
    const char* picked;
  } cases[] = {
      {{"PK2", "pk", "P"}, "pk", "pk"},
      {{"PK2", "pk", "P"}, "PK", "pk"},
      {{"PK2", "pk", "P"}, "p", "P"},
      {{"PK2", "PK3"}, "pk", "PK2"},
      {{"A", "B"}, "", "A"},
      {{"A", "B"}, "zz", "A"},
      {{"A", "B"}, "b", "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fangan1);
    gui.ListClear(kMainWindow, main_window::kSchemeBox);
    for (const auto& i : c.items) gui.ListAdd(kMainWindow, main_window::kSchemeBox, i);
    Set("fangan1", c.fangan1);
    SelectRememberedScheme(prog);
    EXPECT_EQ(SchemeBoxText(prog), c.picked);
  }
}

}  // namespace
