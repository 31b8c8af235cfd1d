#include "automation/bag_slots.h"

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

int SlotCode(int row, int column) { return 10 * row + column; }

bool IsSlotCode(int code) {
  const int r = code / 10, k = code % 10;
  return r >= 1 && r <= kBagRows && k >= 1 && k <= kSuitColumns;
}

SlotPos SlotPoint(int row, int column) {
  if (row == 1 && column == 2) return {388, 235};
  return {348 + 30 * (column - 1), 235 + 30 * (row - 1)};
}

SlotPos SlotPointOfCode(int code) { return SlotPoint(code / 10, code % 10); }

SlotPos FashionSlotPoint(int row, int column) { return {357 + 30 * (column - 1), 284 + 30 * (row - 1)}; }

bool EnhanceSlotPoint(int item, SlotPos& pos) {
  if (item < 1 || item > kBagRows * kSuitColumns) return false;
  pos = {348 + 30 * ((item - 1) % kSuitColumns), 235 + 30 * ((item - 1) / kSuitColumns)};
  return true;
}
