#include "automation/feature_toggles.h"

#include "automation/automation_context.h"
#include "ui/templates.h"

void ShowSwitchState(AutomationContext& prog, int box, bool on) {
  prog.gui.SetChecked(kMainWindow, main_window::MenuSwitchBox(box), on);
  prog.gui.SetText(kMainWindow, main_window::MenuStateLabel(box), on ? main_window::kStateOn : main_window::kStateOff);
  prog.gui.SetTextColour(kMainWindow, main_window::MenuStateLabel(box), on ? 0 : kGreyColour);
}
