// Controls: creation by kind, their notifications, and their properties by name.
#include "platform/win32/win32_api.h"
#include <commctrl.h>
#include <windowsx.h>

#include <cstdlib>

#include "platform/win32/win32_browser.h"
#include "platform/win32/win32_fatal.h"
#include "platform/win32/win32_gui.h"
#include "platform/win32/win32_internal.h"
#include "platform/win32/win32_gbk.h"

namespace win32 {

using plat::EventKind;
using plat::Kind;

namespace {

// Common entry of the subclassed system controls: it hands the message to the one Gui, or straight
// to the control's own procedure when there is no Gui.
LRESULT CALLBACK SubclassProc(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  Gui* g = Gui::Instance();
  if (!g) return DefSubclassProc(h, msg, w, l);
  return g->ControlSubProc(h, msg, w, l);
}

// The system's check boxes paint their box, mark and text one after another: into a bitmap
// first, so the screen never shows one of them half painted.
void PaintButtonWhole(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  MemoryDc mem(CreateCompatibleDC(dc));
  // A control without width or height still gets a bitmap of one pixel a side.
  Bitmap bmp(CreateCompatibleBitmap(dc, rc.right > 0 ? rc.right : 1, rc.bottom > 0 ? rc.bottom : 1));
  {
    Selected sel(mem.get(), bmp.get());
    // Sent down the subclass chain, not to the window, so the button draws itself into the bitmap
    // without passing through ControlSubProc again.
    DefSubclassProc(h, WM_PRINTCLIENT, WPARAM(mem.get()), PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(dc, 0, 0, rc.right, rc.bottom, mem.get(), 0, 0, SRCCOPY);
  }
  EndPaint(h, &ps);
}

// The kinds that CreateControl makes with kLabelClass or kPanelClass. They get their Node through
// the creation parameter and are neither subclassed nor sent a font there, so this list and the
// class choice in CreateControl must agree.
bool IsOurClass(Kind k) {
  switch (k) {
    case Kind::Label:
    case Kind::PictureBox:
    case Kind::Group:
    case Kind::Shape:
    case Kind::Browser:
      return true;
    default:
      return false;
  }
}

std::wstring WindowText(HWND h) {
  int n = GetWindowTextLengthW(h);
  // One character more for the terminator that GetWindowTextW writes. The reported length may
  // exceed the real one, so the string is cut to what was copied: for "abc" 4 are allocated and 3
  // remain.
  std::wstring s(size_t(n) + 1, L'\0');
  n = GetWindowTextW(h, s.data(), n + 1);
  s.resize(size_t(n < 0 ? 0 : n));
  return s;
}

// Splits a row at its tabs, keeping empty cells: "a\t\tb" gives "a", "" and "b". An empty row
// gives one empty cell, so the result has a first cell in any case, which ListViewPut relies on.
std::vector<std::wstring> Cells(const std::string& row) {
  std::vector<std::wstring> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = row.find('\t', start);
    cells.push_back(Wide(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

// Writes one row, making it first when insert is set. The columns must exist already, as their
// number is read from the header.
void ListViewPut(HWND lv, int index, const std::string& row, bool insert) {
  std::vector<std::wstring> cells = Cells(row);
  int columns = Header_GetItemCount(ListView_GetHeader(lv));
  if (insert) {
    LVITEMW it{};
    it.mask = LVIF_TEXT;
    it.iItem = index;
    it.pszText = cells[0].data();
    SendMessageW(lv, LVM_INSERTITEMW, 0, LPARAM(&it));
  }
  for (int col = 0; col < std::max(columns, 1); ++col) {
    // A short row blanks the columns it lacks, so rewriting "a\tb\tc" as "x" leaves nothing of b
    // and c behind. Cells beyond the last column are dropped.
    std::wstring text = col < int(cells.size()) ? cells[size_t(col)] : std::wstring();
    LVITEMW it{};
    it.iSubItem = col;
    it.pszText = text.data();
    SendMessageW(lv, LVM_SETITEMTEXTW, WPARAM(index), LPARAM(&it));
  }
}

}  // namespace

Control::Control(const plat::ControlDef& d) : plat::ControlState(d) {}
Control::Control(Control&&) noexcept = default;
Control::~Control() = default;

// Finds the window a control is made in: the top window when no parent is named or the name is
// unknown, a page window for a tab, otherwise the parent's own window. A container without a
// window yet also falls back to the top window, which is why MakeNow makes containers first.
HWND Gui::ParentHwnd(Window& w, const Control& c) {
  if (c.def.parent.empty()) return w.hwnd;
  auto it = w.byName.find(c.def.parent);
  if (it == w.byName.end()) return w.hwnd;
  Control& p = w.controls[size_t(it->second)];
  // The page is clamped to those there are: with three pages, -1 gives page 0 and 7 gives page 2.
  // The pages list is filled while the tab itself is created, so it is empty before that.
  if (p.def.kind == Kind::Tab && !p.pages.empty()) {
    int page = c.def.page < 0 ? 0 : c.def.page;
    if (page >= int(p.pages.size())) page = int(p.pages.size()) - 1;
    return PageWindow(w, p, page);
  }
  return p.hwnd ? p.hwnd : w.hwnd;
}

// Turns a record into a live window in a fixed order: choose class and style, create hidden, place
// among the siblings, subclass, fill from the record, show. Whatever the program wrote to the
// record before this point is what appears.
void Gui::CreateControl(Window& w, Control& c) {
  if (c.made) return;
  // Set before anything else, and for the kinds without a window too, so later passes through
  // MakePage or MakeNow skip this control.
  c.made = true;
  const plat::ControlDef& d = c.def;
  HWND parent = ParentHwnd(w, c);
  HINSTANCE inst = GetModuleHandleW(nullptr);
  // For a child window this parameter is its identifier, not a menu. It is the control's index
  // above kFirstControlId, the same number StartTimer uses for a timer.
  HMENU id = reinterpret_cast<HMENU>(INT_PTR(kFirstControlId + c.index));
  // Made hidden and shown once it is set up: a window made visible erases itself at once, with
  // the system's own brush, before it is subclassed or has its state.
  DWORD base = WS_CHILD | WS_CLIPSIBLINGS | (c.enabled ? 0 : WS_DISABLED);
  std::wstring text = Wide(c.text);  // the record: the program may have written it already
  const wchar_t* cls = nullptr;
  DWORD style = base, ex = 0;
  int height = d.h;
  switch (d.kind) {
    case Kind::Label:
      cls = kLabelClass;
      break;
    case Kind::PictureBox:
    case Kind::Group:
    case Kind::Shape:
    case Kind::Browser:
      cls = kPanelClass;
      style |= WS_CLIPCHILDREN;
      break;
    case Kind::PictureButton:
      cls = WC_BUTTONW;
      style |= BS_OWNERDRAW;
      break;
    case Kind::Button:
      cls = WC_BUTTONW;
      style |= BS_PUSHBUTTON | WS_TABSTOP;
      break;
    case Kind::CheckBox:
      cls = WC_BUTTONW;
      style |= BS_AUTOCHECKBOX | WS_TABSTOP;
      break;
    case Kind::Radio:
      cls = WC_BUTTONW;
      style |= BS_RADIOBUTTON | WS_TABSTOP;  // grouped by parent here, not by the dialog manager
      break;
    case Kind::Edit:
      cls = WC_EDITW;
      ex = WS_EX_CLIENTEDGE;
      style |= WS_TABSTOP | ES_AUTOHSCROLL;
      if (d.flags & plat::kMultiline) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
      if (d.flags & plat::kReadOnly) style |= ES_READONLY;
      if (d.flags & plat::kNumber) style |= ES_NUMBER;
      if (d.flags & plat::kPassword) style |= ES_PASSWORD;
      if (d.flags & plat::kCentre) style |= ES_CENTER;
      break;
    case Kind::Combo:
      cls = WC_COMBOBOXW;
      style |= WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | ((d.flags & plat::kDropList) ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
      // A combo box's creation height includes its dropped list; with d.h alone there would be
      // little or no room for the rows.
      height = d.h + kComboListHeight;
      break;
    case Kind::ListBox:
      cls = WC_LISTBOXW;
      ex = WS_EX_CLIENTEDGE;
      style |= WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
      break;
    case Kind::ListView:
      cls = WC_LISTVIEWW;
      ex = WS_EX_CLIENTEDGE;
      // Single selection is what lets LiveSel and ShowSel describe the state with one index.
      style |= WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL;
      break;
    case Kind::Tab:
      cls = WC_TABCONTROLW;
      style |= WS_CLIPCHILDREN | WS_TABSTOP;
      break;
    case Kind::Progress:
      cls = PROGRESS_CLASSW;
      break;
    case Kind::Spin:
      cls = UPDOWN_CLASSW;
      style |= UDS_ARROWKEYS;
      break;
    case Kind::StatusBar:
      cls = STATUSCLASSNAMEW;
      // Without these styles a status bar docks itself at the bottom of its parent and ignores the
      // position and size given here.
      style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
      break;
    case Kind::Balloon:
      // A tooltip window of the owner, hidden until someone shows it.
      c.hwnd = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, w.hwnd, nullptr, inst, nullptr);
      if (c.hwnd) nodes_[c.hwnd] = Node{&w, c.index, -1};
      // Leaves before the subclassing, the font and the first showing, which are meant for child
      // controls. SetVisible and SetEnabled pass balloons over as well.
      return;
    case Kind::Timer:
    case Kind::FileDialog:
    case Kind::Window:
      return;  // no window of their own
  }

  // Page -1 marks the control itself; PageWindow gives a tab's page windows the tab's index and
  // their real page number.
  Node node{&w, c.index, -1};
  c.hwnd = CreateWindowExW(ex, cls, text.c_str(), style, d.x, d.y, d.w, height, parent, id, inst, &node);
  if (!c.hwnd) FatalError(GetLastError(), "不能创建组件：" + d.name);
  // A later control lies over the earlier ones it overlaps, as the templates are drawn, also
  // when it is made after some of them: it goes just under the next one already made.
  HWND above = HWND_TOP;
  // The search runs upwards from the next index. Say siblings 0, 1 and 2 overlap and 2 was made
  // first: 0 goes under 2, then 1 goes directly under 2 and so above 0, and the order ends as if
  // they had been made in turn. With no later sibling the control goes on top.
  for (size_t i = size_t(c.index) + 1; i < w.controls.size(); ++i) {
    const Control& later = w.controls[i];
    // The balloon needs its own test: it is a popup, and for a popup GetParent returns the owner,
    // so it would pass as a sibling of the controls that lie directly in the window.
    if (later.hwnd && later.def.kind != Kind::Balloon && GetParent(later.hwnd) == parent) {
      above = later.hwnd;
      break;
    }
  }
  SetWindowPos(c.hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!IsOurClass(d.kind)) {
    // The entry must be there before the subclass is installed, because ControlSubProc merely
    // passes on messages of a window without a node.
    nodes_[c.hwnd] = node;
    SetWindowSubclass(c.hwnd, SubclassProc, 1, 0);
    SendMessageW(c.hwnd, WM_SETFONT, WPARAM(FontFor(d)), FALSE);
  }

  switch (d.kind) {
    case Kind::Combo:
      for (const auto& item : c.items) SendMessageW(c.hwnd, CB_ADDSTRING, 0, LPARAM(Wide(item).c_str()));
      // A selected row supplies the combo box's text by itself; the recorded text is written only
      // when no row is selected, so that it survives as typed text.
      if (c.sel >= 0)
        SendMessageW(c.hwnd, CB_SETCURSEL, WPARAM(c.sel), 0);
      else if (!c.text.empty())
        SetWindowTextW(c.hwnd, text.c_str());
      break;
    case Kind::ListBox:
      for (const auto& item : c.items) SendMessageW(c.hwnd, LB_ADDSTRING, 0, LPARAM(Wide(item).c_str()));
      if (c.sel >= 0) SendMessageW(c.hwnd, LB_SETCURSEL, WPARAM(c.sel), 0);
      break;
    case Kind::CheckBox:
    case Kind::Radio:
      if (c.checked) SendMessageW(c.hwnd, BM_SETCHECK, BST_CHECKED, 0);
      break;
    case Kind::Spin:
      // A range that grows upwards, so the up arrow reports a positive step (the default
      // range runs the other way); the position itself is never used.
      SendMessageW(c.hwnd, UDM_SETRANGE32, WPARAM(-100), LPARAM(100));
      SendMessageW(c.hwnd, UDM_SETPOS32, 0, 0);
      break;
    case Kind::ListView: {
      ListView_SetExtendedListViewStyle(c.hwnd, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER |
                                                    ((d.flags & plat::kCheckBoxes) ? LVS_EX_CHECKBOXES : 0));
      // A list view without titles still gets one untitled column, which gives its rows a place
      // and keeps the division below from dividing by zero.
      size_t n = d.items.empty() ? 1 : d.items.size();
      // Shares out what is left beside a vertical scroll bar and the border. With a width of 400,
      // a bar of 17 and 4 columns, (400 - 17 - 4) / 4 gives 94; a title measuring 100 needs 116
      // and gets that instead.
      int width = (d.w - GetSystemMetrics(SM_CXVSCROLL) - 4) / int(n);
      for (size_t i = 0; i < n; ++i) {
        std::wstring title = i < d.items.size() ? Wide(d.items[i]) : std::wstring();
        LVCOLUMNW col{};
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        // Never narrower than the title: many columns scroll rather than show none.
        const int titleWidth = int(SendMessageW(c.hwnd, LVM_GETSTRINGWIDTHW, 0, LPARAM(title.c_str()))) + 16;
        col.cx = width > titleWidth ? width : titleWidth;
        col.pszText = title.data();
        col.iSubItem = int(i);
        SendMessageW(c.hwnd, LVM_INSERTCOLUMNW, i, LPARAM(&col));
      }
      // Rows come after the columns, since ListViewPut reads the column count, and the selection
      // comes after the rows, since it is an index into them.
      for (size_t i = 0; i < c.items.size(); ++i) {
        ListViewPut(c.hwnd, int(i), c.items[i], true);
        if (c.RowChecked(int(i))) ListView_SetCheckState(c.hwnd, int(i), TRUE);
      }
      ShowSel(c);
      break;
    }
    case Kind::Tab: {
      // A tab without captions still has one page, so controls placed in it have a page window to
      // live in.
      size_t n = d.items.empty() ? 1 : d.items.size();
      // Room beside each page caption, so a long one does not touch its tab's edges.
      SendMessageW(c.hwnd, TCM_SETPADDING, 0, MAKELPARAM(kTabTextPadding, 3));
      for (size_t i = 0; i < d.items.size(); ++i) {
        std::wstring caption = Wide(d.items[i]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(c.hwnd, TCM_INSERTITEMW, i, LPARAM(&item));
      }
      // Measured after the padding and the captions are set, because the strip of tabs takes its
      // height from them. What remains below the strip is the rectangle PageWindow gives to the
      // pages.
      GetClientRect(c.hwnd, &c.pageRect);
      TabCtrl_AdjustRect(c.hwnd, FALSE, &c.pageRect);
      c.pages.assign(n, nullptr);  // each page's window comes with its first control or its showing
      ShowPage(w, c);
      break;
    }
    case Kind::Progress:
      SendMessageW(c.hwnd, PBM_SETRANGE32, 0, 100);
      // The record keeps a progress position as text, so "40" becomes position 40.
      if (!c.text.empty()) SendMessageW(c.hwnd, PBM_SETPOS, WPARAM(std::atoi(c.text.c_str())), 0);
      break;
    case Kind::StatusBar:
      ShowStatusText(c);
      break;
    case Kind::Label:
      UpdateLabelTip(w, c);
      break;
    case Kind::Browser:
      // The engine takes tens of milliseconds to start: it comes after the window has painted,
      // showing the address meanwhile.
      w.browserDue = true;
      if (w.painted) SetTimer(w.hwnd, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
      break;
    default:
      break;
  }
  // A hidden control is complete at this point; SetVisible has only to show its window.
  if (!c.visible) return;
  if (c.firstLook) {
    // The window painted this one already: it shows those pixels until it paints itself, which
    // it does with the rest of its batch there, so no parent covers a child still to come.
    SetWindowPos(c.hwnd, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(c.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  } else {
    SetWindowPos(c.hwnd, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Restarts the timer from its full interval. The old one is stopped first, so an interval of zero
// or less leaves the timer off.
void Gui::StartTimer(Window& w, Control& c) {
  UINT_PTR id = UINT_PTR(kFirstControlId + c.index);
  KillTimer(w.hwnd, id);
  if (c.interval > 0) SetTimer(w.hwnd, id, UINT(c.interval), nullptr);
}

// Makes up to limit of the page's controls that are still missing and tells whether it made any.
// Repeated calls continue where the last one stopped: with five missing and a limit of 2, calls
// make 2, 2 and 1, and the next returns false.
bool Gui::MakePage(Window& w, const Control& tab, int page, int limit) {
  const int t = w.IndexOf(tab);
  bool any = false;
  for (size_t i = 0; i < w.controls.size() && limit > 0; ++i) {
    Control& c = w.controls[i];
    if (c.made || c.tab != t || c.tabPage != page) continue;
    CreateControl(w, c);
    any = true;
    --limit;
  }
  return any;
}

// Makes a control at once, together with whatever must exist before it: first the tab it lies in,
// with that page's controls, then its container, then the control itself. CreateControl would
// otherwise put it into the top window. The recursion stops at whatever is already made.
void Gui::MakeNow(Window& w, Control& c) {
  if (c.made) return;
  if (c.tab >= 0) {
    Control& tab = w.controls[size_t(c.tab)];
    MakeNow(w, tab);
    MakePage(w, tab, c.tabPage);
  }
  // Inside a container the window has painted itself so far.
  if (Control* p = w.Find(c.def.parent); p && p->def.kind != Kind::Tab) MakeNow(w, *p);
  // Making the page may have made this control too; CreateControl then returns at once.
  CreateControl(w, c);
}

// Creates a page's window the first time it is asked for and keeps it in tab.pages through the
// reference. The page must be a valid index, which the callers check or clamp. The window starts
// hidden and ShowPage shows it.
HWND Gui::PageWindow(Window& w, Control& tab, int page) {
  HWND& h = tab.pages[size_t(page)];
  if (!h) {
    Node pageNode{&w, tab.index, page};
    const RECT& rc = tab.pageRect;
    h = CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rc.left, rc.top,
                        rc.right - rc.left, rc.bottom - rc.top, tab.hwnd, nullptr, GetModuleHandleW(nullptr), &pageNode);
  }
  return h;
}

// Makes the tab show the page in its record. Without a window it does nothing, as CreateControl
// calls it once the tab exists. A page outside the list, such as -1, hides the pages and shows
// none.
void Gui::ShowPage(Window& w, Control& tab) {
  if (!tab.hwnd) return;
  if (tab.page >= 0 && tab.page < int(tab.pages.size())) {
    // The controls are made while the page is still hidden, so it appears with its contents.
    MakePage(w, tab, tab.page);
    // While muted_ is above zero, ChildMessage takes change notifications as the program's own
    // doing and raises no event. It is a count rather than a flag, so nested changes may each
    // raise and lower it; every increment needs its decrement.
    ++muted_;
    SendMessageW(tab.hwnd, TCM_SETCURSEL, WPARAM(tab.page), 0);
    --muted_;
  }
  // The new page first, then the old one goes: no moment without a page.
  if (tab.page >= 0 && tab.page < int(tab.pages.size())) ShowWindow(PageWindow(w, tab, tab.page), SW_SHOW);
  for (size_t i = 0; i < tab.pages.size(); ++i)
    if (int(i) != tab.page && tab.pages[i]) ShowWindow(tab.pages[i], SW_HIDE);
}

// A BS_RADIOBUTTON does not tick itself when clicked, so this sets the mark, and TickRadio names
// the other buttons to clear. A button without a window is skipped here and takes its mark from
// the record when it is made.
void Gui::CheckRadio(Window& w, Control& c) {
  if (c.hwnd) SendMessageW(c.hwnd, BM_SETCHECK, BST_CHECKED, 0);
  w.TickRadio(c, [](Control& other) {
    if (other.hwnd) SendMessageW(other.hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
  });
}

// Builds a click out of press and release for windows of our own classes, which get none from the
// system. True means the message is dealt with.
bool Gui::ControlMouse(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      CloseBalloonOf(node.win->def.name);
      pressed_ = h;
      // With the capture the release reaches this window even when the mouse has left it, so
      // pressed_ cannot stay set after a drag outside.
      SetCapture(h);
      RaiseMouse(msg, w, l, node);
      return true;
    case WM_LBUTTONUP: {
      // Remembered and cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to this same
      // method at once.
      bool wasPressed = pressed_ == h;
      pressed_ = nullptr;
      if (GetCapture() == h) ReleaseCapture();
      RaiseMouse(msg, w, l, node);
      RECT rc;
      GetClientRect(h, &rc);
      // The coordinates are signed: a release left of the control may arrive as x = -3, which lies
      // outside the rectangle and gives no click.
      POINT pt{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      // The handler may have closed the window: raise the click only while the control is there.
      if (wasPressed && PtInRect(&rc, pt) && NodeOf(h)) Raise(EventKind::Click, *node.win, node.ctl);
      return true;
    }
    case WM_MOUSEMOVE:
    case WM_RBUTTONUP:
      RaiseMouse(msg, w, l, node);
      return true;
    case WM_CAPTURECHANGED:
      // Another window took the capture, so the press is given up and a later release is not a
      // click.
      if (pressed_ == h) pressed_ = nullptr;
      return true;
    default:
      return false;
  }
}

LRESULT Gui::LabelProc(HWND h, UINT msg, WPARAM w, LPARAM l, const Node& node) {
  const Control& c = node.win->controls[size_t(node.ctl)];
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // painted whole, with the parent's background, in WM_PAINT
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      PaintLabel(h, dc, c);
      EndPaint(h, &ps);
      return 0;
    }
    // Draws into the device context the sender passes in wParam, with the same painter as
    // WM_PAINT, so both look alike.
    case WM_PRINTCLIENT:
      PaintLabel(h, reinterpret_cast<HDC>(w), c);
      return 0;
    case WM_SETCURSOR:
      // The low word of lParam tells which part of the window the mouse is over. TRUE stops the
      // default handling, which would set the class's cursor again.
      if ((c.def.flags & plat::kHandCursor) && LOWORD(l) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_NCDESTROY:
      nodes_.erase(h);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (TakeKeptKeyUp(w)) return 0;
      break;
    default:
      if (ControlMouse(h, msg, w, l, node)) return 0;
      break;
  }
  return DefWindowProcW(h, msg, w, l);
}

// Sees the messages of subclassed system controls before the controls do. It either answers by
// itself or lets the message go on to the control's own procedure at the end.
LRESULT Gui::ControlSubProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  const Node* found = NodeOf(h);
  if (!found) return DefSubclassProc(h, msg, w, l);
  // A copy, because a handler raised below may destroy the window, and WM_NCDESTROY then erases
  // the entry found points to.
  Node node = *found;
  Control& c = node.win->controls[size_t(node.ctl)];
  switch (msg) {
    case WM_NCDESTROY:
      // A subclass must be removed before its window is gone. The message still goes on, so the
      // control can free what it holds.
      RemoveWindowSubclass(h, SubclassProc, 1);
      nodes_.erase(h);
      return DefSubclassProc(h, msg, w, l);
    case WM_ERASEBKGND:
      // The button's picture is drawn by WM_DRAWITEM; erasing first would make it flicker.
      if (c.def.kind == Kind::PictureButton) return 1;
      break;
    case WM_PAINT:
      // A non-zero wParam carries a device context to draw into. PaintButtonWhole uses BeginPaint
      // on the screen, so that case is left to the control.
      if (!w && (c.def.kind == Kind::CheckBox || c.def.kind == Kind::Radio)) {
        PaintButtonWhole(h);
        return 0;
      }
      break;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      if (KeepSystemKey(c, msg, w)) return 0;
      break;
    case WM_MOUSEMOVE:
      // TME_LEAVE gives a single WM_MOUSELEAVE and then ends, so it is asked for again on each
      // entry. The hover flag keeps further moves from asking again and from repainting.
      if (c.def.kind == Kind::PictureButton && !c.hover) {
        c.hover = true;
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, h, 0};
        TrackMouseEvent(&tme);
        InvalidateRect(h, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      if (c.def.kind == Kind::PictureButton) {
        c.hover = false;
        InvalidateRect(h, nullptr, FALSE);
      }
      break;
    case WM_SETCURSOR:
      if ((c.def.flags & plat::kHandCursor) && LOWORD(l) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    default:
      break;
  }
  // Mouse events first, as for labels: a button's click comes after its release.
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_LBUTTONDBLCLK:
      RaiseMouse(msg, w, l, node);
      if (!IsWindow(h)) return 0;  // a handler's message processing took the window away
      break;
    default:
      break;
  }
  return DefSubclassProc(h, msg, w, l);
}

// Handles what child controls report to their parent window and turns it into events. True means
// that result holds the answer; false leaves the message to the caller, for instance when it comes
// from a window without a control behind it.
bool Gui::ChildMessage(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
  switch (msg) {
    case WM_COMMAND: {
      HWND from = reinterpret_cast<HWND>(l);
      // Commands from menus and accelerators carry no window handle, so they are left to the
      // caller.
      const Node* n = from ? NodeOf(from) : nullptr;
      if (!n || n->ctl < 0) return false;
      Node node = *n;
      Window& win = *node.win;
      Control& c = win.controls[size_t(node.ctl)];
      WORD code = HIWORD(w);
      result = 0;
      switch (c.def.kind) {
        case Kind::Button:
        case Kind::PictureButton:
        case Kind::CheckBox:
          if (code == BN_CLICKED) Raise(EventKind::Click, win, node.ctl);
          break;
        case Kind::Radio:
          if (code == BN_CLICKED) {
            // The marks change before the event, so a handler that reads the buttons finds the new
            // choice.
            CheckRadio(win, c);
            Raise(EventKind::Click, win, node.ctl);
          }
          break;
        case Kind::Edit:
          // An edit box sends EN_CHANGE for text the program sets too, so SetText mutes it. Focus
          // events are not muted.
          if (code == EN_CHANGE && !muted_) Raise(EventKind::Changed, win, node.ctl);
          if (code == EN_SETFOCUS) Raise(EventKind::GotFocus, win, node.ctl);
          if (code == EN_KILLFOCUS) Raise(EventKind::LostFocus, win, node.ctl);
          break;
        case Kind::Combo:
          if (code == CBN_SETFOCUS) Raise(EventKind::GotFocus, win, node.ctl);
          if (code == CBN_KILLFOCUS) Raise(EventKind::LostFocus, win, node.ctl);
          // Placed after the focus codes, so focus events come even during a muted change, while
          // selection and text events do not.
          if (muted_) break;
          if (code == CBN_SELCHANGE) Raise(EventKind::SelChanged, win, node.ctl);
          if (code == CBN_DROPDOWN) Raise(EventKind::DropDown, win, node.ctl);
          if (code == CBN_EDITCHANGE) Raise(EventKind::Changed, win, node.ctl);
          break;
        case Kind::ListBox:
          if (muted_) break;
          if (code == LBN_SELCHANGE) Raise(EventKind::SelChanged, win, node.ctl);
          if (code == LBN_DBLCLK) Raise(EventKind::DoubleClick, win, node.ctl);
          break;
        default:
          break;
      }
      return true;
    }
    case WM_NOTIFY: {
      auto* nh = reinterpret_cast<NMHDR*>(l);
      const Node* n = nh ? NodeOf(nh->hwndFrom) : nullptr;
      if (!n || n->ctl < 0) return false;
      Node node = *n;
      Window& win = *node.win;
      Control& c = win.controls[size_t(node.ctl)];
      result = 0;
      if (c.def.kind == Kind::Tab && nh->code == TCN_SELCHANGE && !muted_) {
        // The control has already switched when this comes: the record takes the new page and the
        // page is shown before the event, so a handler sees both up to date.
        c.page = int(SendMessageW(c.hwnd, TCM_GETCURSEL, 0, 0));
        ShowPage(win, c);
        Raise(EventKind::SelChanged, win, node.ctl);
      } else if (c.def.kind == Kind::ListView && !muted_) {
        if (nh->code == LVN_ITEMCHANGED) {
          auto* lv = reinterpret_cast<NMLISTVIEW*>(l);
          // Moving the selection from row 2 to row 5 reports both rows, one losing and one gaining
          // the state; only the gain raises the event, so it comes once. Ticking a row's box
          // changes other state bits and raises nothing here.
          if ((lv->uChanged & LVIF_STATE) && ((lv->uNewState ^ lv->uOldState) & LVIS_SELECTED) &&
              (lv->uNewState & LVIS_SELECTED))
            Raise(EventKind::SelChanged, win, node.ctl);
        } else if (nh->code == NM_CLICK || nh->code == NM_DBLCLK || nh->code == NM_RCLICK) {
          auto* ia = reinterpret_cast<NMITEMACTIVATE*>(l);
          EventKind kind = nh->code == NM_CLICK ? EventKind::Click
                           : nh->code == NM_DBLCLK ? EventKind::DoubleClick
                                                  : EventKind::RightUp;
          Raise(kind, win, node.ctl, ia->ptAction.x, ia->ptAction.y);
        }
      } else if (c.def.kind == Kind::Spin && nh->code == UDN_DELTAPOS && !muted_) {
        // The step is passed on as the event's last value. With the range set in CreateControl,
        // the up arrow gives a positive one.
        Raise(EventKind::Changed, win, node.ctl, 0, 0, 0, reinterpret_cast<NMUPDOWN*>(l)->iDelta);
        result = 1;  // the position stays in the middle of the range: the arrows never stop
      }
      return true;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
      const Node* n = dis ? NodeOf(dis->hwndItem) : nullptr;
      if (!n || n->ctl < 0) return false;
      const Control& c = n->win->controls[size_t(n->ctl)];
      if (c.def.kind != Kind::PictureButton) return false;
      DrawPictureButton(*dis, c);
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const Node* n = NodeOf(reinterpret_cast<HWND>(l));
      if (!n || n->ctl < 0) return false;
      Control& c = n->win->controls[size_t(n->ctl)];
      if (c.def.kind != Kind::CheckBox && c.def.kind != Kind::Radio) return false;
      HDC dc = reinterpret_cast<HDC>(w);
      // The text is drawn without a background of its own, so the brush returned below shows
      // behind it.
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, c.colour == plat::kNoColour ? GetSysColor(COLOR_BTNTEXT) : c.colour);
      result = reinterpret_cast<LRESULT>(BackBrushFor(c, dc));
      return true;
    }
    default:
      return false;
  }
}

// --- properties ---

std::string Gui::GetText(const std::string& win, const std::string& ctl) {
  if (ctl.empty()) {
    Window& w = W(win);
    std::wstring live = WindowText(w.hwnd);
    // Compared as wide text, so a caption that has not changed keeps its recorded bytes instead of
    // being converted back.
    if (live != Wide(w.caption)) w.caption = Gbk(live);
    return w.caption;
  }
  Control& c = C(win, ctl);
  switch (c.def.kind) {
    case Kind::Edit:
    case Kind::Combo: {
      if (!c.hwnd) return c.text;
      // What the user typed or picked; the bytes last written when it still reads the same.
      std::wstring live = WindowText(c.hwnd);
      if (live == Wide(c.text)) return c.text;
      c.text = Gbk(live);
      // Text that matches a list row takes that row's own bytes, so comparing the result with the
      // list's items works. Of several matching rows the last one counts.
      for (const auto& item : c.items)
        if (live == Wide(item)) c.text = item;
      return c.text;
    }
    default:
      return c.text;
  }
}

// Writes the record first and then the window, if there is one. Each kind shows its text
// differently: a progress bar reads it as a number, a browser as an address.
void Gui::SetText(const std::string& win, const std::string& ctl, const std::string& text) {
  if (ctl.empty()) {
    Window& w = W(win);
    w.caption = text;
    SetWindowTextW(w.hwnd, Wide(text).c_str());
    return;
  }
  Control& c = C(win, ctl);
  if (c.def.kind == Kind::Combo)
    c.SetComboText(text);
  else
    c.text = text;
  if (!c.hwnd) return;  // made later from the record
  std::wstring wide = Wide(text);
  switch (c.def.kind) {
    case Kind::Label:
    case Kind::Group:
      SetWindowTextW(c.hwnd, wide.c_str());
      InvalidateRect(c.hwnd, nullptr, TRUE);
      UpdateLabelTip(W(win), c);
      break;
    case Kind::Edit:
    case Kind::Combo:
      ++muted_;
      // A drop list has no edit field to write into; its text is that of the selected row, so the
      // row in c.sel is selected instead, and -1 clears it.
      if (c.def.kind == Kind::Combo && (c.def.flags & plat::kDropList)) {
        SendMessageW(c.hwnd, CB_SETCURSEL, WPARAM(c.sel), 0);
      } else {
        SetWindowTextW(c.hwnd, wide.c_str());
      }
      --muted_;
      break;
    case Kind::StatusBar:
      ShowStatusText(c);
      break;
    case Kind::Progress:
      SendMessageW(c.hwnd, PBM_SETPOS, WPARAM(std::atoi(text.c_str())), 0);
      break;
    case Kind::Browser:
      if (c.browser)
        c.browser->Navigate(text);
      else
        InvalidateRect(c.hwnd, nullptr, TRUE);  // the place shows the new address
      break;
    case Kind::Timer:
    case Kind::FileDialog:
    case Kind::Window:
      break;
    default:
      if (c.hwnd) SetWindowTextW(c.hwnd, wide.c_str());
      break;
  }
}

bool Gui::GetChecked(const std::string& win, const std::string& ctl) {
  Control& c = C(win, ctl);
  // The user ticks check boxes by themselves.
  if ((c.def.kind == Kind::CheckBox || c.def.kind == Kind::Radio) && c.hwnd)
    c.checked = SendMessageW(c.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return c.checked;
}

void Gui::SetChecked(const std::string& win, const std::string& ctl, bool on) {
  Window& w = W(win);
  Control& c = C(win, ctl);
  // Ticking a live radio button must also clear the others, which CheckRadio does. Unticking one
  // touches that button alone.
  if (c.def.kind == Kind::Radio && on && c.hwnd) {
    CheckRadio(w, c);
    return;
  }
  c.checked = on;
  if ((c.def.kind == Kind::CheckBox || c.def.kind == Kind::Radio) && c.hwnd)
    SendMessageW(c.hwnd, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// A window is asked directly, while a control answers from its record, which also serves before it
// has a window.
bool Gui::GetEnabled(const std::string& win, const std::string& ctl) {
  if (ctl.empty()) return IsWindowEnabled(W(win).hwnd) != FALSE;
  return C(win, ctl).enabled;
}

void Gui::SetEnabled(const std::string& win, const std::string& ctl, bool on) {
  if (ctl.empty()) {
    Window& w = W(win);
    w.enabled = on;
    EnableWindow(w.hwnd, on);
    return;
  }
  Control& c = C(win, ctl);
  c.enabled = on;
  // A control not made yet needs only the record: CreateControl adds WS_DISABLED from it.
  if (c.hwnd && c.def.kind != Kind::Balloon) {
    EnableWindow(c.hwnd, on);
    InvalidateRect(c.hwnd, nullptr, FALSE);
  }
}

bool Gui::GetVisible(const std::string& win, const std::string& ctl) {
  Window* w = Find(win);
  if (!w) return false;
  // A window whose showing is still pending counts as visible. A control below answers from its
  // record, so one on a hidden tab page can still read as visible.
  if (ctl.empty()) return w->pendingShow || IsWindowVisible(w->hwnd);
  return C(win, ctl).visible;
}

void Gui::SetVisible(const std::string& win, const std::string& ctl, bool on) {
  if (ctl.empty()) {
    Window& w = W(win);
    // An explicit show or hide replaces a showing that was still pending.
    w.pendingShow = false;
    w.visible = on;
    // A window the user minimised (its taskbar button, Win+D) comes back whole when shown
    // again, as the tray icon promises; SW_SHOW alone would leave it minimised.
    ShowWindow(w.hwnd, !on ? SW_HIDE : IsIconic(w.hwnd) ? SW_RESTORE : SW_SHOW);
    MakeFirstLook(w);
    return;
  }
  Control& c = C(win, ctl);
  c.visible = on;
  // The record is set before this, so a control made here is shown by CreateControl itself. Hiding
  // a control that is not made yet creates nothing.
  if (on) MakeNow(W(win), c);  // it is made visible
  if (c.hwnd && c.def.kind != Kind::Balloon) ShowWindow(c.hwnd, on ? SW_SHOW : SW_HIDE);
}

plat::Colour Gui::GetTextColour(const std::string& win, const std::string& ctl) { return C(win, ctl).colour; }

void Gui::SetTextColour(const std::string& win, const std::string& ctl, plat::Colour colour) {
  Control& c = C(win, ctl);
  c.colour = colour;
  if (c.hwnd) InvalidateRect(c.hwnd, nullptr, TRUE);
}

std::string Gui::GetPicture(const std::string& win, const std::string& ctl) {
  if (ctl.empty()) return W(win).picture;
  return C(win, ctl).picture;
}

void Gui::SetPicture(const std::string& win, const std::string& ctl, const std::string& picture) {
  if (ctl.empty()) {
    Window& w = W(win);
    w.picture = picture;
    RedrawTree(w.hwnd);
    return;
  }
  Control& c = C(win, ctl);
  c.picture = picture;
  if (c.hwnd) RedrawTree(c.hwnd);
}

// The children are repainted too, since those that paint their parent's background would otherwise
// keep the old picture.
void Gui::RedrawTree(HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); }

int Gui::GetPage(const std::string& win, const std::string& ctl) { return C(win, ctl).page; }

// The page goes into the record even before the tab has a window; ShowPage then does nothing, and
// the tab opens on that page when it is made. No SelChanged event is raised here.
void Gui::SetPage(const std::string& win, const std::string& ctl, int page) {
  Control& c = C(win, ctl);
  c.page = page;
  if (c.def.kind == Kind::Tab) ShowPage(W(win), c);
}

int Gui::GetTimerInterval(const std::string& win, const std::string& ctl) { return C(win, ctl).interval; }

// For a timer, setting the interval also starts the count again, even with the same value; 0 stops
// it.
void Gui::SetTimerInterval(const std::string& win, const std::string& ctl, int ms) {
  Window& w = W(win);
  Control& c = C(win, ctl);
  c.interval = ms;
  if (c.def.kind == Kind::Timer) StartTimer(w, c);
}

void Gui::SetFocus(const std::string& win, const std::string& ctl) {
  Control& c = C(win, ctl);
  // A control on a page not opened yet has no window to take the focus, so it is made first.
  MakeNow(W(win), c);
  // Focusing the control that has the focus already would be pointless work; the leading colons
  // reach the system function, which this method's name hides.
  if (c.hwnd && GetFocus() != c.hwnd) ::SetFocus(c.hwnd);
}

void Gui::SetSelStart(const std::string& win, const std::string& ctl, int start) {
  Control& c = C(win, ctl);
  if (!c.hwnd) return;
  // A negative start means the end of the text: with five characters, -1 puts the caret at 5.
  // Equal start and end select nothing and just move the caret.
  const int at = start < 0 ? GetWindowTextLengthW(c.hwnd) : start;
  SendMessageW(c.hwnd, EM_SETSEL, WPARAM(at), LPARAM(at));
}

void Gui::SetProgressMax(const std::string& win, const std::string& ctl, int max) {
  Control& c = C(win, ctl);
  if (c.hwnd) SendMessageW(c.hwnd, PBM_SETRANGE32, 0, LPARAM(max));
}

void Gui::ShowDropDown(const std::string& win, const std::string& ctl, bool show) {
  Control& c = C(win, ctl);
  if (c.hwnd && c.def.kind == Kind::Combo) SendMessageW(c.hwnd, CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0);
}

// --- list box, combo box and list-view rows ---
// The record holds the rows and their rules; the control is made to show the same.

namespace {

// Reads the selected row from the control, -1 for none; list and combo boxes report that same
// value as their error code. The kinds with rows need a live window here.
int LiveSel(const Control& c) {
  switch (c.def.kind) {
    case Kind::ListBox:
      return int(SendMessageW(c.hwnd, LB_GETCURSEL, 0, 0));
    case Kind::Combo:
      return int(SendMessageW(c.hwnd, CB_GETCURSEL, 0, 0));
    case Kind::ListView:
      // The count is kept by the control; the search for a selected row walks every row.
      if (SendMessageW(c.hwnd, LVM_GETSELECTEDCOUNT, 0, 0) == 0) return -1;
      return int(SendMessageW(c.hwnd, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    default:
      return c.sel;
  }
}

}  // namespace

// Copies the user's choice into the record. The list methods call it before they change rows: if
// the record says row 0 but the user picked row 3, an insertion must work from 3, or ShowSel would
// afterwards put the selection back to the stale row.
int Gui::SyncSel(Control& c) {
  if (c.hwnd && c.HasRows()) c.sel = LiveSel(c);
  return c.sel;
}

// The opposite of SyncSel: makes the control show the record's selection, muted so that no
// SelChanged event comes of it.
void Gui::ShowSel(Control& c) {
  // Only where the control differs: selecting anew would rewrite a combo box's typed text.
  if (!c.hwnd || !c.HasRows() || LiveSel(c) == c.sel) return;
  ++muted_;
  switch (c.def.kind) {
    case Kind::ListBox:
      SendMessageW(c.hwnd, LB_SETCURSEL, WPARAM(c.sel), 0);
      break;
    case Kind::Combo:
      SendMessageW(c.hwnd, CB_SETCURSEL, WPARAM(c.sel), 0);
      break;
    case Kind::ListView:
      // Index -1 addresses the whole list, so the old selection and focus go first. With c.sel at
      // -1 the list then stays without a selection.
      ListView_SetItemState(c.hwnd, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
      if (c.sel >= 0) {
        ListView_SetItemState(c.hwnd, c.sel, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_EnsureVisible(c.hwnd, c.sel, FALSE);
      }
      break;
    default:
      break;
  }
  --muted_;
}

int Gui::ListCount(const std::string& win, const std::string& ctl) { return int(C(win, ctl).items.size()); }

std::string Gui::ListItem(const std::string& win, const std::string& ctl, int index) {
  auto& items = C(win, ctl).items;
  // An index outside the rows gives an empty text instead of an error.
  if (index < 0 || index >= int(items.size())) return "";
  return items[size_t(index)];
}

int Gui::ListAdd(const std::string& win, const std::string& ctl, const std::string& text) {
  Control& c = C(win, ctl);
  // The count before the insertion is the new row's index: with three rows the new one is 3. Going
  // through ListInsert gives it the same selection handling.
  int index = int(c.items.size());
  ListInsert(win, ctl, index, text);
  return index;
}

// The order followed by the methods that change rows: fetch the live selection, change the record,
// repeat the change in the control while muted, then show the record's selection again.
void Gui::ListInsert(const std::string& win, const std::string& ctl, int index, const std::string& text) {
  Control& c = C(win, ctl);
  SyncSel(c);
  // The record decides where the row goes, and the control must use that index rather than the one
  // asked for, or the two would no longer match.
  index = c.InsertRow(index, text);
  if (!c.hwnd) return;
  ++muted_;
  switch (c.def.kind) {
    case Kind::ListBox:
      SendMessageW(c.hwnd, LB_INSERTSTRING, WPARAM(index), LPARAM(Wide(text).c_str()));
      break;
    case Kind::Combo:
      SendMessageW(c.hwnd, CB_INSERTSTRING, WPARAM(index), LPARAM(Wide(text).c_str()));
      break;
    case Kind::ListView:
      ListViewPut(c.hwnd, index, text, true);
      break;
    default:
      break;
  }
  --muted_;
  ShowSel(c);
}

void Gui::ListSetItem(const std::string& win, const std::string& ctl, int index, const std::string& text) {
  Control& c = C(win, ctl);
  SyncSel(c);
  // A negative result means the record refused the index, so the control is left alone too.
  if (c.SetRow(index, text) < 0 || !c.hwnd) return;
  ++muted_;
  switch (c.def.kind) {
    case Kind::ListBox:
      // List boxes and combo boxes have no message to replace a row's text, so the row is deleted
      // and inserted again at the same index. That loses the selection when it was the selected
      // row, and ShowSel restores it at the end.
      SendMessageW(c.hwnd, LB_DELETESTRING, WPARAM(index), 0);
      SendMessageW(c.hwnd, LB_INSERTSTRING, WPARAM(index), LPARAM(Wide(text).c_str()));
      break;
    case Kind::Combo:
      SendMessageW(c.hwnd, CB_DELETESTRING, WPARAM(index), 0);
      SendMessageW(c.hwnd, CB_INSERTSTRING, WPARAM(index), LPARAM(Wide(text).c_str()));
      break;
    case Kind::ListView:
      // A list view can rewrite its cells in place, so the row keeps its selection and its tick.
      ListViewPut(c.hwnd, index, text, false);
      break;
    default:
      break;
  }
  --muted_;
  ShowSel(c);
}

void Gui::ListRemove(const std::string& win, const std::string& ctl, int index) {
  Control& c = C(win, ctl);
  // Fetched while the row is still there: once it is deleted, the control could no longer tell
  // which row the user had selected.
  SyncSel(c);
  if (c.RemoveRow(index) < 0 || !c.hwnd) return;
  ++muted_;
  switch (c.def.kind) {
    case Kind::ListBox:
      SendMessageW(c.hwnd, LB_DELETESTRING, WPARAM(index), 0);
      break;
    case Kind::Combo:
      SendMessageW(c.hwnd, CB_DELETESTRING, WPARAM(index), 0);
      break;
    case Kind::ListView:
      SendMessageW(c.hwnd, LVM_DELETEITEM, WPARAM(index), 0);
      break;
    default:
      break;
  }
  --muted_;
  ShowSel(c);
}

void Gui::ListClear(const std::string& win, const std::string& ctl) {
  Control& c = C(win, ctl);
  // No SyncSel before and no ShowSel after, as no selection can outlast the rows.
  c.ClearRows();
  if (!c.hwnd) return;
  ++muted_;
  switch (c.def.kind) {
    case Kind::ListBox:
      SendMessageW(c.hwnd, LB_RESETCONTENT, 0, 0);
      break;
    case Kind::Combo:
      SendMessageW(c.hwnd, CB_RESETCONTENT, 0, 0);
      break;
    case Kind::ListView:
      SendMessageW(c.hwnd, LVM_DELETEALLITEMS, 0, 0);
      break;
    default:
      break;
  }
  --muted_;
}

int Gui::GetListSel(const std::string& win, const std::string& ctl) { return SyncSel(C(win, ctl)); }

void Gui::SetListSel(const std::string& win, const std::string& ctl, int index) {
  Control& c = C(win, ctl);
  c.Select(index);
  // List boxes and list views go through ShowSel, which sends nothing when the right row is
  // selected already.
  if (c.def.kind != Kind::Combo || !c.hwnd) return ShowSel(c);
  // A combo box's text follows the selection even where the row was selected already.
  ++muted_;
  SendMessageW(c.hwnd, CB_SETCURSEL, WPARAM(c.sel), 0);
  --muted_;
}

// Takes the live tick into the record before answering. The index is checked first, so the control
// is asked only about rows the record has.
bool Gui::GetListChecked(const std::string& win, const std::string& ctl, int index) {
  Control& c = C(win, ctl);
  // The user ticks row boxes by themselves.
  if (c.def.kind == Kind::ListView && c.hwnd && index >= 0 && index < int(c.items.size()))
    c.SetRowChecked(index, ListView_GetCheckState(c.hwnd, index) != 0);
  return c.RowChecked(index);
}

void Gui::SetListChecked(const std::string& win, const std::string& ctl, int index, bool on) {
  Control& c = C(win, ctl);
  // The record may refuse the tick, and then the control is not touched; otherwise a list view
  // that exists is made to agree, muted like the other row changes.
  if (!c.SetRowChecked(index, on) || c.def.kind != Kind::ListView || !c.hwnd) return;
  ++muted_;
  ListView_SetCheckState(c.hwnd, index, on ? TRUE : FALSE);
  --muted_;
}

}  // namespace win32
