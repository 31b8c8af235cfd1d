#pragma once
// The bag slots of the game's inventory (suits) and dress-up window (fashion sets): their
// names as the slot boxes offer them (ui/slot_names.h) and their game points.
#include <string>
#include <vector>

#include "ui/slot_names.h"

struct SlotPos {
  int x = 0, y = 0;
  bool operator==(const SlotPos&) const = default;
};

// 10 x row + column: 11..18, 21..28, 31..38, 41..48.
int SlotCode(int row, int column);
bool IsSlotCode(int code);
// The inventory point of a suit slot; (1, 2) lies at x 388, not 378.
SlotPos SlotPoint(int row, int column);
SlotPos SlotPointOfCode(int code);
// The dress-up window point of a fashion slot.
SlotPos FashionSlotPoint(int row, int column);

// Batch enhancing's point of bag item 1..32 (eight to a row from (348,235), 30 apart);
// false above 32.
bool EnhanceSlotPoint(int item, SlotPos& pos);
