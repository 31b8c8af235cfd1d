#pragma once
// Passport login: the login window, the start-up login with the remembered account, and
// logging out (which is local).
#include <string>

struct OnlineContext;
struct ServiceReply;

inline constexpr const char* kLoginFailed = "用户名或密码错误，请重新输入！";
inline constexpr const char* kPassportUnreachable = "无法连接到服务器，请检查网络后重试。";

// The passport's verdict: a 2xx reply whose body holds the word "success" (exact case) on
// its own, not inside a longer word, and nowhere sets success false ("success=false",
// "success":false, 'success': 0, ...).
bool LoginReplySucceeded(const ServiceReply& reply);
// A login that did not succeed: a request without a reply says the passport could not be
// reached; a reply refused the account or password.
void TellLoginFailed(OnlineContext& prog, const ServiceReply& reply);

// The account is logged in: the Account name and the main window's two account labels.
void ShowLoggedIn(OnlineContext& prog, const std::string& account);

// Shows the login window, not modal (an open one comes to the front).
void ShowLoginWindow(OnlineContext& prog);
void LoginWindowInit(OnlineContext& prog);
void SubmitLogin(OnlineContext& prog);
void CancelLogin(OnlineContext& prog);
// The main window's account link: "[登陆]" opens the login window, "[注销]" logs out.
void LoginOrLogout(OnlineContext& prog);
// The user typed into the account box: without an at-sign, its list offers the mail domains.
void AccountDomainHints(OnlineContext& prog);
void OpenAccountDropDown(OnlineContext& prog);
void CloseAccountDropDown(OnlineContext& prog);
// Every click on 选择框_自动 ticks 选择框_记密.
void LinkAutoLogin(OnlineContext& prog);
// The passport's registration page in the system's browser.
void OpenRegisterPage(OnlineContext& prog);

void BindLogin(OnlineContext& prog);
