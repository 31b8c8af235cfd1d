#include "platform/sim/sim_shell.h"

#include "platform/sim/sim_system.h"

namespace sim {

std::string Shell::LinkFileText(const plat::ShortcutSpec& s) {
  return "target=" + s.target + "\nworkingDirectory=" + s.workingDirectory + "\nicon=" + s.iconPath + "," +
         std::to_string(s.iconIndex) + "\nshowCommand=" + std::to_string(s.showCommand) +
         "\ndescription=" + s.description + "\narguments=" + s.arguments + "\nhotkey=" + std::to_string(s.hotkey) +
         "\n";
}

plat::ShortcutResult Shell::SaveShortcut(const plat::ShortcutSpec& spec) {
  plat::ShortcutResult stop = failAt;
  failAt = plat::ShortcutResult::Saved;
  if (stop != plat::ShortcutResult::Saved) return stop;
  if (!sys_.WriteWholeFile(spec.link, LinkFileText(spec))) return plat::ShortcutResult::SaveFailed;
  savedLinks.push_back(spec);
  return plat::ShortcutResult::Saved;
}

bool Shell::OpenUrl(const std::string& url, std::string& failure) {
  openedUrls.push_back(url);
  if (refuseUrls) failure = kNoHandler;
  return !refuseUrls;
}

void Shell::ShowAbout(const std::string& title, const std::string& otherText, const std::string& iconFile) {
  abouts.push_back({title, otherText, iconFile, core_.nowUs});
  if (whileAboutShows) whileAboutShows();
}

}  // namespace sim
