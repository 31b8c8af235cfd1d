/*
 * Injects keys system-wide, posts mouse and key messages into window queues, and reads the cursor,
 * client origins, key state and pixels. The overloads taking plat::Platform do the work; those
 * taking AutomationContext forward to them and, for key presses, also keep prog.input.keysHeldDown
 * in step. A down-only press adds a record there, an up-only press removes one, and
 * LetUpKeysHeldDown drains what is left. For mouse messages, ClientOrigin and CursorInClient
 * supply an omitted coordinate, and PackPoint turns the point into the lParam.
 */
#include "automation/input_primitives.h"

#include <algorithm>
#include <iterator>

#include "automation/waits.h"
#include "automation/automation_context.h"
#include "platform/platform.h"

namespace {

// The fixed numbers the right button's context-menu message and the wheel carry.
constexpr uint64_t kContextMenuWParam = 0x000206AE;
// One 32-bit addition moves both halves of a packed point: 0x0249 adds 585 to x in the low half,
// 0x017F adds 383 to y in the high half.
constexpr uint32_t kShiftedPointOffset = 0x017F0249;
// The high word is the signed wheel delta: 0x0078 is +120, one notch forward, and 0xFF88 below is
// -120, one notch backward.
constexpr uint64_t kWheelForwardWParam = 0x00780010;
constexpr uint64_t kWheelBackwardWParam = 0xFF880010;

int64_t Shifted(int64_t packed) { return int64_t(int32_t(uint32_t(packed) + kShiftedPointOffset)); }

void KeybdOne(plat::Platform& p, uint32_t key, bool up, bool extended) {
  // The scan code is looked up afresh for every event.
  const uint32_t scan = p.input->MapVirtualKey(key, 0);
  uint32_t flags = extended ? uint32_t(plat::kKeyExtended) : 0u;
  if (up) flags |= plat::kKeyUp;
  // LowLevelKeyHook passes events with this tag on without asking its subscribers; untagged, an
  // injected key would count there as the user's own.
  p.input->KeybdEvent(uint8_t(key), uint8_t(scan), flags, kOwnInputTag);
}

void SendInputOne(plat::Platform& p, uint32_t key, bool up, bool extended) {
  const uint32_t scan = p.input->MapVirtualKey(key, 0);
  uint32_t flags = extended ? uint32_t(plat::kKeyExtended) : 0u;
  if (up) flags |= plat::kKeyUp;
  p.input->SendKeyInput(uint16_t(key), uint16_t(scan), flags, p.input->TickCount(), kOwnInputTag);
}

}  // namespace

// The sum is formed in 64 bits so that 65536 * y cannot overflow, then cut to 32 bits and
// sign-extended. The point (10, 20) gives 1310730, which is 0x0014000A.
int64_t PackPoint(int32_t x, int32_t y) {
  const int64_t sum = int64_t(x) + int64_t(65536) * int64_t(y);
  return int64_t(int32_t(uint32_t(uint64_t(sum))));
}

// The three tests are independent, so a held press is a quick press followed by a second, longer
// one. Mode 50 sends down, up, down, sleeps 50 ms, sends up and sleeps 50 ms again; mode 3 stops
// after the first down, and mode 4 sends the up alone.
void PressKeyKeybd(plat::Platform& p, uint32_t key, int32_t mode, bool extended) {
  if (mode != kKeyUpOnly) KeybdOne(p, key, false, extended);
  if (mode != kKeyDownOnly) KeybdOne(p, key, true, extended);
  if (mode > kKeyUpOnly) {
    KeybdOne(p, key, false, extended);
    p.sys->Sleep(mode);
    KeybdOne(p, key, true, extended);
    p.sys->Sleep(mode);
  }
}

void PressKeySendInput(plat::Platform& p, uint32_t key, int32_t mode, bool extended) {
  if (mode != kKeyUpOnly) SendInputOne(p, key, false, extended);
  if (mode != kKeyDownOnly) SendInputOne(p, key, true, extended);
  if (mode > kKeyUpOnly) {
    SendInputOne(p, key, false, extended);
    // Messages are processed during this wait, so other handlers of the program can run while the
    // key is still down.
    PumpingWait(*p.sys, mode);
    SendInputOne(p, key, true, extended);
    PumpingWait(*p.sys, mode);
  }
}

// Window 0 means the foreground window here. A failed conversion yields (0, 0), so callers then
// work in plain screen coordinates.
plat::Point ClientOrigin(plat::Platform& p, uint64_t window) {
  if (window == 0) window = p.desktop->Foreground();
  plat::Point pt{0, 0};
  if (!p.desktop->ClientToScreen(window, pt)) pt = {0, 0};
  return pt;
}

plat::Point CursorInClient(plat::Platform& p, uint64_t window) {
  plat::Point pt = p.desktop->CursorPos();
  // For window 0 the screen position is returned as it is; without this test ClientOrigin would
  // measure it against the foreground window.
  if (window != 0) {
    const plat::Point origin = ClientOrigin(p, window);
    pt.x -= origin.x;
    pt.y -= origin.y;
  }
  return pt;
}

void PostMouseInput(plat::Platform& p, uint64_t window, std::optional<int32_t> x, std::optional<int32_t> y,
                    int32_t button, int32_t action) {
  plat::Desktop& d = *p.desktop;
  uint64_t target = window;
  if (target == 0) {
    // The desktop's icon list.
    target = d.FindWindow(std::string("Progman"), std::string("Program Manager"));
    target = d.FindWindowEx(target, 0, std::string("SHELLDLL_DefView"), std::nullopt);
    target = d.FindWindowEx(target, 0, std::string("SysListView32"), std::nullopt);
  }
  // The cursor only fills an omitted coordinate; with both given there is nothing to ask.
  const plat::Point cursor = x && y ? plat::Point{} : CursorInClient(p, target);
  // Each coordinate falls back on its own: with x = 30 given and y omitted, the point is 30 and
  // the cursor's client y.
  const int64_t lp = PackPoint(x ? *x : cursor.x, y ? *y : cursor.y);
  auto post = [&](uint32_t message, uint64_t wParam, int64_t lParam) { d.PostMessage(target, message, wParam, lParam); };

  // A wheel step is a single message: it returns before the mouse move below and ignores action.
  if (button == kWheelForward || button == kWheelBackward) {
    post(kWmMouseWheel, button == kWheelForward ? kWheelForwardWParam : kWheelBackwardWParam, Shifted(lp));
    return;
  }
  // Every mouse move carries the right-button flag, whatever the button.
  post(kWmMouseMove, 2, lp);
  uint32_t down, up, dbl;
  uint64_t downW, upW;
  // The wParam of a button-down names the button as held. On the button-up the right button keeps
  // its flag, while left and middle send 0.
  switch (button) {
    case 0:
    case kMouseLeft: down = kWmLButtonDown, up = kWmLButtonUp, dbl = kWmLButtonDblClk, downW = 1, upW = 0; break;
    case kMouseRight: down = kWmRButtonDown, up = kWmRButtonUp, dbl = kWmRButtonDblClk, downW = 2, upW = 2; break;
    case kMouseMiddle: down = kWmMButtonDown, up = kWmMButtonUp, dbl = kWmMButtonDblClk, downW = 0x10, upW = 0; break;
    default: return;  // an unknown button posts the move alone
  }
  switch (action) {
    case 0:
    case 1:
      post(down, downW, lp);
      post(up, upW, lp);
      break;
    case kMouseDoubleClick:
      post(down, downW, lp);
      post(up, upW, lp);
      post(dbl, 0, lp);
      break;
    case kMouseDown: post(down, downW, lp); break;
    case kMouseUp: post(up, upW, lp); break;
    default: break;
  }
  // This follows the action switch, so the right button gets it after every action value, a lone
  // down or up included.
  if (button == kMouseRight) post(kWmContextMenu, kContextMenuWParam, Shifted(lp));
}

int32_t AsyncKeyState(plat::Platform& p, uint32_t key) { return p.input->AsyncKeyState(int32_t(key)); }

// With client set, x and y count from the window's client corner, otherwise from the screen's.
// ClientToScreen is called directly because ClientOrigin would replace window 0 by the foreground
// window.
int32_t ReadPixel(plat::Platform& p, uint64_t window, bool client, int32_t x, int32_t y, int32_t channel) {
  if (client) {
    plat::Point origin{0, 0};
    if (!p.desktop->ClientToScreen(window, origin)) origin = {0, 0};
    x += origin.x;
    y += origin.y;
  }
  const uint32_t colour = p.desktop->ScreenPixel(x, y);
  // Red sits in the lowest byte: 0x00204080 splits into r = 128, g = 64 and b = 32, and channel 6
  // gives 128 - 32 = 96.
  const int32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  switch (channel) {
    case 0: return int32_t(colour);
    case 1: return r;
    case 2: return g;
    case 3: return b;
    case 6: return std::max({r, g, b}) - std::min({r, g, b});
    default: return -1;
  }
}

// The result only tells whether there was a window to post to; a failed PostMessage still gives 1.
// PostKeyToWindow ends its walk over the children on a 0.
int32_t PostKeyByMode(plat::Platform& p, uint64_t window, uint32_t key, int32_t mode) {
  if (window == 0) return 0;
  plat::Desktop& d = *p.desktop;
  switch (mode) {
    case 1: d.PostMessage(window, plat::kWmChar, key, 0); break;
    case 2:
      d.PostMessage(window, plat::kWmSysKeyDown, key, 0);
      d.PostMessage(window, plat::kWmSysKeyUp, key, 0);
      break;
    case 3: d.PostMessage(window, plat::kWmKeyDown, key, 0); break;
    case 4: d.PostMessage(window, plat::kWmKeyUp, key, 0); break;
    default:
      d.PostMessage(window, plat::kWmKeyDown, key, 0);
      d.PostMessage(window, plat::kWmKeyUp, key, 0);
      break;
  }
  return 1;
}

// --- the program's forms ---

void PressKeyKeybd(AutomationContext& prog, uint32_t key, int32_t mode, bool extended) {
  // Only modes 3 and 4 touch the records, since every other mode ends with its own key-up and
  // leaves nothing held.
  if (mode == kKeyUpOnly) NoteKeyUp(prog, key);
  PressKeyKeybd(prog.platform, key, mode, extended);
  if (mode == kKeyDownOnly) NoteKeyDown(prog, key, false, extended);
}
void PressKeySendInput(AutomationContext& prog, uint32_t key, int32_t mode, bool extended) {
  if (mode == kKeyUpOnly) NoteKeyUp(prog, key);
  PressKeySendInput(prog.platform, key, mode, extended);
  if (mode == kKeyDownOnly) NoteKeyDown(prog, key, true, extended);
}

// Repeated downs of one key each add a record. The API and the extended flag are stored so that
// the later release goes out the same way as the press.
void NoteKeyDown(AutomationContext& prog, uint32_t key, bool sendInput, bool extended) {
  prog.input.keysHeldDown.push_back({key, sendInput, extended});
}

bool NoteKeyUp(AutomationContext& prog, uint32_t key) {
  auto& held = prog.input.keysHeldDown;
  for (auto it = held.rbegin(); it != held.rend(); ++it)
    if (it->vk == key) {
      // A reverse iterator's base() lies one element past the one it refers to, hence the step.
      // With keys 16, 17, 16 held, releasing 16 erases the last entry and leaves 16, 17. The erase
      // invalidates it, so the loop must end here.
      held.erase(std::next(it).base());
      return true;
    }
  return false;
}

bool ProgramHoldsKeyDown(AutomationContext& prog, uint32_t key) {
  for (const KeyHeldDown& k : prog.input.keysHeldDown)
    if (k.vk == key) return true;
  return false;
}

void LetUpKeysHeldDown(AutomationContext& prog) {
  auto& held = prog.input.keysHeldDown;
  while (!held.empty()) {
    // The record is copied because pop_back destroys it. The platform overloads are used below
    // since the program's forms would call NoteKeyUp and drop an older record of the same key,
    // which would then miss its own key-up.
    const KeyHeldDown k = held.back();
    held.pop_back();
    if (k.sendInput)
      PressKeySendInput(prog.platform, k.vk, kKeyUpOnly, k.extended);
    else
      PressKeyKeybd(prog.platform, k.vk, kKeyUpOnly, k.extended);
  }
}
void PostMouseInput(AutomationContext& prog, uint64_t window, std::optional<int32_t> x, std::optional<int32_t> y, int32_t button,
                    int32_t action) {
  PostMouseInput(prog.platform, window, x, y, button, action);
}
plat::Point CursorInClient(AutomationContext& prog, uint64_t window) { return CursorInClient(prog.platform, window); }
plat::Point ClientOrigin(AutomationContext& prog, uint64_t window) { return ClientOrigin(prog.platform, window); }
int32_t AsyncKeyState(AutomationContext& prog, uint32_t key) { return AsyncKeyState(prog.platform, key); }
int32_t ReadPixel(AutomationContext& prog, uint64_t window, bool client, int32_t x, int32_t y, int32_t channel) {
  return ReadPixel(prog.platform, window, client, x, y, channel);
}

int32_t PostKeyByMode(AutomationContext& prog, uint64_t window) {
  return PostKeyByMode(prog.platform, window, prog.input.postKeyCode, prog.input.postKeyMode);
}

void PostKeyToWindow(AutomationContext& prog, uint64_t window, uint32_t key, int32_t mode, bool children) {
  // Key and mode are stored first because the PostKeyByMode overload for the program reads them
  // from prog.input, for the window and for each child. They are overwritten even when window is 0
  // and nothing gets posted.
  prog.input.postKeyCode = key;
  prog.input.postKeyMode = mode;
  PostKeyByMode(prog, window);
  if (children && window != 0)
    for (uint64_t child : prog.platform.desktop->ChildWindows(window))
      if (!PostKeyByMode(prog, child)) break;
}
