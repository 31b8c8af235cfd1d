#include "online/hover_tips.h"

#include "online/online_context.h"
#include "ui/launch_controls.h"
#include "ui/templates.h"

namespace {

HoverRecord* FindRecord(OnlineContext& prog, const std::string& win, const std::string& ctl, bool onlyInside) {
  for (auto& rec : prog.online.hoverTable)
    if (rec->window == win && rec->control == ctl && (!onlyInside || rec->inside == 1)) return rec.get();
  return nullptr;
}

// The balloon at the main window's place plus a control's left and another's top.
bool ShowBalloonBy(OnlineContext& prog, const char* leftOf, int dx, const char* topOf, int dy, const char* text) {
  plat::Gui& gui = prog.gui;
  plat::Rect win;
  if (!prog.platform.desktop->WindowRect(gui.WindowHandle(kMainWindow), win)) win = {};
  int lx = 0, ly = 0, tx = 0, ty = 0, w = 0, h = 0;
  gui.ControlBounds(kMainWindow, leftOf, lx, ly, w, h);
  gui.ControlBounds(kMainWindow, topOf, tx, ty, w, h);
  return gui.ShowBalloon(kMainWindow, main_window::kSpeedModeBalloon, text, win.left + lx + dx, win.top + ty + dy, -1, false) == 1;
}

void HoverWithBalloon(OnlineContext& prog, const char* ctl, int32_t x, int32_t y, bool (*show)(OnlineContext&)) {
  if (HoverTracker(prog, kMainWindow, ctl, x, y, IgnoreHoverEnter, CloseBalloonOnLeave) != kHoverEntered) return;
  if (!show(prog)) show(prog);  // one retry when the runtime's call fails
}

}  // namespace

uint8_t HoverTracker(OnlineContext& prog, const std::string& win, const std::string& ctl, int32_t x, int32_t y,
                     HoverCallback enter, HoverCallback leave) {
  plat::Gui& gui = prog.gui;
  int left = 0, top = 0, w = 0, h = 0;
  // Without the control's rectangle only its corner (0, 0) is inside.
  if (!gui.ControlBounds(win, ctl, left, top, w, h)) w = h = 0;
  if (x >= 0 && x <= w && y >= 0 && y <= h) {
    HoverRecord* rec = FindRecord(prog, win, ctl, false);
    if (rec && rec->inside == 1) {
      // A click on the control ends the capture the tracker took; take it back, or the
      // move that leaves would go unheard.
      if (!gui.HasMouseCapture(win, ctl)) gui.SetMouseCapture(win, ctl);
      return kHoverStillInside;
    }
    if (!rec) {
      prog.online.hoverTable.push_back(std::make_unique<HoverRecord>());
      rec = prog.online.hoverTable.back().get();
      rec->window = win;
      rec->control = ctl;
      rec->enter = enter;
      rec->leave = leave;
    }
    rec->inside = 1;
    gui.SetMouseCapture(win, ctl);
    if (enter) enter(prog, win, ctl);
    return kHoverEntered;
  }
  HoverRecord* rec = FindRecord(prog, win, ctl, true);
  // The capture goes only when this control holds it: someone else's stays theirs.
  if (gui.HasMouseCapture(win, ctl)) gui.ReleaseMouseCapture();
  if (!rec) return kHoverOutside;
  rec->inside = 0;
  if (leave) leave(prog, win, ctl);
  return kHoverLeft;
}

void PostClickToControl(OnlineContext& prog, const std::string& win, const std::string& ctl, int32_t kind) {
  uint32_t message = 0;
  switch (kind) {
    case 0: message = 0x00F5; break;  // BM_CLICK
    case 3: message = 0x0201; break;  // WM_LBUTTONDOWN
    case 4: message = 0x0202; break;  // WM_LBUTTONUP
    default: return;
  }
  prog.gui.PostToControl(win, ctl, message);
}

void CloseBalloonOnLeave(OnlineContext& prog, const std::string&, const std::string&) {
  PostClickToControl(prog, kMainWindow, main_window::kSpeedModePicture, 3);
  PostClickToControl(prog, kMainWindow, main_window::kSpeedModePicture, 4);
}

void IgnoreHoverEnter(OnlineContext&, const std::string&, const std::string&) {}

bool ShowSpeedModeBalloon(OnlineContext& prog) {
  return ShowBalloonBy(prog, main_window::kSpeedModeBox, 8, main_window::kSpeedModeLabel, 5, kSpeedModeBalloonText);
}

bool ShowDualInstanceBalloon(OnlineContext& prog) {
  return ShowBalloonBy(prog, main_window::kDualInstanceButton, 8, main_window::kDualInstanceButton, 0, kDualInstanceBalloonText);
}

void SpeedModeHover(OnlineContext& prog, int32_t x, int32_t y, int32_t) {
  HoverWithBalloon(prog, main_window::kSpeedModeLabel, x, y, ShowSpeedModeBalloon);
}

void DualInstanceHover(OnlineContext& prog, int32_t x, int32_t y, int32_t) {
  HoverWithBalloon(prog, main_window::kDualInstanceButton, x, y, ShowDualInstanceBalloon);
}

void BindHoverTips(OnlineContext& prog) {
  OnlineContext* p = &prog;
  prog.gui.Bind(kMainWindow, main_window::kSpeedModeLabel, plat::EventKind::MouseMove,
                [p](const plat::Event& e) { SpeedModeHover(*p, e.x, e.y, e.keys); });
  prog.gui.Bind(kMainWindow, main_window::kDualInstanceButton, plat::EventKind::MouseMove,
                [p](const plat::Event& e) { DualInstanceHover(*p, e.x, e.y, e.keys); });
}
