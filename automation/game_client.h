#pragma once
// What the program relies on about the game client, in one place.
#include <cstdint>

namespace game {

// Executable name, matched without regard to ASCII case; several may run at once.
inline constexpr const char* kProcessName = "DNF.exe";
// Each game process owns a top-level main window and a separate top-level chat window.
inline constexpr const char* kMainWindowClass = "地下城与勇士";
inline constexpr const char* kChatWindowClass = "DNF_WND_CHAT";

// The game's client area; every game point is a client coordinate of the main window in
// this frame, used as it stands (no scaling), and snapshots have this size.
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 480;

// While the chat input is open, the screen pixel at this game point has one of these colours.
inline constexpr int kChatTestX = 93;
inline constexpr int kChatTestY = 405;
inline constexpr uint32_t kChatOpenColours[] = {0xAADDEE, 0xFFFFFF, 0x0077EE, 0x00AAFF,
                                                0xFFDD00, 0xFFFF00, 0xBB00EE, 0xFF00FF};

// Chat typing: character messages sent to the main window type into its chat input;
// character 13 sends the line.
inline constexpr uint32_t kSendLineChar = 13;

}  // namespace game
