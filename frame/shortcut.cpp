#include "frame/shortcut.h"

#include <cstdlib>
#include <vector>

#include "base/ascii.h"
#include "base/gbk_text.h"
#include "frame/frame_context.h"

namespace {

// "path,index" as an icon location gives; a text without a trailing number is all path.
void SplitIconLocation(const std::string& location, std::string& path, int& index) {
  path = location;
  index = 0;
  const size_t comma = location.rfind(',');
  if (comma == std::string::npos) return;
  const std::string number = location.substr(comma + 1);
  size_t i = (!number.empty() && number[0] == '-') ? 1 : 0;
  if (i == number.size()) return;
  for (size_t k = i; k < number.size(); ++k)
    if (number[k] < '0' || number[k] > '9') return;
  path = location.substr(0, comma);
  index = std::atoi(number.c_str());
}

}  // namespace

uint16_t ShortcutHotkeyWord(const std::string& text) {
  enum : unsigned { kShift = 0x01, kControl = 0x02, kAlt = 0x04, kExt = 0x08 };
  unsigned mods = 0, vk = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t plus = text.find('+', start);
    if (plus == std::string::npos) plus = text.size();
    const std::string piece = AsciiUpper(text.substr(start, plus - start));
    start = plus + 1;
    if (vk != 0) return 0;  // the key comes last
    if (piece == "SHIFT") {
      mods |= kShift;
    } else if (piece == "CTRL") {
      mods |= kControl;
    } else if (piece == "ALT") {
      mods |= kAlt;
    } else if (piece == "EXT") {
      mods |= kExt;
    } else if (piece.size() == 1 && ((piece[0] >= 'A' && piece[0] <= 'Z') || (piece[0] >= '0' && piece[0] <= '9'))) {
      vk = unsigned(static_cast<unsigned char>(piece[0]));
    } else if (piece.size() >= 2 && piece.size() <= 3 && piece[0] == 'F') {
      const int n = std::atoi(piece.c_str() + 1);
      if (n < 1 || n > 24 || piece.find_first_not_of("0123456789", 1) != std::string::npos) return 0;
      vk = 0x70u + unsigned(n - 1);
    } else {
      return 0;
    }
  }
  return vk ? uint16_t((mods << 8) | vk) : 0;
}

bool WriteShortcutFile(FrameContext& prog, std::string& link, const std::string& target, const ShortcutOptions& opt) {
  if (!gbk::ContainsNoCase(link, ".lnk")) link += ".lnk";
  // Pieces at every "\"; inner empty pieces count, a trailing empty one is dropped.
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t bs = target.find('\\', start);
    if (bs == std::string::npos) {
      if (start < target.size()) pieces.push_back(target.substr(start));
      break;
    }
    pieces.push_back(target.substr(start, bs - start));
    start = bs + 1;
  }
  // Nothing is touched for a target without a folder: an old link stays as it was.
  if (pieces.size() < 2) return false;
  plat::ShortcutSpec spec;
  spec.link = link;
  spec.target = target;
  for (size_t i = 0; i + 1 < pieces.size(); ++i) spec.workingDirectory += pieces[i] + "\\";
  SplitIconLocation(opt.iconLocation ? *opt.iconLocation : target + ",0", spec.iconPath, spec.iconIndex);
  spec.showCommand = opt.windowStyle.value_or(0);
  spec.description = opt.description.value_or("");
  spec.arguments = opt.arguments.value_or("");
  spec.hotkey = ShortcutHotkeyWord(opt.hotkey.value_or(""));
  plat::Shell* shell = prog.platform.shell;
  return shell && shell->SaveShortcut(spec) == plat::ShortcutResult::Saved;
}
