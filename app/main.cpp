// The program's start: the runtime's set-up, then the program's own entry.
#include "platform/win32/win32_api.h"
#include <commctrl.h>

#include "frame/entry.h"
#include "app/program.h"
#include "platform/win32/win32_world.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES |
                                           ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES |
                                           ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  win32::World world;
  Program prog(world.platform);
  // The message loop has ended with the last window: the runtime's orderly end runs the
  // exit routine once and ends the process with the entry's result.
  world.gui.EndProgram(ProgramEntry(prog));
}
