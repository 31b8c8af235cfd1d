#pragma once
// The simulated desktop's other programs: their windows with class, title, process,
// rectangle and state, the screen's pixels, the cursor, the foreground window, and a
// log of every message posted or sent to them (and every key they received in front),
// each with its virtual time.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/sim_core.h"

namespace sim {

class Gui;

// A message as a window of another program received it.
struct Delivered {
  enum Via { Post, Send, Input };
  Via via = Post;
  int64_t atUs = 0;
  uint64_t window = 0;  // 0 = the GUI thread's own queue
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

struct OtherWindow {
  uint64_t handle = 0;  // given by AddWindow
  uint64_t parent = 0;  // 0 = top-level
  std::string className, title;
  uint32_t pid = 0, thread = 0;
  plat::Rect rect{0, 0, 640, 480};  // screen coordinates
  plat::Rect frame{0, 0, 0, 0};     // client insets inside rect: left, top, right, bottom
  uint32_t style = plat::kWsVisible | plat::kWsPopup;
  bool alive = true;
  uint32_t fill = 0;  // client colour where nothing is painted
  uint32_t frameColour = 0x808080;
  std::map<std::pair<int, int>, uint32_t> pixels;  // client coordinates
  // A scripted reaction to each message; its result answers a sent message.
  std::function<int64_t(const Delivered&)> onMessage;
  bool hung = false;  // answers no sent message
  int frameChanges = 0;  // FrameChanged calls
};

class Desktop : public plat::Desktop {
 public:
  Desktop(Core& core, Gui& gui) : core_(core), gui_(gui) {}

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
  uint64_t Foreground() override { return foreground; }
  bool SetForeground(uint64_t window) override;
  uint64_t SetActiveWindow(uint64_t window) override;
  bool AttachThreadInput(uint32_t from, uint32_t to, bool attach) override;
  bool ShowWindow(uint64_t window, int command) override;
  bool MoveWindow(uint64_t window, int x, int y, int width, int height, bool repaint) override;
  bool EnableWindow(uint64_t window, bool enable) override;
  bool FrameChanged(uint64_t window) override;
  plat::Point ScreenSize() override { return {screenWidth, screenHeight}; }
  bool PostMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) override;
  int64_t SendMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool SendMessageTimeout(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam, uint32_t flags,
                          uint32_t timeoutMs, int64_t& result) override;
  uint32_t ScreenPixel(int32_t x, int32_t y) override;
  plat::Point CursorPos() override { return cursor; }
  plat::Picture CaptureScreen(const plat::Rect& r, int width, int height) override;

  // --- for tests ---
  // A new window of another program, on top of the z-order; returns its handle.
  uint64_t AddWindow(OtherWindow w);
  OtherWindow& Win(uint64_t handle);
  bool IsOther(uint64_t handle) const;
  void DestroyWindow(uint64_t handle);
  void DestroyWindowsOf(uint32_t pid);
  void PaintClient(uint64_t handle, int x, int y, uint32_t colour) { Win(handle).pixels[{x, y}] = colour; }
  // What one window received, in order.
  std::vector<Delivered> To(uint64_t handle) const;
  // Keys reach the foreground window of another program through here.
  void DeliverInput(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam);

  int captures = 0;           // CaptureScreen calls
  std::vector<Delivered> log;  // everything every window of another program received
  uint64_t foreground = 0;
  plat::Point cursor{};
  int screenWidth = 1280, screenHeight = 1024;
  uint32_t desktopColour = 0x3A6EA5;
  std::map<std::pair<int, int>, uint32_t> desktopPixels;
  uint32_t ownPid = 4000;  // the program's own process
  bool refuseForeground = false;  // no window of another program comes to the front
  std::vector<std::pair<uint32_t, uint32_t>> attachedInput;  // live AttachThreadInput pairs
  // Messages to the program's own windows go through their current procedure (set by the Input side).
  std::function<int64_t(uint64_t, uint32_t, uint64_t, int64_t)> deliverOwn;

 private:
  bool Own(uint64_t handle) const;
  bool Live(uint64_t handle) const;
  void Log(Delivered::Via via, uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam, int64_t* result);

  Core& core_;
  Gui& gui_;
  std::map<uint64_t, OtherWindow> windows_;
  std::vector<uint64_t> zOrder_;  // top-level windows, top first
  std::vector<uint64_t> created_;  // creation order, for child walks
  uint64_t nextHandle_ = 0x20000;
};

}  // namespace sim
