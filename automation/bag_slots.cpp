/*
 * Converts between slot rows, columns, codes and item numbers and their click points, on grids
 * spaced 30 apart.
 */
#include "automation/bag_slots.h"

int SlotCode(int row, int column) { return 10 * row + column; }

bool IsSlotCode(int code) {
  // Code 23 is row 2, column 3; 19 fails because column 9 is past the eighth.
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
  // Item 10 is second in the second row: (378, 265).
  pos = {348 + 30 * ((item - 1) % kSuitColumns), 235 + 30 * ((item - 1) / kSuitColumns)};
  return true;
}
