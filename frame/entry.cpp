#include "frame/entry.h"

#include "automation/hotkeys.h"
#include "automation/long_sequences.h"
#include "automation/waits.h"
#include "frame/bindings.h"
#include "frame/frame_context.h"
#include "online/game_launch.h"
#include "ui/templates.h"

void GlobalStateInit(FrameContext& prog) {
  prog.online.theWebClient = std::make_unique<WebClient>(NewWebClient(prog));
  prog.online.theTextCodec = std::make_unique<TextCodec>(prog.platform.text);
  prog.input.theInputHooks = std::make_unique<InputHooks>(prog);
  prog.hotkeys.hotkeyTable.clear();
  prog.hotkeys.hotkeyCount = 0;
  prog.autofire.autofireKeys.clear();
  prog.autofire.autofireKeyCount = 0;
  prog.autofire.llKeyboardSubscribers.clear();
  prog.input.pendingDelay = std::make_unique<DelayRecord>();
  prog.online.hoverTable.clear();
  prog.frame.globalsLive = true;
}

WebClient NewWebClient(FrameContext& prog) {
  return WebClient(prog.platform.net, prog.platform.com, prog.gui, prog.sys, prog.settings.requestTimeoutMs,
                   prog.settings.maxReplyBytes);
}

void InitHookLists(FrameContext& prog) {
  prog.input.keyboardSubscribers.clear();
  prog.input.mouseSubscribers.clear();
}

void InitModuleGlobals(FrameContext& prog) {
  GlobalStateInit(prog);
  InitHookLists(prog);
}

int LoadMainWindow(FrameContext& prog) {
  prog.gui.LoadWindow(kMainWindow, "", false);
  return 0;
}

void GlobalStateFree(FrameContext& prog) {
  if (prog.online.theWebClient) prog.online.theWebClient->Destroy();
  prog.online.theWebClient.reset();
  prog.online.macAddress.clear();
  prog.online.macAddressRaw.clear();
  prog.online.accountName.clear();
  if (prog.online.theTextCodec) prog.online.theTextCodec->Destroy();
  prog.online.theTextCodec.reset();
  if (prog.input.theInputHooks) prog.input.theInputHooks->Destroy();
  prog.input.theInputHooks.reset();
  prog.hotkeys.hotkeyTable.clear();
  prog.autofire.autofireKeys.clear();
  prog.autofire.llKeyboardSubscribers.clear();
  prog.outfit.gameSnapshot.clear();
  prog.input.pendingDelay.reset();
  prog.online.hoverTable.clear();
  prog.frame.globalsLive = false;
}

void FreeHookLists(FrameContext& prog) {
  prog.input.keyboardSubscribers.clear();
  prog.input.mouseSubscribers.clear();
}

void FreeModuleGlobals(FrameContext& prog) {
  // Also when the runtime ends without ExitProgram (the last window closed by the system).
  RestoreGameWindowsAtExit(prog);
  GlobalStateFree(prog);
  FreeHookLists(prog);
}

int ProgramEntry(FrameContext& prog) {
  // The runtime: current folder at the program's folder, settings, templates, bindings.
  prog.sys.SetCurrentFolder(prog.sys.ProgramFolder());
  prog.settings.Load(prog.sys);
  RegisterTemplates(prog.gui, TemplateValuesOf(prog.settings));
  BindAllHandlers(prog);
  InitModuleGlobals(prog);
  prog.gui.SetExitRoutine([&prog] { FreeModuleGlobals(prog); });
  LoadMainWindow(prog);
  prog.gui.RunMessageLoop();
  return 0;
}

void ExitProgram(FrameContext& prog) {
  // Reached again from inside its own wait (a second exit request): the first one
  // is already on its way out.
  if (prog.frame.exiting) return;
  prog.frame.exiting = true;
  prog.gui.TrayRemove(kMainWindow);
  ReleaseAllHotkeys(prog);
  RestoreGameWindowsAtExit(prog);
  // The speed mode's balloon promises that closing the program restores what it changed.
  RestoreSpeedModeAtExit(prog);
  PumpingWait(prog, 500);
  prog.gui.ProcessMessages();
  prog.gui.EndProgram(0);
}
