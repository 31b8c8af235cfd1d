#include "automation/feature_toggles.h"

#include "frame/program.h"
#include "ui/templates.h"

void ShowSwitchState(Program& prog, int box, bool on) {
  prog.gui.SetChecked(kMainWindow, main_window::MenuSwitchBox(box), on);
  prog.gui.SetText(kMainWindow, main_window::MenuStateLabel(box), on ? main_window::kStateOn : main_window::kStateOff);
  prog.gui.SetTextColour(kMainWindow, main_window::MenuStateLabel(box), on ? 0 : kGreyColour);
}
