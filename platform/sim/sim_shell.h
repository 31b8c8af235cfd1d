#pragma once
// The simulated shell: links written as small files that record their properties,
// addresses the shell was asked to open, and About boxes shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sim/sim_core.h"

namespace sim {

class System;

class Shell : public plat::Shell {
 public:
  Shell(Core& core, System& sys) : core_(core), sys_(sys) {}

  plat::ShortcutResult SaveShortcut(const plat::ShortcutSpec& spec) override;
  bool OpenUrl(const std::string& url, std::string& failure) override;
  void ShowAbout(const std::string& title, const std::string& otherText, const std::string& iconFile) override;

  // The file a saved link leaves: its properties one to a line.
  static std::string LinkFileText(const plat::ShortcutSpec& spec);

  // --- for tests ---
  std::vector<plat::ShortcutSpec> savedLinks;  // every link saved, in order
  // The next link write stops here (Saved: no failure).
  plat::ShortcutResult failAt = plat::ShortcutResult::Saved;
  std::vector<std::string> openedUrls;  // every address the shell was asked to open
  bool refuseUrls = false;  // the shell refuses with kNoHandler
  static constexpr const char* kNoHandler = "模拟系统：没有打开此地址的程序。";
  struct AboutRecord {
    std::string title, otherText, iconFile;
    int64_t atUs;
  };
  std::vector<AboutRecord> abouts;
  // Runs while an About box shows (the user's time with it); the box closes after.
  std::function<void()> whileAboutShows;

 private:
  Core& core_;
  System& sys_;
};

}  // namespace sim
