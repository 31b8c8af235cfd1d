#pragma once
// The services the program stands on, one interface each; a backend fills them.
#include "platform/com.h"
#include "platform/crypt.h"
#include "platform/desktop.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/net.h"
#include "platform/optimizer.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/text.h"

namespace plat {

struct Platform {
  Gui* gui = nullptr;
  System* sys = nullptr;
  Net* net = nullptr;
  Com* com = nullptr;
  Text* text = nullptr;
  Crypt* crypt = nullptr;
  Desktop* desktop = nullptr;
  Input* input = nullptr;
  Processes* processes = nullptr;
  Shell* shell = nullptr;
  Optimizer* optimizer = nullptr;
};

}  // namespace plat
