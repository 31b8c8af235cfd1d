#pragma once
// The primitives every automation acts on the game with: keys injected system-wide,
// mouse and key messages posted into a window, and a few readers of the cursor, a
// window's client origin, key state and screen pixels.
//
// Each routine also comes in a form over the platform services alone, so the real
// backend can be checked with them without a whole program.
#include <cstdint>
#include <optional>

#include "platform/desktop.h"

struct AutomationContext;
namespace plat {
struct Platform;
}

// The extra information every key the program injects carries, so that the program's own
// low-level keyboard hook can tell them from the user's keys.
inline constexpr uint64_t kOwnInputTag = 0x5A4C5141;  // "ZLQA"

// Key press modes: 3 down only, 4 up only, anything else a quick press; 5 or more then
// also holds the key down for that many milliseconds.
enum KeyMode : int32_t { kKeyPress = 0, kKeyDownOnly = 3, kKeyUpOnly = 4 };

// Mouse buttons: 0 or 1 left, 2 right, 3 middle, 4 wheel forward, 5 wheel backward.
// Actions: 0 or 1 click, 2 double click, 3 button down, 4 button up.
enum MouseButton : int32_t { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3, kWheelForward = 4,
                             kWheelBackward = 5 };
enum MouseAction : int32_t { kMouseClick = 0, kMouseDoubleClick = 2, kMouseDown = 3, kMouseUp = 4 };

// Through keybd_event; a held press blocks the thread.
void PressKeyKeybd(AutomationContext& prog, uint32_t key, int32_t mode = 0, bool extended = false);
// Through SendInput; a held press processes messages while it waits.
void PressKeySendInput(AutomationContext& prog, uint32_t key, int32_t mode = 0, bool extended = false);
// Posts mouse messages into the window's queue at a client point (window 0: the desktop's
// icon list); an omitted coordinate comes from the cursor.
void PostMouseInput(AutomationContext& prog, uint64_t window, std::optional<int32_t> x = std::nullopt,
                    std::optional<int32_t> y = std::nullopt, int32_t button = 0, int32_t action = 0);
plat::Point CursorInClient(AutomationContext& prog, uint64_t window);
plat::Point ClientOrigin(AutomationContext& prog, uint64_t window);
int32_t AsyncKeyState(AutomationContext& prog, uint32_t key);
// Channel: 0 the colour, 1 red, 2 green, 3 blue, 6 the largest minus the smallest byte, else -1.
int32_t ReadPixel(AutomationContext& prog, uint64_t window, bool client, int32_t x, int32_t y, int32_t channel = 0);
// Posts a key or character (mode 1 WM_CHAR, 2 system key down and up, 3 down, 4 up, else
// down and up) to the window, and to every descendant when asked.
void PostKeyToWindow(AutomationContext& prog, uint64_t window, uint32_t key, int32_t mode = 0, bool children = false);
int32_t PostKeyByMode(AutomationContext& prog, uint64_t window);

// A key the program has injected down and not yet let up. A key injected down stays down
// system-wide until its key-up comes, also after the program has ended, so the program
// keeps them: the program's forms above note every key-down only (mode 3) and key-up only
// (mode 4), and the exit lets up whatever is still down.
struct KeyHeldDown {
  uint32_t vk = 0;
  bool sendInput = false;  // else keybd_event
  bool extended = false;
};
void NoteKeyDown(AutomationContext& prog, uint32_t key, bool sendInput, bool extended);
// Forgets the newest press of key; false when the program holds no such key down.
bool NoteKeyUp(AutomationContext& prog, uint32_t key);
bool ProgramHoldsKeyDown(AutomationContext& prog, uint32_t key);
// Lets up every key the program still holds down, the newest first.
void LetUpKeysHeldDown(AutomationContext& prog);

// The same over the platform services (a held keybd_event press needs p.sys, a held
// SendInput press p.sys as well).
void PressKeyKeybd(plat::Platform& p, uint32_t key, int32_t mode = 0, bool extended = false);
void PressKeySendInput(plat::Platform& p, uint32_t key, int32_t mode = 0, bool extended = false);
void PostMouseInput(plat::Platform& p, uint64_t window, std::optional<int32_t> x = std::nullopt,
                    std::optional<int32_t> y = std::nullopt, int32_t button = 0, int32_t action = 0);
plat::Point CursorInClient(plat::Platform& p, uint64_t window);
plat::Point ClientOrigin(plat::Platform& p, uint64_t window);
int32_t AsyncKeyState(plat::Platform& p, uint32_t key);
int32_t ReadPixel(plat::Platform& p, uint64_t window, bool client, int32_t x, int32_t y, int32_t channel = 0);
// Posts the key by mode to one window; 0 for window 0, else 1 (an enumeration goes on).
int32_t PostKeyByMode(plat::Platform& p, uint64_t window, uint32_t key, int32_t mode);

// A game point packed for a window message: x + 65536 × y, truncated to 32 bits.
int64_t PackPoint(int32_t x, int32_t y);

// Mouse and key message numbers.
enum : uint32_t {
  kWmMouseMove = 0x0200, kWmLButtonDown = 0x0201, kWmLButtonUp = 0x0202, kWmLButtonDblClk = 0x0203,
  kWmRButtonDown = 0x0204, kWmRButtonUp = 0x0205, kWmRButtonDblClk = 0x0206, kWmMButtonDown = 0x0207,
  kWmMButtonUp = 0x0208, kWmMButtonDblClk = 0x0209, kWmMouseWheel = 0x020A, kWmContextMenu = 0x007B
};
