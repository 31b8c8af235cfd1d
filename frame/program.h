#pragma once
// The program object: everything the program keeps for the whole process, reached by
// every handler through one context.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automation/hotkeys.h"
#include "automation/input_hooks.h"
#include "frame/impl_settings.h"
#include "online/account.h"
#include "online/text_codec.h"
#include "online/web_client.h"
#include "platform/picture.h"
#include "platform/platform.h"

// Shared with the precise delay's worker thread; three 32-bit fields in this order.
struct DelayRecord {
  int32_t ms = 0;
  uint32_t thread = 0;
  uint32_t message = 0;
};

// One ticked row of the auto-fire list while list mode runs.
struct AutofireKey {
  int32_t vk = 0;
  int32_t held = 0;     // 1 while the user holds the key down
  int32_t sending = 0;  // 1 while a tick injects this key's key-up
};

class Program;
// A subscriber of the low-level keyboard hook: (virtual-key code, key message) -> nonzero swallows.
using LlKeyboardSubscriber = int (*)(Program&, uint32_t vk, uint32_t message);

struct HoverRecord {
  std::string window, control;
};

// The game bound by the watch or by the user's pick; never cleared. All 0 before the
// first binding; chatWindow is -1 when the bound game had no chat window.
struct BoundGame {
  uint32_t pid = 0;
  uint64_t window = 0;
  int64_t chatWindow = 0;
};

// Every hotkey id a caller keeps. ReleaseAllHotkeys starts the ids again at 1, so it
// forgets all of these at once: a kept id never names a newer, unrelated hotkey.
struct KeptHotkeyIds {
  int32_t autofireHotkeyId = 0;
  int32_t shoutHotkeyId = 0;
  int32_t fashionHotkeyId = 0;
  int32_t unequipHotkeyId = 0;
  int32_t outfitHotkeyId = 0;
  int32_t bossHotkeyId = 0;
  std::vector<int32_t> suitRowHotkeyIds;
  std::vector<int32_t> fashionRowHotkeyIds;
};

class Program {
 public:
  explicit Program(plat::Platform& p) : platform(p), gui(*p.gui), sys(*p.sys) {}

  plat::Platform& platform;
  plat::Gui& gui;
  plat::System& sys;
  ImplSettings settings;

  // Program-wide objects and tables (created by InitModuleGlobals, freed by FreeModuleGlobals).
  std::unique_ptr<WebClient> theWebClient;
  std::unique_ptr<TextCodec> theTextCodec;
  std::unique_ptr<InputHooks> theInputHooks;
  std::vector<std::unique_ptr<HotkeyEntry>> hotkeyTable;
  int hotkeyCount = 0;
  std::vector<std::unique_ptr<AutofireKey>> autofireKeys;
  int autofireKeyCount = 0;
  std::vector<LlKeyboardSubscriber> llKeyboardSubscribers;
  std::unique_ptr<DelayRecord> pendingDelay;
  std::vector<std::unique_ptr<HoverRecord>> hoverTable;
  std::vector<KeyboardSubscriber> keyboardSubscribers;  // InputHooks' lists
  std::vector<MouseSubscriber> mouseSubscribers;
  std::string iidEnumVariant;  // 16 bytes, standard GUID layout

  // Further program-wide values, each written by the feature that owns it.
  std::string macAddress, macAddressRaw;
  std::string accountName = "Zelqa";
  AccountState account;
  plat::Picture gameSnapshot;  // the last open step's picture of the game (suits, fashion sets)
  // Smart outfit mode: the colour of each bag slot, indexed by its code (11..48).
  std::array<plat::Colour, 49> slotBaselines{};
  std::string osArchitecture;
  BoundGame game;

  // Global hotkeys: the window whose procedure was replaced and the one it had.
  uint64_t subclassedWindow = 0;
  uint64_t savedWindowProc = 0;
  KeptHotkeyIds hotkeyIds;

  // Simulated input: the last PostKeyToWindow's key and mode.
  uint32_t postKeyCode = 0;
  int32_t postKeyMode = 0;

  // The game lists' rows keep their window here (row n of 列表框_进程 / 列表框_进程1).
  std::vector<uint64_t> gameListWindows, chatListWindows;

  // Key auto-fire and chat auto-shout.
  uint64_t llKeyboardHook = 0;     // 0 when none
  bool autofirePaused = false;     // list mode waits while the game's chat input is open
  bool chatTestQueued = false;     // a deferred chat-open test is posted and not yet begun
  bool autofireListRunning = false;
  uint32_t autofireListRun = 0;    // counts the starts of list mode
  bool shoutLoopRunning = false;   // loop-mode shouting runs
  bool shoutLoopOnStack = false;   // a RunShoutLoop call has not returned yet

  // Frame state.
  bool globalsLive = false;
  bool exiting = false;
};

// The guest value of the account name: nobody is logged in.
inline constexpr const char* kGuestAccount = "Zelqa";
