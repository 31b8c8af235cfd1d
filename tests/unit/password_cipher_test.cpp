#include <gtest/gtest.h>

#include "online/password_cipher.h"

namespace {

const std::string kKey = "80426wqmzrlvpex";

TEST(PasswordCipher, VectorsBothWays) {
  struct {
    std::string password, key, stored;
  } cases[] = {
      {"abc", kKey, "0D,B6,71,"},
      {"password123", kKey, "1C,B5,61,70,13,27,9D,20,F4,BE,F5,"},
      {"\xD6\xD0\xCE\xC4", kKey, "BA,04,DC,C7,"},
      {"abc", "", "70,E9,09,"},
      {"x", "k", "C5,"},
      {"", kKey, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptStoredPassword(c.password, c.key), c.stored) << c.password;
    EXPECT_EQ(DecryptStoredPassword(c.stored, c.key), c.password) << c.stored;
  }
}

TEST(PasswordCipher, DecoderTakesSmallDigitsAndCommasAnywhere) {
  EXPECT_EQ(DecryptStoredPassword("1cb561,70,1327,,9d20f4bEF5", kKey), "password123");
  EXPECT_EQ(DecryptStoredPassword("0DB671", kKey), "abc");
}

TEST(PasswordCipher, RoundTripAndOtherKeys) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += char(b);
  for (const std::string& key : {kKey, std::string(""), std::string("another key"), std::string(300, 'k')}) {
    EXPECT_EQ(DecryptStoredPassword(EncryptStoredPassword(all, key), key), all) << key;
    EXPECT_EQ(EncryptStoredPassword(all, key), EncryptStoredPassword(all, key));
  }
  EXPECT_NE(DecryptStoredPassword(EncryptStoredPassword("hunter2", kKey), "other"), "hunter2");
}

TEST(PasswordCipher, HexToDecimalText) {
  EXPECT_EQ(HexToDecimalText("FF"), "255");
  EXPECT_EQ(HexToDecimalText("0a"), "10");
  EXPECT_EQ(HexToDecimalText("7"), "7");
  EXPECT_EQ(HexToDecimalText(""), "0");
}

}  // namespace
