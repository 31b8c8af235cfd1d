// The code-page conversions and script mapping of the text codec, on the backend's
// text service.
#include "online/text_codec.h"
#include "tests/online/online_env.h"

namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += char(b);
  return s;
}

class TextConversion : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    codec = std::make_unique<TextCodec>(prog().platform.text);
  }
  std::unique_ptr<TextCodec> codec;
};

TEST_F(TextConversion, Tables) {
  const std::string zhong = B({0xD6, 0xD0});  // U+4E2D
  EXPECT_EQ(codec->GbkToUtf16("A"), B({0x41, 0, 0, 0}));
  EXPECT_EQ(codec->GbkToUtf16(zhong), B({0x2D, 0x4E, 0, 0}));
  EXPECT_EQ(codec->GbkToUtf16(""), B({0, 0}));
  EXPECT_EQ(codec->Utf16ToGbk(B({0x2D, 0x4E})), zhong);
  EXPECT_EQ(codec->Utf16ToGbk(B({0x41, 0, 0, 0, 0x42, 0})), "A");
  EXPECT_EQ(codec->Utf16ToGbk(B({0x41, 0, 0x42})), "A");  // an odd last byte is ignored
  EXPECT_EQ(codec->Utf16ToGbk(""), "");
  EXPECT_EQ(codec->Utf8ToUtf16(B({0xE4, 0xB8, 0xAD})), B({0x2D, 0x4E}));
  EXPECT_EQ(codec->Utf16ToUtf8(B({0x2D, 0x4E})), B({0xE4, 0xB8, 0xAD}));
  EXPECT_EQ(codec->Utf16ToUtf8(B({0x41, 0, 0, 0, 0x42, 0})), B({0x41, 0, 0x42}));
  EXPECT_EQ(codec->Utf8ToUtf16(""), "");
  EXPECT_EQ(codec->GbkToUtf8(zhong), B({0xE4, 0xB8, 0xAD, 0}));
  EXPECT_EQ(codec->Utf8ToGbk(B({0xE4, 0xB8, 0xAD})), zhong);
  EXPECT_EQ(codec->TextToUtf16BeHex("A" + zhong), "00414E2D");
  EXPECT_EQ(codec->Utf16BeHexToText("00414E2D"), "A" + zhong);
  EXPECT_EQ(codec->TextToUtf16BeHex(""), "");
  EXPECT_EQ(codec->Big5ToGbk(B({0xA4, 0xA4})), zhong);
  EXPECT_EQ(codec->GbkToBig5(zhong), B({0xA4, 0xA4}));
  EXPECT_EQ(codec->Big5ToGbk(""), "");
}

TEST_F(TextConversion, WhatACodePageCannotHoldDoesNotCutTheText) {
  // "A", U+1F600 (a surrogate pair, outside GBK), "B".
  std::string units = B({0x41, 0, 0x3D, 0xD8, 0x00, 0xDE, 0x42, 0});
  std::string gbk = codec->Utf16ToGbk(units);
  ASSERT_GE(gbk.size(), 3u);
  EXPECT_EQ(gbk.front(), 'A');
  EXPECT_EQ(gbk.back(), 'B');
  EXPECT_EQ(gbk.find('\0'), std::string::npos);
  // A simplified character that Big5 lacks: the rest still comes through.
  std::string mixed = "x";
  mixed += B({0xB9, 0xFA});  // "国"
  mixed += "y";
  std::string big5 = codec->GbkToBig5(mixed);
  ASSERT_GE(big5.size(), 3u);
  EXPECT_EQ(big5.front(), 'x');
  EXPECT_EQ(big5.back(), 'y');
}

TEST_F(TextConversion, EveryGbkPairComesBackThroughUtf16) {
  int mapped = 0;
  std::vector<std::string> bad;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      std::string pair = B({lead, trail});
      std::string u = codec->GbkToUtf16(pair);
      // Pairs the code page does not define come back as its default character.
      if (u.size() != 4 || u == B({'?', 0, 0, 0}) || u == B({0xFB, 0x30, 0, 0}) || u == B({0xFD, 0xFF, 0, 0}))
        continue;
      ++mapped;
      if (codec->Utf16ToGbk(u) != pair) bad.push_back(codec->BytesToHex(pair));
      if (codec->Utf8ToGbk(codec->GbkToUtf8(pair).substr(0, codec->GbkToUtf8(pair).size() - 1)) != pair)
        bad.push_back("utf8 " + codec->BytesToHex(pair));
    }
  }
  EXPECT_GT(mapped, 21000);
  EXPECT_TRUE(bad.empty()) << bad.size() << " pairs, first " << bad.front();
}

TEST_F(TextConversion, ScriptMappingKeepsTheLength) {
  const std::string text = "ABC" + B({0xB9, 0xFA, 0xD6, 0xD0});  // "国中"
  std::string trad = codec->ToTraditional(text);
  std::string simp = codec->ToSimplified(trad);
  EXPECT_EQ(trad.size(), text.size());
  EXPECT_EQ(simp.size(), text.size());
  EXPECT_EQ(trad.substr(0, 3), "ABC");
  EXPECT_EQ(codec->ToTraditional(""), "");
  EXPECT_EQ(codec->GbkSimplifiedToBig5("ABC"), "ABC");
  EXPECT_EQ(codec->Big5ToGbkSimplified(B({0xA4, 0xA4})), B({0xD6, 0xD0}));
}

}  // namespace
