#pragma once
// "set.ini" beside the program, section useset.
#include <string>

struct OnlineContext;

inline constexpr const char* kSettingsFileName = "set.ini";

std::string SettingsFilePath(OnlineContext& prog);
// The key's value, or "" when the file, section or key is missing.
std::string ReadSetting(OnlineContext& prog, const std::string& key);
void WriteSetting(OnlineContext& prog, const std::string& key, const std::string& value);
