#include "platform/sim/sim_input.h"

#include <algorithm>

#include "platform/sim/sim_gui.h"

namespace sim {

namespace {

// Set-1 scan codes of the keys the program presses.
uint32_t ScanOf(uint32_t vk) {
  static const std::map<uint32_t, uint32_t> table = [] {
    std::map<uint32_t, uint32_t> t = {
        {8, 0x0E},    {9, 0x0F},    {13, 0x1C},   {16, 0x2A},   {17, 0x1D},   {18, 0x38},   {19, 0x45},
        {20, 0x3A},   {27, 0x01},   {32, 0x39},   {33, 0x49},   {34, 0x51},   {35, 0x4F},   {36, 0x47},
        {37, 0x4B},   {38, 0x48},   {39, 0x4D},   {40, 0x50},   {45, 0x52},   {46, 0x53},   {144, 0x45},
        {145, 0x46},  {186, 0x27},  {187, 0x0D},  {188, 0x33},  {189, 0x0C},  {190, 0x34},  {191, 0x35},
        {192, 0x29},  {219, 0x1A},  {220, 0x2B},  {221, 0x1B},  {222, 0x28},  {106, 0x37},  {107, 0x4E},
        {109, 0x4A},  {110, 0x53},  {111, 0x35},  {96, 0x52},   {97, 0x4F},   {98, 0x50},   {99, 0x51},
        {100, 0x4B},  {101, 0x4C},  {102, 0x4D},  {103, 0x47},  {104, 0x48},  {105, 0x49}};
    const uint32_t digits[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
    for (uint32_t d = 0; d < 10; ++d) t[48 + d] = digits[d];
    const char* rows = "QWERTYUIOP\0ASDFGHJKL\0ZXCVBNM";
    const uint32_t starts[3] = {0x10, 0x1E, 0x2C};
    const char* p = rows;
    for (int r = 0; r < 3; ++r) {
      for (uint32_t i = 0; *p; ++p, ++i) t[uint32_t(*p)] = starts[r] + i;
      ++p;
    }
    const uint32_t fkeys[12] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58};
    for (uint32_t f = 0; f < 12; ++f) t[112 + f] = fkeys[f];
    return t;
  }();
  auto it = table.find(vk);
  return it == table.end() ? 0 : it->second;
}

bool IsSysKey(uint32_t vk, bool altDown) { return vk == 18 || vk == 121 || altDown; }

}  // namespace

Input::Input(Core& core, Gui& gui, Desktop& desktop) : core_(core), gui_(gui), desktop_(desktop) {
  desktop_.deliverOwn = [this](uint64_t w, uint32_t m, uint64_t wp, int64_t lp) { return DeliverToWindow(w, m, wp, lp); };
}

uint32_t Input::MapVirtualKey(uint32_t code, uint32_t mapType) {
  if (mapType == 0) return ScanOf(code);
  if (mapType == 1) {
    for (uint32_t vk = 1; vk < 256; ++vk)
      if (ScanOf(vk) == code && code != 0) return vk;
  }
  return 0;
}

int16_t Input::AsyncKeyState(int32_t vk) {
  uint32_t k = uint32_t(vk) & 0xFF;
  int16_t r = 0;
  auto it = keyDown.find(k);
  if (it != keyDown.end() && it->second) r = int16_t(0x8000);
  if (pressedSinceQuery.erase(k)) r = int16_t(r | 1);
  return r;
}

uint32_t Input::Modifiers() const {
  auto down = [this](uint32_t vk) {
    auto it = keyDown.find(vk);
    return it != keyDown.end() && it->second;
  };
  uint32_t m = 0;
  if (down(18)) m |= 1;
  if (down(17)) m |= 2;
  if (down(16)) m |= 4;
  if (down(91) || down(92)) m |= 8;
  return m;
}

void Input::KeybdEvent(uint8_t vk, uint8_t scan, uint32_t flags, uint64_t extra) {
  injected.push_back({core_.nowUs, false, vk, scan, flags, 0, extra, desktop_.foreground});
  if (onInject) onInject(injected.back());
  KeyEvent(vk, scan, !(flags & plat::kKeyUp), flags & plat::kKeyExtended, true, extra);
}

uint32_t Input::SendKeyInput(uint16_t vk, uint16_t scan, uint32_t flags, uint32_t time, uint64_t extra) {
  injected.push_back({core_.nowUs, true, vk, scan, flags, time, extra, desktop_.foreground});
  if (onInject) onInject(injected.back());
  KeyEvent(vk, scan, !(flags & plat::kKeyUp), flags & plat::kKeyExtended, true, extra);
  return 1;
}

void Input::UserKey(uint32_t vk, bool down) {
  plat::ThreadMsg m;
  m.message = down ? plat::kWmKeyDown : plat::kWmKeyUp;
  m.wParam = vk;
  core_.Post(m, [this, vk, down] { KeyEvent(vk, ScanOf(vk), down, false, false, 0); });
  core_.queue.back().userKey = true;
}

void Input::KeyEvent(uint32_t vk, uint32_t scan, bool down, bool extended, bool injectedKey, uint64_t extra) {
  // Input passes the hooks in the order it happened: the GUI thread's own injection waits
  // for its hook call, and the user's events queued ahead of it pass the hooks first.
  if (injectedKey && core_.currentThread == core_.guiThread) core_.RunQueuedUserKeys();
  const bool alt = Modifiers() & 1;
  plat::HookCall ll;
  ll.code = 0;
  ll.wParam = IsSysKey(vk, alt) ? (down ? plat::kWmSysKeyDown : plat::kWmSysKeyUp)
                                : (down ? plat::kWmKeyDown : plat::kWmKeyUp);
  ll.vk = vk;
  ll.scan = scan;
  ll.flags = (extended ? uint32_t(plat::kLlkhfExtended) : 0u) | (injectedKey ? uint32_t(plat::kLlkhfInjected) : 0u) |
             (down ? 0u : uint32_t(plat::kLlkhfUp));
  ll.time = TickCount();
  ll.extra = extra;
  if (RunChain(plat::kWhKeyboardLL, ll) != 0) return;  // swallowed before anything saw it

  const bool prevDown = keyDown[vk];
  keyDown[vk] = down;
  if (down) pressedSinceQuery.insert(vk);

  if (down) {
    const uint32_t mods = Modifiers() & ~(vk == 18 ? 1u : vk == 17 ? 2u : vk == 16 ? 4u : 0u);
    for (const auto& hk : hotkeys) {
      if (hk.vk != vk || hk.modifiers != mods) continue;
      plat::ThreadMsg m;
      m.message = plat::kWmHotkey;
      m.wParam = uint64_t(hk.id);
      m.lParam = int64_t(mods | (vk << 16));
      m.window = hk.window;
      const uint64_t window = hk.window;
      const int32_t id = hk.id;
      const int64_t lp = m.lParam;
      core_.Post(m, [this, window, id, lp] {
        if (window != 0 && !gui_.WindowOfHandle(window).empty())
          DeliverToWindow(window, plat::kWmHotkey, uint64_t(id), lp);
      });
      return;
    }
  }
  DeliverKey(vk, scan, down, extended, prevDown);
}

void Input::DeliverKey(uint32_t vk, uint32_t scan, bool down, bool extended, bool prevDown) {
  const bool alt = Modifiers() & 1;
  uint32_t flags = 1 | (scan & 0xFF) << 16 | (extended ? 1u << 24 : 0) | (alt ? 1u << 29 : 0) |
                   (prevDown ? 1u << 30 : 0) | (down ? 0 : 1u << 31);
  const uint32_t msg = IsSysKey(vk, alt) ? (down ? plat::kWmSysKeyDown : plat::kWmSysKeyUp)
                                         : (down ? plat::kWmKeyDown : plat::kWmKeyUp);
  const uint64_t fg = desktop_.foreground;
  if (desktop_.IsOther(fg)) {
    desktop_.DeliverInput(fg, msg, vk, int64_t(flags));
    return;
  }
  if (gui_.WindowOfHandle(fg).empty()) return;  // nothing in front takes keys
  // The program's own window: its thread's keyboard hooks see the key as the thread takes it.
  plat::ThreadMsg m;
  m.message = msg;
  m.wParam = vk;
  m.lParam = int64_t(flags);
  m.window = fg;
  core_.Post(m, [this, fg, msg, vk, flags] {
    plat::HookCall c;
    c.code = 0;
    c.wParam = vk;
    c.lParam = int64_t(flags);
    if (RunChain(plat::kWhKeyboard, c) != 0) return;
    ownInput.push_back({Delivered::Input, core_.nowUs, fg, msg, vk, int64_t(flags)});
  });
}

void Input::UserMouse(uint64_t window, uint32_t message, int x, int y) {
  plat::ThreadMsg m;
  m.message = message;
  m.window = window;
  m.lParam = int64_t(uint32_t(x & 0xFFFF) | uint32_t(y & 0xFFFF) << 16);
  core_.Post(m, [this, window, message, x, y] {
    plat::HookCall c;
    c.code = 0;
    c.wParam = message;
    c.x = x;
    c.y = y;
    c.window = window;
    c.hitTest = 1;  // HTCLIENT
    if (RunChain(plat::kWhMouse, c) != 0) return;
    ownInput.push_back({Delivered::Input, core_.nowUs, window, message, 0, int64_t(uint32_t(x) | uint32_t(y) << 16)});
  });
}

bool Input::IsHotkeyLive(uint32_t vk, uint32_t modifiers) const {
  for (const auto& hk : hotkeys)
    if (hk.vk == vk && hk.modifiers == modifiers) return true;
  return false;
}

bool Input::RegisterHotKey(uint64_t window, int32_t id, uint32_t modifiers, uint32_t vk) {
  // Only the calling thread's own windows (or none) can own a hotkey.
  if (window != 0 && gui_.WindowOfHandle(window).empty()) return false;
  for (const auto& hk : hotkeys) {
    if (hk.window == window && hk.id == id) return false;
    if (hk.vk == vk && hk.modifiers == modifiers) return false;
  }
  if (takenByOthers.count({modifiers, vk})) return false;
  hotkeys.push_back({window, id, modifiers, vk});
  return true;
}

bool Input::UnregisterHotKey(uint64_t window, int32_t id) {
  auto it = std::find_if(hotkeys.begin(), hotkeys.end(),
                         [&](const Hotkey& hk) { return hk.window == window && hk.id == id; });
  if (it == hotkeys.end()) return false;
  hotkeys.erase(it);
  return true;
}

uint64_t Input::OwnProcOf(uint64_t window) {
  auto it = ownProc_.find(window);
  if (it != ownProc_.end()) return it->second;
  uint64_t p = ++nextProc_;
  ownProc_[window] = p;
  ownProcWindow_[p] = window;
  return p;
}

uint64_t Input::CurrentProc(uint64_t window) {
  auto it = current_.find(window);
  return it != current_.end() ? it->second : OwnProcOf(window);
}

uint64_t Input::ReplaceWindowProc(uint64_t window, plat::WindowProc proc) {
  // Another program's window cannot be subclassed from here.
  if (gui_.WindowOfHandle(window).empty()) return 0;
  uint64_t previous = CurrentProc(window);
  if (!IsOwnProc(previous)) return 0;  // replaced already
  uint64_t mine = ++nextProc_;
  procs_[mine] = std::move(proc);
  current_[window] = mine;
  ++procReplacements;
  return previous;
}

bool Input::RestoreWindowProc(uint64_t window, uint64_t previous) {
  if (gui_.WindowOfHandle(window).empty()) return false;
  if (!procs_.count(previous) && !ownProcWindow_.count(previous)) return false;
  current_[window] = previous;
  return true;
}

int64_t Input::CallWindowProc(uint64_t proc, uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  if (ownProcWindow_.count(proc)) {
    ownProcLog.push_back({Delivered::Send, core_.nowUs, window, message, wParam, lParam});
    return 0;
  }
  auto it = procs_.find(proc);
  if (it == procs_.end()) return 0;
  auto fn = it->second;  // the procedure may replace itself
  return fn(window, message, wParam, lParam);
}

int64_t Input::DeliverToWindow(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  return CallWindowProc(CurrentProc(window), window, message, wParam, lParam);
}

uint64_t Input::SetHook(int kind, plat::HookProc proc) {
  if (failHooks) return 0;
  if (kind != plat::kWhKeyboard && kind != plat::kWhMouse && kind != plat::kWhKeyboardLL) return 0;
  uint64_t id = ++nextHook_;
  hooks.push_back({id, kind, std::move(proc)});
  return id;
}

bool Input::Unhook(uint64_t hook) {
  auto it = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.id == hook; });
  if (it == hooks.end()) return false;
  hooks.erase(it);
  return true;
}

int Input::LiveHooks(int kind) const {
  return int(std::count_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.kind == kind; }));
}

int64_t Input::CallFrom(size_t index, int kind, const plat::HookCall& call) {
  // index counts down from the newest hook; the chain's end is the default processing (0).
  for (size_t i = index; i-- > 0;) {
    if (hooks[i].kind != kind) continue;
    auto fn = hooks[i].proc;  // the hook may remove itself
    return fn(call);
  }
  return 0;
}

int64_t Input::RunChain(int kind, const plat::HookCall& call) { return CallFrom(hooks.size(), kind, call); }

int64_t Input::CallNextHook(uint64_t hook, const plat::HookCall& call) {
  auto it = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.id == hook; });
  if (it == hooks.end()) return 0;
  return CallFrom(size_t(it - hooks.begin()), it->kind, call);
}

}  // namespace sim
