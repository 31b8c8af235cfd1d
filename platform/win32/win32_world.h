#pragma once
// The real desktop: every service the program stands on, through the Win32 API.
#include "platform/platform.h"
#include "platform/win32/win32_com.h"
#include "platform/win32/win32_crypt.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_fatal.h"
#include "platform/win32/win32_gui.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_net.h"
#include "platform/win32/win32_optimizer.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_shell_services.h"
#include "platform/win32/win32_system.h"
#include "platform/win32/win32_text.h"

namespace win32 {

class World {
 public:
  World() : sys(gui) {
    InstallFatalHandlers();
    platform.gui = &gui;
    platform.sys = &sys;
    platform.net = &net;
    platform.com = &com;
    platform.text = &text;
    platform.crypt = &crypt;
    platform.desktop = &desktop;
    platform.input = &input;
    platform.processes = &processes;
    platform.shell = &shell;
    platform.optimizer = &optimizer;
  }

  Gui gui;
  System sys;
  Net net;
  Com com;
  Text text;
  Crypt crypt;
  Desktop desktop;
  Input input;
  Processes processes;
  Shell shell;
  Optimizer optimizer;
  plat::Platform platform;
};

}  // namespace win32
