#pragma once
#include <string>

class Program;

// Left menu and the small handlers of the main window's frame.
void SelectMenuPage(Program& prog, int item);
void MenuHoverHandler(Program& prog, int item, int x, int y);
void MenuResetOnMove(Program& prog, int x, int y);
void FeatureSwitch(Program& prog, int box);
void UpdateSpeedModeIcon(Program& prog);
void ShowComingSoon(Program& prog);
void MinimizeToTray(Program& prog);
void BindMainWindow(Program& prog);

