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

}  // namespace gbk
