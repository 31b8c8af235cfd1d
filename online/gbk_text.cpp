#include "online/gbk_text.h"

namespace gbk {

std::string Lower(std::string s) {
  for (auto& c : s) c = LowerAscii(c);
  return s;
}

std::string Upper(std::string s) {
  for (auto& c : s) c = UpperAscii(c);
  return s;
}

static bool LeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

static bool MatchAt(const std::string& hay, const std::string& needle, size_t at) {
  if (at + needle.size() > hay.size()) return false;
  for (size_t k = 0; k < needle.size(); ++k)
    if (LowerAscii(hay[at + k]) != LowerAscii(needle[k])) return false;
  return true;
}

size_t FindNoCase(const std::string& hay, const std::string& needle, size_t from) {
  // Walk character starts from the beginning, so `from` inside a character is skipped past.
  size_t i = 0;
  while (i < hay.size() || (i == hay.size() && needle.empty())) {
    if (i >= from && MatchAt(hay, needle, i)) return i;
    if (i >= hay.size()) break;
    i += (LeadByte((unsigned char)hay[i]) && i + 1 < hay.size()) ? 2 : 1;
  }
  return std::string::npos;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) { return MatchAt(s, prefix, 0); }

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    if (LeadByte((unsigned char)a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
      ++i;
    }
  }
  return true;
}

}  // namespace gbk
