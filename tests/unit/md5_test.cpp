/*
 * Compares Md5Hex with known digests in upper-case hex, at the lengths where padding changes shape
 * and at the size it refuses, then checks the arithmetic and hex helpers of Md5Digest one by one.
 */
#include <gtest/gtest.h>

#include "online/md5.h"

namespace {

std::string Bytes(size_t n) {
  std::string s(n, '\0');
  // Gives 3, 10, 17 and so on, repeating after 256 bytes; the 1000-byte input therefore also holds
  // zero bytes.
  for (size_t i = 0; i < n; ++i) s[i] = char((i * 7 + 3) % 256);
  return s;
}

TEST(Md5, Rfc1321Vectors) {
  struct {
    std::string in, hex;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.in), c.hex) << c.in;
}

// 55 bytes plus the 0x80 byte and the 8-byte length fill one 64-byte block exactly; 56 need a
// second block.
TEST(Md5, LengthsAroundThePadding) {
  struct {
    size_t n;
    const char* hex;
  } cases[] = {
      {55, "52C0E574E1198DE5FE3F8F11440DCB1B"}, {56, "46C9907FC908EE68B1E7B8E71286A518"},
      {57, "1C805DD236C35CAB25FCB1BC73802C51"}, {63, "A62F6D59E837867693F042F5B8F5A236"},
      {64, "7160B8FB5E9E4023D549C3971FBAEEAD"}, {65, "70BD662E7AEFBDA85A0F7244167B7897"},
      {1000, "10046F077F2082AC19676B8079F1CB1A"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5Hex(Bytes(c.n)), c.hex) << c.n;
}

TEST(Md5, InputOfTwoToTheTwentyEighthBytesIsRefused) {
  // 2^28 bytes are 2^31 bits, one more than a signed 32-bit number can hold.
  std::string big(size_t(1) << 28, 'x');
  EXPECT_EQ(Md5Hex(big), "");
}

TEST(Md5, HexHelpers) {
  EXPECT_EQ(Md5Digest::ByteToHex(0), "00");
  EXPECT_EQ(Md5Digest::ByteToHex(10), "0A");
  EXPECT_EQ(Md5Digest::ByteToHex(255), "FF");
  // The lowest byte is written first.
  EXPECT_EQ(Md5Digest::WordToHex(0x12345678u), "78563412");
  // The shift keeps the sign, so the upper half fills with ones.
  EXPECT_EQ(Md5Digest::HighWord(int32_t(0x80010000u)), int32_t(0xFFFF8001u));
  EXPECT_EQ(Md5Digest::AddUnsigned(0xFFFFFFFFu, 2u), 1u);
  EXPECT_EQ(Md5Digest::RotateLeft(0x80000001u, 1), 3u);
}

}  // namespace
