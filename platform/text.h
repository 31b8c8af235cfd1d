#pragma once
// Code-page conversions and the Chinese script mapping (MultiByteToWideChar,
// WideCharToMultiByte, LCMapStringA).
#include <cstdint>
#include <string>

namespace plat {

class Text {
 public:
  virtual ~Text() = default;

  // The bytes of code page `codePage` (936, 950, 65001) as UTF-16 units; flags 0.
  virtual std::u16string ToUtf16(uint32_t codePage, const std::string& bytes) = 0;
  // UTF-16 units into code page `codePage`; a character the code page cannot represent
  // becomes the code page's default character, never the end of the text.
  virtual std::string FromUtf16(uint32_t codePage, const std::u16string& units) = 0;
  // LCMapStringA with locale 2052 and LCMAP_TRADITIONAL_CHINESE or
  // LCMAP_SIMPLIFIED_CHINESE over GBK text; the result has the input's length.
  virtual std::string MapChineseScript(const std::string& gbk, bool toTraditional) = 0;
};

}  // namespace plat
