#include "platform/sim/sim_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "base/gbk_text.h"

namespace sim {

namespace {

const char* CharsetOf(uint32_t codePage) {
  switch (codePage) {
    case 936:
      return "CP936";
    case 950:
      return "CP950";
    case 65001:
      return "UTF-8";
    default:
      return nullptr;
  }
}

// Converts as far as it can; on a byte sequence it cannot take, `bad` says how many
// input bytes to skip and what to put in their place.
template <typename OnBad>
std::string Convert(const char* from, const char* to, const std::string& in, size_t unit, OnBad bad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == (iconv_t)-1) return "";
  std::string out;
  size_t at = 0;
  char buf[4096];
  while (at < in.size()) {
    char* src = const_cast<char*>(in.data()) + at;
    size_t left = in.size() - at;
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, size_t(dst - buf));
    at = in.size() - left;
    if (r == (size_t)-1 && errno != E2BIG) {
      auto [skip, put] = bad(in, at);
      out += put;
      at += skip ? skip : unit;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

std::string Utf16Bytes(const std::u16string& units) {
  std::string b;
  for (char16_t u : units) {
    b += char(u & 0xFF);
    b += char(u >> 8);
  }
  return b;
}

std::u16string Units(const std::string& b) {
  std::u16string u;
  for (size_t i = 0; i + 1 < b.size(); i += 2) u += char16_t((unsigned char)b[i] | ((unsigned char)b[i + 1] << 8));
  return u;
}

// Simplified and traditional forms (GBK bytes: this file is compiled to GBK).
const char* const kScriptPairs[][2] = {
    {"国", "國"}, {"发", "發"}, {"简", "簡"}, {"体", "體"}, {"东", "東"}, {"车", "車"}, {"门", "門"},
    {"马", "馬"}, {"鸟", "鳥"}, {"龙", "龍"}, {"书", "書"}, {"长", "長"}, {"开", "開"}, {"关", "關"},
    {"时", "時"}, {"间", "間"}, {"设", "設"}, {"听", "聽"}, {"说", "說"}, {"话", "話"}, {"语", "語"},
    {"读", "讀"}, {"写", "寫"}, {"电", "電"}, {"脑", "腦"}, {"网", "網"}, {"络", "絡"}, {"页", "頁"},
    {"图", "圖"}, {"华", "華"}, {"汉", "漢"}, {"万", "萬"}, {"与", "與"}, {"为", "為"}, {"们", "們"},
    {"个", "個"}, {"这", "這"}, {"来", "來"}, {"对", "對"}, {"会", "會"}, {"学", "學"}, {"实", "實"},
    {"点", "點"}, {"线", "線"}, {"动", "動"}, {"机", "機"}, {"级", "級"}, {"码", "碼"}, {"录", "錄"},
    {"应", "應"}, {"号", "號"}, {"务", "務"}, {"游", "遊"}, {"戏", "戲"}, {"装", "裝"},
};

}  // namespace

std::u16string Text::ToUtf16(uint32_t codePage, const std::string& bytes) {
  const char* cs = CharsetOf(codePage);
  if (!cs || bytes.empty()) return u"";
  const bool utf8 = codePage == 65001;
  std::string out = Convert(cs, "UTF-16LE", bytes, 1, [&](const std::string&, size_t) {
    // An invalid byte becomes U+FFFD in UTF-8 and "?" in the Chinese code pages.
    return std::pair<size_t, std::string>(1, utf8 ? std::string("\xFD\xFF", 2) : std::string("?\0", 2));
  });
  return Units(out);
}

std::string Text::FromUtf16(uint32_t codePage, const std::u16string& units) {
  const char* cs = CharsetOf(codePage);
  if (!cs || units.empty()) return "";
  const bool utf8 = codePage == 65001;
  return Convert("UTF-16LE", cs, Utf16Bytes(units), 2, [&](const std::string& in, size_t at) {
    // What the code page cannot hold becomes its default character, one per character;
    // a lone surrogate in UTF-8 becomes U+FFFD.
    unsigned u = (unsigned char)in[at] | ((unsigned char)in[at + 1] << 8);
    size_t skip = 2;
    if (u >= 0xD800 && u <= 0xDBFF && at + 3 < in.size()) {
      unsigned next = (unsigned char)in[at + 2] | ((unsigned char)in[at + 3] << 8);
      if (next >= 0xDC00 && next <= 0xDFFF) skip = 4;
    }
    return std::pair<size_t, std::string>(skip, utf8 ? std::string("\xEF\xBF\xBD") : std::string("?"));
  });
}

std::string Text::MapChineseScript(const std::string& gbk, bool toTraditional) {
  static const auto* maps = [] {
    auto* m = new std::pair<std::map<std::string, std::string>, std::map<std::string, std::string>>();
    for (const auto& p : kScriptPairs) {
      m->first[p[0]] = p[1];
      m->second[p[1]] = p[0];
    }
    return m;
  }();
  const auto& table = toTraditional ? maps->first : maps->second;
  std::string out;
  for (size_t i = 0; i < gbk.size();) {
    unsigned char b = (unsigned char)gbk[i];
    size_t len = (gbk::IsLeadByte(b) && i + 1 < gbk.size()) ? 2 : 1;
    std::string ch = gbk.substr(i, len);
    auto it = table.find(ch);
    out += it == table.end() ? ch : it->second;
    i += len;
  }
  return out;
}

}  // namespace sim
