#pragma once
// Searches in GBK strings that ignore ASCII case and never match from the second byte of
// a two-byte character.
#include <cstddef>
#include <string>

namespace gbk {

// The first byte of a two-byte character (when a second byte follows it).
inline bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// A text ends at its first zero byte.
inline std::string AsText(const std::string& s) { return s.substr(0, s.find('\0')); }

// Position of needle at or after `from` (0-based), ASCII case ignored, on character
// boundaries only; npos when absent. An empty needle is found at `from`.
size_t FindNoCase(const std::string& hay, const std::string& needle, size_t from = 0);
inline bool ContainsNoCase(const std::string& hay, const std::string& needle) {
  return FindNoCase(hay, needle) != std::string::npos;
}
bool StartsWithNoCase(const std::string& s, const std::string& prefix);
// Equal but for ASCII letter case, character by character: the second byte of a two-byte
// character is compared exactly.
bool EqualsNoCase(const std::string& a, const std::string& b);
// Calls f(position, length) for each character: 2 for a lead byte with a byte after it, else 1.
template <typename F>
void ForEachChar(const std::string& s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = (IsLeadByte((unsigned char)s[i]) && i + 1 < s.size()) ? 2 : 1;
    f(i, n);
    i += n;
  }
}

// The number of characters, a two-byte character counting one.
inline size_t CharCount(const std::string& s) {
  size_t n = 0;
  ForEachChar(s, [&](size_t, size_t) { ++n; });
  return n;
}

}  // namespace gbk
