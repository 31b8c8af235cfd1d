#pragma once
#include <functional>
#include <map>

struct FrameContext;
class WebClient;

// The frame's record in the program.
struct FrameState {
  bool globalsLive = false;  // between the entry's creation of the program-wide state and the exit routine
  bool exiting = false;      // ExitProgram is on its way out
  // The tray menu's items, each bound by the feature it runs (BindTrayItem).
  std::map<int, std::function<void(FrameContext&)>> trayItems;
};

// The GUI runtime's entry: creates the program-wide state, loads MainWindow (whose
// created event runs the start-up) and runs the message loop. Returns 0.
int ProgramEntry(FrameContext& prog);

// A web client on the program's platform with the request bound of its settings.
WebClient NewWebClient(FrameContext& prog);

void InitModuleGlobals(FrameContext& prog);  // GlobalStateInit, then InitHookLists
void GlobalStateInit(FrameContext& prog);
void InitHookLists(FrameContext& prog);
int LoadMainWindow(FrameContext& prog);
void FreeModuleGlobals(FrameContext& prog);  // the exit routine
void GlobalStateFree(FrameContext& prog);
void FreeHookLists(FrameContext& prog);

// The one orderly way out.
void ExitProgram(FrameContext& prog);
