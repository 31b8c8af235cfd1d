#pragma once
// The GUI runtime: windows built from templates, control properties read and
// written by window and control name, events dispatched to bound handlers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/templates.h"

namespace plat {

enum class EventKind {
  Created,      // window built, before the load returns
  Click,        // button, picture button, check box, radio button, picture box
  LeftDown,
  LeftUp,       // x, y in the control's client coordinates
  RightUp,
  MouseMove,    // x, y in client coordinates, keys = button state
  DoubleClick,
  Timer,        // a timer control ticked
  Tray,         // op: 1 left up, 2 left double click, 3 right up
  MenuItem,     // control = menu name, op = item number from 1 (separators not counted)
  Changed,      // edit text changed; a spin control's arrow: op = 1 up, -1 down
  SelChanged,   // list or combo selection changed
  DropDown,     // combo list opens
  Closing,      // window is about to close
  GotFocus,     // a control took the keyboard focus (also when the program moved it there)
  LostFocus,    // a control gave the keyboard focus away
};

struct Event {
  EventKind kind = EventKind::Click;
  std::string window;
  std::string control;  // "" for the window itself
  int x = 0, y = 0, keys = 0, op = 0;
};

using Handler = std::function<void(const Event&)>;

// Message box flags and answers (the Windows values).
enum : unsigned { kMbOk = 0x0, kMbOkCancel = 0x1, kMbYesNo = 0x4, kMbIconError = 0x10,
                  kMbIconQuestion = 0x20, kMbIconWarning = 0x30, kMbIconInfo = 0x40 };
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

class Gui {
 public:
  virtual ~Gui() = default;

  // Templates are registered once at start; windows are addressed by template name.
  virtual void RegisterTemplate(const WindowDef& def) = 0;
  virtual void Bind(const std::string& win, const std::string& ctl, EventKind kind, Handler h) = 0;

  // Builds the window, raises Created before returning. A modal load returns when the
  // window has closed; loading a window that is open brings it to the front.
  virtual bool LoadWindow(const std::string& win, const std::string& parent, bool modal) = 0;
  // A request: the window goes once the running handler has returned.
  virtual void CloseWindow(const std::string& win) = 0;
  virtual bool IsLoaded(const std::string& win) = 0;
  // The system's handle of a loaded window (0 when not loaded), for the Desktop and Input services.
  virtual uint64_t WindowHandle(const std::string& win) = 0;
  virtual void SetTopmost(const std::string& win, bool on) = 0;
  virtual void BringToFront(const std::string& win) = 0;
  // Every key-colour pixel of the picture becomes a hole in the window.
  virtual bool SetWindowShape(const std::string& win, const std::string& picture, Colour key) = 0;
  // Window icon from the bytes of an .ico file; false leaves the default icon.
  virtual bool SetWindowIconBytes(const std::string& win, const std::string& icoBytes) = 0;

  // Control properties; ctl "" addresses the window itself (caption, visible, picture).
  virtual std::string GetText(const std::string& win, const std::string& ctl) = 0;
  virtual void SetText(const std::string& win, const std::string& ctl, const std::string& text) = 0;
  virtual bool GetChecked(const std::string& win, const std::string& ctl) = 0;
  virtual void SetChecked(const std::string& win, const std::string& ctl, bool on) = 0;
  virtual bool GetEnabled(const std::string& win, const std::string& ctl) = 0;
  virtual void SetEnabled(const std::string& win, const std::string& ctl, bool on) = 0;
  virtual bool GetVisible(const std::string& win, const std::string& ctl) = 0;
  virtual void SetVisible(const std::string& win, const std::string& ctl, bool on) = 0;
  virtual Colour GetTextColour(const std::string& win, const std::string& ctl) = 0;
  virtual void SetTextColour(const std::string& win, const std::string& ctl, Colour c) = 0;
  virtual std::string GetPicture(const std::string& win, const std::string& ctl) = 0;
  virtual void SetPicture(const std::string& win, const std::string& ctl, const std::string& picture) = 0;
  virtual int GetPage(const std::string& win, const std::string& ctl) = 0;
  virtual void SetPage(const std::string& win, const std::string& ctl, int page) = 0;
  virtual int GetTimerInterval(const std::string& win, const std::string& ctl) = 0;
  virtual void SetTimerInterval(const std::string& win, const std::string& ctl, int ms) = 0;
  // Moves the keyboard focus to a control (raises its GotFocus when it did not have it).
  virtual void SetFocus(const std::string& win, const std::string& ctl) = 0;
  // Edit box: an empty selection (the caret) at a byte position; -1 puts it after the text.
  virtual void SetSelStart(const std::string& win, const std::string& ctl, int start) = 0;
  // Progress bar: the range 0 .. max. Its position is its text (a decimal number), kept as
  // written also past the maximum, where the bar shows full.
  virtual void SetProgressMax(const std::string& win, const std::string& ctl, int max) = 0;
  // Opens or closes the list of a combo box (the combo's own show-drop-down message).
  virtual void ShowDropDown(const std::string& win, const std::string& ctl, bool show) = 0;

  // List box, combo box and list-view rows (list views: cells joined with '\t' per row).
  virtual int ListCount(const std::string& win, const std::string& ctl) = 0;
  virtual std::string ListItem(const std::string& win, const std::string& ctl, int index) = 0;
  virtual int ListAdd(const std::string& win, const std::string& ctl, const std::string& text) = 0;
  virtual void ListInsert(const std::string& win, const std::string& ctl, int index, const std::string& text) = 0;
  virtual void ListSetItem(const std::string& win, const std::string& ctl, int index, const std::string& text) = 0;
  virtual void ListRemove(const std::string& win, const std::string& ctl, int index) = 0;
  virtual void ListClear(const std::string& win, const std::string& ctl) = 0;
  virtual int GetListSel(const std::string& win, const std::string& ctl) = 0;
  virtual void SetListSel(const std::string& win, const std::string& ctl, int index) = 0;
  // Row check boxes of a list view made with kCheckBoxes; a new row starts unticked.
  virtual bool GetListChecked(const std::string& win, const std::string& ctl, int index) = 0;
  virtual void SetListChecked(const std::string& win, const std::string& ctl, int index, bool on) = 0;

  // Handle every pending window message once.
  virtual void ProcessMessages() = 0;
  // Queues a call for the GUI thread as a message posted to the program's own window: it
  // runs the next time pending messages are processed, never inside the caller.
  virtual void PostCall(std::function<void()> call) = 0;
  // Runs until no program window is left.
  virtual void RunMessageLoop() = 0;
  // The runtime's end: destroys the windows, runs the exit routine once, ends the process.
  virtual void SetExitRoutine(std::function<void()> routine) = 0;
  [[noreturn]] virtual void EndProgram(int code) = 0;

  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;

  virtual bool TrayAdd(const std::string& win, const std::string& iconPicture, const std::string& tip) = 0;
  virtual void TrayRemove(const std::string& win) = 0;

  // A FileDialog control's open-file dialog, modal: it opens in folder with this title and
  // the control's file name (its text); OK makes the chosen path the control's text.
  virtual bool ShowFileDialog(const std::string& win, const std::string& ctl, const std::string& folder,
                              const std::string& title) = 0;
  // A Balloon control's tip at a screen point, its text HTML ("<br>" breaks a line), icon
  // -1 for none; 1 when it shows. A left button going down on a label or picture box of
  // its window closes it.
  virtual int ShowBalloon(const std::string& win, const std::string& ctl, const std::string& html, int x, int y,
                          int icon, bool flag) = 0;
  // A control's place in its window's client area and its client size.
  virtual bool ControlBounds(const std::string& win, const std::string& ctl, int& x, int& y, int& w, int& h) = 0;
  // The mouse capture of the GUI thread, held by one control or by none.
  virtual void SetMouseCapture(const std::string& win, const std::string& ctl) = 0;
  virtual bool HasMouseCapture(const std::string& win, const std::string& ctl) = 0;
  virtual void ReleaseMouseCapture() = 0;
  // Posts a message with wParam 0 and lParam 0 to a control's window.
  virtual bool PostToControl(const std::string& win, const std::string& ctl, uint32_t message) = 0;

  // Pops up a menu of the window at the cursor; notifyArea makes it a tray menu.
  virtual void PopupMenu(const std::string& win, const std::string& menu, bool notifyArea) = 0;
  virtual std::string GetMenuCaption(const std::string& win, const std::string& menu, int item) = 0;
  virtual void SetMenuCaption(const std::string& win, const std::string& menu, int item, const std::string& text) = 0;
};

}  // namespace plat
