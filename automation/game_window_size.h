#pragma once
// The bound game's window for windowed play: its size from the two fields or a preset
// (with a 4:3 lock while the user types), its title bar, and the chat window beside it;
// and the boss key, a hotkey that hides the game's windows and shows them again.
#include <cstdint>
#include <vector>

struct AutomationContext;

struct GameWindowState {
  // The size field has the keyboard focus (the lock acts only on the user's typing there).
  bool widthEditing = false;
  bool heightEditing = false;
  // The game's chat window was visible when the boss key was armed.
  bool chatWasVisible = false;
  // The windows the boss key hid and has not shown again, with their process: disarming the
  // key and the program's exit show them.
  struct Hidden {
    uint64_t window = 0;
    uint32_t pid = 0;
  };
  std::vector<Hidden> bossHidden;
};

// The style of the game window with and without a title bar (the title's style is never
// minimised).
inline constexpr uint32_t kStyleWithTitle = 0x94CB0000u;
inline constexpr uint32_t kStyleWithoutTitle = 0x94000000u;
// The chat window's size beside the game.
inline constexpr int kChatWidth = 330;
inline constexpr int kChatHeight = 480;

// 按钮_推荐1 .. 按钮_推荐5 (index 0 .. 4).
void ApplySizePreset(AutomationContext& prog, int preset);
void ResizeGameWindow(AutomationContext& prog);
void ApplyTitleOption(AutomationContext& prog);
// With 选择框_标题 ticked: untick it and apply the title option (the game loses its title bar).
void DropGameWindowTitle(AutomationContext& prog);
void SetGameWindowStyle(AutomationContext& prog, uint64_t window, bool withTitle);
void AspectFromWidth(AutomationContext& prog);
void AspectFromHeight(AutomationContext& prog);
void BeginWidthEdit(AutomationContext& prog);
void EndWidthEdit(AutomationContext& prog);
void BeginHeightEdit(AutomationContext& prog);
void EndHeightEdit(AutomationContext& prog);

void SwitchBossKey(AutomationContext& prog);
void NoteChatVisibility(AutomationContext& prog);
void ToggleGameVisibility(AutomationContext& prog);
// 0 means the foreground window; returns the new visibility (1 shown, 0 hidden).
int ToggleWindowVisible(AutomationContext& prog, uint64_t window);
// Shows again every window the boss key hid that is still there.
void ShowBossHiddenWindows(AutomationContext& prog);

void BindGameWindowSize(AutomationContext& prog);
