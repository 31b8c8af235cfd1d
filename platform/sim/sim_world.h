#pragma once
// One simulated desktop: every service the program stands on, on one virtual clock.
#include <functional>

#include "platform/platform.h"
#include "platform/sim/sim_com.h"
#include "platform/sim/sim_core.h"
#include "platform/sim/sim_crypt.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_gui.h"
#include "platform/sim/sim_input.h"
#include "platform/sim/sim_net.h"
#include "platform/sim/sim_optimizer.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_system.h"
#include "platform/sim/sim_text.h"

namespace sim {

class World {
 public:
  World()
      : gui(core), sys(core, gui), net(core, sys), com(net), desktop(core, gui), input(core, gui, desktop),
        processes(core, desktop), shell(core, sys), optimizer(core, sys) {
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
    processes.programExists = [this](const std::string& path) { return sys.FindFile(path); };
  }

  int64_t NowMs() const { return core.nowUs / 1000; }
  // Something happens at a virtual time (ms from the start).
  void AtMs(int64_t ms, std::function<void()> fn) { core.At(ms * 1000, std::move(fn)); }
  // Lets the program run until the clock has moved on by ms.
  void RunForMs(int64_t ms) {
    gui.runLimitUs = core.nowUs + ms * 1000;
    gui.RunMessageLoop();
    if (core.nowUs < gui.runLimitUs) core.nowUs = gui.runLimitUs;
  }

  Core core;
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

}  // namespace sim
