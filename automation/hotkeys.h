#pragma once
// Global hotkeys of the main window.
#include <cstdint>
#include <functional>

class Program;

struct HotkeyEntry {
  uint64_t window = 0;
  unsigned modifiers = 0;
  unsigned vk = 0;
  int id = 0;
  std::function<void()> callback;
};

// Unregisters every hotkey, empties the table and puts back the main window's procedure.
void ReleaseAllHotkeys(Program& prog);
