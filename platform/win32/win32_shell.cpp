// The notification-area icon, pop-up menus and message boxes.
#include "platform/win32/win32_api.h"
#include <shellapi.h>

#include "platform/win32/win32_fatal.h"
#include "platform/win32/win32_gui.h"
#include "platform/win32/win32_internal.h"
#include "platform/win32/win32_gbk.h"

namespace win32 {

bool Gui::TrayAdd(const std::string& win, const std::string& iconPicture, const std::string& tip) {
  Window& w = W(win);
  Icon made(IconFromPicture(iconPicture, 0));
  HICON icon = made.get();
  // Shared icons of the system or the program's resources are never destroyed.
  if (!icon) icon = AppIcon(GetSystemMetrics(SM_CXSMICON));
  if (!icon) icon = LoadIconW(nullptr, IDI_APPLICATION);
  w.trayTip = Wide(tip);
  w.trayIcon = icon;
  w.trayIconMade = std::move(made);  // the shell keeps a copy of its own
  return ShellTray(w);
}

bool Gui::ShellTray(Window& w) {
  NOTIFYICONDATAW nid{};
  nid.cbSize = sizeof nid;
  nid.hWnd = w.hwnd;
  nid.uID = 1;
  nid.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
  nid.uCallbackMessage = kMsgTray;
  nid.hIcon = w.trayIcon;
  lstrcpynW(nid.szTip, w.trayTip.c_str(), int(std::size(nid.szTip)));
  const bool ok = Shell_NotifyIconW(w.trayShown ? NIM_MODIFY : NIM_ADD, &nid) != FALSE;
  if (ok) w.trayShown = true;
  return ok;
}

void Gui::TrayRemove(const std::string& win) {
  Window* w = Find(win);
  if (!w) {
    // A window on its way out keeps its icon record until then.
    for (auto& dead : graveyard_)
      if (dead->def.name == win) w = dead.get();
  }
  if (!w || !w->trayShown) return;
  NOTIFYICONDATAW nid{};
  nid.cbSize = sizeof nid;
  nid.hWnd = w->hwnd;
  nid.uID = 1;
  Shell_NotifyIconW(NIM_DELETE, &nid);
  w->trayShown = false;
}

void Gui::PopupMenu(const std::string& win, const std::string& menu, bool notifyArea) {
  Window& w = W(win);
  auto it = w.menus.find(menu);
  if (it == w.menus.end()) FatalError(kFaultProgram, "窗口 " + win + " 中没有菜单：" + menu);
  Menu popup(CreatePopupMenu());
  int id = 0, real = 0;
  for (const auto& caption : it->second) {
    if (caption.empty()) {
      AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(popup.get(), MF_STRING, UINT_PTR(++id), Wide(caption).c_str());
      ++real;
    }
  }
  if (real == 0) return;
  HWND owner = w.hwnd;
  POINT pt;
  GetCursorPos(&pt);
  // A notification-area menu closes when the user clicks elsewhere only if its window is in front.
  if (notifyArea) SetForegroundWindow(owner);
  ++menuOpen_;
  int chosen = int(TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, pt.x, pt.y, 0, owner, nullptr));
  --menuOpen_;
  if (notifyArea) PostMessageW(owner, WM_NULL, 0, 0);
  popup.reset();
  if (chosen > 0 && Find(win)) RaiseNamed(plat::EventKind::MenuItem, win, menu, 0, 0, 0, chosen);
}

std::string Gui::GetMenuCaption(const std::string& win, const std::string& menu, int item) {
  return W(win).MenuCaption(menu, item);
}

void Gui::SetMenuCaption(const std::string& win, const std::string& menu, int item, const std::string& text) {
  W(win).SetMenuCaption(menu, item, text);
}

int Gui::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  HWND owner = GetActiveWindow();
  UINT style = flags | MB_SETFOREGROUND;
  if (!owner) style |= MB_TASKMODAL;
  return MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), style);
}

}  // namespace win32
