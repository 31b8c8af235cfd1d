#pragma once
// The rows of the three list views a scheme keeps, cell by cell.

// A suit or a fashion set: name, hotkey (a key name), note, then one cell per item, each a
// bag-slot name or "无".
struct SetRowCells {
  static constexpr int kName = 0;
  static constexpr int kHotkey = 1;
  static constexpr int kNote = 2;
  static constexpr int kFirstItem = 3;
};

// A row of 超级列表框_换装: cells 0-14.
struct SuitRow : SetRowCells {
  static constexpr int kItems = 12;
  static constexpr int kCells = kFirstItem + kItems;
};

// A row of 超级列表框_时装: cells 0-11.
struct FashionSetRow : SetRowCells {
  static constexpr int kItems = 9;
  static constexpr int kCells = kFirstItem + kItems;
};

// A row of 超级列表框_按键: the key name and the virtual-key code as decimal text; the row's
// tick says whether the key takes part in list mode.
struct KeyListRow {
  static constexpr int kKeyName = 0;
  static constexpr int kKeyCode = 1;
  // As a scheme stores it: cell 0, cell 1, then "1" for a ticked row or "0".
  static constexpr int kStoredValues = 3;
  static constexpr int kStoredTick = 2;
};
