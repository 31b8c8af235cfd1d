#pragma once
// Global hotkeys of the main window: registered with the system, looked up by id in a
// table, and reached through the main window's replaced window procedure.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct AutomationContext;

struct HotkeyEntry {
  uint64_t window = 0;
  uint32_t modifiers = 0;
  uint32_t vk = 0;
  int32_t id = 0;
  std::function<void()> callback;
};

// The callback of a feature hotkey or of the boss key: runs its toggle.
struct HotkeyAdapter {
  AutomationContext* prog;
  void (*toggle)(AutomationContext&);
  void operator()() const { toggle(*prog); }
};

// Every hotkey id a caller keeps. ReleaseAllHotkeys starts the ids again at 1, so it
// forgets all of these at once: a kept id never names a newer, unrelated hotkey.
struct KeptHotkeyIds {
  int32_t autofireHotkeyId = 0;
  int32_t shoutHotkeyId = 0;
  int32_t fashionHotkeyId = 0;
  int32_t unequipHotkeyId = 0;
  int32_t outfitHotkeyId = 0;
  int32_t bossHotkeyId = 0;
  std::vector<int32_t> suitRowHotkeyIds;
  std::vector<int32_t> fashionRowHotkeyIds;
};

// The global hotkeys' record in the program.
struct HotkeyState {
  std::vector<std::unique_ptr<HotkeyEntry>> hotkeyTable;
  int hotkeyCount = 0;
  // The window whose procedure was replaced and the one it had.
  uint64_t subclassedWindow = 0;
  uint64_t savedWindowProc = 0;
  KeptHotkeyIds ids;
};

// Registers key for window; every earlier entry with the same key is unregistered first,
// so a key is live for one use at most. Returns the new id (ids count from 1 and the
// entry at position id has that id), or 0 when the system refused the key.
int32_t AddGlobalHotkey(AutomationContext& prog, uint64_t window, uint32_t modifiers, uint32_t key,
                        std::function<void()> callback);
// Unregisters one hotkey; its entry stays in the table. Returns the system's answer (1/0).
int32_t ReleaseHotkey(AutomationContext& prog, uint64_t window, int32_t id);
// Unregisters every hotkey, empties the table, puts back the window's procedure, starts the
// ids again at 1 and forgets every id a caller keeps.
void ReleaseAllHotkeys(AutomationContext& prog);
// The main window's procedure while hotkeys are registered.
int64_t HotkeyWindowProc(AutomationContext& prog, uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam);
// Tray item "清除所有控制快捷键".
void ClearControlHotkeys(AutomationContext& prog);
