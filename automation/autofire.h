#pragma once
// Key auto-fire: list mode repeats the listed keys the user holds, dedicated mode presses
// one or two fixed keys on their own timers. Both act only while the game is in front.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "ui/page_autofire.h"

struct AutomationContext;

// One ticked row of the auto-fire list while list mode runs.
struct AutofireKey {
  int32_t vk = 0;
  int32_t held = 0;     // 1 while the user holds the key down
  int32_t sending = 0;  // 1 while a tick injects this key's key-up (a release then still counts)
};

// A subscriber of the low-level keyboard hook: (virtual-key code, key message) -> nonzero swallows.
using LlKeyboardSubscriber = int (*)(AutomationContext&, uint32_t vk, uint32_t message);

// Auto-fire's record in the program.
struct AutofireState {
  std::vector<std::unique_ptr<AutofireKey>> autofireKeys;
  int autofireKeyCount = 0;
  std::vector<LlKeyboardSubscriber> llKeyboardSubscribers;
  uint64_t llKeyboardHook = 0;     // 0 when none
  bool autofirePaused = false;     // list mode waits while the game's chat input is open
  bool chatTestQueued = false;     // a deferred chat-open test is posted and not yet begun
  bool autofireListRunning = false;
  uint32_t autofireListRun = 0;    // counts the starts of list mode
};

// Click of 按钮_按键 and the auto-fire hotkey.
void OnAutofireButton(AutomationContext& prog);
void StartListAutofire(AutomationContext& prog);
void StartDedicatedAutofire(AutomationContext& prog);
void StopAutofire(AutomationContext& prog);

// Low-level keyboard hook shared by its subscribers: 1 when added, 0 when already listed.
int SubscribeKeyboardHook(AutomationContext& prog, LlKeyboardSubscriber subscriber);
void ReleaseKeyboardHook(AutomationContext& prog);
// The hook procedure: the user's key events go to the subscribers, newest first; a nonzero
// answer swallows the key, else it goes on along the hook chain.
int64_t LowLevelKeyHook(AutomationContext& prog, const plat::HookCall& call);

// List mode: follows which listed keys the user holds; presses every held key once per tick.
int TrackAutofireKey(AutomationContext& prog, uint32_t vk, uint32_t message);
void AutofireTick(AutomationContext& prog);
// A key event with Enter down and the game in front asks for the chat-open test; it runs
// later as a message of its own, never inside the hook.
void RequestChatOpenTest(AutomationContext& prog);
void ChatOpenTest(AutomationContext& prog);
// Whether the pixel at the game's chat point shows the chat input open.
bool IsChatOpenColour(uint32_t colour);
// Dedicated mode: one press of the key in the field (编辑框_连发按键2 or 编辑框_连发按键1).
void DedicatedKeyTick(AutomationContext& prog, const std::string& keyField);

// The key list editor.
void AddKeyRow(AutomationContext& prog);
void CheckAllKeyRows(AutomationContext& prog);
void InvertKeyRowChecks(AutomationContext& prog);
void DeleteKeyRow(AutomationContext& prog);
void ClearKeyRows(AutomationContext& prog);

void BindAutofire(AutomationContext& prog);
