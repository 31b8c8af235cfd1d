#pragma once
// The program object: everything the program keeps for the whole process, reached by
// every handler through one context. Each subsystem keeps its state in a record of its
// own, defined in that subsystem and gathered in its layer's context; a new feature adds
// its record to its layer's context as one member.
#include "frame/frame_context.h"

class Program : public FrameContext {
 public:
  explicit Program(plat::Platform& p) : FrameContext(p) {}
};
