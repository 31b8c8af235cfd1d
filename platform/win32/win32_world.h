#pragma once
// The real desktop: every service the program stands on, through the Win32 API.
#include "platform/platform.h"
#include "platform/win32/win32_fatal.h"
#include "platform/win32/win32_gui.h"
#include "platform/win32/win32_system.h"

namespace win32 {

class World {
 public:
  World() : sys(gui) {
    InstallFatalHandlers();
    platform.gui = &gui;
    platform.sys = &sys;
  }

  Gui gui;
  System sys;
  plat::Platform platform;
};

}  // namespace win32
