#pragma once
// Numbers read from text the way the program reads them from its fields: the leading
// number counts, anything after it is ignored, a text that starts with no number gives 0,
// and a value too large for its type stops at the type's limit instead of wrapping.
#include <cstdint>
#include <string_view>

// The digits at the very start of a text as a number, no blanks or sign allowed ("80/x"
// gives 80, " 8" and "-8" give 0); a value above limit gives limit.
uint64_t LeadingDigits(std::string_view text, uint64_t limit = UINT64_MAX);
// The leading integer of a text: blanks and tabs, an optional sign, digits ("2.5" gives 2,
// " 12ms" 12, "-3" -3); kept inside the 32-bit range.
int32_t IntegerOfText(std::string_view text);
// The leading real number of a text ("0.5", "-3", ".5", "1e3"; "1e" reads as 1); a value
// beyond the range of a double gives the largest double of its sign.
double NumberOfText(std::string_view text);
// A real number cut to whole units toward zero, kept inside the 32-bit range; NaN gives 0.
int32_t TruncateToInt(double value);

#include <string>

// A real number as the program writes one into text: at most 13 significant digits, and no
// decimal point when there is no fraction ("1024", "1024.5", "0.3333333333333", "-6.75").
std::string NumberToText(double value);
