#include "frame/bindings.h"

#include "automation/autofire.h"
#include "automation/fashion_sets.h"
#include "automation/game_watch.h"
#include "automation/key_capture.h"
#include "automation/long_sequences.h"
#include "automation/outfit_switching.h"
#include "automation/shout.h"
#include "automation/suit_editors.h"
#include "frame/links.h"
#include "frame/main_window.h"
#include "frame/frame_context.h"
#include "frame/scheme_save.h"
#include "frame/startup.h"
#include "frame/tray_exit.h"
#include "online/game_launch.h"
#include "online/hover_tips.h"
#include "online/login.h"
#include "online/process_tools.h"
#include "online/server_schemes.h"
#include "online/version_check.h"
#include "ui/templates.h"

void BindAllHandlers(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  FrameContext* p = &prog;
  gui.Bind(kMainWindow, "", plat::EventKind::Created, [p](const plat::Event&) { StartupSequence(*p); });
  BindMainWindow(prog);
  BindTrayAndDialogs(prog);
  BindLinks(prog);
  BindGameLaunch(prog);
  BindProcessTools(prog);
  BindHoverTips(prog);
  BindGameWatch(prog);
  BindKeyCaptureFields(prog);
  BindSuitEditors(prog);
  BindOutfitSwitching(prog);
  BindFashionSets(prog);
  BindAutofire(prog);
  BindShout(prog);
  BindLongSequences(prog);
  BindLogin(prog);
  BindServerSchemes(prog);
  BindSchemeSave(prog);
  BindVersionCheck(prog);
}
