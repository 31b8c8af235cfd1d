// Keys as dialogs take them: Return presses a window's default button (or the focused
// button), Escape its cancel button, Tab moves between tab stops. And keys a key field keeps:
// Alt and F10 typed there are keys to capture, never the start of the window's menu mode.
#include "platform/win32/win32_gui.h"

namespace win32 {

using plat::EventKind;
using plat::Kind;

LRESULT CALLBACK MessageHookProc(int code, WPARAM w, LPARAM l) {
  // Every message the thread takes from its queue, in whichever loop: ours, the pumping
  // waits', a modal window's.
  Gui* g = Gui::Instance();
  if (code == HC_ACTION && w == PM_REMOVE && g) g->TakeDialogKey(*reinterpret_cast<MSG*>(l));
  return CallNextHookEx(nullptr, code, w, l);
}

bool Gui::TakeDialogKey(MSG& m) {
  if (m.message != WM_KEYDOWN || !m.hwnd) return false;
  if (m.wParam != VK_RETURN && m.wParam != VK_ESCAPE && m.wParam != VK_TAB) return false;
  HWND root = GetAncestor(m.hwnd, GA_ROOT);
  const Node* top = root ? NodeOf(root) : nullptr;
  if (!top || top->ctl >= 0) return false;
  Window& win = *top->win;
  if (m.wParam == VK_TAB) return TakeTabKey(m, root, win);
  const bool enter = m.wParam == VK_RETURN;
  std::string button = enter ? win.def.defaultButton : win.def.cancelButton;
  if (button.empty()) return false;
  // The focused control has its say first: an open combo list closes on either key, a
  // multi-line edit takes Return as a line end, and Return presses a focused button.
  for (HWND h = m.hwnd; h && h != root; h = GetParent(h)) {
    const Node* n = NodeOf(h);
    if (!n || n->ctl < 0 || n->page >= 0) continue;  // a combo's own edit field: its combo answers
    const Control& c = win.controls[size_t(n->ctl)];
    if (c.def.kind == Kind::Combo && SendMessageW(h, CB_GETDROPPEDSTATE, 0, 0)) return false;
    if (enter && c.def.kind == Kind::Edit && (c.def.flags & plat::kMultiline)) return false;
    if (enter && c.def.kind == Kind::Button) button = c.def.name;
    break;
  }
  auto it = win.byName.find(button);
  if (it == win.byName.end()) return false;
  m.message = WM_NULL;  // nor a character for the focused field
  const int index = it->second;
  // Pressed once the hook has returned: the button's handler may run loops of its own.
  PostCall([this, root, index] {
    const Node* n = NodeOf(root);
    if (!n || n->ctl >= 0 || !IsWindowEnabled(root)) return;
    const Control& c = n->win->controls[size_t(index)];
    if (c.enabled && c.visible) Raise(EventKind::Click, *n->win, index);
  });
  return true;
}

namespace {

bool ChosenRadioBeside(const Window& win, const Control& radio) {
  for (const Control& c : win.controls)
    if (&c != &radio && c.def.kind == Kind::Radio && c.def.parent == radio.def.parent && c.hwnd &&
        SendMessageW(c.hwnd, BM_GETCHECK, 0, 0))
      return true;
  return false;
}

}  // namespace

bool Gui::TakeTabKey(MSG& m, HWND root, Window& win) {
  // Only the dialogs (a window with a default or cancel button) move the focus on Tab.
  if (win.def.defaultButton.empty() && win.def.cancelButton.empty()) return false;
  int from = -1;
  for (HWND h = m.hwnd; h && h != root; h = GetParent(h)) {
    const Node* n = NodeOf(h);
    if (!n || n->ctl < 0 || n->page >= 0) continue;
    const Control& c = win.controls[size_t(n->ctl)];
    // A key field captures its Tab; a multi-line edit keeps it as its own.
    if (c.def.kind == Kind::Edit && (c.def.flags & (plat::kKeyCapture | plat::kMultiline))) return false;
    from = n->ctl;
    break;
  }
  const bool back = GetKeyState(VK_SHIFT) < 0;
  const int count = int(win.controls.size());
  for (int step = 1; step <= count; ++step) {
    int i = from < 0 ? (back ? count - step : step - 1) : from + (back ? -step : step);
    i = ((i % count) + count) % count;
    const Control& c = win.controls[size_t(i)];
    HWND h = c.hwnd;
    if (!h || !(GetWindowLongW(h, GWL_STYLE) & WS_TABSTOP) || !IsWindowVisible(h) || !IsWindowEnabled(h)) continue;
    // A group of radios is one stop: its chosen one, as the dialog manager has it.
    if (c.def.kind == Kind::Radio && !SendMessageW(h, BM_GETCHECK, 0, 0) && ChosenRadioBeside(win, c)) continue;
    ::SetFocus(h);
    // As the dialog manager does: an edit box reached by Tab has its text selected.
    if (SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(h, EM_SETSEL, 0, -1);
    m.message = WM_NULL;  // nor a tab character for the field left
    return true;
  }
  return false;
}

bool Gui::RefuseKeyMenu(const Window& win, WPARAM w, LPARAM l) const {
  // With no menu bar it would only open the system menu's loop, unseen in a window without a
  // frame, and draw the small icon over it. Alt+Space still opens that menu.
  return (w & 0xFFF0) == SC_KEYMENU && l != ' ' && !GetMenu(win.hwnd) && win.def.border == plat::Border::None;
}

bool Gui::KeepSystemKey(const Control& c, UINT msg, WPARAM w) {
  if (c.def.kind != Kind::Edit || !(c.def.flags & plat::kKeyCapture)) return false;
  // The system never sees them: it arms its menu mode on these and starts it on the release.
  if (msg == WM_SYSKEYDOWN) keptSystemKey_ = w;
  if (msg == WM_SYSKEYUP && w == keptSystemKey_) keptSystemKey_ = 0;
  return true;
}

bool Gui::TakeKeptKeyUp(WPARAM w) {
  // The capture moved the focus on before the key came up.
  if (!keptSystemKey_ || w != keptSystemKey_) return false;
  keptSystemKey_ = 0;
  return true;
}

}  // namespace win32
