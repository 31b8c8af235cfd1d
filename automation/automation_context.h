#pragma once
// The automation layer's context: the platform and the automation subsystem's records.
// Each layer above extends the one below it (online/online_context.h, then
// frame/frame_context.h); the program object (app/program.h) is the whole of them. Code in a
// folder takes its own layer's context, so it reaches only records at or below it.
#include "automation/autofire.h"
#include "automation/batch_enhance.h"
#include "automation/fatigue_relog.h"
#include "automation/game_watch.h"
#include "automation/game_window_size.h"
#include "automation/hotkeys.h"
#include "automation/input_hooks.h"
#include "automation/outfit_switching.h"
#include "automation/progress_popup.h"
#include "automation/shout.h"
#include "platform/platform.h"

struct AutomationContext {
  explicit AutomationContext(plat::Platform& p) : platform(p), gui(*p.gui), sys(*p.sys) {}
  // Handlers hold on to the context by address.
  AutomationContext(const AutomationContext&) = delete;
  AutomationContext& operator=(const AutomationContext&) = delete;

  plat::Platform& platform;
  plat::Gui& gui;
  plat::System& sys;

  InputState input;
  HotkeyState hotkeys;
  GameWatchState game;
  AutofireState autofire;
  ShoutState shout;
  OutfitState outfit;
  GameWindowState gameWindow;
  ProgressPopupState progress;
  FatigueState fatigue;
  EnhanceState enhance;
};
