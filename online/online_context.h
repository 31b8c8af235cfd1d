#pragma once
// The online layer's context: the automation layer's, plus the implementation settings and
// the online subsystem's records.
#include <functional>
#include <string>

#include "automation/automation_context.h"
#include "online/account.h"
#include "online/impl_settings.h"
#include "online/online_state.h"
#include "online/process_tools.h"

struct OnlineContext;

// What the online subsystem asks of the frame above it; the frame sets each when it is made.
struct FrameCalls {
  std::function<void(int item)> selectMenuPage;                 // a page of the left menu
  std::function<bool(const std::string& address)> openAddress;  // in the system's browser
  // Binds an item of the tray menu, as BindTrayItem does.
  std::function<void(int item, std::function<void(OnlineContext&)> handler)> bindTrayItem;
};

struct OnlineContext : AutomationContext {
  explicit OnlineContext(plat::Platform& p) : AutomationContext(p) {}

  ImplSettings settings;
  OnlineState online;
  SystemToolsState systemTools;
  AccountState account;
  FrameCalls frameCalls;
};
