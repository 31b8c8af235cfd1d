#include "online/login.h"

#include <algorithm>

#include "automation/waits.h"
#include "base/ascii.h"
#include "base/gbk_text.h"
#include "online/online_context.h"
#include "online/scheme_file.h"
#include "online/settings_file.h"
#include "online/account.h"
#include "online/maker_services.h"
#include "online/password_cipher.h"
#include "online/server_schemes.h"
#include "ui/login_window.h"
#include "ui/templates.h"

using namespace login_window;
using plat::EventKind;

namespace {

constexpr const char* kLoginCaption = "[登陆]";
constexpr const char* kLogoutCaption = "[注销]";

bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// After "success" at `end`: is it set false ("=false", ": false", "\":0", ...)?
bool SetFalse(const std::string& body, size_t end) {
  auto skip = [&](size_t i) {
    static const std::string kBlankOrQuote = " \t\r\n\"'";
    while (i < body.size() && kBlankOrQuote.find(body[i]) != std::string::npos) ++i;
    return i;
  };
  size_t i = skip(end);
  if (i >= body.size() || (body[i] != '=' && body[i] != ':')) return false;
  i = skip(i + 1);
  for (const char* no : {"false", "0"}) {
    const size_t n = std::char_traits<char>::length(no);
    if (EqualsNoCase(body.substr(i, n), no) && (i + n >= body.size() || !IsWordByte(body[i + n]))) return true;
  }
  return false;
}

void SetLoginControlsEnabled(OnlineContext& prog, bool on) {
  for (const char* c : {kSubmit, kCancel, kAccountBox, kPassword}) prog.gui.SetEnabled(kLoginWindow, c, on);
}

std::string DefaultDomain(OnlineContext& prog) {
  return prog.settings.mailDomains.empty() ? "@" : prog.settings.mailDomains.front();
}

}  // namespace

bool LoginReplySucceeded(const ServiceReply& reply) {
  if (!reply.Ok()) return false;
  const std::string& body = reply.body;
  static const std::string kWord = "success";
  bool standing = false, setFalse = false, afterWordByte = false;
  // Character by character: the second byte of a GBK character is no letter.
  gbk::ForEachChar(body, [&](size_t at, size_t n) {
    if (n == 1 && !afterWordByte && body.compare(at, kWord.size(), kWord) == 0) {
      const size_t end = at + kWord.size();
      if (end >= body.size() || !IsWordByte(body[end])) (SetFalse(body, end) ? setFalse : standing) = true;
    }
    afterWordByte = n == 1 && IsWordByte(body[at]);
  });
  // A reply that sets success false anywhere failed, whatever else it says.
  return standing && !setFalse;
}

void TellLoginFailed(OnlineContext& prog, const ServiceReply& reply) {
  prog.gui.MessageBox(reply.answered ? kLoginFailed : kPassportUnreachable, "信息：", plat::kMbOk);
}

void ShowLoggedIn(OnlineContext& prog, const std::string& account) {
  prog.online.accountName = account;
  prog.gui.SetText(kMainWindow, main_window::kAccountLabel, account);
  prog.gui.SetText(kMainWindow, main_window::kLoginLink, kLogoutCaption);
}

void ShowLoginWindow(OnlineContext& prog) { prog.gui.LoadWindow(kLoginWindow, "", false); }

void LoginWindowInit(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  ++prog.account.loginWindows;
  gui.SetText(kLoginWindow, kAccountBox, ReadSetting(prog, "name"));
  const std::string pass = ReadSetting(prog, "pass");
  if (pass.empty()) {
    gui.SetChecked(kLoginWindow, kRemember, false);
    gui.SetText(kLoginWindow, kPassword, "");
  } else {
    gui.SetChecked(kLoginWindow, kRemember, true);
    gui.SetText(kLoginWindow, kPassword, ReadStoredPassword(prog, pass).password);
  }
  gui.SetChecked(kLoginWindow, kAutoLogin, ReadSetting(prog, "login") == "0");
}

void SubmitLogin(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  // One check at a time per window: the fields and buttons stay disabled until its reply.
  const uint32_t window = prog.account.loginWindows;
  if (prog.account.loginBusyWindow == window) return;
  // The window the check started in is still there (not closed, nor closed and opened anew).
  auto stillOpen = [&] { return gui.IsLoaded(kLoginWindow) && prog.account.loginWindows == window; };
  std::string name = gui.GetText(kLoginWindow, kAccountBox);
  if (name.find('@') == std::string::npos) {
    name += DefaultDomain(prog);
    gui.SetText(kLoginWindow, kAccountBox, name);
  }
  const std::string password = gui.GetText(kLoginWindow, kPassword);
  prog.account.loginBusyWindow = window;
  SetLoginControlsEnabled(prog, false);
  PumpingWait(prog, 50);
  ServiceReply reply;
  if (stillOpen()) reply = PostPassportLogin(prog, name, password);
  if (prog.account.loginBusyWindow == window) prog.account.loginBusyWindow = 0;
  // Closed meanwhile: the user gave the login up.
  if (!stillOpen()) return;
  SetLoginControlsEnabled(prog, true);
  if (!LoginReplySucceeded(reply)) {
    TellLoginFailed(prog, reply);
    return;
  }
  WriteSetting(prog, "login", gui.GetChecked(kLoginWindow, kAutoLogin) ? "0" : "1");
  WriteSetting(prog, "pass", gui.GetChecked(kLoginWindow, kRemember) ? ProtectStoredPassword(prog, password) : "");
  gui.SetEnabled(kLoginWindow, kAccountBox, false);
  // The name that was sent, whatever the field holds by now.
  ShowLoggedIn(prog, name);
  WriteSetting(prog, "name", name);
  DownloadSchemes(prog);
  SelectRememberedScheme(prog);
  PumpingWait(prog, 100);
  LoadScheme(prog, SchemeBoxText(prog));
  if (stillOpen()) gui.CloseWindow(kLoginWindow);
}

void CancelLogin(OnlineContext& prog) { prog.gui.CloseWindow(kLoginWindow); }

void LoginOrLogout(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  const std::string caption = gui.GetText(kMainWindow, main_window::kLoginLink);
  if (caption == kLoginCaption) {
    ShowLoginWindow(prog);
  } else if (caption == kLogoutCaption) {
    prog.online.accountName = kGuestAccount;
    gui.SetText(kMainWindow, main_window::kAccountLabel, main_window::kWelcomeText);
    gui.SetText(kMainWindow, main_window::kLoginLink, kLoginCaption);
  }
}

void AccountDomainHints(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  const std::string typed = gui.GetText(kLoginWindow, kAccountBox);
  if (typed.find('@') != std::string::npos) return;
  gui.ShowDropDown(kLoginWindow, kAccountBox, true);
  const int hints = std::min<int>(kDomainHints, int(prog.settings.mailDomains.size()));
  for (int k = 0; k < hints; ++k) gui.ListSetItem(kLoginWindow, kAccountBox, k, typed + prog.settings.mailDomains[k]);
}

void OpenAccountDropDown(OnlineContext& prog) { prog.gui.ShowDropDown(kLoginWindow, kAccountBox, true); }
void CloseAccountDropDown(OnlineContext& prog) { prog.gui.ShowDropDown(kLoginWindow, kAccountBox, false); }

void LinkAutoLogin(OnlineContext& prog) { prog.gui.SetChecked(kLoginWindow, kRemember, true); }

void OpenRegisterPage(OnlineContext& prog) { prog.frameCalls.openAddress(prog.settings.registrationAddress); }

void BindLogin(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  OnlineContext* p = &prog;
  auto on = [&](const char* win, const char* ctl, EventKind kind, void (*fn)(OnlineContext&)) {
    gui.Bind(win, ctl, kind, [p, fn](const plat::Event&) { fn(*p); });
  };
  on(kLoginWindow, "", EventKind::Created, LoginWindowInit);
  on(kLoginWindow, kAccountBox, EventKind::GotFocus, OpenAccountDropDown);
  on(kLoginWindow, kAccountBox, EventKind::Changed, AccountDomainHints);
  on(kLoginWindow, kAccountBox, EventKind::LostFocus, CloseAccountDropDown);
  on(kLoginWindow, kAutoLogin, EventKind::Click, LinkAutoLogin);
  on(kLoginWindow, kSubmit, EventKind::Click, SubmitLogin);
  on(kLoginWindow, kCancel, EventKind::Click, CancelLogin);
  on(kLoginWindow, kRegister, EventKind::Click, OpenRegisterPage);
  on(kMainWindow, main_window::kLoginLink, EventKind::LeftUp, LoginOrLogout);
}
