#pragma once
// The program's one input-hook object: keyboard and mouse hooks of the GUI thread with
// their subscribers, the waits for the next key or mouse button, and a key that shows
// or hides a window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "automation/input_primitives.h"
#include "automation/waits.h"
#include "platform/input.h"

struct AutomationContext;

// (virtual-key code, 256 key down / 257 key up) -> nonzero swallows the key.
using KeyboardSubscriber = int32_t (*)(AutomationContext&, uint32_t vk, uint32_t message);
// (window, mouse message, x, y) -> nonzero swallows the message.
using MouseSubscriber = int32_t (*)(AutomationContext&, uint64_t window, uint32_t message, int32_t x, int32_t y);

class InputHooks {
 public:
  explicit InputHooks(AutomationContext& prog) : prog_(prog) {}

  // Removes the subscriber and toggle hooks that are set (the waits remove their own).
  void Destroy();
  std::unique_ptr<InputHooks> Copy() const;
  // 1 when added, 0 when the subscriber was already there while the hook was set.
  int32_t AddKeyboardSubscriber(KeyboardSubscriber subscriber);
  void RemoveKeyboardHook();
  int32_t AddMouseSubscriber(MouseSubscriber subscriber);
  void RemoveMouseHook();
  // The virtual-key code of the next key that goes down in a window of the GUI thread;
  // 0 when no hook could be set. Messages are processed meanwhile; a wait that starts
  // while another waits shares its hook, and both get the same key.
  uint32_t WaitForKey();
  // The next mouse button or wheel message number in a window of the GUI thread; 0 when
  // no hook could be set.
  uint32_t WaitForMouse();
  // A key (pressed in the program's windows) that shows and hides a window, loading it
  // the first time. 0 when a toggle hook is set already, else 1.
  int32_t ToggleWindowHotkey(const std::string& window = "", uint32_t key = 0);

  // The hook procedures.
  int64_t KeyboardHookProc(const plat::HookCall& call);
  int64_t MouseHookProc(const plat::HookCall& call);
  int64_t WaitKeyHookProc(const plat::HookCall& call);
  int64_t WaitMouseHookProc(const plat::HookCall& call);
  int64_t ToggleHookProc(const plat::HookCall& call);

  uint64_t keyboardHook = 0;
  uint64_t mouseHook = 0;
  uint64_t waitKeyHook = 0;
  uint32_t lastKey = 0;
  uint64_t waitMouseHook = 0;
  uint32_t lastMouseMessage = 0;
  uint64_t toggleHook = 0;
  std::string toggleWindowId;  // the template name of the window it toggles
  uint32_t toggleKey = 0;

 private:
  AutomationContext& prog_;
};

// The body of InputHooks::Destroy.
void RemoveInstalledHooks(AutomationContext& prog, InputHooks& hooks);

// The input record in the program: the hooks object and its subscriber lists, the precise
// delay's shared record, the last key PostKeyToWindow sent, and the keys the program holds
// down.
struct InputState {
  std::unique_ptr<InputHooks> theInputHooks;
  std::vector<KeyboardSubscriber> keyboardSubscribers;  // InputHooks' lists
  std::vector<MouseSubscriber> mouseSubscribers;
  std::unique_ptr<DelayRecord> pendingDelay;
  uint32_t postKeyCode = 0;
  int32_t postKeyMode = 0;
  std::vector<KeyHeldDown> keysHeldDown;
};
