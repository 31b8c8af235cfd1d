#pragma once
class Program;

// The GUI runtime's entry: creates the program-wide state, loads MainWindow (whose
// created event runs the start-up) and runs the message loop. Returns 0.
int ProgramEntry(Program& prog);

void InitModuleGlobals(Program& prog);  // GlobalStateInit, then InitHookLists
void GlobalStateInit(Program& prog);
void InitHookLists(Program& prog);
void InitGlobalConstants(Program& prog);
int LoadMainWindow(Program& prog);
void FreeModuleGlobals(Program& prog);  // the exit routine
void GlobalStateFree(Program& prog);
void FreeHookLists(Program& prog);

// The one orderly way out.
void ExitProgram(Program& prog);
