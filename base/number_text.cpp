#include "base/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, then an optional sign.
size_t SkipBlanksAndSign(std::string_view t, bool& negative) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  return i;
}

}  // namespace

uint64_t LeadingDigits(std::string_view text, uint64_t limit) {
  uint64_t v = 0;
  for (size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
    const unsigned d = unsigned(text[i] - '0');
    // Checked as v * 10 + d > limit without wrapping, also for a limit below d.
    if (d > limit || v > (limit - d) / 10) return limit;
    v = v * 10 + d;
  }
  return v;
}

int32_t TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t IntegerOfText(std::string_view text) {
  bool negative;
  const size_t i = SkipBlanksAndSign(text, negative);
  const int64_t v = int64_t(LeadingDigits(text.substr(i), negative ? 2147483648ULL : 2147483647ULL));
  return static_cast<int32_t>(negative ? -v : v);
}

double NumberOfText(std::string_view text) {
  bool negative;
  size_t i = SkipBlanksAndSign(text, negative);
  std::string digits;
  bool any = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits += text[i], any = true;
  if (i < text.size() && text[i] == '.') {
    digits += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i) digits += text[i], any = true;
  }
  if (!any) return 0;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j) exp += text[j];
      digits += exp;
    }
  }
  double v = std::strtod(digits.c_str(), nullptr);
  if (std::isinf(v)) v = DBL_MAX;
  return negative ? -v : v;
}

std::string NumberToText(double value) {
  if (std::isnan(value)) return "0";
  if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.13g", value);
  std::string text = buf;
  // A tiny negative value rounds to "-0": it is zero.
  if (text == "-0") text = "0";
  return text;
}
