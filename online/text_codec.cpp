#include "online/text_codec.h"

#include "base/ascii.h"
#include "base/gbk_text.h"
#include "platform/text.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

std::string Hex2(unsigned char b) { return std::string{kHex[b >> 4], kHex[b & 15]}; }

// Digit value for URL decoding: either case; past the end 0; anything else -2.
int UrlDigit(const std::string& s, size_t pos) {
  if (pos >= s.size()) return 0;
  char c = AsciiUpper(s[pos]);
  for (int k = 0; k < 16; ++k)
    if (kHex[k] == c) return k;
  return -2;
}

// The pair rule of unescaping and hex to bytes: upper-case digits give their value, any
// other character of code 1 to 70 gives 0. Small letters a-f count as digits too; any
// other character makes the pair 0.
int PairDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
unsigned char Pair(unsigned char hi, unsigned char lo) {
  int h = PairDigit(hi), l = PairDigit(lo);
  if (h < 0 || l < 0) return 0;
  return (unsigned char)(h * 16 + l);
}

std::string UnitsToBytes(const std::u16string& units) {
  std::string out;
  out.reserve(units.size() * 2);
  for (char16_t u : units) {
    out += char(u & 0xFF);
    out += char(u >> 8);
  }
  return out;
}

std::u16string BytesToUnits(const std::string& bytes) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    units += char16_t((unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8));
  return units;
}

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string TextCodec::EscapeAllBytes(const std::string& bytes, bool percent) {
  std::string out;
  out.reserve(bytes.size() * 3);
  for (unsigned char b : bytes) {
    out += percent ? '%' : '=';
    out += Hex2(b);
  }
  return out;
}

std::string TextCodec::UnescapeAllBytes(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i + 3 <= bytes.size(); i += 3) out += char(Pair(bytes[i + 1], bytes[i + 2]));
  return out;
}

std::string TextCodec::UrlEncode(const std::string& text) {
  std::string t = gbk::AsText(text), out;
  for (unsigned char b : t) {
    bool keep = b == 0x2A || (b >= 0x2C && b <= 0x39) || (b >= 0x40 && b <= 0x5A) || b == 0x5F ||
                (b >= 0x61 && b <= 0x7A);
    if (keep) {
      out += char(b);
    } else {
      out += '%';
      out += Hex2(b);
    }
  }
  return out;
}

std::string TextCodec::PercentBytes(const std::string& text) {
  std::string out;
  for (unsigned char b : gbk::AsText(text)) {
    out += '%';
    if (b >= 16) out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::string TextCodec::PlainHexBytes(const std::string& text) {
  std::string out;
  for (unsigned char b : gbk::AsText(text)) {
    if (b >= 16) out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::string TextCodec::HexToText(std::string& hex) {
  std::string h = gbk::AsText(hex), form;
  for (size_t i = 0; i < h.size(); i += 2) {
    form += '%';
    form += h.substr(i, 2);
  }
  hex = form;
  return UrlDecode(form);
}

std::string TextCodec::UrlDecode(const std::string& text) {
  std::string t = gbk::AsText(text), out;
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] != '%') {
      out += t[i];
      ++i;
      continue;
    }
    int v = (16 * UrlDigit(t, i + 1) + UrlDigit(t, i + 2)) % 256;
    if (v < 0) v += 256;
    if (v != 0) out += char(v);
    i += 3;
  }
  return out;
}

bool TextCodec::UrlDecodeWhole(const std::string& text, std::string& out) {
  const std::string t = gbk::AsText(text);
  for (size_t i = 0; i < t.size(); i += t[i] == '%' ? 3 : 1)
    if (t[i] == '%' && i + 2 >= t.size()) return false;
  out = UrlDecode(t);
  return true;
}

std::string TextCodec::Base64Encode(std::string& bytes) {
  if (bytes.empty()) return "";
  size_t r = bytes.size() % 3;
  if (r) bytes.append(3 - r, '\0');
  std::string out;
  out.reserve(bytes.size() / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    unsigned a = (unsigned char)bytes[i], b = (unsigned char)bytes[i + 1], c = (unsigned char)bytes[i + 2];
    out += kB64[a >> 2];
    out += kB64[((a & 3) << 4) | (b >> 4)];
    out += kB64[((b & 15) << 2) | (c >> 6)];
    out += kB64[c & 63];
  }
  if (r == 1) out.replace(out.size() - 2, 2, "==");
  if (r == 2) out.back() = '=';
  return out;
}

std::string TextCodec::Base64Decode(const std::string& chars) {
  if (chars.empty()) return "";
  // Every byte outside the alphabet (the zero byte included) counts 0.
  unsigned char value[256] = {};
  for (int k = 0; k < 64; ++k) value[(unsigned char)kB64[k]] = (unsigned char)k;
  const size_t n = chars.size();
  std::string out(3 * n / 4, '\0');
  size_t o = 0;
  for (size_t i = 0; i + 4 <= n; i += 4) {
    unsigned a = value[(unsigned char)chars[i]], b = value[(unsigned char)chars[i + 1]];
    unsigned c = value[(unsigned char)chars[i + 2]], d = value[(unsigned char)chars[i + 3]];
    out[o++] = char((a << 2) | (b >> 4));
    out[o++] = char(((b & 15) << 4) | (c >> 2));
    out[o++] = char(((c & 3) << 6) | d);
  }
  if (n >= 2 && chars.compare(n - 2, 2, "==") == 0)
    out.resize(out.size() >= 2 ? out.size() - 2 : 0);
  else if (chars[n - 1] == '=')
    out.resize(out.size() >= 1 ? out.size() - 1 : 0);
  return out;
}

std::string TextCodec::GbkToUtf16(const std::string& text) {
  std::u16string units;
  std::string t = gbk::AsText(text);
  if (!t.empty() && text_) units = text_->ToUtf16(936, t);
  return UnitsToBytes(units) + std::string(2, '\0');
}

std::string TextCodec::FromUtf16Units(unsigned codePage, const std::string& utf16, bool toText) {
  std::u16string units = BytesToUnits(utf16);
  if (units.empty() || !text_) return "";
  std::string out = text_->FromUtf16(codePage, units);
  return toText ? gbk::AsText(out) : out;
}

std::string TextCodec::Utf16ToGbk(const std::string& utf16) { return FromUtf16Units(936, utf16, true); }

std::string TextCodec::Utf8ToUtf16(const std::string& utf8) {
  if (utf8.empty() || !text_) return "";
  return UnitsToBytes(text_->ToUtf16(65001, utf8));
}

std::string TextCodec::Utf16ToUtf8(const std::string& utf16) { return FromUtf16Units(65001, utf16, false); }

std::string TextCodec::GbkToUtf8(const std::string& text) { return Utf16ToUtf8(GbkToUtf16(text)); }

std::string TextCodec::Utf8ToGbk(const std::string& utf8) { return Utf16ToGbk(Utf8ToUtf16(utf8)); }

std::string TextCodec::TextToUtf16BeHex(const std::string& text) {
  std::string units = GbkToUtf16(text);
  units.resize(units.size() - 2);
  return BytesToHex(SwapByteOrder(units));
}

std::string TextCodec::Utf16BeHexToText(const std::string& hex) {
  std::string bytes = SwapByteOrder(HexToBytes(gbk::AsText(hex)));
  bytes.append(2, '\0');
  return Utf16ToGbk(bytes);
}

std::string TextCodec::SwapByteOrder(const std::string& bytes) {
  // An odd last byte has no partner and stays where it is.
  std::string out = bytes;
  for (size_t i = 0; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
  return out;
}

std::string TextCodec::BytesToHex(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) out += Hex2(b);
  return out;
}

std::string TextCodec::HexToBytes(const std::string& hexChars) {
  // An odd last character has no partner and is left out.
  std::string out;
  for (size_t i = 0; i + 2 <= hexChars.size(); i += 2) out += char(Pair(hexChars[i], hexChars[i + 1]));
  return out;
}

std::string TextCodec::ToTraditional(const std::string& text) {
  std::string t = gbk::AsText(text);
  if (t.empty() || !text_) return "";
  return gbk::AsText(text_->MapChineseScript(t, true));
}

std::string TextCodec::ToSimplified(const std::string& text) {
  std::string t = gbk::AsText(text);
  if (t.empty() || !text_) return "";
  return gbk::AsText(text_->MapChineseScript(t, false));
}

std::string TextCodec::Big5ToGbk(const std::string& big5) {
  std::string t = gbk::AsText(big5);
  if (t.empty() || !text_) return "";
  return gbk::AsText(text_->FromUtf16(936, text_->ToUtf16(950, t)));
}

std::string TextCodec::Big5ToGbkSimplified(const std::string& big5) { return ToSimplified(Big5ToGbk(big5)); }

std::string TextCodec::GbkToBig5(const std::string& text) {
  std::string t = gbk::AsText(text);
  if (t.empty() || !text_) return "";
  return gbk::AsText(text_->FromUtf16(950, text_->ToUtf16(936, t)));
}

std::string TextCodec::GbkSimplifiedToBig5(const std::string& text) { return GbkToBig5(ToTraditional(text)); }
