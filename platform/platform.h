#pragma once
// The services the program stands on, one interface each; a backend fills them.
#include "platform/desktop.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/processes.h"
#include "platform/system.h"

namespace plat {

struct Platform {
  Gui* gui = nullptr;
  System* sys = nullptr;
  Desktop* desktop = nullptr;
  Input* input = nullptr;
  Processes* processes = nullptr;
};

}  // namespace plat
