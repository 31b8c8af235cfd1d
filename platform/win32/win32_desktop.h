#pragma once
// Other programs' windows and the screen through the real API. Names cross the boundary
// as GBK bytes whatever the system's code page (wide calls, converted with code page 936);
// messages go through the A functions, so character bytes reach the game as they are.
#include "platform/desktop.h"
#include "platform/win32/win32_capture.h"
#include "platform/win32/win32_names.h"

namespace win32 {

class Desktop : public plat::Desktop {
 public:
  uint64_t FindWindow(const std::optional<std::string>& className, const std::optional<std::string>& title) override;
  uint64_t FindWindowEx(uint64_t parent, uint64_t after, const std::optional<std::string>& className,
                        const std::optional<std::string>& title) override;
  std::vector<uint64_t> TopLevelWindows() override;
  std::vector<uint64_t> ChildWindows(uint64_t parent) override;
  std::string ClassName(uint64_t window) override;
  std::string WindowText(uint64_t window) override;
  bool WindowRect(uint64_t window, plat::Rect& r) override;
  bool ClientRect(uint64_t window, plat::Rect& r) override;
  bool ClientToScreen(uint64_t window, plat::Point& p) override;
  uint32_t Style(uint64_t window) override;
  uint32_t SetStyle(uint64_t window, uint32_t style) override;
  bool IsVisible(uint64_t window) override;
  bool IsEnabled(uint64_t window) override;
  bool Exists(uint64_t window) override;
  uint32_t WindowProcessId(uint64_t window, uint32_t* thread) override;
  uint64_t Foreground() override;
  bool SetForeground(uint64_t window) override;
  uint64_t SetActiveWindow(uint64_t window) override;
  bool AttachThreadInput(uint32_t from, uint32_t to, bool attach) override;
  bool ShowWindow(uint64_t window, int command) override;
  bool MoveWindow(uint64_t window, int x, int y, int width, int height, bool repaint) override;
  bool EnableWindow(uint64_t window, bool enable) override;
  bool FrameChanged(uint64_t window) override;  // win32_window_frame.cpp
  plat::Point ScreenSize() override;
  bool PostMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) override;
  int64_t SendMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool SendMessageTimeout(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam, uint32_t flags,
                          uint32_t timeoutMs, int64_t& result) override;
  uint32_t ScreenPixel(int32_t x, int32_t y) override;
  plat::Point CursorPos() override;
  plat::Picture CaptureScreen(const plat::Rect& r, int width, int height) override {
    return CaptureScreenRect(r, width, height);
  }
};

}  // namespace win32
