#include "automation/input_hooks.h"

#include <algorithm>

#include "automation/waits.h"
#include "automation/automation_context.h"

namespace {
// Keystroke flags: bit 31 clear is a key going down (auto-repeat included).
bool IsKeyDown(int64_t lParam) { return static_cast<int32_t>(lParam) > 0; }
}  // namespace

void RemoveInstalledHooks(AutomationContext& prog, InputHooks& hooks) {
  if (hooks.keyboardHook) hooks.RemoveKeyboardHook();
  if (hooks.mouseHook) hooks.RemoveMouseHook();
  if (hooks.toggleHook) {
    prog.platform.input->Unhook(hooks.toggleHook);
    hooks.toggleHook = 0;
  }
}

void InputHooks::Destroy() { RemoveInstalledHooks(prog_, *this); }

std::unique_ptr<InputHooks> InputHooks::Copy() const { return std::make_unique<InputHooks>(prog_); }

int32_t InputHooks::AddKeyboardSubscriber(KeyboardSubscriber subscriber) {
  auto& list = prog_.input.keyboardSubscribers;
  if (keyboardHook) {
    if (std::find(list.begin(), list.end(), subscriber) != list.end()) return 0;
    list.push_back(subscriber);
    return 1;
  }
  list.push_back(subscriber);
  keyboardHook = prog_.platform.input->SetHook(plat::kWhKeyboard, [this](const plat::HookCall& c) {
    return KeyboardHookProc(c);
  });
  return 1;
}

int64_t InputHooks::KeyboardHookProc(const plat::HookCall& call) {
  if (call.code != 0) return prog_.platform.input->CallNextHook(keyboardHook, call);
  const uint32_t message = IsKeyDown(call.lParam) ? 256 : 257;
  const auto list = prog_.input.keyboardSubscribers;  // a subscriber may change the list
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)(prog_, uint32_t(call.wParam), message) != 0) return 1;
  return 0;
}

void InputHooks::RemoveKeyboardHook() {
  prog_.platform.input->Unhook(keyboardHook);
  keyboardHook = 0;
  prog_.input.keyboardSubscribers.clear();
}

int32_t InputHooks::AddMouseSubscriber(MouseSubscriber subscriber) {
  auto& list = prog_.input.mouseSubscribers;
  if (mouseHook) {
    if (std::find(list.begin(), list.end(), subscriber) != list.end()) return 0;
    list.push_back(subscriber);
    return 1;
  }
  list.push_back(subscriber);
  mouseHook = prog_.platform.input->SetHook(plat::kWhMouse, [this](const plat::HookCall& c) { return MouseHookProc(c); });
  return 1;
}

int64_t InputHooks::MouseHookProc(const plat::HookCall& call) {
  if (call.code != 0) return prog_.platform.input->CallNextHook(mouseHook, call);
  const auto list = prog_.input.mouseSubscribers;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)(prog_, call.window, uint32_t(call.wParam), call.x, call.y) != 0) return 1;
  return 0;
}

void InputHooks::RemoveMouseHook() {
  prog_.platform.input->Unhook(mouseHook);
  mouseHook = 0;
  prog_.input.mouseSubscribers.clear();
}

uint32_t InputHooks::WaitForKey() {
  // One capture hook at a time: a wait begun inside another shares the running hook.
  if (!waitKeyHook) {
    waitKeyHook = prog_.platform.input->SetHook(plat::kWhKeyboard, [this](const plat::HookCall& c) {
      return WaitKeyHookProc(c);
    });
    // Without a hook no key can come: say so rather than hand back an old key.
    if (!waitKeyHook) return 0;
  }
  while (waitKeyHook) PumpingWait(prog_, 2);
  return lastKey;
}

int64_t InputHooks::WaitKeyHookProc(const plat::HookCall& call) {
  if (call.code != 0) return prog_.platform.input->CallNextHook(waitKeyHook, call);
  if (IsKeyDown(call.lParam) && waitKeyHook) {
    lastKey = uint32_t(call.wParam);
    prog_.platform.input->Unhook(waitKeyHook);
    waitKeyHook = 0;
  }
  return 0;  // the key goes on to the focused field
}

uint32_t InputHooks::WaitForMouse() {
  if (!waitMouseHook) {
    waitMouseHook = prog_.platform.input->SetHook(plat::kWhMouse, [this](const plat::HookCall& c) {
      return WaitMouseHookProc(c);
    });
    if (!waitMouseHook) return 0;
  }
  while (waitMouseHook) PumpingWait(prog_, 2);
  return lastMouseMessage;
}

int64_t InputHooks::WaitMouseHookProc(const plat::HookCall& call) {
  if (call.code != 0) return prog_.platform.input->CallNextHook(waitMouseHook, call);
  // Buttons and the wheel, not mouse moves.
  if (call.wParam > 0x0200 && waitMouseHook) {
    lastMouseMessage = uint32_t(call.wParam);
    prog_.platform.input->Unhook(waitMouseHook);
    waitMouseHook = 0;
  }
  return 0;
}

int32_t InputHooks::ToggleWindowHotkey(const std::string& window, uint32_t key) {
  if (toggleHook) return 0;
  if (window.empty() || key == 0) return 1;
  toggleWindowId = window;
  toggleKey = key;
  toggleHook = prog_.platform.input->SetHook(plat::kWhKeyboard, [this](const plat::HookCall& c) {
    return ToggleHookProc(c);
  });
  return 1;
}

int64_t InputHooks::ToggleHookProc(const plat::HookCall& call) {
  if (call.code != 0) return prog_.platform.input->CallNextHook(toggleHook, call);
  if (call.wParam == toggleKey && IsKeyDown(call.lParam)) {
    plat::Gui& gui = prog_.gui;
    if (gui.IsLoaded(toggleWindowId)) {
      gui.SetVisible(toggleWindowId, "", !gui.GetVisible(toggleWindowId, ""));
    } else {
      gui.LoadWindow(toggleWindowId, "", false);
      gui.SetTopmost(toggleWindowId, true);
    }
  }
  return 0;
}
