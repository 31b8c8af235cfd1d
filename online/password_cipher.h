#pragma once
// The remembered password in "set.ini": two hex digits and a comma per byte.
// New values are the user's Windows data protection of the password; values of the
// older form, enciphered with the program's own stream cipher under the password key,
// are still read.
#include <string>

struct OnlineContext;

// The program's own cipher (the older stored form).
std::string EncryptStoredPassword(const std::string& password, const std::string& key);
std::string DecryptStoredPassword(const std::string& stored, const std::string& key);
// A hex number ("0123456789ABCDEF", either case) as decimal digits.
std::string HexToDecimalText(const std::string& hex);

// The stored text for a password, protected for the current user; "" for the empty
// password, and "" when the protection is not available (nothing is remembered then).
std::string ProtectStoredPassword(OnlineContext& prog, const std::string& password);

struct StoredPassword {
  std::string password;
  bool oldForm = false;  // read with the program's cipher: store it again in the new form
};
// Reads a stored text: the protected form first, the older form when it is not one.
StoredPassword ReadStoredPassword(OnlineContext& prog, const std::string& stored);
