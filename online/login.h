#pragma once
// Passport login: the login window, the start-up login with the remembered account, and
// logging out (which is local).
#include <string>

class Program;
struct ServiceReply;

inline constexpr const char* kLoginFailed = "用户名或密码错误，请重新输入！";

// The passport's verdict: a 2xx reply whose body holds the word "success" (exact case) on
// its own, not inside a longer word, and nowhere sets success false ("success=false",
// "success":false, 'success': 0, ...).
bool LoginReplySucceeded(const ServiceReply& reply);

// The account is logged in: the Account name and the main window's two account labels.
void ShowLoggedIn(Program& prog, const std::string& account);

// Shows the login window, not modal (an open one comes to the front).
void ShowLoginWindow(Program& prog);
void LoginWindowInit(Program& prog);
void SubmitLogin(Program& prog);
void CancelLogin(Program& prog);
// The main window's account link: "[登陆]" opens the login window, "[注销]" logs out.
void LoginOrLogout(Program& prog);
// The user typed into the account box: without an at-sign, its list offers the mail domains.
void AccountDomainHints(Program& prog);
void OpenAccountDropDown(Program& prog);
void CloseAccountDropDown(Program& prog);
// Every click on 选择框_自动 ticks 选择框_记密.
void LinkAutoLogin(Program& prog);
// The passport's registration page in the system's browser.
void OpenRegisterPage(Program& prog);

void BindLogin(Program& prog);
