/*
 * Parses numbers from the start of a text, ignoring whatever follows them, and narrows doubles to
 * int32_t. Text without digits gives 0, and no input raises an error.
 */
#include "automation/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, then an optional sign.
size_t SkipBlanksAndSign(const std::string& t, size_t i, bool& negative) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  return i;
}

}  // namespace

// The limits are tested first because casting an out-of-range double is undefined. Inside them the
// fraction is dropped: -2.9 gives -2.
int32_t TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t IntegerOfText(const std::string& text) {
  bool negative;
  size_t i = SkipBlanksAndSign(text, 0, negative);
  int64_t v = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    v = v * 10 + (text[i] - '0');
    // The cap is one above the int32_t maximum so that "-2147483648" survives the negation;
    // "99999999999" ends at 2147483647.
    if (v > 2147483648LL) v = 2147483648LL;  // saturate; the range check below clips it
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

double NumberOfText(const std::string& text) {
  bool negative;
  size_t start = SkipBlanksAndSign(text, 0, negative);
  size_t i = start;
  // strtod sees only characters accepted here, so "inf" or hexadecimal text never reaches it.
  // "1.5e+x" is read as 1.5.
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
  // An overflowing value such as "1e999" becomes 0, not infinity.
  if (!std::isfinite(v)) v = 0;
  return negative ? -v : v;
}
