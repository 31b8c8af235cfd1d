#pragma once
#include <functional>
#include <map>

class Program;
class WebClient;

// The frame's record in the program.
struct FrameState {
  bool globalsLive = false;  // between the entry's creation of the program-wide state and the exit routine
  bool exiting = false;      // ExitProgram is on its way out
  // The tray menu's items, each bound by the feature it runs (BindTrayItem).
  std::map<int, std::function<void(Program&)>> trayItems;
};

// The GUI runtime's entry: creates the program-wide state, loads MainWindow (whose
// created event runs the start-up) and runs the message loop. Returns 0.
int ProgramEntry(Program& prog);

// A web client on the program's platform with the request bound of its settings.
WebClient NewWebClient(Program& prog);

void InitModuleGlobals(Program& prog);  // GlobalStateInit, then InitHookLists
void GlobalStateInit(Program& prog);
void InitHookLists(Program& prog);
int LoadMainWindow(Program& prog);
void FreeModuleGlobals(Program& prog);  // the exit routine
void GlobalStateFree(Program& prog);
void FreeHookLists(Program& prog);

// The one orderly way out.
void ExitProgram(Program& prog);
