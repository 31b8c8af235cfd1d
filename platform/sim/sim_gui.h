#pragma once
// The simulated GUI runtime: windows and controls in memory, events dispatched on the
// virtual clock, scripted answers for message boxes and a record of what was shown.
#include <deque>
#include <map>
#include <tuple>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form_state.h"
#include "platform/gui.h"
#include "platform/sim/sim_core.h"

namespace sim {

struct Control : plat::ControlState {
  using plat::ControlState::ControlState;
  uint64_t timerId = 0;
  bool dropped = false;  // a combo box's list is open
};

struct Window : plat::FormState<Control> {
  using plat::FormState<Control>::FormState;
  std::string shapePicture;
  plat::Colour shapeKey = 0;
  bool shaped = false;
  std::string iconBytes;
  bool modal = false;
  std::string parent;
  uint64_t handle = 0;
};

struct BoxRecord {
  std::string text, caption;
  unsigned flags;
  int answer;
  int64_t atUs;
};

struct TrayState {
  bool shown = false;
  std::string icon, tip;
};

class Gui : public plat::Gui {
 public:
  explicit Gui(Core& core) : core_(core) {}

  void RegisterTemplate(const plat::WindowDef& def) override;
  void Bind(const std::string& win, const std::string& ctl, plat::EventKind kind, plat::Handler h) override;
  bool LoadWindow(const std::string& win, const std::string& parent, bool modal) override;
  void CloseWindow(const std::string& win) override;
  bool IsLoaded(const std::string& win) override;
  uint64_t WindowHandle(const std::string& win) override;
  void SetTopmost(const std::string& win, bool on) override;
  void BringToFront(const std::string& win) override;
  bool SetWindowShape(const std::string& win, const std::string& picture, plat::Colour key) override;
  bool SetWindowIconBytes(const std::string& win, const std::string& icoBytes) override;

  std::string GetText(const std::string& win, const std::string& ctl) override;
  void SetText(const std::string& win, const std::string& ctl, const std::string& text) override;
  bool GetChecked(const std::string& win, const std::string& ctl) override;
  void SetChecked(const std::string& win, const std::string& ctl, bool on) override;
  bool GetEnabled(const std::string& win, const std::string& ctl) override;
  void SetEnabled(const std::string& win, const std::string& ctl, bool on) override;
  bool GetVisible(const std::string& win, const std::string& ctl) override;
  void SetVisible(const std::string& win, const std::string& ctl, bool on) override;
  plat::Colour GetTextColour(const std::string& win, const std::string& ctl) override;
  void SetTextColour(const std::string& win, const std::string& ctl, plat::Colour c) override;
  std::string GetPicture(const std::string& win, const std::string& ctl) override;
  void SetPicture(const std::string& win, const std::string& ctl, const std::string& picture) override;
  int GetPage(const std::string& win, const std::string& ctl) override;
  void SetPage(const std::string& win, const std::string& ctl, int page) override;
  int GetTimerInterval(const std::string& win, const std::string& ctl) override;
  void SetTimerInterval(const std::string& win, const std::string& ctl, int ms) override;
  void SetFocus(const std::string& win, const std::string& ctl) override;
  void SetSelStart(const std::string& win, const std::string& ctl, int start) override;
  void SetProgressMax(const std::string& win, const std::string& ctl, int max) override;
  void ShowDropDown(const std::string& win, const std::string& ctl, bool show) override;

  int ListCount(const std::string& win, const std::string& ctl) override;
  std::string ListItem(const std::string& win, const std::string& ctl, int index) override;
  int ListAdd(const std::string& win, const std::string& ctl, const std::string& text) override;
  void ListInsert(const std::string& win, const std::string& ctl, int index, const std::string& text) override;
  void ListSetItem(const std::string& win, const std::string& ctl, int index, const std::string& text) override;
  void ListRemove(const std::string& win, const std::string& ctl, int index) override;
  void ListClear(const std::string& win, const std::string& ctl) override;
  int GetListSel(const std::string& win, const std::string& ctl) override;
  void SetListSel(const std::string& win, const std::string& ctl, int index) override;
  bool GetListChecked(const std::string& win, const std::string& ctl, int index) override;
  void SetListChecked(const std::string& win, const std::string& ctl, int index, bool on) override;

  void ProcessMessages() override;
  void PostCall(std::function<void()> call) override { core_.Post({}, std::move(call)); }
  void RunMessageLoop() override;
  void SetExitRoutine(std::function<void()> routine) override { exitRoutine_ = std::move(routine); }
  [[noreturn]] void EndProgram(int code) override;

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  bool TrayAdd(const std::string& win, const std::string& iconPicture, const std::string& tip) override;
  void TrayRemove(const std::string& win) override;
  void PopupMenu(const std::string& win, const std::string& menu, bool notifyArea) override;
  bool ShowFileDialog(const std::string& win, const std::string& ctl, const std::string& folder,
                      const std::string& title) override;
  int ShowBalloon(const std::string& win, const std::string& ctl, const std::string& html, int x, int y, int icon,
                  bool flag) override;
  bool ControlBounds(const std::string& win, const std::string& ctl, int& x, int& y, int& w, int& h) override;
  void SetMouseCapture(const std::string& win, const std::string& ctl) override;
  bool HasMouseCapture(const std::string& win, const std::string& ctl) override;
  void ReleaseMouseCapture() override;
  bool PostToControl(const std::string& win, const std::string& ctl, uint32_t message) override;
  std::string GetMenuCaption(const std::string& win, const std::string& menu, int item) override;
  void SetMenuCaption(const std::string& win, const std::string& menu, int item, const std::string& text) override;

  // --- for tests ---
  // Raises an event as the runtime would (check boxes and radio buttons change first),
  // then lets pending messages run.
  void Fire(const plat::Event& ev);
  void Click(const std::string& win, const std::string& ctl);
  // Dispatches to the bound handler only.
  void Dispatch(const plat::Event& ev);
  // Handles what is pending at the current virtual time.
  void Flush();
  bool HasHandler(const std::string& win, const std::string& ctl, plat::EventKind kind) const;
  // Every (window, control) some handler is bound to; control "" is the window itself.
  std::vector<std::pair<std::string, std::string>> BoundNames() const;
  // The registered template of a window; nullptr when there is none.
  const plat::WindowDef* Template(const std::string& win) const;
  Window& W(const std::string& win);
  Control& C(const std::string& win, const std::string& ctl);
  // The loaded window with this handle, "" when none.
  std::string WindowOfHandle(uint64_t handle) const;
  // The user clicks into a control: it takes the focus, then pending messages run.
  void Focus(const std::string& win, const std::string& ctl);

  std::string focusWindow, focusControl;  // where the keyboard focus is ("" = nowhere of ours)
  // Edit boxes' caret (byte position) and progress bars' maximum, by "window|control".
  std::map<std::string, int> caret, progressMax;

  std::vector<BoxRecord> boxes;
  std::deque<int> boxAnswers;  // scripted answers, else the first button
  std::map<std::string, TrayState> tray;
  struct PopupRecord { std::string win, menu; bool notifyArea; };
  std::vector<PopupRecord> popups;
  std::deque<int> menuChoices;  // item chosen at the next pop-up; 0 = dismissed
  std::vector<std::string> navigations;  // every address written to a browser control
  std::vector<std::string> loadLog;      // windows in the order they were loaded
  std::vector<std::string> frontLog;     // windows brought to the front, in order

  // Control services (sim_gui_services.cpp).
  struct FileDialogRecord {
    std::string win, ctl, folder, title, fileName;  // fileName: the control's text when it opened
  };
  std::vector<FileDialogRecord> fileDialogs;
  // The user's answer at the next dialog: a path is OK with that file, nullopt Cancel (also
  // when nothing is scripted).
  std::deque<std::optional<std::string>> fileDialogAnswers;
  struct BalloonRecord {
    std::string win, ctl, html;
    int x, y, icon;
    bool flag;
    int64_t atUs;
  };
  std::vector<BalloonRecord> balloons;  // every balloon shown
  std::deque<int> balloonResults;       // scripted results of the next calls, else 1
  std::string balloonShownIn;           // the window whose balloon shows, "" when none
  int balloonCloses = 0;
  std::string captureWindow, captureControl;  // "" when no control holds the capture
  int captureSets = 0, captureReleases = 0;
  struct ControlPost {
    std::string win, ctl;
    uint32_t message;
    int64_t atUs;
  };
  std::vector<ControlPost> controlPosts;
  int exitRoutineRuns = 0;
  int exitCode = -2;
  bool ended = false;
  int64_t runLimitUs = 0;  // RunMessageLoop stops when the next happening is later

 private:
  Window* Find(const std::string& win);
  void Destroy(const std::string& win);
  void StartTimer(const std::string& win, Control& c);
  uint64_t ArmTimer(const std::string& win, const std::string& ctl, int64_t periodUs);

  Core& core_;
  std::map<std::string, plat::WindowDef> templates_;
  std::map<std::string, Window> windows_;
  std::map<std::tuple<std::string, std::string, int>, plat::Handler> handlers_;
  std::function<void()> exitRoutine_;
  uint64_t nextHandle_ = 0x10010;
};

}  // namespace sim
