#pragma once
// Steps shared by the suit, fashion-set and unequip sequences: posted clicks at game points,
// presses of the game's window keys, the frequency fields and the checks on the bound game.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture.h"

class Program;

// A text field read as a number of milliseconds: a fraction is cut off, no number gives 0.
int32_t FieldMillis(Program& prog, const std::string& field);

// The bound game window is still there (never true while nothing is bound).
bool GameWindowAlive(Program& prog);
// The bound game window is the foreground window (never true while nothing is bound).
bool GameInFront(Program& prog);

// A posted click at a game point of the bound game window: button down (kMouseLeft or
// kMouseRight), a pumping wait of holdMs, button up.
void PostedClick(Program& prog, int32_t button, int x, int y, int holdMs);
// L(x, y) + n: a left click held 100 ms, then a wait of afterMs.
void ClickL(Program& prog, int x, int y, int afterMs);
// R(x, y): a right click held 100 ms.
void ClickR(Program& prog, int x, int y);

// Which injection routine presses a window key.
enum class KeyRoutine { Keybd, SendInput };
// Key down of vk, only while the game is in front, so that it cannot land in another
// program; true when it was sent. Every down that was sent gets its up.
bool WindowKeyDown(Program& prog, KeyRoutine how, uint32_t vk);
void WindowKeyUp(Program& prog, KeyRoutine how, uint32_t vk);
// A press of the window key a key field names: down, a wait of waitMs, up, the same wait
// again. False (and nothing sent) when the field is empty.
bool PressWindowKeyOfField(Program& prog, KeyRoutine how, const std::string& field, int waitMs);

// Takes the snapshot the open steps keep (gameSnapshot) and looks for the marker in it.
bool ItemWindowShown(Program& prog, const plat::Picture& marker);

// One hotkey for each of the first maxRows rows of a list, by the key name in cell 1;
// run(row) is the callback. The ids are appended to ids.
void RegisterRowHotkeys(Program& prog, const std::string& list, int maxRows, std::function<void(int)> run,
                        std::vector<int32_t>& ids);
// Releases every id and forgets them.
void ReleaseRowHotkeys(Program& prog, std::vector<int32_t>& ids);

// A suit feature switched by its start/stop button ("启动换装"/"停止换装"): while it is on,
// each of the list's first rows has a hotkey that runs it.
struct RowSwitching {
  const char* button;      // its caption is the run flag
  const char* list;        // the rows that get hotkeys
  const char* editButton;  // the editor's button, disabled while switching is on
  int menuBox;             // the left-menu switch box
  int maxRows;
  std::vector<int32_t>& (*ids)(Program&);
  void (*run)(Program&, int row);
};
void ToggleRowSwitching(Program& prog, const RowSwitching& s);
// The list changed: while switching is on, the hotkeys follow the rows.
void RowListChanged(Program& prog, const RowSwitching& s);

// A feature's left-menu state: "开启" in black and ticked, or "关闭" in grey and unticked.
void ShowSwitchState(Program& prog, int box, bool on);
