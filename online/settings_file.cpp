#include "online/settings_file.h"

#include "online/online_context.h"

std::string SettingsFilePath(OnlineContext& prog) { return prog.sys.ProgramFolder() + "\\" + kSettingsFileName; }

std::string ReadSetting(OnlineContext& prog, const std::string& key) {
  return prog.sys.ProfileGet(SettingsFilePath(prog), "useset", key, "");
}

void WriteSetting(OnlineContext& prog, const std::string& key, const std::string& value) {
  prog.sys.ProfileSet(SettingsFilePath(prog), "useset", key, value);
}
