#include "platform/win32/win32_text.h"

#include <windows.h>

namespace win32 {

std::u16string Text::ToUtf16(uint32_t codePage, const std::string& bytes) {
  if (bytes.empty()) return u"";
  int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  if (n <= 0) return u"";
  std::wstring w(size_t(n), L'\0');
  n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), w.data(), n);
  if (n <= 0) return u"";
  return std::u16string(w.begin(), w.begin() + n);
}

std::string Text::FromUtf16(uint32_t codePage, const std::u16string& units) {
  if (units.empty()) return "";
  std::wstring w(units.begin(), units.end());
  // No default character of our own: the code page's own stands in for what it lacks.
  int n = WideCharToMultiByte(codePage, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return "";
  std::string out(size_t(n), '\0');
  n = WideCharToMultiByte(codePage, 0, w.data(), int(w.size()), out.data(), n, nullptr, nullptr);
  if (n <= 0) return "";
  out.resize(size_t(n));
  return out;
}

std::string Text::MapChineseScript(const std::string& gbk, bool toTraditional) {
  if (gbk.empty()) return "";
  std::string out(gbk.size(), ' ');
  int n = LCMapStringA(MAKELCID(2052, SORT_DEFAULT), toTraditional ? LCMAP_TRADITIONAL_CHINESE : LCMAP_SIMPLIFIED_CHINESE,
                       gbk.data(), int(gbk.size()), out.data(), int(out.size()));
  if (n <= 0) return "";
  return out;
}

}  // namespace win32
