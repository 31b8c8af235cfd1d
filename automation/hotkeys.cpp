#include "automation/hotkeys.h"

#include "frame/program.h"

void ReleaseAllHotkeys(Program& prog) {
  prog.hotkeyTable.clear();
  prog.hotkeyCount = 0;
}
