#include "platform/sim/sim_desktop.h"

#include <algorithm>

#include "platform/sim/sim_gui.h"

namespace sim {

namespace {
bool NameMatches(const std::optional<std::string>& want, const std::string& have) { return !want || *want == have; }
bool Inside(const plat::Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
}  // namespace

bool Desktop::Own(uint64_t handle) const { return !gui_.WindowOfHandle(handle).empty(); }

bool Desktop::Live(uint64_t handle) const {
  auto it = windows_.find(handle);
  return it != windows_.end() && it->second.alive;
}

bool Desktop::IsOther(uint64_t handle) const { return Live(handle); }

uint64_t Desktop::AddWindow(OtherWindow w) {
  w.handle = nextHandle_ += 0x12;
  w.alive = true;
  uint64_t h = w.handle;
  if (w.parent == 0) zOrder_.insert(zOrder_.begin(), h);
  created_.push_back(h);
  windows_[h] = std::move(w);
  return h;
}

OtherWindow& Desktop::Win(uint64_t handle) {
  auto it = windows_.find(handle);
  if (it == windows_.end()) throw Fault("no such window on the simulated desktop");
  return it->second;
}

void Desktop::DestroyWindow(uint64_t handle) {
  auto it = windows_.find(handle);
  if (it == windows_.end() || !it->second.alive) return;
  it->second.alive = false;
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), handle), zOrder_.end());
  if (foreground == handle) foreground = 0;
  for (auto& [h, w] : windows_)
    if (w.parent == handle) DestroyWindow(h);
}

void Desktop::DestroyWindowsOf(uint32_t pid) {
  for (auto& [h, w] : windows_)
    if (w.pid == pid) DestroyWindow(h);
}

std::vector<Delivered> Desktop::To(uint64_t handle) const {
  std::vector<Delivered> out;
  for (const auto& d : log)
    if (d.window == handle) out.push_back(d);
  return out;
}

void Desktop::Log(Delivered::Via via, uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam,
                  int64_t* result) {
  Delivered d{via, core_.nowUs, window, message, wParam, lParam};
  log.push_back(d);
  if (window == 0) return;
  auto& w = windows_[window];
  if (w.onMessage) {
    auto react = w.onMessage;  // the reaction may add windows
    int64_t r = react(d);
    if (result) *result = r;
  }
}

void Desktop::DeliverInput(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  if (Live(window)) Log(Delivered::Input, window, message, wParam, lParam, nullptr);
}

uint64_t Desktop::FindWindow(const std::optional<std::string>& className, const std::optional<std::string>& title) {
  for (uint64_t h : zOrder_) {
    const auto& w = windows_[h];
    if (NameMatches(className, w.className) && NameMatches(title, w.title)) return h;
  }
  return 0;
}

uint64_t Desktop::FindWindowEx(uint64_t parent, uint64_t after, const std::optional<std::string>& className,
                               const std::optional<std::string>& title) {
  if (parent == 0) {
    bool passed = after == 0;
    for (uint64_t h : zOrder_) {
      if (!passed) {
        passed = h == after;
        continue;
      }
      const auto& w = windows_[h];
      if (NameMatches(className, w.className) && NameMatches(title, w.title)) return h;
    }
    return 0;
  }
  bool passed = after == 0;
  for (uint64_t h : created_) {
    const auto& w = windows_[h];
    if (!w.alive || w.parent != parent) continue;
    if (!passed) {
      passed = h == after;
      continue;
    }
    if (NameMatches(className, w.className) && NameMatches(title, w.title)) return h;
  }
  return 0;
}

std::vector<uint64_t> Desktop::TopLevelWindows() { return zOrder_; }

std::vector<uint64_t> Desktop::ChildWindows(uint64_t parent) {
  std::vector<uint64_t> out;
  std::function<void(uint64_t)> walk = [&](uint64_t p) {
    for (uint64_t h : created_) {
      const auto& w = windows_[h];
      if (w.alive && w.parent == p) {
        out.push_back(h);
        walk(h);
      }
    }
  };
  if (parent != 0 && Live(parent)) walk(parent);
  return out;
}

std::string Desktop::ClassName(uint64_t window) {
  if (Live(window)) return windows_[window].className;
  if (Own(window)) return gui_.W(gui_.WindowOfHandle(window)).def.className;
  return "";
}

std::string Desktop::WindowText(uint64_t window) {
  if (Live(window)) return windows_[window].title;
  if (Own(window)) return gui_.W(gui_.WindowOfHandle(window)).caption;
  return "";
}

bool Desktop::WindowRect(uint64_t window, plat::Rect& r) {
  if (Live(window)) {
    r = windows_[window].rect;
    return true;
  }
  if (Own(window)) {
    const auto& def = gui_.W(gui_.WindowOfHandle(window)).def;
    r = {def.x, def.y, def.x + def.w, def.y + def.h};
    return true;
  }
  return false;
}

bool Desktop::ClientRect(uint64_t window, plat::Rect& r) {
  plat::Rect outer;
  if (!WindowRect(window, outer)) return false;
  plat::Rect f = Live(window) ? windows_[window].frame : plat::Rect{};
  r = {0, 0, (outer.right - f.right) - (outer.left + f.left), (outer.bottom - f.bottom) - (outer.top + f.top)};
  return true;
}

bool Desktop::ClientToScreen(uint64_t window, plat::Point& p) {
  plat::Rect outer;
  if (!WindowRect(window, outer)) return false;
  plat::Rect f = Live(window) ? windows_[window].frame : plat::Rect{};
  p.x += outer.left + f.left;
  p.y += outer.top + f.top;
  return true;
}

uint32_t Desktop::Style(uint64_t window) {
  if (Live(window)) return windows_[window].style;
  if (Own(window)) return gui_.GetVisible(gui_.WindowOfHandle(window), "") ? plat::kWsVisible | plat::kWsPopup
                                                                            : plat::kWsPopup;
  return 0;
}

uint32_t Desktop::SetStyle(uint64_t window, uint32_t style) {
  if (!Live(window)) return 0;
  uint32_t old = windows_[window].style;
  windows_[window].style = style;
  return old;
}

bool Desktop::IsVisible(uint64_t window) {
  if (Live(window)) return (windows_[window].style & plat::kWsVisible) != 0;
  if (Own(window)) return gui_.GetVisible(gui_.WindowOfHandle(window), "");
  return false;
}

bool Desktop::IsEnabled(uint64_t window) {
  if (Live(window)) return (windows_[window].style & plat::kWsDisabled) == 0;
  return Own(window);
}

bool Desktop::Exists(uint64_t window) { return Live(window) || Own(window); }

uint32_t Desktop::WindowProcessId(uint64_t window, uint32_t* thread) {
  if (Live(window)) {
    if (thread) *thread = windows_[window].thread;
    return windows_[window].pid;
  }
  if (Own(window)) {
    if (thread) *thread = core_.guiThread;
    return ownPid;
  }
  if (thread) *thread = 0;
  return 0;
}

bool Desktop::SetForeground(uint64_t window) {
  if (refuseForeground || !Exists(window)) return false;
  foreground = window;
  auto it = std::find(zOrder_.begin(), zOrder_.end(), window);
  if (it != zOrder_.end()) {
    zOrder_.erase(it);
    zOrder_.insert(zOrder_.begin(), window);
  }
  return true;
}

uint64_t Desktop::SetActiveWindow(uint64_t window) {
  uint64_t before = foreground;
  if (!refuseForeground && Exists(window)) foreground = window;
  return before;
}

bool Desktop::AttachThreadInput(uint32_t from, uint32_t to, bool attach) {
  if (from == to || to == 0) return false;
  auto pair = std::make_pair(from, to);
  auto it = std::find(attachedInput.begin(), attachedInput.end(), pair);
  if (attach) {
    if (it == attachedInput.end()) attachedInput.push_back(pair);
  } else {
    if (it == attachedInput.end()) return false;
    attachedInput.erase(it);
  }
  return true;
}

bool Desktop::ShowWindow(uint64_t window, int command) {
  if (Live(window)) {
    auto& w = windows_[window];
    bool was = (w.style & plat::kWsVisible) != 0;
    if (command == plat::kSwHide)
      w.style &= ~plat::kWsVisible;
    else
      w.style |= plat::kWsVisible;
    // Shown normally and restored: out of the minimised or maximised state.
    if (command == plat::kSwShowNoActivate || command == plat::kSwRestore || command == 1)
      w.style &= ~(plat::kWsMinimize | plat::kWsMaximize);
    return was;
  }
  if (Own(window)) {
    const std::string name = gui_.WindowOfHandle(window);
    bool was = gui_.GetVisible(name, "");
    gui_.SetVisible(name, "", command != 0);
    return was;
  }
  return false;
}

bool Desktop::MoveWindow(uint64_t window, int x, int y, int width, int height, bool repaint) {
  if (Live(window)) {
    windows_[window].rect = {x, y, x + width, y + height};
    return true;
  }
  if (Own(window)) {
    auto& def = gui_.W(gui_.WindowOfHandle(window)).def;
    def.x = x, def.y = y, def.w = width, def.h = height;
    return true;
  }
  return false;
}

bool Desktop::FrameChanged(uint64_t window) {
  if (!Live(window)) return Own(window);
  ++windows_[window].frameChanges;
  return true;
}

bool Desktop::EnableWindow(uint64_t window, bool enable) {
  if (!Live(window)) return false;
  auto& w = windows_[window];
  bool wasDisabled = (w.style & plat::kWsDisabled) != 0;
  if (enable)
    w.style &= ~plat::kWsDisabled;
  else
    w.style |= plat::kWsDisabled;
  if (wasDisabled == enable) Log(Delivered::Send, window, 0x000A /* WM_ENABLE */, enable ? 1 : 0, 0, nullptr);
  return wasDisabled;
}

bool Desktop::PostMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  if (window == 0) {
    // The GUI thread's own queue: nothing there handles these.
    Log(Delivered::Post, 0, message, wParam, lParam, nullptr);
    return true;
  }
  if (Live(window)) {
    Log(Delivered::Post, window, message, wParam, lParam, nullptr);
    return true;
  }
  if (Own(window)) {
    plat::ThreadMsg m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.window = window;
    core_.Post(m, [this, window, message, wParam, lParam] {
      if (deliverOwn && Own(window)) deliverOwn(window, message, wParam, lParam);
    });
    return true;
  }
  return false;
}

int64_t Desktop::SendMessage(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  int64_t result = 0;
  if (Live(window)) {
    if (windows_[window].hung) throw Deadlock("SendMessage to a window that never answers");
    Log(Delivered::Send, window, message, wParam, lParam, &result);
  } else if (Own(window) && deliverOwn) {
    result = deliverOwn(window, message, wParam, lParam);
  }
  return result;
}

bool Desktop::SendMessageTimeout(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam, uint32_t flags,
                                 uint32_t timeoutMs, int64_t& result) {
  if (Live(window)) {
    if (windows_[window].hung) {
      // A hung window is given up at once when asked to; otherwise the whole timeout passes.
      if (!(flags & plat::kSmtoAbortIfHung)) core_.nowUs += int64_t(timeoutMs) * 1000;
      return false;
    }
    Log(Delivered::Send, window, message, wParam, lParam, &result);
    return true;
  }
  if (Own(window) && deliverOwn) {
    result = deliverOwn(window, message, wParam, lParam);
    return true;
  }
  return false;
}

uint32_t Desktop::ScreenPixel(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return plat::kClrInvalid;
  // What is on top at that point is what is read.
  for (uint64_t h : zOrder_) {
    const auto& w = windows_[h];
    if (!(w.style & plat::kWsVisible) || !Inside(w.rect, x, y)) continue;
    plat::Rect client{w.rect.left + w.frame.left, w.rect.top + w.frame.top, w.rect.right - w.frame.right,
                      w.rect.bottom - w.frame.bottom};
    if (!Inside(client, x, y)) return w.frameColour;
    auto it = w.pixels.find({x - client.left, y - client.top});
    return it == w.pixels.end() ? w.fill : it->second;
  }
  auto it = desktopPixels.find({x, y});
  return it == desktopPixels.end() ? desktopColour : it->second;
}

plat::Picture Desktop::CaptureScreen(const plat::Rect& r, int width, int height) {
  ++captures;
  const int sw = r.right - r.left, sh = r.bottom - r.top;
  if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return {};
  plat::Picture pic(width, height);
  // Nearest pixel: an unscaled capture is an exact copy.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t c = ScreenPixel(r.left + int(int64_t(x) * sw / width), r.top + int(int64_t(y) * sh / height));
      pic.Set(x, y, c == plat::kClrInvalid ? 0 : c);
    }
  return pic;
}

}  // namespace sim
