#pragma once
#include <optional>
#include <string>

class Program;

struct ShortcutOptions {
  std::optional<std::string> arguments, iconLocation, description, hotkey;
  std::optional<int> windowStyle;
};

// Writes a shell link; link receives the completed name (".lnk" appended when missing).
bool WriteShortcutFile(Program& prog, std::string& link, const std::string& target, const ShortcutOptions& opt);
