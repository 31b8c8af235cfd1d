#pragma once
// The program object: everything the program keeps for the whole process, reached by
// every handler through one context. Each subsystem keeps its state in a record of its
// own, defined in that subsystem; a new feature adds its record here as one member.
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
#include "frame/entry.h"
#include "frame/impl_settings.h"
#include "frame/scheme_save.h"
#include "online/account.h"
#include "online/online_state.h"
#include "online/process_tools.h"
#include "platform/platform.h"

class Program {
 public:
  explicit Program(plat::Platform& p) : platform(p), gui(*p.gui), sys(*p.sys) {}

  plat::Platform& platform;
  plat::Gui& gui;
  plat::System& sys;
  ImplSettings settings;

  FrameState frame;
  OnlineState online;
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
  SystemToolsState systemTools;
  AccountState account;
  SchemeState schemes;
};
