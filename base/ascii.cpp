#include "base/ascii.h"

std::string AsciiLower(std::string s) {
  for (auto& c : s) c = AsciiLower(c);
  return s;
}

std::string AsciiUpper(std::string s) {
  for (auto& c : s) c = AsciiUpper(c);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string Trim(std::string_view s, std::string_view blanks) {
  const size_t a = s.find_first_not_of(blanks);
  if (a == std::string_view::npos) return "";
  return std::string(s.substr(a, s.find_last_not_of(blanks) - a + 1));
}
