#include "online/account.h"

#include "automation/waits.h"
#include "online/online_context.h"
#include "online/scheme_file.h"
#include "online/settings_file.h"
#include "online/login.h"
#include "online/maker_services.h"
#include "online/password_cipher.h"
#include "online/server_schemes.h"

bool LoggedIn(OnlineContext& prog) {
  const std::string& name = prog.online.accountName;
  return !name.empty() && name != kGuestAccount;
}

void LoginWithStoredAccount(OnlineContext& prog, const std::string& name, const std::string& storedPass) {
  const StoredPassword stored = ReadStoredPassword(prog, storedPass);
  const ServiceReply reply = PostPassportLogin(prog, name, stored.password);
  if (!LoginReplySucceeded(reply)) {
    TellLoginFailed(prog, reply);
    return;
  }
  ShowLoggedIn(prog, name);
  // A password kept in the older form is stored again, protected for this user.
  if (stored.oldForm) {
    const std::string renewed = ProtectStoredPassword(prog, stored.password);
    if (!renewed.empty()) WriteSetting(prog, "pass", renewed);
  }
  DownloadSchemes(prog);
  PumpingWait(prog, 50);
  SelectRememberedScheme(prog);
  LoadScheme(prog, SchemeBoxText(prog));
  PumpingWait(prog, 50);
}
