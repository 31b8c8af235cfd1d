#pragma once
// The real shell: links through the shell's link object (IShellLinkW + IPersistFile),
// addresses through ShellExecute's open verb, the system's About dialog.
#include "platform/shell.h"

namespace win32 {

class Shell : public plat::Shell {
 public:
  plat::ShortcutResult SaveShortcut(const plat::ShortcutSpec& spec) override;
  bool OpenUrl(const std::string& url, std::string& failure) override;
  void ShowAbout(const std::string& title, const std::string& otherText, const std::string& iconFile) override;
};

}  // namespace win32
