#pragma once
// System-wide input: key injection, key state, global hotkeys, the main window's
// replaced procedure, and keyboard and mouse hooks.
#include <cstdint>
#include <functional>

// <windows.h> may come first in a file: its A/W macros must not rename these methods.
#undef MapVirtualKey
#undef CallWindowProc

namespace plat {

// keybd_event / SendInput flags.
enum : uint32_t { kKeyExtended = 1, kKeyUp = 2 };
// SetWindowsHookEx kinds the program uses.
enum : int { kWhKeyboard = 2, kWhMouse = 7, kWhKeyboardLL = 13 };
// Window messages of the input side.
enum : uint32_t { kWmKeyDown = 0x0100, kWmKeyUp = 0x0101, kWmChar = 0x0102, kWmSysKeyDown = 0x0104,
                  kWmSysKeyUp = 0x0105, kWmHotkey = 0x0312 };
// KBDLLHOOKSTRUCT flags.
enum : uint32_t { kLlkhfExtended = 0x01, kLlkhfInjected = 0x10, kLlkhfUp = 0x80 };

// One call of a hook procedure. lParam is the raw value (the keystroke flags for
// WH_KEYBOARD); the records that WH_KEYBOARD_LL and WH_MOUSE point at are copied out.
struct HookCall {
  int code = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
  // WH_KEYBOARD_LL: KBDLLHOOKSTRUCT.
  uint32_t vk = 0, scan = 0, flags = 0, time = 0;
  uint64_t extra = 0;  // also MOUSEHOOKSTRUCT's extra information
  // WH_MOUSE: MOUSEHOOKSTRUCT.
  int32_t x = 0, y = 0;
  uint64_t window = 0;
  uint32_t hitTest = 0;
};
using HookProc = std::function<int64_t(const HookCall&)>;

// A window procedure of the program's own; procedures are addressed by opaque numbers.
using WindowProc = std::function<int64_t(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam)>;

class Input {
 public:
  virtual ~Input() = default;

  // keybd_event(vk, scan, flags, extra).
  virtual void KeybdEvent(uint8_t vk, uint8_t scan, uint32_t flags, uint64_t extra) = 0;
  // SendInput of one keyboard record; the number of records inserted.
  virtual uint32_t SendKeyInput(uint16_t vk, uint16_t scan, uint32_t flags, uint32_t time, uint64_t extra) = 0;
  virtual uint32_t MapVirtualKey(uint32_t code, uint32_t mapType) = 0;  // MapVirtualKeyA
  virtual int16_t AsyncKeyState(int32_t vk) = 0;                          // GetAsyncKeyState
  virtual uint32_t TickCount() = 0;                                       // GetTickCount

  // Global hotkeys (RegisterHotKey / UnregisterHotKey).
  virtual bool RegisterHotKey(uint64_t window, int32_t id, uint32_t modifiers, uint32_t vk) = 0;
  virtual bool UnregisterHotKey(uint64_t window, int32_t id) = 0;

  // Puts proc in place of the window's procedure; returns the previous procedure (0 on
  // failure). One replacement per window at a time: a second one fails until the first is
  // put back.
  virtual uint64_t ReplaceWindowProc(uint64_t window, WindowProc proc) = 0;
  // Gives the window the procedure `previous` back (SetWindowLongPtr); false when that fails.
  virtual bool RestoreWindowProc(uint64_t window, uint64_t previous) = 0;
  virtual int64_t CallWindowProc(uint64_t proc, uint64_t window, uint32_t message, uint64_t wParam,
                                 int64_t lParam) = 0;

  // Hooks of the calling (GUI) thread for kWhKeyboard and kWhMouse, a system-wide one for
  // kWhKeyboardLL; 0 when the hook could not be set.
  virtual uint64_t SetHook(int kind, HookProc proc) = 0;
  virtual bool Unhook(uint64_t hook) = 0;
  virtual int64_t CallNextHook(uint64_t hook, const HookCall& call) = 0;
};

}  // namespace plat
