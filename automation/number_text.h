#pragma once
// Numbers typed into text fields.
#include <cstdint>
#include <string>

// The leading integer of a text ("2.5" gives 2, "12ms" 12); 0 when it starts with no number.
int32_t IntegerOfText(const std::string& text);
// The leading real number of a text ("0.5", "-3", "1e3"); 0 when it starts with no number.
double NumberOfText(const std::string& text);
// A real number cut to whole units toward zero, kept inside the 32-bit range.
int32_t TruncateToInt(double value);
