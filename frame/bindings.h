#pragma once
struct FrameContext;

// Binds every handler of every window template before the first window loads.
void BindAllHandlers(FrameContext& prog);
