#include "automation/feature_toggles.h"

#include "frame/program.h"
#include "ui/templates.h"

void ShowSwitchState(Program& prog, int box, bool on) {
  prog.gui.SetChecked(kMainWindow, MenuSwitchBox(box), on);
  prog.gui.SetText(kMainWindow, MenuStateLabel(box), on ? kStateOn : kStateOff);
  prog.gui.SetTextColour(kMainWindow, MenuStateLabel(box), on ? 0 : kGreyColour);
}
