#pragma once
// Other programs' windows as the program sees them: finding, walking, reading their
// state, moving and showing them, posting and sending messages, and the screen itself.
// Window handles are the system's handles as 64-bit numbers (0 = none).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

// <windows.h> may come first in a file: its A/W macros must not rename these methods.
#undef FindWindow
#undef FindWindowEx
#undef PostMessage
#undef SendMessage
#undef SendMessageTimeout

namespace plat {

struct Point {
  int32_t x = 0, y = 0;
};
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// GetPixel's answer outside the screen.
inline constexpr uint32_t kClrInvalid = 0xFFFFFFFFu;

// Window style bits the program reads and writes (GWL_STYLE values).
enum : uint32_t { kWsVisible = 0x10000000u, kWsDisabled = 0x08000000u, kWsPopup = 0x80000000u,
                  kWsCaption = 0x00C00000u, kWsMinimize = 0x20000000u, kWsMaximize = 0x01000000u,
                  kWsClipSiblings = 0x04000000u, kWsSysMenu = 0x00080000u, kWsMinimizeBox = 0x00020000u,
                  kWsMaximizeBox = 0x00010000u };
// ShowWindow commands the program uses.
enum : int { kSwHide = 0, kSwShowNoActivate = 4, kSwRestore = 9 };
// SendMessageTimeout flags.
enum : uint32_t { kSmtoNormal = 0, kSmtoBlock = 1, kSmtoAbortIfHung = 2 };

class Desktop {
 public:
  virtual ~Desktop() = default;

  // FindWindowA / FindWindowExA; nullopt stands for a NULL name (any).
  virtual uint64_t FindWindow(const std::optional<std::string>& className,
                              const std::optional<std::string>& title) = 0;
  virtual uint64_t FindWindowEx(uint64_t parent, uint64_t after, const std::optional<std::string>& className,
                                const std::optional<std::string>& title) = 0;
  // The top-level windows from the desktop's first child along GW_HWNDNEXT (top of the z-order first).
  virtual std::vector<uint64_t> TopLevelWindows() = 0;
  // Every descendant of the window, in EnumChildWindows order.
  virtual std::vector<uint64_t> ChildWindows(uint64_t parent) = 0;

  // Readers; a handle that names no window gives "", false, 0.
  virtual std::string ClassName(uint64_t window) = 0;   // GetClassNameA bytes
  virtual std::string WindowText(uint64_t window) = 0;  // GetWindowTextA bytes
  virtual bool WindowRect(uint64_t window, Rect& r) = 0;
  virtual bool ClientRect(uint64_t window, Rect& r) = 0;
  // ClientToScreen: p is moved by the window's client origin; false leaves p as it was.
  virtual bool ClientToScreen(uint64_t window, Point& p) = 0;
  virtual uint32_t Style(uint64_t window) = 0;  // GetWindowLongA(GWL_STYLE)
  // SetWindowLongA(GWL_STYLE); returns the previous style (0 on failure).
  virtual uint32_t SetStyle(uint64_t window, uint32_t style) = 0;
  virtual bool IsVisible(uint64_t window) = 0;
  virtual bool IsEnabled(uint64_t window) = 0;
  virtual bool Exists(uint64_t window) = 0;  // IsWindow
  // GetWindowThreadProcessId: the owning process (0 when none); thread, when asked for.
  virtual uint32_t WindowProcessId(uint64_t window, uint32_t* thread = nullptr) = 0;

  virtual uint64_t Foreground() = 0;
  virtual bool SetForeground(uint64_t window) = 0;
  virtual uint64_t SetActiveWindow(uint64_t window) = 0;
  virtual bool AttachThreadInput(uint32_t from, uint32_t to, bool attach) = 0;
  virtual bool ShowWindow(uint64_t window, int command) = 0;  // the previous visibility
  virtual bool MoveWindow(uint64_t window, int x, int y, int width, int height, bool repaint) = 0;
  virtual bool EnableWindow(uint64_t window, bool enable) = 0;  // whether it was disabled before
  // SetWindowPos with SWP_FRAMECHANGED and nothing else changed (no move, size, z-order or
  // activation): the frame follows a new style.
  virtual bool FrameChanged(uint64_t window) = 0;
  // The primary screen's size in pixels.
  virtual Point ScreenSize() = 0;

  // PostMessageA; window 0 posts to the calling thread's own queue.
  virtual bool PostMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) = 0;
  virtual int64_t SendMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) = 0;
  // SendMessageTimeoutA: false when the window did not answer in time (result untouched).
  virtual bool SendMessageTimeout(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam,
                                  uint32_t flags, uint32_t timeoutMs, int64_t& result) = 0;

  // GetPixel of the whole screen's DC (0x00BBGGRR; kClrInvalid outside the screen).
  virtual uint32_t ScreenPixel(int32_t x, int32_t y) = 0;
  virtual Point CursorPos() = 0;  // GetCursorPos
  // What the screen shows inside r, scaled to width x height with its colours unaltered
  // when r already has that size; parts off the screen read black. Empty when r is empty
  // or the screen cannot be read.
  virtual Picture CaptureScreen(const Rect& r, int width, int height) = 0;
};

}  // namespace plat
