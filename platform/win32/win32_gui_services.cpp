// The runtime's control services: the open-file dialog of a FileDialog control, balloon
// tips, control geometry, the mouse capture and messages posted to a control.
#include "platform/win32/win32_gui.h"

#include <commctrl.h>
#include <commdlg.h>

#include <vector>

#include "platform/win32/win32_gbk.h"

namespace win32 {

using plat::Kind;

bool Gui::ShowFileDialog(const std::string& win, const std::string& ctl, const std::string& folder,
                         const std::string& title) {
  Window& w = W(win);
  Control& c = C(win, ctl);
  std::vector<wchar_t> file(4 * MAX_PATH, L'\0');
  const std::wstring name = Wide(c.text);
  name.copy(file.data(), file.size() - 1);
  const std::wstring dir = Wide(folder), caption = Wide(title);
  static const wchar_t kFilter[] = L"程序 (*.exe)\0*.exe\0所有文件 (*.*)\0*.*\0";
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = w.hwnd;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(file.size());
  ofn.lpstrInitialDir = dir.empty() ? nullptr : dir.c_str();
  ofn.lpstrTitle = caption.empty() ? nullptr : caption.c_str();
  // The current folder stays the program's: its files are addressed through it.
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&ofn)) return false;
  // The dialog ran its own loop: the window may have gone meanwhile.
  if (!Find(win)) return false;
  C(win, ctl).text = Gbk(file.data());
  return true;
}

int Gui::ShowBalloon(const std::string& win, const std::string& ctl, const std::string& html, int x, int y, int icon,
                     bool flag) {
  Window& w = W(win);
  Control& c = C(win, ctl);
  if (c.def.kind != Kind::Balloon) return 0;
  MakeNow(W(win), c);
  if (!c.hwnd) return 0;
  // The tip shows plain text: its only markup, the line break, becomes one.
  std::string text;
  for (size_t i = 0; i < html.size();) {
    if (html.compare(i, 4, "<br>") == 0 || html.compare(i, 4, "<BR>") == 0) {
      text += "\r\n";
      i += 4;
    } else {
      text += html[i++];
    }
  }
  std::wstring wide = Wide(text);
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  ti.hwnd = w.hwnd;
  ti.uId = 1;
  ti.lpszText = wide.data();
  bool& added = balloonTools_[c.hwnd];
  if (!added) {
    if (!SendMessageW(c.hwnd, TTM_ADDTOOLW, 0, LPARAM(&ti))) return 0;
    added = true;
    SendMessageW(c.hwnd, TTM_SETMAXTIPWIDTH, 0, 420);
  } else {
    SendMessageW(c.hwnd, TTM_UPDATETIPTEXTW, 0, LPARAM(&ti));
  }
  SendMessageW(c.hwnd, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
  SendMessageW(c.hwnd, TTM_TRACKACTIVATE, TRUE, LPARAM(&ti));
  shownBalloons_[win] = c.hwnd;
  return 1;
}

void Gui::CloseBalloonOf(const std::string& win) {
  auto it = shownBalloons_.find(win);
  if (it == shownBalloons_.end()) return;
  HWND tip = it->second;
  shownBalloons_.erase(it);
  Window* w = Find(win);
  if (!w || !IsWindow(tip)) return;
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.hwnd = w->hwnd;
  ti.uId = 1;
  SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, LPARAM(&ti));
}

bool Gui::ControlBounds(const std::string& win, const std::string& ctl, int& x, int& y, int& w, int& h) {
  Window& wnd = W(win);
  Control& c = C(win, ctl);
  MakeNow(wnd, c);
  if (!c.hwnd) return false;
  RECT r;
  if (!GetWindowRect(c.hwnd, &r)) return false;
  MapWindowPoints(nullptr, wnd.hwnd, reinterpret_cast<POINT*>(&r), 2);
  RECT client;
  if (!GetClientRect(c.hwnd, &client)) return false;
  x = r.left;
  y = r.top;
  w = client.right - client.left;
  h = client.bottom - client.top;
  return true;
}

void Gui::SetMouseCapture(const std::string& win, const std::string& ctl) {
  Control& c = C(win, ctl);
  MakeNow(W(win), c);
  if (c.hwnd) SetCapture(c.hwnd);
}

bool Gui::HasMouseCapture(const std::string& win, const std::string& ctl) {
  Window* w = Find(win);
  if (!w) return false;
  auto it = w->byName.find(ctl);
  if (it == w->byName.end()) return false;
  HWND h = w->controls[size_t(it->second)].hwnd;
  return h && GetCapture() == h;
}

void Gui::ReleaseMouseCapture() { ReleaseCapture(); }

bool Gui::PostToControl(const std::string& win, const std::string& ctl, uint32_t message) {
  Control& c = C(win, ctl);
  MakeNow(W(win), c);
  return c.hwnd && PostMessageW(c.hwnd, message, 0, 0);
}

}  // namespace win32
