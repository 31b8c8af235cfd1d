#pragma once
// The account in use: the Account name in the program object ("Zelqa", the guest value,
// while nobody is logged in) and what the login and the scheme store keep beside it.
#include <cstdint>
#include <map>
#include <string>

struct OnlineContext;

// An upload of a scheme file under way. A save meanwhile does not send a request of its
// own (the later of two requests may reach the service first): it asks this one to send
// the file again, as it then stands, once its own reply is in.
struct SchemeUploadRun {
  bool again = false;
  bool saveJoined = false;  // a save is waiting for this run to tell the user the outcome
};

struct AccountState {
  // Login windows opened so far: a check belongs to the window it started in, and a window
  // opened after that one closed is a new one.
  uint32_t loginWindows = 0;
  uint32_t loginBusyWindow = 0;  // the window whose check waits for its reply; 0: none
  uint32_t downloads = 0;  // scheme downloads started; each writes a temporary file of its own
  // Saves, clears and repairs of a scheme file: a download that left before one of them
  // answers with an older copy, which must not replace the file.
  uint32_t localEdits = 0;
  std::map<std::string, SchemeUploadRun> uploads;  // by scheme file path: one run per file
  // By scheme file path: the digest of the file a save left unsent ("" when it could not be
  // read). The mark file beside it says the same across runs; this holds it for the run
  // also when the disk could not take the mark.
  std::map<std::string, std::string> unsent;
  // Scheme loads started: a load that handles messages between its rows stops when a newer
  // one has taken the pages meanwhile.
  uint32_t schemeLoads = 0;
  // The scheme file and name of a load whose lists are still filling; empty when none.
  struct { std::string file, name; } listsFilling;
};

// Somebody is logged in: the Account name is neither the guest value nor empty.
bool LoggedIn(OnlineContext& prog);

// Start-up login with the remembered account name and stored password text.
void LoginWithStoredAccount(OnlineContext& prog, const std::string& name, const std::string& storedPass);
