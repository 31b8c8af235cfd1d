// Windows, the message loops, event dispatch and the runtime's end.
#include "platform/win32/win32_gui.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <new>
#include <set>

#include "platform/win32/win32_browser.h"
#include "platform/win32/win32_fatal.h"
#include "platform/win32/win32_internal.h"
#include "platform/win32/win32_gbk.h"

namespace win32 {

using plat::EventKind;
using plat::Kind;

Gui* Gui::instance_ = nullptr;

namespace {

constexpr UINT kRunPostedCall = WM_APP + 0x31;
constexpr const wchar_t* kCallClass = L"ZelqaCalls";

const std::string kNoName;

}  // namespace

Gui::Gui() {
  instance_ = this;
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  RegisterClasses();
  messageHook_.reset(SetWindowsHookExW(WH_GETMESSAGE, MessageHookProc, nullptr, GetCurrentThreadId()));
}

Gui::~Gui() {
  for (auto& [name, w] : windows_)
    if (w->hwnd && IsWindow(w->hwnd)) DestroyWindow(w->hwnd);
  if (instance_ == this) instance_ = nullptr;
}

LRESULT CALLBACK Gui::WndProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  Gui* g = instance_;
  if (!g) return DefWindowProcW(h, msg, w, l);
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(l);
    if (cs->lpCreateParams) g->nodes_[h] = *static_cast<Node*>(cs->lpCreateParams);
    return DefWindowProcW(h, msg, w, l);
  }
  const Node* found = g->NodeOf(h);
  if (!found) return DefWindowProcW(h, msg, w, l);
  // A copy: the handler may forget the window (and its node) before it returns.
  const Node node = *found;
  if (node.ctl < 0) return g->TopProc(h, msg, w, l, node);
  // Labels, panels and pages have no frame: nothing to paint outside their client area.
  if (msg == WM_NCPAINT) return 0;
  if (node.page < 0 && node.win->controls[size_t(node.ctl)].def.kind == Kind::Label)
    return g->LabelProc(h, msg, w, l, node);
  return g->PanelProc(h, msg, w, l, node);
}

void Gui::RegisterClasses() {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpfnWndProc = WndProc;
  wc.lpszClassName = kPanelClass;
  RegisterClassExW(&wc);
  wc.lpszClassName = kLabelClass;
  RegisterClassExW(&wc);
  wc.lpfnWndProc = CallWndProc;
  wc.lpszClassName = kCallClass;
  RegisterClassExW(&wc);
}

LRESULT CALLBACK CallWndProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  Gui* g = Gui::Instance();
  if (msg != kRunPostedCall || !g || g->calls_.empty()) return DefWindowProcW(h, msg, w, l);
  // Taken off the queue before it runs: a call may post again or process messages.
  std::function<void()> call = std::move(g->calls_.front());
  g->calls_.pop_front();
  if (call) call();
  return 0;
}

void Gui::PostCall(std::function<void()> call) {
  if (!callWindow_)
    callWindow_ = CreateWindowExW(0, kCallClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
  calls_.push_back(std::move(call));
  if (!callWindow_ || !PostMessageW(callWindow_, kRunPostedCall, 0, 0)) calls_.pop_back();
}

std::wstring Gui::ClassFor(const plat::WindowDef& def) {
  std::wstring name = Wide(def.className.empty() ? std::string("ZelqaWindow") : def.className);
  HINSTANCE inst = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(inst, name.c_str(), &existing)) return name;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = WndProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = AppIcon(GetSystemMetrics(SM_CXICON));
  wc.hIconSm = AppIcon(GetSystemMetrics(SM_CXSMICON));
  if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.lpszClassName = name.c_str();
  RegisterClassExW(&wc);
  return name;
}

void Gui::RegisterTemplate(const plat::WindowDef& def) { templates_[def.name] = def; }

std::vector<plat::WindowDef> Gui::RegisteredTemplates() const {
  std::vector<plat::WindowDef> all;
  for (const auto& [name, def] : templates_) all.push_back(def);
  return all;
}

void Gui::Bind(const std::string& win, const std::string& ctl, EventKind kind, plat::Handler h) {
  handlers_[{win, ctl, static_cast<int>(kind)}] = std::move(h);
}

const Node* Gui::NodeOf(HWND h) const {
  auto it = nodes_.find(h);
  return it == nodes_.end() ? nullptr : &it->second;
}

Window* Gui::Find(const std::string& win) {
  auto it = windows_.find(win);
  return it == windows_.end() ? nullptr : it->second.get();
}

Window& Gui::W(const std::string& win) {
  Window* w = Find(win);
  if (!w) FatalError(kFaultProgram, "窗口未载入：" + win);
  return *w;
}

Control& Gui::C(const std::string& win, const std::string& ctl) {
  Control* c = W(win).Find(ctl);
  if (!c) FatalError(kFaultProgram, "窗口 " + win + " 中没有组件：" + ctl);
  return *c;
}

void Gui::Raise(EventKind kind, const Window& w, int ctl, int x, int y, int keys, int op) {
  RaiseNamed(kind, w.def.name, ctl < 0 ? kNoName : w.controls[size_t(ctl)].def.name, x, y, keys, op);
}

void Gui::RaiseNamed(EventKind kind, const std::string& win, const std::string& ctl, int x, int y, int keys, int op) {
  plat::Event ev;
  ev.kind = kind;
  ev.window = win;
  ev.control = ctl;
  ev.x = x;
  ev.y = y;
  ev.keys = keys;
  ev.op = op;
  auto it = handlers_.find({ev.window, ev.control, static_cast<int>(kind)});
  if (it == handlers_.end()) return;
  plat::Handler h = it->second;  // the handler may rebind itself
  // Nothing may unwind through the system's dispatch: a failing handler is the runtime's fatal error.
  try {
    h(ev);
  } catch (const std::bad_alloc&) {
    FatalError(kFaultAllocation, "内存不足");
  } catch (const std::exception& e) {
    FatalError(kFaultException, e.what());
  } catch (...) {
    FatalError(kFaultException, "事件处理中出现未知异常");
  }
}

bool Gui::LoadWindow(const std::string& name, const std::string& parent, bool modal) {
  if (Find(name)) {
    BringToFront(name);
    return true;
  }
  auto t = templates_.find(name);
  if (t == templates_.end()) FatalError(kFaultProgram, "没有窗口模板：" + name);
  // A window waiting to show paints first: nothing of this one shows before the load ends.
  ShowPending();

  auto rec = std::make_unique<Window>(t->second);
  Window& w = *rec;
  w.modal = modal;
  for (Control& c : w.controls) {
    c.index = w.IndexOf(c);
    // The nearest tab control among the control's parents, and the page under it.
    const Control* child = &c;
    for (Control* p = w.Find(c.def.parent); p; child = p, p = w.Find(p->def.parent))
      if (p->def.kind == Kind::Tab) {
        c.tab = w.IndexOf(*p);
        c.tabPage = child->def.page < 0 ? 0 : child->def.page;
        break;
      }
  }
  windows_[name] = std::move(rec);
  if (firstWindow_.empty()) firstWindow_ = name;

  DWORD style = WS_CLIPCHILDREN;
  DWORD ex = 0;
  switch (w.def.border) {
    case plat::Border::None:
      style |= WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;  // the taskbar button can minimise it
      break;
    case plat::Border::Fixed:
      style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
      break;
    case plat::Border::Sizable:
      style |= WS_OVERLAPPEDWINDOW;
      break;
  }
  if (w.def.topmost) ex |= WS_EX_TOPMOST;
  // A borderless always-on-top pop-up is a helper window: no taskbar button.
  if (w.def.topmost && w.def.border == plat::Border::None) ex |= WS_EX_TOOLWINDOW;
  HWND owner = nullptr;
  if (!parent.empty())
    if (Window* p = Find(parent)) owner = p->hwnd;
  std::wstring cls = ClassFor(w.def);
  Node node{&w, -1, -1};
  w.hwnd = CreateWindowExW(ex, cls.c_str(), Wide(w.caption).c_str(), style, w.def.x, w.def.y, w.def.w, w.def.h,
                           owner, nullptr, GetModuleHandleW(nullptr), &node);
  if (!w.hwnd) FatalError(GetLastError(), "不能创建窗口：" + name);

  if (!w.def.icon.empty()) w.bigIcon.reset(IconFromPicture(w.def.icon, 0));
  if (w.bigIcon) {
    SendMessageW(w.hwnd, WM_SETICON, ICON_BIG, LPARAM(w.bigIcon.get()));
    SendMessageW(w.hwnd, WM_SETICON, ICON_SMALL, LPARAM(w.bigIcon.get()));
  }

  // Only what the window shows at first: a page's controls come when it is shown, the other
  // pages' and the hidden controls' soon after the window has painted (windows cost
  // milliseconds each under Wine). A hidden control that holds others is made at once.
  // What the window can paint itself is made right after its first paint.
  std::set<std::string> holders;
  for (const Control& c : w.controls) holders.insert(c.def.parent);
  MarkFirstLook(w);
  for (Control& c : w.controls)
    if (c.tab < 0 && !c.firstLook && (c.visible || holders.count(c.def.name))) CreateControl(w, c);
  for (Control& c : w.controls)
    if (c.def.kind == Kind::Timer) StartTimer(w, c);
  if (!w.def.enabled) EnableWindow(w.hwnd, FALSE);
  w.pendingShow = w.def.visible;

  Window* self = &w;
  Raise(EventKind::Created, w, -1);
  if (Find(name) != self) return true;  // gone during its own created event
  ShowPending();
  if (!modal) return true;

  // Modal: every other program window is disabled until this one has gone.
  HWND before = GetActiveWindow();
  for (auto& [other, rec2] : windows_)
    if (rec2.get() != self && rec2->hwnd && IsWindowEnabled(rec2->hwnd)) {
      EnableWindow(rec2->hwnd, FALSE);
      self->disabledWhileModal.push_back(rec2->hwnd);
    }
  SetForegroundWindow(self->hwnd);
  ++loopDepth_;
  MSG m;
  while (Find(name) == self) {
    BOOL r = GetMessageW(&m, nullptr, 0, 0);
    if (r <= 0) {
      if (r == 0) PostQuitMessage(int(m.wParam));  // for the outer loop
      break;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  --loopDepth_;
  if (Find(name) == self) {  // left on a quit message with the window still there
    for (HWND h : self->disabledWhileModal)
      if (IsWindow(h)) EnableWindow(h, TRUE);
    self->disabledWhileModal.clear();
  }
  if (before && IsWindow(before)) SetForegroundWindow(before);
  return true;
}

void Gui::ShowPending() {
  for (auto& [name, w] : windows_)
    if (w->pendingShow) {
      w->pendingShow = false;
      ShowWindow(w->hwnd, SW_SHOWNORMAL);
      UpdateWindow(w->hwnd);
      MakeFirstLook(*w);
      w->painted = true;
      w->paintedAt = GetTickCount64();
      SetTimer(w->hwnd, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
    }
}

void Gui::MakeFirstLook(Window& w) {
  // The first paint is what the user sees while the windows are made (input waits in the
  // queue meanwhile and then finds them); they paint the same picture again.
  bool due = false;
  for (const Control& c : w.controls) due = due || (c.firstLook && !c.made);
  if (!due) return;
  UpdateWindow(w.hwnd);
  for (Control& c : w.controls)
    if (c.firstLook) CreateControl(w, c);
  w.firstLookMadeAt = GetTickCount();
}

bool Gui::ForwardToChild(HWND h, UINT msg, WPARAM w, LPARAM l, const Window& win, LRESULT& result) {
  if (msg < WM_MOUSEFIRST || msg > WM_MOUSELAST || msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL) return false;
  // Only what came before those windows: later the system finds them itself.
  if (!win.firstLookMadeAt || LONG(DWORD(GetMessageTime()) - win.firstLookMadeAt) > 0 || GetCapture() == h) return false;
  POINT pt{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
  HWND target = h;
  for (;;) {
    HWND child = ChildWindowFromPointEx(target, pt, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
    if (!child || child == target) break;
    MapWindowPoints(target, child, &pt, 1);
    target = child;
  }
  if (target == h) return false;
  result = SendMessageW(target, msg, w, MAKELPARAM(pt.x, pt.y));
  return true;
}

bool Gui::IdleWork(Window& w) {
  // A menu's own loop runs the timer too: making windows then disturbs the menu.
  if (menuOpen_ > 0) return true;
  if (w.browserDue) {
    w.browserDue = false;
    for (Control& c : w.controls)
      if (c.def.kind == Kind::Browser && c.hwnd && !c.browser) {
        c.browser = Browser::Create(c.hwnd, c.text);
        InvalidateRect(c.hwnd, nullptr, TRUE);
        w.browserDue = true;  // one per tick: look again at the next
        return true;
      }
  }
  // The pages not shown yet, a few controls at a time, once what the program does right after
  // the window has shown (start-up's first requests) has had its turn.
  if (GetTickCount64() - w.paintedAt < kPagesAfterMs) return true;
  int made = 0;
  for (Control& c : w.controls)
    if (!c.made && c.tab < 0 && made < 12) {
      CreateControl(w, c);
      ++made;
    }
  if (made > 0) return true;
  for (Control& tab : w.controls)
    if (tab.def.kind == Kind::Tab && tab.made)
      for (size_t page = 0; page < tab.pages.size(); ++page)
        if (MakePage(w, tab, int(page), 12)) return true;
  return false;
}

void Gui::CloseWindow(const std::string& win) {
  if (Window* w = Find(win)) PostMessageW(w->hwnd, kMsgClose, 0, 0);
}

void Gui::Destroy(Window* w) {
  std::string name = w->def.name;
  auto it = windows_.find(name);
  if (it == windows_.end() || it->second.get() != w) return;
  if (w->trayShown) TrayRemove(name);
  HWND h = w->hwnd;
  // The others come back before the modal window goes, so activation stays in the program.
  for (HWND other : w->disabledWhileModal)
    if (IsWindow(other)) EnableWindow(other, TRUE);
  w->disabledWhileModal.clear();
  graveyard_.push_back(std::move(it->second));
  windows_.erase(it);
  if (h && IsWindow(h)) DestroyWindow(h);
  // Handles of windows without a procedure of ours (tooltips) are forgotten here, before
  // the system can hand the same numbers to new windows.
  for (auto n = nodes_.begin(); n != nodes_.end();)
    n = n->second.win == w ? nodes_.erase(n) : std::next(n);
  w->bigIcon.reset();
  w->smallIcon.reset();
  for (Control& c : w->controls) c.backBrush.reset();
  // The program lives as long as its start-up window, as the runtime has it.
  if (name == firstWindow_) {
    while (!windows_.empty()) Destroy(windows_.begin()->second.get());
  }
}

bool Gui::IsLoaded(const std::string& win) { return Find(win) != nullptr; }

uint64_t Gui::WindowHandle(const std::string& win) {
  Window* w = Find(win);
  return w ? reinterpret_cast<uint64_t>(w->hwnd) : 0;
}

void Gui::SetTopmost(const std::string& win, bool on) {
  Window& w = W(win);
  w.topmost = on;
  SetWindowPos(w.hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Gui::BringToFront(const std::string& win) {
  Window& w = W(win);
  w.pendingShow = false;
  ShowWindow(w.hwnd, IsIconic(w.hwnd) ? SW_RESTORE : SW_SHOW);
  MakeFirstLook(w);
  SetForegroundWindow(w.hwnd);
  BringWindowToTop(w.hwnd);
}

void Gui::ProcessMessages() {
  ShowPending();
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      PostQuitMessage(int(m.wParam));
      break;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void Gui::RunMessageLoop() {
  MSG m;
  while (!windows_.empty()) {
    if (loopDepth_ == 0) graveyard_.clear();
    BOOL r = GetMessageW(&m, nullptr, 0, 0);
    if (r <= 0) break;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void Gui::EndProgram(int code) {
  while (!windows_.empty()) Destroy(windows_.begin()->second.get());
  if (!exitRan_) {
    exitRan_ = true;
    if (exitRoutine_) exitRoutine_();
  }
  ExitProcess(UINT(code));
}

void Gui::RaiseMouse(UINT msg, WPARAM w, LPARAM l, const Node& node) {
  EventKind kind;
  switch (msg) {
    case WM_MOUSEMOVE: kind = EventKind::MouseMove; break;
    case WM_LBUTTONDOWN: kind = EventKind::LeftDown; break;
    case WM_LBUTTONUP: kind = EventKind::LeftUp; break;
    case WM_RBUTTONUP: kind = EventKind::RightUp; break;
    case WM_LBUTTONDBLCLK: kind = EventKind::DoubleClick; break;
    default: return;
  }
  Raise(kind, *node.win, node.ctl, GET_X_LPARAM(l), GET_Y_LPARAM(l), int(w & 0xFFFF));
}

LRESULT Gui::TopProc(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node) {
  Window& win = *node.win;
  LRESULT result = 0;
  if (ChildMessage(msg, w, l, result)) return result;
  if (ForwardToChild(h, msg, w, l, win, result)) return result;
  switch (msg) {
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
      HDC dc = reinterpret_cast<HDC>(w);
      PaintBackground(h, dc);
      PaintFirstLook(win, dc);
      return msg == WM_ERASEBKGND ? 1 : 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_TIMER: {
      if (w == kIdleTimer) {
        if (!IdleWork(win)) KillTimer(h, kIdleTimer);
        return 0;
      }
      int index = int(w) - kFirstControlId;
      if (index >= 0 && index < int(win.controls.size()) && win.controls[size_t(index)].def.kind == Kind::Timer)
        Raise(EventKind::Timer, win, index);
      return 0;
    }
    case kMsgTray: {
      int op = 0;
      switch (LOWORD(l)) {
        case WM_LBUTTONUP: op = 1; break;
        case WM_LBUTTONDBLCLK: op = 2; break;
        case WM_RBUTTONUP: op = 3; break;
        default: break;
      }
      if (op) Raise(EventKind::Tray, win, -1, 0, 0, 0, op);
      return 0;
    }
    case kMsgClose:
      Destroy(&win);
      return 0;
    case WM_CLOSE:
      // The system's close (Alt+F4, the caption's button): the window goes, as a close request does.
      Raise(EventKind::Closing, win, -1);
      if (Window* still = NodeOf(h) ? NodeOf(h)->win : nullptr) Destroy(still);
      return 0;
    case WM_LBUTTONDOWN:
      // A window without a frame is moved by its background.
      if (win.def.border == plat::Border::None) {
        win.dragging = true;
        GetCursorPos(&win.dragFrom);
        GetWindowRect(h, &win.dragRect);
        SetCapture(h);
      }
      RaiseMouse(msg, w, l, node);
      return 0;
    case WM_MOUSEMOVE:
      if (win.dragging && (w & MK_LBUTTON)) {
        POINT now;
        GetCursorPos(&now);
        SetWindowPos(h, nullptr, win.dragRect.left + now.x - win.dragFrom.x, win.dragRect.top + now.y - win.dragFrom.y,
                     0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      RaiseMouse(msg, w, l, node);
      return 0;
    case WM_LBUTTONUP:
      if (win.dragging) {
        win.dragging = false;
        ReleaseCapture();
      }
      RaiseMouse(msg, w, l, node);
      return 0;
    case WM_CAPTURECHANGED:
      win.dragging = false;
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (TakeKeptKeyUp(w)) return 0;
      break;
    case WM_SYSCOMMAND:
      if (RefuseKeyMenu(win, w, l)) return 0;
      break;
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK:
      RaiseMouse(msg, w, l, node);
      return 0;
    case WM_NCDESTROY:
      nodes_.erase(h);
      break;
    default:
      if (msg == taskbarCreated_ && taskbarCreated_ && win.trayShown) {
        // The shell restarted: the icon has to be added again.
        win.trayShown = false;
        ShellTray(win);
        return 0;
      }
      break;
  }
  return DefWindowProcW(h, msg, w, l);
}

// Containers: picture boxes, group and shape boxes, tab pages and the browser's place.
LRESULT Gui::PanelProc(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node) {
  LRESULT result = 0;
  if (ChildMessage(msg, w, l, result)) return result;
  if (ForwardToChild(h, msg, w, l, *node.win, result)) return result;
  switch (msg) {
    case WM_ERASEBKGND:
      PaintBackground(h, reinterpret_cast<HDC>(w));
      return 1;
    case WM_PRINTCLIENT:
      PaintBackground(h, reinterpret_cast<HDC>(w));
      PaintPanel(h, reinterpret_cast<HDC>(w), node);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      PaintPanel(h, dc, node);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_SIZE:
      if (node.ctl >= 0 && node.page < 0) {
        Control& c = node.win->controls[size_t(node.ctl)];
        if (c.browser) c.browser->Resize(LOWORD(l), HIWORD(l));
      }
      break;
    case WM_SETCURSOR:
      if (node.ctl >= 0 && node.page < 0 && (node.win->controls[size_t(node.ctl)].def.flags & plat::kHandCursor) &&
          LOWORD(l) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_DESTROY:
      if (node.ctl >= 0 && node.page < 0) node.win->controls[size_t(node.ctl)].browser.reset();
      break;
    case WM_NCDESTROY:
      nodes_.erase(h);
      break;
    default:
      break;
  }
  // A picture box is clicked like a label; tab pages take no mouse events of their own.
  if (node.page < 0 && node.ctl >= 0 && ControlMouse(h, msg, w, l, node)) return 0;
  return DefWindowProcW(h, msg, w, l);
}

}  // namespace win32
