#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct FrameContext;

struct ShortcutOptions {
  std::optional<std::string> arguments, iconLocation, description, hotkey;
  std::optional<int> windowStyle;
};

// Writes a shell link; link receives the completed name (".lnk" appended when missing).
// The target is checked and the link built before anything is written; an existing link
// of that name is replaced only by a save that succeeds. True when the link was saved.
bool WriteShortcutFile(FrameContext& prog, std::string& link, const std::string& target, const ShortcutOptions& opt);

// A hotkey text as the script host writes it ("Ctrl+Alt+Z", "SHIFT+F5") as the link's
// hotkey word: virtual-key code low, modifier bits high; 0 when empty or unreadable.
uint16_t ShortcutHotkeyWord(const std::string& text);
