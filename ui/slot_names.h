#pragma once
// The bag slots' names as the slot boxes of the outfit pages offer them.
#include <string>
#include <vector>

inline constexpr int kBagRows = 4;
inline constexpr int kSuitColumns = 8;
inline constexpr int kFashionColumns = 7;

// "第R排第K格".
std::string SlotName(int row, int column);
// The slot a cell names, with columns 1..maxColumn; false for any other text ("无" included).
bool ParseSlotName(const std::string& text, int maxColumn, int& row, int& column);
// The names offered after "无": rows 1-4 by columns 1-8 (suits) or 1-7 (fashion sets).
std::vector<std::string> SlotNames(int maxColumn);
