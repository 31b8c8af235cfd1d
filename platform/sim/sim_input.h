#pragma once
// Simulated input: every injected key with its virtual time, the key state, global
// hotkeys a test can press, window procedures of the program's windows, and the hook
// chains a test feeds with keys and mouse messages.
//
// A key event, injected or typed, goes the way Windows sends it: the low-level keyboard
// hooks first (at once for keys the GUI thread injects, else when the GUI thread next
// takes its messages, or, as input keeps its order, when the GUI thread injects a key of
// its own), then the key state, then a matching hotkey (WM_HOTKEY to its
// window, the key goes no further), else the foreground window: another program's
// window logs it; the program's own window runs the thread keyboard hooks.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_core.h"
#include "platform/sim/sim_desktop.h"

namespace sim {

class Gui;

class Input : public plat::Input {
 public:
  Input(Core& core, Gui& gui, Desktop& desktop);

  void KeybdEvent(uint8_t vk, uint8_t scan, uint32_t flags, uint64_t extra) override;
  uint32_t SendKeyInput(uint16_t vk, uint16_t scan, uint32_t flags, uint32_t time, uint64_t extra) override;
  uint32_t MapVirtualKey(uint32_t code, uint32_t mapType) override;
  int16_t AsyncKeyState(int32_t vk) override;
  uint32_t TickCount() override { return uint32_t(core_.nowUs / 1000); }

  bool RegisterHotKey(uint64_t window, int32_t id, uint32_t modifiers, uint32_t vk) override;
  bool UnregisterHotKey(uint64_t window, int32_t id) override;

  uint64_t ReplaceWindowProc(uint64_t window, plat::WindowProc proc) override;
  bool RestoreWindowProc(uint64_t window, uint64_t previous) override;
  int64_t CallWindowProc(uint64_t proc, uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) override;

  uint64_t SetHook(int kind, plat::HookProc proc) override;
  bool Unhook(uint64_t hook) override;
  int64_t CallNextHook(uint64_t hook, const plat::HookCall& call) override;

  // --- for tests ---
  struct Injected {
    int64_t atUs;
    bool sendInput;  // SendInput, else keybd_event
    uint32_t vk, scan, flags, time;
    uint64_t extra;
    uint64_t foreground;  // the window in front when it was injected
  };
  std::vector<Injected> injected;
  // Runs as the program injects a key, before that key passes the hooks (a test lets the
  // user's event come at that moment).
  std::function<void(const Injected&)> onInject;

  // The user presses (down) or releases a key; it arrives when the GUI thread next takes messages.
  void UserKey(uint32_t vk, bool down);
  void UserPress(uint32_t vk) {
    UserKey(vk, true);
    UserKey(vk, false);
  }
  // A button or wheel message (or a move) the user causes in one of the program's windows.
  void UserMouse(uint64_t window, uint32_t message, int x, int y);
  // A message arrives at a program window through its current procedure, as a send would.
  int64_t DeliverToWindow(uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam);
  // The procedure a program window has now (its own one unless replaced).
  uint64_t CurrentProc(uint64_t window);
  bool IsOwnProc(uint64_t proc) const { return ownProcWindow_.count(proc) != 0; }

  struct Hotkey {
    uint64_t window;
    int32_t id;
    uint32_t modifiers, vk;
  };
  std::vector<Hotkey> hotkeys;                      // live registrations, in order
  std::set<std::pair<uint32_t, uint32_t>> takenByOthers;  // (modifiers, vk) another program holds
  bool IsHotkeyLive(uint32_t vk, uint32_t modifiers = 0) const;

  struct Hook {
    uint64_t id;
    int kind;
    plat::HookProc proc;
  };
  std::vector<Hook> hooks;  // live hooks, oldest first
  int LiveHooks(int kind) const;
  bool failHooks = false;

  std::map<uint32_t, bool> keyDown;  // the physical state
  std::set<uint32_t> pressedSinceQuery;

  // Messages that reached a program window's own procedure; keys and mouse messages
  // that went past the thread hooks to the program's windows.
  std::vector<Delivered> ownProcLog;
  std::vector<Delivered> ownInput;
  int procReplacements = 0;

 private:
  void KeyEvent(uint32_t vk, uint32_t scan, bool down, bool extended, bool injectedKey, uint64_t extra);
  void DeliverKey(uint32_t vk, uint32_t scan, bool down, bool extended, bool prevDown);
  int64_t RunChain(int kind, const plat::HookCall& call);
  int64_t CallFrom(size_t index, int kind, const plat::HookCall& call);
  uint32_t Modifiers() const;
  uint64_t OwnProcOf(uint64_t window);

  Core& core_;
  Gui& gui_;
  Desktop& desktop_;
  std::map<uint64_t, plat::WindowProc> procs_;
  std::map<uint64_t, uint64_t> current_;        // window -> procedure
  std::map<uint64_t, uint64_t> ownProc_;        // window -> its own procedure's number
  std::map<uint64_t, uint64_t> ownProcWindow_;  // own procedure's number -> window
  uint64_t nextProc_ = 0x7000;
  uint64_t nextHook_ = 0x9000;
};

}  // namespace sim
