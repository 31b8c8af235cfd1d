#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_names.h"

namespace win32 {

namespace {

HWND H(uint64_t h) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(h)); }
uint64_t U(HWND h) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h)); }

std::wstring Wide(const std::string& gbk) {
  if (gbk.empty()) return L"";
  int n = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring w(size_t(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), w.data(), n);
  return w;
}

std::string Gbk(const wchar_t* w, int len) {
  if (len <= 0) return "";
  int n = WideCharToMultiByte(936, 0, w, len, nullptr, 0, nullptr, nullptr);
  std::string s(size_t(n), '\0');
  WideCharToMultiByte(936, 0, w, len, s.data(), n, nullptr, nullptr);
  return s;
}

// A name or NULL (any).
struct OptName {
  explicit OptName(const std::optional<std::string>& s) : has(bool(s)), wide(s ? Wide(*s) : L"") {}
  const wchar_t* get() const { return has ? wide.c_str() : nullptr; }
  bool has;
  std::wstring wide;
};

BOOL CALLBACK CollectChild(HWND h, LPARAM out) {
  reinterpret_cast<std::vector<uint64_t>*>(out)->push_back(U(h));
  return TRUE;
}

}  // namespace

uint64_t Desktop::FindWindow(const std::optional<std::string>& className, const std::optional<std::string>& title) {
  OptName c(className), t(title);
  return U(FindWindowW(c.get(), t.get()));
}

uint64_t Desktop::FindWindowEx(uint64_t parent, uint64_t after, const std::optional<std::string>& className,
                               const std::optional<std::string>& title) {
  OptName c(className), t(title);
  return U(FindWindowExW(H(parent), H(after), c.get(), t.get()));
}

std::vector<uint64_t> Desktop::TopLevelWindows() {
  std::vector<uint64_t> out;
  // Windows come and go meanwhile; a bound keeps a changing list from looping.
  for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h && out.size() < 100000; h = GetWindow(h, GW_HWNDNEXT))
    out.push_back(U(h));
  return out;
}

std::vector<uint64_t> Desktop::ChildWindows(uint64_t parent) {
  std::vector<uint64_t> out;
  if (parent) EnumChildWindows(H(parent), CollectChild, reinterpret_cast<LPARAM>(&out));
  return out;
}

std::string Desktop::ClassName(uint64_t window) {
  wchar_t buf[260];
  int n = GetClassNameW(H(window), buf, 257);
  return Gbk(buf, n);
}

std::string Desktop::WindowText(uint64_t window) {
  int len = GetWindowTextLengthW(H(window));
  if (len <= 0) return "";
  std::wstring w(size_t(len) + 1, L'\0');
  int n = GetWindowTextW(H(window), w.data(), len + 1);
  return Gbk(w.data(), n);
}

bool Desktop::WindowRect(uint64_t window, plat::Rect& r) {
  RECT rc;
  if (!GetWindowRect(H(window), &rc)) return false;
  r = {rc.left, rc.top, rc.right, rc.bottom};
  return true;
}

bool Desktop::ClientRect(uint64_t window, plat::Rect& r) {
  RECT rc;
  if (!GetClientRect(H(window), &rc)) return false;
  r = {rc.left, rc.top, rc.right, rc.bottom};
  return true;
}

bool Desktop::ClientToScreen(uint64_t window, plat::Point& p) {
  POINT pt{p.x, p.y};
  if (!::ClientToScreen(H(window), &pt)) return false;
  p = {pt.x, pt.y};
  return true;
}

uint32_t Desktop::Style(uint64_t window) { return uint32_t(GetWindowLongA(H(window), GWL_STYLE)); }
uint32_t Desktop::SetStyle(uint64_t window, uint32_t style) {
  return uint32_t(SetWindowLongA(H(window), GWL_STYLE, LONG(style)));
}
bool Desktop::IsVisible(uint64_t window) { return IsWindowVisible(H(window)) != 0; }
bool Desktop::IsEnabled(uint64_t window) { return IsWindowEnabled(H(window)) != 0; }
bool Desktop::Exists(uint64_t window) { return window != 0 && IsWindow(H(window)) != 0; }

uint32_t Desktop::WindowProcessId(uint64_t window, uint32_t* thread) {
  DWORD pid = 0;
  DWORD tid = GetWindowThreadProcessId(H(window), &pid);
  if (thread) *thread = tid;
  return pid;
}

uint64_t Desktop::Foreground() { return U(GetForegroundWindow()); }
bool Desktop::SetForeground(uint64_t window) { return SetForegroundWindow(H(window)) != 0; }
uint64_t Desktop::SetActiveWindow(uint64_t window) { return U(::SetActiveWindow(H(window))); }
bool Desktop::AttachThreadInput(uint32_t from, uint32_t to, bool attach) {
  return ::AttachThreadInput(from, to, attach ? TRUE : FALSE) != 0;
}
bool Desktop::ShowWindow(uint64_t window, int command) { return ::ShowWindow(H(window), command) != 0; }
bool Desktop::MoveWindow(uint64_t window, int x, int y, int width, int height, bool repaint) {
  return ::MoveWindow(H(window), x, y, width, height, repaint ? TRUE : FALSE) != 0;
}
bool Desktop::EnableWindow(uint64_t window, bool enable) { return ::EnableWindow(H(window), enable ? TRUE : FALSE) != 0; }

bool Desktop::PostMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  return PostMessageA(H(window), message, WPARAM(wParam), LPARAM(lParam)) != 0;
}

int64_t Desktop::SendMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  return int64_t(SendMessageA(H(window), message, WPARAM(wParam), LPARAM(lParam)));
}

bool Desktop::SendMessageTimeout(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam, uint32_t flags,
                                 uint32_t timeoutMs, int64_t& result) {
  DWORD_PTR r = 0;
  if (!SendMessageTimeoutA(H(window), message, WPARAM(wParam), LPARAM(lParam), flags, timeoutMs, &r)) return false;
  result = int64_t(r);
  return true;
}

uint32_t Desktop::ScreenPixel(int32_t x, int32_t y) {
  WindowDc dc(nullptr);
  return uint32_t(GetPixel(dc.get(), x, y));
}

plat::Point Desktop::CursorPos() {
  POINT pt{0, 0};
  GetCursorPos(&pt);
  return {pt.x, pt.y};
}

}  // namespace win32
