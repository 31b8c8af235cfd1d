#pragma once
// The frame layer's context: the online layer's, plus the frame's own records.
#include "frame/entry.h"
#include "frame/scheme_save.h"
#include "online/online_context.h"

struct FrameContext : OnlineContext {
  // Sets what the layers below ask of the frame.
  explicit FrameContext(plat::Platform& p);

  FrameState frame;
  SchemeState schemes;
};
