#include "frame/entry.h"

#include "automation/hotkeys.h"
#include "automation/waits.h"
#include "frame/bindings.h"
#include "frame/program.h"
#include "ui/templates.h"

void GlobalStateInit(Program& prog) {
  prog.theWebClient = std::make_unique<WebClient>(prog);
  prog.theTextCodec = std::make_unique<TextCodec>(prog.platform.text);
  prog.theInputHooks = std::make_unique<InputHooks>(prog);
  prog.hotkeyTable.clear();
  prog.hotkeyCount = 0;
  prog.autofireKeys.clear();
  prog.autofireKeyCount = 0;
  prog.llKeyboardSubscribers.clear();
  prog.pendingDelay = std::make_unique<DelayRecord>();
  prog.hoverTable.clear();
  prog.globalsLive = true;
}

void InitHookLists(Program& prog) {
  prog.keyboardSubscribers.clear();
  prog.mouseSubscribers.clear();
}

void InitModuleGlobals(Program& prog) {
  GlobalStateInit(prog);
  InitHookLists(prog);
}

void InitGlobalConstants(Program& prog) {
  // IEnumVARIANT {00020404-0000-0000-C000-000000000046}: Data1..3 little-endian, Data4 as is.
  static const unsigned char kIid[16] = {0x04, 0x04, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                         0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
  prog.iidEnumVariant.clear();
  prog.iidEnumVariant.assign(reinterpret_cast<const char*>(kIid), sizeof kIid);
}

int LoadMainWindow(Program& prog) {
  prog.gui.LoadWindow(kMainWindow, "", false);
  return 0;
}

void GlobalStateFree(Program& prog) {
  prog.iidEnumVariant.clear();
  if (prog.theWebClient) prog.theWebClient->Destroy();
  prog.theWebClient.reset();
  prog.macAddress.clear();
  prog.macAddressRaw.clear();
  prog.accountName.clear();
  if (prog.theTextCodec) prog.theTextCodec->Destroy();
  prog.theTextCodec.reset();
  if (prog.theInputHooks) prog.theInputHooks->Destroy();
  prog.theInputHooks.reset();
  prog.hotkeyTable.clear();
  prog.autofireKeys.clear();
  prog.llKeyboardSubscribers.clear();
  prog.gameSnapshot.clear();
  prog.pendingDelay.reset();
  prog.hoverTable.clear();
  prog.osArchitecture.clear();
  prog.globalsLive = false;
}

void FreeHookLists(Program& prog) {
  prog.keyboardSubscribers.clear();
  prog.mouseSubscribers.clear();
}

void FreeModuleGlobals(Program& prog) {
  GlobalStateFree(prog);
  FreeHookLists(prog);
}

int ProgramEntry(Program& prog) {
  // The runtime: current folder at the program's folder, settings, templates, bindings.
  prog.sys.SetCurrentFolder(prog.sys.ProgramFolder());
  prog.settings.Load(prog.sys);
  RegisterTemplates(prog.gui, prog.settings);
  BindAllHandlers(prog);
  InitModuleGlobals(prog);
  prog.gui.SetExitRoutine([&prog] { FreeModuleGlobals(prog); });
  InitGlobalConstants(prog);
  LoadMainWindow(prog);
  prog.gui.RunMessageLoop();
  return 0;
}

void ExitProgram(Program& prog) {
  // Reached again from inside its own wait (a second exit request): the first one
  // is already on its way out.
  if (prog.exiting) return;
  prog.exiting = true;
  prog.gui.TrayRemove(kMainWindow);
  ReleaseAllHotkeys(prog);
  PumpingWait(prog, 500);
  prog.gui.ProcessMessages();
  prog.gui.EndProgram(0);
}
