#pragma once
// The program's one text-encoding object: percent, hex and Base64 escapes, code-page
// conversions (GBK 936, Big5 950, UTF-8 65001, UTF-16 little-endian) and the Chinese
// script mapping. It keeps no state; texts end at their first zero byte, byte arrays
// may hold any byte.
#include <string>

namespace plat {
class Text;
}

class TextCodec {
 public:
  // The code-page and script operations go through the platform's text service; without
  // one they give empty results.
  explicit TextCodec(plat::Text* text = nullptr) : text_(text) {}

  void Destroy() {}
  TextCodec Copy() const { return TextCodec(text_); }

  std::string EscapeAllBytes(const std::string& bytes, bool percent = false);
  std::string UnescapeAllBytes(const std::string& bytes);
  std::string UrlEncode(const std::string& text);
  std::string PercentBytes(const std::string& text);
  std::string PlainHexBytes(const std::string& text);
  // Rewrites `hex` into its "%" form.
  std::string HexToText(std::string& hex);
  std::string UrlDecode(const std::string& text);
  // UrlDecode of a text that must be whole: false (and `out` untouched) when the text ends
  // inside an escape, a "%" with fewer than two characters after it, as a cut reply does.
  bool UrlDecodeWhole(const std::string& text, std::string& out);
  // Pads `bytes` itself with zero bytes to a multiple of three.
  std::string Base64Encode(std::string& bytes);
  std::string Base64Decode(const std::string& chars);
  std::string GbkToUtf16(const std::string& text);
  std::string Utf16ToGbk(const std::string& utf16);
  std::string Utf8ToUtf16(const std::string& utf8);
  std::string Utf16ToUtf8(const std::string& utf16);
  std::string GbkToUtf8(const std::string& text);
  std::string Utf8ToGbk(const std::string& utf8);
  std::string TextToUtf16BeHex(const std::string& text);
  std::string Utf16BeHexToText(const std::string& hex);
  std::string SwapByteOrder(const std::string& bytes);
  std::string BytesToHex(const std::string& bytes);
  std::string HexToBytes(const std::string& hexChars);
  std::string ToTraditional(const std::string& text);
  std::string ToSimplified(const std::string& text);
  std::string Big5ToGbk(const std::string& big5);
  std::string Big5ToGbkSimplified(const std::string& big5);
  std::string GbkToBig5(const std::string& text);
  std::string GbkSimplifiedToBig5(const std::string& text);

 private:
  std::string FromUtf16Units(unsigned codePage, const std::string& utf16, bool toText);
  plat::Text* text_;
};
