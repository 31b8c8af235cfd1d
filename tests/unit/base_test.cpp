// The shared helpers: numbers read from text, ASCII case and blanks, civil dates.
#include <gtest/gtest.h>

#include <cfloat>

#include "base/ascii.h"
#include "base/civil_date.h"
#include "base/number_text.h"

namespace {

TEST(NumberText, IntegersAndNumbersOfTexts) {
  const struct {
    const char* text;
    int32_t integer;
    double number;
  } cases[] = {
      {"4", 4, 4},       {"0.5", 0, 0.5},  {"2.5", 2, 2.5}, {"", 0, 0},          {"abc", 0, 0},
      {"-3", -3, -3},    {" 12ms", 12, 12}, {".5", 0, 0.5},  {"1e3", 1, 1000},   {"1e", 1, 1},
      {"+7", 7, 7},      {"-", 0, 0},       {".", 0, 0},     {"99999999999", 2147483647, 99999999999.0},
      {"-99999999999", -2147483647 - 1, -99999999999.0},     {"1e999", 1, DBL_MAX},
      {"-1e999", -1, -DBL_MAX},             {"\t-0", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerOfText(c.text), c.integer) << c.text;
    EXPECT_DOUBLE_EQ(NumberOfText(c.text), c.number) << c.text;
  }
  EXPECT_EQ(TruncateToInt(2.9), 2);
  EXPECT_EQ(TruncateToInt(-2.9), -2);
  EXPECT_EQ(TruncateToInt(1e12), 2147483647);
  EXPECT_EQ(TruncateToInt(NumberOfText("1e999")), 2147483647);
  EXPECT_EQ(TruncateToInt(-1e12), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt(0.0 / 0.0), 0);
}

TEST(NumberText, LeadingDigitsStopAtTheirLimit) {
  const struct {
    const char* text;
    uint64_t limit;
    uint64_t value;
  } cases[] = {
      {"8080/x", UINT64_MAX, 8080},
      {" 80", UINT64_MAX, 0},
      {"-80", UINT64_MAX, 0},
      {"65535", 65536, 65535},
      {"65537", 65536, 65536},
      {"4294967295", UINT32_MAX, 4294967295u},
      {"99999999999999999999999", UINT64_MAX, UINT64_MAX},
      // A limit below the first digit, or below a later one.
      {"4", 0, 0},
      {"4", 3, 3},
      {"0", 0, 0},
      {"", 0, 0},
      {"19", 1, 1},
      {"10", 9, 9},
      {"9", 9, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingDigits(c.text, c.limit), c.value) << c.text << " limit " << c.limit;
}

TEST(NumberText, RealNumbersBecomeTextWithThirteenDigitsAndNoPointForWholeValues) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1024, "1024"},           {1024.5, "1024.5"},         {1366.0 / 4 * 3, "1024.5"},   {9.0 / 4 * 3, "6.75"},
      {7.0 / 3 * 4, "9.333333333333"}, {0.1 + 0.2, "0.3"},  {-2.5, "-2.5"},               {0, "0"},
      {-1e-300, "-1e-300"},     {-0.0, "0"},                {19, "19"},                    {2147483647, "2147483647"},
      {1234567890123.0, "1234567890123"}, {0.0 / 0.0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.text;
}

TEST(Ascii, OnlyAsciiLettersFoldAndOnlyBlanksAreTrimmed) {
  EXPECT_EQ(AsciiLower("A\xC4Z-\xD5\xC2"), "a\xC4z-\xD5\xC2");
  EXPECT_EQ(AsciiUpper("a\xE4z"), "A\xE4Z");
  EXPECT_TRUE(EqualsNoCase("Set-Cookie", "set-COOKIE"));
  EXPECT_FALSE(EqualsNoCase("\xC4", "\xE4"));  // not letters
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
  EXPECT_EQ(Trim(" \t x y \t"), "x y");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim("\tx ", " "), "\tx");
}

TEST(CivilDate, DaysBothWays) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(1899, 12, 30), -25569);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
  for (long long days : {-25569LL, -1LL, 0LL, 11016LL, 11017LL, 2932896LL}) {
    int y, m, d;
    CivilFromDays(days, y, m, d);
    EXPECT_EQ(DaysFromCivil(y, unsigned(m), unsigned(d)), days);
  }
  int y, m, d;
  CivilFromDays(11016, y, m, d);  // a leap day
  EXPECT_EQ(y * 10000 + m * 100 + d, 20000229);
}

}  // namespace
