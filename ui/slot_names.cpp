#include "ui/slot_names.h"

std::string SlotName(int row, int column) {
  return "第" + std::to_string(row) + "排第" + std::to_string(column) + "格";
}

bool ParseSlotName(const std::string& text, int maxColumn, int& row, int& column) {
  for (int r = 1; r <= kBagRows; ++r)
    for (int k = 1; k <= maxColumn; ++k)
      if (text == SlotName(r, k)) {
        row = r;
        column = k;
        return true;
      }
  return false;
}

std::vector<std::string> SlotNames(int maxColumn) {
  std::vector<std::string> names;
  for (int r = 1; r <= kBagRows; ++r)
    for (int k = 1; k <= maxColumn; ++k) names.push_back(SlotName(r, k));
  return names;
}
