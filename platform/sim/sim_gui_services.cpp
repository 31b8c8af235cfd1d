// The simulated runtime's control services: file dialogs with scripted answers, balloon
// tips, control geometry, the mouse capture and messages posted to a control.
#include "platform/sim/sim_gui.h"

namespace sim {

using plat::EventKind;
using plat::Kind;

bool Gui::ShowFileDialog(const std::string& win, const std::string& ctl, const std::string& folder,
                         const std::string& title) {
  Control& c = C(win, ctl);
  if (c.def.kind != Kind::FileDialog) throw Fault(ctl + " is no file dialog");
  fileDialogs.push_back({win, ctl, folder, title, c.text});
  std::optional<std::string> answer;
  if (!fileDialogAnswers.empty()) {
    answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
  }
  // The dialog runs its own loop while the user looks for the file.
  Flush();
  if (!answer) return false;
  C(win, ctl).text = *answer;
  return true;
}

int Gui::ShowBalloon(const std::string& win, const std::string& ctl, const std::string& html, int x, int y,
                     int icon, bool flag) {
  Control& c = C(win, ctl);
  if (c.def.kind != Kind::Balloon) throw Fault(ctl + " is no balloon");
  int result = 1;
  if (!balloonResults.empty()) {
    result = balloonResults.front();
    balloonResults.pop_front();
  }
  balloons.push_back({win, ctl, html, x, y, icon, flag, core_.nowUs});
  if (result == 1) balloonShownIn = win;
  return result;
}

bool Gui::ControlBounds(const std::string& win, const std::string& ctl, int& x, int& y, int& w, int& h) {
  Window& wnd = W(win);
  Control& c = C(win, ctl);
  x = c.def.x;
  y = c.def.y;
  for (const Control* up = wnd.Find(c.def.parent); up; up = wnd.Find(up->def.parent)) {
    x += up->def.x;
    y += up->def.y;
  }
  w = c.def.w;
  h = c.def.h;
  return true;
}

void Gui::SetMouseCapture(const std::string& win, const std::string& ctl) {
  C(win, ctl);
  captureWindow = win;
  captureControl = ctl;
  ++captureSets;
}

bool Gui::HasMouseCapture(const std::string& win, const std::string& ctl) {
  return !captureWindow.empty() && captureWindow == win && captureControl == ctl;
}

void Gui::ReleaseMouseCapture() {
  captureWindow.clear();
  captureControl.clear();
  ++captureReleases;
}

bool Gui::PostToControl(const std::string& win, const std::string& ctl, uint32_t message) {
  if (!Find(win) || !W(win).Find(ctl)) return false;
  controlPosts.push_back({win, ctl, message, core_.nowUs});
  core_.Post({}, [this, win, ctl, message] {
    if (!Find(win) || !W(win).Find(ctl)) return;
    switch (message) {
      case 0x0201: {  // WM_LBUTTONDOWN: on a label or picture box it closes the window's balloon
        const Kind kind = C(win, ctl).def.kind;
        if (balloonShownIn == win && (kind == Kind::Label || kind == Kind::PictureBox)) {
          balloonShownIn.clear();
          ++balloonCloses;
        }
        Dispatch({EventKind::LeftDown, win, ctl, 0, 0, 0, 0});
        break;
      }
      case 0x0202:  // WM_LBUTTONUP
        Dispatch({EventKind::LeftUp, win, ctl, 0, 0, 0, 0});
        break;
      case 0x00F5:  // BM_CLICK
        Dispatch({EventKind::Click, win, ctl, 0, 0, 0, 0});
        break;
      default:
        break;
    }
  });
  return true;
}

}  // namespace sim
