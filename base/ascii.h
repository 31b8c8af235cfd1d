#pragma once
// ASCII-only text helpers for byte strings: every byte outside A-Z / a-z (and so every
// byte of a GBK character) stays as it is.
#include <string>
#include <string_view>

inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
std::string AsciiLower(std::string s);
std::string AsciiUpper(std::string s);
// Equal but for the case of ASCII letters.
bool EqualsNoCase(std::string_view a, std::string_view b);
// Without the leading and trailing bytes found in blanks (by default spaces and tabs).
std::string Trim(std::string_view s, std::string_view blanks = " \t");
