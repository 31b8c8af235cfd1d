#pragma once
// "set.ini" beside the program, section useset.
#include <string>

class Program;

inline constexpr const char* kSettingsFileName = "set.ini";

std::string SettingsFilePath(Program& prog);
// The key's value, or "" when the file, section or key is missing.
std::string ReadSetting(Program& prog, const std::string& key);
void WriteSetting(Program& prog, const std::string& key, const std::string& value);
