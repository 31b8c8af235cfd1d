#pragma once
// Steps shared by the suit, fashion-set and unequip sequences: the frequency fields, presses
// of the game's window keys, the item-window snapshot and the row hotkeys. The clicks and
// keys themselves go through a GameRun (automation/game_client.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "automation/game_client.h"
#include "platform/picture.h"

struct AutomationContext;

// A text field read as a number of milliseconds: a fraction is cut off, no number gives 0.
int32_t FieldMillis(AutomationContext& prog, const std::string& field);

// A press of the window key a key field names: down (only while the game is in front, so
// that it cannot land in another program), a wait of waitMs, up, the same wait again.
// False (and nothing sent) when the field is empty.
bool PressWindowKeyOfField(GameRun& run, KeyRoutine how, const std::string& field, int waitMs);

// Takes the snapshot the open steps keep (gameSnapshot) of the run's game and looks for
// the marker in it.
bool ItemWindowShown(GameRun& run, const plat::Picture& marker);

// The hotkey callback of one row of a list.
using RowHotkeyAdapter = std::function<void()> (*)(AutomationContext&, int row);

// One hotkey for each of the first maxRows rows of a list, by the key name in its hotkey
// cell; adapter(prog, row) is the callback. The ids are appended to ids.
void RegisterRowHotkeys(AutomationContext& prog, const std::string& list, int maxRows, RowHotkeyAdapter adapter,
                        std::vector<int32_t>& ids);
// Releases every id and forgets them.
void ReleaseRowHotkeys(AutomationContext& prog, std::vector<int32_t>& ids);

// A suit feature switched by its start/stop button ("启动换装"/"停止换装"): while it is on,
// each of the list's first rows has a hotkey that runs it.
struct RowSwitching {
  const char* button;      // its caption is the run flag
  const char* list;        // the rows that get hotkeys
  const char* editButton;  // the editor's button, disabled while switching is on
  int menuBox;             // the left-menu switch box
  int maxRows;
  std::vector<int32_t>& (*ids)(AutomationContext&);
  RowHotkeyAdapter adapter;
};
void ToggleRowSwitching(AutomationContext& prog, const RowSwitching& s);
// The list changed: while switching is on, the hotkeys follow the rows.
void RowListChanged(AutomationContext& prog, const RowSwitching& s);

