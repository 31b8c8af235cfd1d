#pragma once
// The shell: shell links, opening an address with its default handler, the About box.
#include <cstdint>
#include <string>

namespace plat {

// Every property a shell link holds, as the link object takes them.
struct ShortcutSpec {
  std::string link;    // the .lnk file to write
  std::string target;  // the program the link starts
  std::string workingDirectory;
  std::string iconPath;
  int iconIndex = 0;
  int showCommand = 0;  // SW_ value; the link format reads any but 1, 3 and 7 as 1
  std::string description;
  std::string arguments;
  uint16_t hotkey = 0;  // low byte virtual-key code, high byte HOTKEYF_ modifiers
};

// Where writing a link stopped.
enum class ShortcutResult { Saved, NoLinkObject, TargetRefused, SaveFailed };

class Shell {
 public:
  virtual ~Shell() = default;
  // Builds the link in memory, then saves it over spec.link: an existing file of that
  // name is replaced only by a save that succeeds.
  virtual ShortcutResult SaveShortcut(const ShortcutSpec& spec) = 0;
  // The shell's "open" verb on an address; false when the shell could not open it, with
  // the system's reason in failure.
  virtual bool OpenUrl(const std::string& url, std::string& failure) = 0;
  // The system's About dialog without an owner window, showing the first icon of
  // iconFile; returns when the user has closed it. The icon is released afterwards.
  virtual void ShowAbout(const std::string& title, const std::string& otherText, const std::string& iconFile) = 0;
};

}  // namespace plat
