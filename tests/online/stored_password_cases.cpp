// The remembered password under the user's data protection, on the backend under test.
#include "online/password_cipher.h"
#include "tests/online/online_env.h"

namespace {

using StoredPasswordTest = OnlineTest;

bool HexPairsWithCommas(const std::string& s) {
  if (s.size() % 3) return false;
  for (size_t i = 0; i < s.size(); i += 3) {
    if (!isxdigit((unsigned char)s[i]) || !isxdigit((unsigned char)s[i + 1]) || s[i + 2] != ',') return false;
    if (islower((unsigned char)s[i]) || islower((unsigned char)s[i + 1])) return false;
  }
  return true;
}

TEST_F(StoredPasswordTest, ProtectedValuesComeBack) {
  for (const std::string& pw : std::vector<std::string>{"a", "secret-123", "\xD6\xD0\xCE\xC4pass", std::string(200, 'x')}) {
    std::string stored = ProtectStoredPassword(prog(), pw);
    ASSERT_FALSE(stored.empty()) << pw;
    EXPECT_TRUE(HexPairsWithCommas(stored)) << stored;
    // Not the program's own cipher, which anyone can run.
    EXPECT_NE(stored, EncryptStoredPassword(pw, prog().settings.passwordKey));
    StoredPassword back = ReadStoredPassword(prog(), stored);
    EXPECT_EQ(back.password, pw);
    EXPECT_FALSE(back.oldForm);
  }
  EXPECT_EQ(ProtectStoredPassword(prog(), ""), "");
  EXPECT_EQ(ReadStoredPassword(prog(), "").password, "");
}

TEST_F(StoredPasswordTest, TheOlderFormIsStillRead) {
  std::string stored = EncryptStoredPassword("hunter2", prog().settings.passwordKey);
  StoredPassword back = ReadStoredPassword(prog(), stored);
  EXPECT_EQ(back.password, "hunter2");
  EXPECT_TRUE(back.oldForm);
}

TEST_F(StoredPasswordTest, AnAlteredProtectedValueDoesNotOpen) {
  std::string stored = ProtectStoredPassword(prog(), "secret");
  ASSERT_GE(stored.size(), 30u);
  // Flip one digit near the end.
  size_t at = stored.size() - 5;
  stored[at] = stored[at] == '0' ? '1' : '0';
  StoredPassword back = ReadStoredPassword(prog(), stored);
  EXPECT_NE(back.password, "secret");
}

}  // namespace
