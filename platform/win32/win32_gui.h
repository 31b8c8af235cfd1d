#pragma once
// The real GUI runtime: windows and controls built from templates with the Win32 API,
// events from window messages, pictures from the program's resources.
#include "platform/win32/win32_api.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/form_state.h"
#include "platform/gui.h"
#include "platform/win32/win32_handles.h"

namespace win32 {

class Browser;

struct Picture {
  Bitmap bmp;
  int w = 0, h = 0;
  const uint32_t* px = nullptr;  // top-down 0x00RRGGBB rows of the DIB section
};

// A control: the shared record of its state, and the system's windows that show it.
struct Control : plat::ControlState {
  // Out of line: the browser's type is complete only there.
  explicit Control(const plat::ControlDef& d);
  Control(Control&&) noexcept;
  ~Control();
  int index = 0;  // place in the template's list; the window's id is 1000 + index
  // The tab control and page the control lies on (-1: none). Such a control's window is made
  // when its page is first shown, or soon after its window has first painted.
  int tab = -1, tabPage = -1;
  bool made = false;
  // Its window paints it at the first paint; its own window is made right after that.
  bool firstLook = false;
  HWND hwnd = nullptr;
  std::vector<HWND> pages;  // tab control pages (null until needed)
  RECT pageRect{};          // where a tab control's pages lie
  bool hover = false;
  bool hasTip = false;  // a label's hover text shows its whole text
  Brush backBrush;  // a check box's or radio's share of its parent's background
  std::unique_ptr<Browser> browser;
};

struct Window : plat::FormState<Control> {
  using plat::FormState<Control>::FormState;
  HWND hwnd = nullptr;
  bool modal = false;
  std::vector<HWND> disabledWhileModal;
  bool pendingShow = false;  // shown at the first message processing or when the load ends
  bool dragging = false;
  POINT dragFrom{};
  RECT dragRect{};
  Icon bigIcon, smallIcon;
  HICON trayIcon = nullptr;  // the icon the shell shows; trayIconMade when made by us
  Icon trayIconMade;
  bool trayShown = false;
  bool browserDue = false;  // a browser place waits for its engine
  bool painted = false;
  ULONGLONG paintedAt = 0;
  DWORD firstLookMadeAt = 0;  // message time when the controls of the first look had their windows
  std::wstring trayTip;
  HWND labelTips = nullptr;  // the hover texts of its labels that show their text cut (owned by the window)
};

// A label's lines: its text split at line ends and, when it wraps, broken to the width (after
// blanks, or between Chinese characters but not before closing punctuation), blanks at a break
// dropped; each at the layout's pitch, the font's size plus one pixel.
std::vector<std::wstring> LabelLines(HDC dc, const std::wstring& text, int width, bool wrap);
int LinePitch(HFONT font);

// How a label shows its text in the font selected into dc, and the one rule for a text that
// does not fit: as many lines as the label holds, the last one ending in "…", and the whole
// text as the label's hover text. Lines stand at the face's own height when the label has
// room for it, closer (never closer than LinePitch) when not.
struct LabelLook {
  std::vector<std::wstring> lines;  // as drawn
  int pitch = 0;                    // from one line's top to the next; 0: one line, centred
  int top = 0;                      // the first line's top
  int lineHeight = 0;               // each line's box
  bool cut = false;                 // the lines leave part of the text out
};
LabelLook LayoutLabel(HDC dc, const std::wstring& text, int width, int height, bool wrap, HFONT font);

// The blank beside a page caption on each side of its tab.
inline constexpr int kTabTextPadding = 14;

// What a window handle of ours stands for.
struct Node {
  Window* win = nullptr;
  int ctl = -1;   // -1: the window itself
  int page = -1;  // a tab control's page
};

// The procedure of the window that runs posted calls.
LRESULT CALLBACK CallWndProc(HWND h, UINT msg, WPARAM w, LPARAM l);
// The thread's hook on every message taken from its queue (win32_dialog_keys.cpp).
LRESULT CALLBACK MessageHookProc(int code, WPARAM w, LPARAM l);

class Gui : public plat::Gui {
 public:
  Gui();
  ~Gui() override;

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
  void PostCall(std::function<void()> call) override;
  void RunMessageLoop() override;
  void SetExitRoutine(std::function<void()> routine) override { exitRoutine_ = std::move(routine); }
  [[noreturn]] void EndProgram(int code) override;

  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  bool TrayAdd(const std::string& win, const std::string& iconPicture, const std::string& tip) override;
  void TrayRemove(const std::string& win) override;
  void PopupMenu(const std::string& win, const std::string& menu, bool notifyArea) override;
  std::string GetMenuCaption(const std::string& win, const std::string& menu, int item) override;
  void SetMenuCaption(const std::string& win, const std::string& menu, int item, const std::string& text) override;

  // Control services (win32_gui_services.cpp).
  bool ShowFileDialog(const std::string& win, const std::string& ctl, const std::string& folder,
                      const std::string& title) override;
  int ShowBalloon(const std::string& win, const std::string& ctl, const std::string& html, int x, int y, int icon,
                  bool flag) override;
  bool ControlBounds(const std::string& win, const std::string& ctl, int& x, int& y, int& w, int& h) override;
  void SetMouseCapture(const std::string& win, const std::string& ctl) override;
  bool HasMouseCapture(const std::string& win, const std::string& ctl) override;
  void ReleaseMouseCapture() override;
  bool PostToControl(const std::string& win, const std::string& ctl, uint32_t message) override;

  // --- inside the backend ---
  static Gui* Instance() { return instance_; }
  const Node* NodeOf(HWND h) const;
  // The one procedure of our own window classes: it keeps the node a window is created for
  // and hands each message to the member that serves that kind of node.
  static LRESULT CALLBACK WndProc(HWND h, UINT msg, WPARAM w, LPARAM l);
  LRESULT TopProc(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node);
  LRESULT PanelProc(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node);
  LRESULT LabelProc(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node);
  LRESULT ControlSubProc(HWND h, UINT msg, WPARAM w, LPARAM l);
  // Messages a parent gets about its children: commands, notifications, owner drawing, colours.
  bool ChildMessage(UINT msg, WPARAM w, LPARAM l, LRESULT& result);
  // Paints what a window of ours shows behind its children (picture, colour or its parent's).
  void PaintBackground(HWND h, HDC dc);
  // What a window (ctl -1) or control paints behind its children, of the given size, from the
  // record; parentBack paints what shows through it.
  void PaintOwnBackground(const Window& w, int ctl, HDC dc, const RECT& rc, const std::function<void()>& parentBack);
  HFONT FontFor(const plat::ControlDef& def);
  // Draws a label's text (laid out by LayoutLabel) into rc of dc, over what dc already shows.
  void DrawLabelText(HDC dc, const RECT& rc, const Control& c);
  std::vector<plat::WindowDef> RegisteredTemplates() const;
  const Picture* FindPicture(const std::string& name);
  // Dialog keys and key fields (win32_dialog_keys.cpp). A message about to be handled:
  // Return or Escape in a window with the button for it is taken (made WM_NULL) and presses it.
  bool TakeDialogKey(MSG& m);
  // Tab / Shift+Tab in such a window: the focus goes to the next / previous tab stop.
  bool TakeTabKey(MSG& m, HWND root, Window& win);
  // The keyboard's menu mode (Alt or F10 alone) of a window without a menu bar: refused.
  bool RefuseKeyMenu(const Window& win, WPARAM w, LPARAM l) const;
  // A system key (Alt, F10, Alt with another) in a key field: true when the field keeps it.
  bool KeepSystemKey(const Control& c, UINT msg, WPARAM w);
  // The release of a key a key field kept, arriving where the focus has gone since.
  bool TakeKeptKeyUp(WPARAM w);

 private:
  friend class Browser;
  Window* Find(const std::string& win);
  Window& W(const std::string& win);  // fatal when the window is not loaded
  Control& C(const std::string& win, const std::string& ctl);
  void Raise(plat::EventKind kind, const Window& w, int ctl, int x = 0, int y = 0, int keys = 0, int op = 0);
  void RaiseNamed(plat::EventKind kind, const std::string& win, const std::string& ctl, int x, int y, int keys, int op);
  void RaiseMouse(UINT msg, WPARAM w, LPARAM l, const Node& node);
  // Mouse events of labels and picture boxes, with Click on a release over the control.
  bool ControlMouse(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node);
  void PaintParentBackground(HWND h, HDC dc);
  // A left button going down on a label or picture box closes its window's shown balloon.
  void CloseBalloonOf(const std::string& win);
  void CreateControl(Window& w, Control& c);
  HWND ParentHwnd(Window& w, const Control& c);
  void Destroy(Window* w);
  void ShowPending();
  void RedrawTree(HWND h);
  void ShowPage(Window& w, Control& tab);
  // The window of one page of a tab control, made when first needed.
  HWND PageWindow(Window& w, Control& tab, int page);
  // Makes the windows of the controls on one page of a tab control (at most limit of them),
  // in template order; false when none was left to make.
  bool MakePage(Window& w, const Control& tab, int page, int limit = 1 << 30);
  // Makes the control's window now, with the rest of its page.
  void MakeNow(Window& w, Control& c);
  // What a window leaves for after its first paint, a little at each tick of its idle timer
  // (timer messages come only when no input or painting waits); false once all is done.
  bool IdleWork(Window& w);
  // Adds or updates the window's tray icon with the shell.
  bool ShellTray(Window& w);
  void CheckRadio(Window& w, Control& c);
  // The selection the user may have changed, read back into the record.
  int SyncSel(Control& c);
  // Puts the record's selection on the control where it shows another.
  void ShowSel(Control& c);
  void StartTimer(Window& w, Control& c);
  void PaintLabel(HWND h, HDC dc, const Control& c);
  // The picture a picture button shows in the given owner-draw state.
  void DrawButtonFace(HDC dc, const Control& c, UINT itemState);
  // Which controls the window paints itself at its first paint: pictures, labels, picture
  // buttons, empty lists and check boxes without text, outside the pages, with their parents.
  void MarkFirstLook(Window& w);
  // The window's first look: those controls as their own windows will paint them.
  void PaintFirstLook(Window& w, HDC dc);
  // The background of control ctl (-1: the window) and what shows through it, from the record.
  void PaintRecordBackground(Window& w, int ctl, HDC dc);
  // Right after the window's first paint: the windows of the controls it painted, in template order.
  void MakeFirstLook(Window& w);
  // A mouse message the system gave a window of ours before the control under it had its
  // window goes on to that control.
  bool ForwardToChild(HWND h, UINT msg, WPARAM w, LPARAM l, const Window& win, LRESULT& result);
  // Gives a label the hover text of a text it shows cut, and takes it away again.
  void UpdateLabelTip(Window& w, Control& c);
  // A status bar's text by the labels' rule: one that does not fit ends in "…".
  void ShowStatusText(Control& c);
  void PaintPanel(HWND h, HDC dc, const Node& node);
  void DrawPictureButton(const DRAWITEMSTRUCT& dis, const Control& c);
  HBRUSH BackBrushFor(Control& c, HDC dc);
  HICON IconFromPicture(const std::string& name, int size);
  HICON AppIcon(int size);
  void RegisterClasses();
  std::wstring ClassFor(const plat::WindowDef& def);

  static Gui* instance_;
  std::map<std::string, plat::WindowDef> templates_;
  std::map<std::string, std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<Window>> graveyard_;  // destroyed while a handler may still hold them
  std::unordered_map<HWND, Node> nodes_;
  std::map<std::tuple<std::string, std::string, int>, plat::Handler> handlers_;
  std::map<std::string, Picture> pictures_;  // empty entry: no such resource
  std::map<std::pair<int, bool>, Font> fonts_;
  std::wstring fontFace_;
  std::function<void()> exitRoutine_;
  bool exitRan_ = false;
  std::string firstWindow_;  // the start-up window: the program ends with it
  int muted_ = 0;            // notifications caused by our own writes raise no events
  int loopDepth_ = 0;
  int menuOpen_ = 0;  // a pop-up menu of ours is tracking: no idle work meanwhile
  HWND pressed_ = nullptr;  // the label or picture box the left button went down on
  UINT taskbarCreated_ = 0;
  // Calls posted to the program's own (message-only) window, run one per message in order.
  HWND callWindow_ = nullptr;
  std::deque<std::function<void()>> calls_;
  std::map<HWND, bool> balloonTools_;               // balloon tooltips that have their tool
  std::map<std::string, HWND> shownBalloons_;       // window name -> its balloon on screen
  Owned<HHOOK, ::UnhookWindowsHookEx> messageHook_;
  WPARAM keptSystemKey_ = 0;  // a system key down in a key field, until it comes up
  friend LRESULT CALLBACK CallWndProc(HWND, UINT, WPARAM, LPARAM);
};

}  // namespace win32
