#pragma once
#include <string>

struct FrameContext;

// Left menu and the small handlers of the main window's frame.
void SelectMenuPage(FrameContext& prog, int item);
void MenuHoverHandler(FrameContext& prog, int item, int x, int y);
void MenuResetOnMove(FrameContext& prog, int x, int y);
void FeatureSwitch(FrameContext& prog, int box);
void ShowComingSoon(FrameContext& prog);
void MinimizeToTray(FrameContext& prog);
void BindMainWindow(FrameContext& prog);

