#include "frame/shortcut.h"

#include <vector>

#include "base/gbk_text.h"
#include "frame/program.h"

bool WriteShortcutFile(Program& prog, std::string& link, const std::string& target, const ShortcutOptions& opt) {
  if (!gbk::ContainsNoCase(link, ".lnk")) link += ".lnk";
  if (prog.sys.FindFile(link)) prog.sys.DeleteFile(link);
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
  if (pieces.size() < 2) return false;
  std::string workDir;
  for (size_t i = 0; i + 1 < pieces.size(); ++i) workDir += pieces[i] + "\\";
  // The shell link object comes with the COM service.
  (void)workDir;
  (void)opt;
  return false;
}
