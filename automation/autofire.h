#pragma once
// Key auto-fire: list mode repeats the listed keys the user holds, dedicated mode presses
// one or two fixed keys on their own timers. Both act only while the game is in front.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "ui/page_autofire.h"

class Program;

// One ticked row of the auto-fire list while list mode runs.
struct AutofireKey {
  int32_t vk = 0;
  int32_t held = 0;     // 1 while the user holds the key down
  int32_t sending = 0;  // 1 while a tick injects this key's key-up (a release then still counts)
};

// A subscriber of the low-level keyboard hook: (virtual-key code, key message) -> nonzero swallows.
using LlKeyboardSubscriber = int (*)(Program&, uint32_t vk, uint32_t message);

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
void OnAutofireButton(Program& prog);
void StartListAutofire(Program& prog);
void StartDedicatedAutofire(Program& prog);
void StopAutofire(Program& prog);

// Low-level keyboard hook shared by its subscribers: 1 when added, 0 when already listed.
int SubscribeKeyboardHook(Program& prog, LlKeyboardSubscriber subscriber);
void ReleaseKeyboardHook(Program& prog);
// The hook procedure: the user's key events go to the subscribers, newest first; a nonzero
// answer swallows the key, else it goes on along the hook chain.
int64_t LowLevelKeyHook(Program& prog, const plat::HookCall& call);

// List mode: follows which listed keys the user holds; presses every held key once per tick.
int TrackAutofireKey(Program& prog, uint32_t vk, uint32_t message);
void AutofireTick(Program& prog);
// A key event with Enter down and the game in front asks for the chat-open test; it runs
// later as a message of its own, never inside the hook.
void RequestChatOpenTest(Program& prog);
void ChatOpenTest(Program& prog);
// Whether the pixel at the game's chat point shows the chat input open.
bool IsChatOpenColour(uint32_t colour);
// Dedicated mode: one press of the key in the field (编辑框_连发按键2 or 编辑框_连发按键1).
void DedicatedKeyTick(Program& prog, const std::string& keyField);

// The key list editor.
void AddKeyRow(Program& prog);
void CheckAllKeyRows(Program& prog);
void InvertKeyRowChecks(Program& prog);
void DeleteKeyRow(Program& prog);
void ClearKeyRows(Program& prog);

void BindAutofire(Program& prog);
