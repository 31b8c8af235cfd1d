#include "frame/settings_file.h"

#include "frame/program.h"

std::string SettingsFilePath(Program& prog) { return prog.sys.ProgramFolder() + "\\" + kSettingsFileName; }

std::string ReadSetting(Program& prog, const std::string& key) {
  return prog.sys.ProfileGet(SettingsFilePath(prog), "useset", key, "");
}

void WriteSetting(Program& prog, const std::string& key, const std::string& value) {
  prog.sys.ProfileSet(SettingsFilePath(prog), "useset", key, value);
}
