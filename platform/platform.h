#pragma once
// The services the program stands on, one interface each; a backend fills them.
#include "platform/gui.h"
#include "platform/system.h"

namespace plat {

struct Platform {
  Gui* gui = nullptr;
  System* sys = nullptr;
};

}  // namespace plat
