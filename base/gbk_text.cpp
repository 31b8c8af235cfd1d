#include "base/gbk_text.h"

#include "base/ascii.h"

namespace gbk {

static bool MatchAt(const std::string& hay, const std::string& needle, size_t at) {
  if (at + needle.size() > hay.size()) return false;
  for (size_t k = 0; k < needle.size(); ++k)
    if (AsciiLower(hay[at + k]) != AsciiLower(needle[k])) return false;
  return true;
}

size_t FindNoCase(const std::string& hay, const std::string& needle, size_t from) {
  // Walk character starts from the beginning, so `from` inside a character is skipped past.
  size_t i = 0;
  while (i < hay.size() || (i == hay.size() && needle.empty())) {
    if (i >= from && MatchAt(hay, needle, i)) return i;
    if (i >= hay.size()) break;
    i += (IsLeadByte((unsigned char)hay[i]) && i + 1 < hay.size()) ? 2 : 1;
  }
  return std::string::npos;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) { return MatchAt(s, prefix, 0); }

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    if (IsLeadByte((unsigned char)a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
      ++i;
    }
  }
  return true;
}

}  // namespace gbk
