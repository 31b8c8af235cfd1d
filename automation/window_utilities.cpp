#include "automation/window_utilities.h"

#include "automation/automation_context.h"

bool WindowExists(AutomationContext& prog, uint64_t window) { return prog.platform.desktop->Exists(window); }

void MoveWindowTo(AutomationContext& prog, uint64_t window, std::optional<int32_t> x, std::optional<int32_t> y,
                  std::optional<int32_t> width, std::optional<int32_t> height) {
  plat::Desktop& d = *prog.platform.desktop;
  plat::Rect r;
  if (!d.WindowRect(window, r)) r = {};
  d.MoveWindow(window, x.value_or(r.left), y.value_or(r.top), width.value_or(r.right - r.left),
               height.value_or(r.bottom - r.top), true);
}

void DisableWindow(AutomationContext& prog, uint64_t window, bool disable) { prog.platform.desktop->EnableWindow(window, !disable); }

void ShowWindowCmd(AutomationContext& prog, uint64_t window, int command) { prog.platform.desktop->ShowWindow(window, command); }

bool ForceForeground(AutomationContext& prog, uint64_t window) {
  plat::Desktop& d = *prog.platform.desktop;
  uint32_t thread = 0;
  d.WindowProcessId(window, &thread);
  d.AttachThreadInput(prog.sys.CurrentThreadId(), thread, true);
  d.SetActiveWindow(window);
  d.AttachThreadInput(prog.sys.CurrentThreadId(), thread, false);
  return d.SetForeground(window);
}
