#include <gtest/gtest.h>

#include "online/text_codec.h"

namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += char(b);
  return s;
}

std::string AllBytes(int from = 0) {
  std::string s;
  for (int b = from; b < 256; ++b) s += char(b);
  return s;
}

TextCodec codec;

TEST(TextCodec, UrlEncoding) {
  struct {
    std::string in, out;
  } cases[] = {
      {"a b+c,d", "a%20b%2Bc,d"}, {"*-./@_", "*-./@_"}, {"~", "%7E"},  {"\r\n", "%0D%0A"},
      {"\xD6\xD0", "%D6%D0"},     {"%&=", "%25%26%3D"}, {"AZaz09", "AZaz09"}, {"", ""},
      {"\x01", "%01"},            {std::string("ab\0cd", 5), "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(codec.UrlEncode(c.in), c.out) << c.in;
}

TEST(TextCodec, UrlDecoding) {
  struct {
    std::string in, out;
  } cases[] = {
      {"a%2bb%20c", "a+b c"}, {"abc%", "abc"}, {"abc%4", "abc@"}, {"%00x", "x"},
      {"%G1", "\xE1"},        {"%%41", "\xE4" "1"}, {"a+b", "a+b"}, {"", ""}, {"%D6%d0", "\xD6\xD0"},
  };
  for (const auto& c : cases) EXPECT_EQ(codec.UrlDecode(c.in), c.out) << c.in;
}

TEST(TextCodec, UrlDecodingOfAWholeText) {
  struct {
    std::string in;
    bool whole;
    std::string out;
  } cases[] = {
      {"abc%41", true, "abcA"}, {"abc%", false, ""}, {"abc%4", false, ""}, {"a%%41", true, "a\xE4" "1"},
      {"a%%4", true, "a\xE4"}, {"a%41%", false, ""}, {"%", false, ""},    {"", true, ""},        {std::string("a%4\0x", 5), false, ""},
      {"%D6%d0+", true, "\xD6\xD0+"},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(codec.UrlDecodeWhole(c.in, out), c.whole) << c.in;
    EXPECT_EQ(out, c.whole ? c.out : "untouched") << c.in;
  }
}

TEST(TextCodec, UrlRoundTripOverEveryByte) {
  std::string all = AllBytes(1);
  EXPECT_EQ(codec.UrlDecode(codec.UrlEncode(all)), all);
  std::string gbk = "\xCE\xC4\xB1\xBE\r\n[set]\r\nkey=\xD6\xD0 value|1|2&x#y";
  EXPECT_EQ(codec.UrlDecode(codec.UrlEncode(gbk)), gbk);
}

TEST(TextCodec, HexToText) {
  std::string v = "4142";
  EXPECT_EQ(codec.HexToText(v), "AB");
  EXPECT_EQ(v, "%41%42");
  v = "414";
  EXPECT_EQ(codec.HexToText(v), "A@");
  EXPECT_EQ(v, "%41%4");
  v = "4a";
  EXPECT_EQ(codec.HexToText(v), "J");
  v = "";
  EXPECT_EQ(codec.HexToText(v), "");
  EXPECT_EQ(v, "");
}

TEST(TextCodec, EscapingEveryByte) {
  EXPECT_EQ(codec.EscapeAllBytes(B({0x0A, 0xFF}), true), "%0A%FF");
  EXPECT_EQ(codec.EscapeAllBytes(B({0x0A, 0xFF}), false), "=0A=FF");
  EXPECT_EQ(codec.EscapeAllBytes(B({0x0A, 0xFF})), "=0A=FF");
  EXPECT_EQ(codec.UnescapeAllBytes("%0A%FF"), B({0x0A, 0xFF}));
  EXPECT_EQ(codec.UnescapeAllBytes("=0A=FF"), B({0x0A, 0xFF}));
  EXPECT_EQ(codec.UnescapeAllBytes("%41=42x4"), "AB");
  EXPECT_EQ(codec.UnescapeAllBytes("%4:"), B({0}));
  EXPECT_EQ(codec.EscapeAllBytes(""), "");
  EXPECT_EQ(codec.UnescapeAllBytes(""), "");
  std::string all = AllBytes();
  EXPECT_EQ(codec.UnescapeAllBytes(codec.EscapeAllBytes(all, true)), all);
  EXPECT_EQ(codec.UnescapeAllBytes(codec.EscapeAllBytes(all)), all);
}

TEST(TextCodec, HexBytes) {
  EXPECT_EQ(codec.BytesToHex(B({0x00, 0xAB})), "00AB");
  EXPECT_EQ(codec.HexToBytes("00AB"), B({0x00, 0xAB}));
  EXPECT_EQ(codec.HexToBytes("4:41"), B({0x00, 0x41}));
  EXPECT_EQ(codec.HexToBytes("414"), "A");  // an odd last digit has no partner
  EXPECT_EQ(codec.BytesToHex(""), "");
  std::string all = AllBytes();
  EXPECT_EQ(codec.BytesToHex(all).size(), 512u);
  EXPECT_EQ(codec.HexToBytes(codec.BytesToHex(all)), all);
  EXPECT_EQ(codec.PercentBytes("A\n"), "%41%A");
  EXPECT_EQ(codec.PlainHexBytes("A\n"), "41A");
  EXPECT_EQ(codec.PercentBytes("\xFF"), "%FF");
  EXPECT_EQ(codec.PlainHexBytes(""), "");
}

TEST(TextCodec, Base64) {
  std::string three = "Man";
  EXPECT_EQ(codec.Base64Encode(three), "TWFu");
  EXPECT_EQ(three, "Man");
  std::string two = "Ma";
  EXPECT_EQ(codec.Base64Encode(two), "TWE=");
  EXPECT_EQ(two, B({'M', 'a', 0}));
  std::string one = "M";
  EXPECT_EQ(codec.Base64Encode(one), "TQ==");
  EXPECT_EQ(one, B({'M', 0, 0}));
  std::string none;
  EXPECT_EQ(codec.Base64Encode(none), "");
  EXPECT_EQ(codec.Base64Decode(""), "");
  EXPECT_EQ(codec.Base64Decode("TWFuTW"), B({'M', 'a', 'n', 0}));
  EXPECT_EQ(codec.Base64Decode("TQ=="), "M");

  std::string all = AllBytes();
  for (size_t n = 0; n <= all.size(); n += (n < 10 ? 1 : 37)) {
    std::string in = all.substr(0, n), arg = in;
    std::string enc = codec.Base64Encode(arg);
    EXPECT_EQ(enc.size(), 4 * ((n + 2) / 3)) << n;
    EXPECT_EQ(codec.Base64Decode(enc), in) << n;
  }
  std::string arg = all;
  EXPECT_EQ(codec.Base64Decode(codec.Base64Encode(arg)), all);
}

TEST(TextCodec, SwapByteOrder) {
  EXPECT_EQ(codec.SwapByteOrder(B({1, 2, 3, 4})), B({2, 1, 4, 3}));
  EXPECT_EQ(codec.SwapByteOrder(B({1, 2, 3})), B({2, 1, 3}));
  EXPECT_EQ(codec.SwapByteOrder(""), "");
}

}  // namespace

#include "platform/sim/sim_text.h"

namespace {

TEST(TextCodecSim, ScriptMappingAndDefaultCharacters) {
  sim::Text text;
  TextCodec c(&text);
  EXPECT_EQ(c.ToTraditional("国A"), "國A");
  EXPECT_EQ(c.ToSimplified("國A"), "国A");
  EXPECT_EQ(c.GbkSimplifiedToBig5("国"), c.GbkToBig5("國"));
  EXPECT_EQ(c.Big5ToGbkSimplified(c.GbkToBig5("國")), "国");
  // Outside the code page: the default character, and the text goes on.
  EXPECT_EQ(c.Utf16ToGbk(B({0x41, 0, 0x3D, 0xD8, 0x00, 0xDE, 0x42, 0})), "A?B");
  EXPECT_EQ(c.GbkToBig5("x国y"), "x?y");
}

}  // namespace
