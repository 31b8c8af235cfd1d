#pragma once
// What the program relies on about the game client, in one place, and the one guarded path
// by which everything the program sends reaches it.
//
// The guarded path, for every feature that drives the game:
// - Never post, send or type to a window handle of your own: every mouse message, key
//   message and character for the game goes through ToGameWindow (or PostMouseToGame,
//   PostKeyToGame, SendCharToGame on top of it). It refuses window 0, a game that is gone
//   (BoundGameValid's tests) and a game that is no longer the bound one.
// - Injected keys (PressKeySendInput / PressKeyKeybd) reach whatever window is in front:
//   press one for the game only while GameInFront (or run.InFront()).
// - A sequence (suit, fashion set, unequip, fatigue, relog, enhancing, ...) starts with
//   `if (!GameInFront(prog)) return;` or `if (!BoundGameValid(prog)) return;` as its Part
//   says, then makes a GameRun on the stack and does every step through it:
//       GameRun run(prog);
//       run.L(284, 455, 100);                  // click, wait
//       run.Wait(ms);
//       run.KeyDown(KeyRoutine::SendInput, vk); run.Wait(n); run.KeyUp(vk);
//       if (!run.Live()) return;               // beside the feature's own run-flag test
//   The run holds the game it started with. As soon as that game is gone or the binding
//   moves to another window the run ends: it sends the key-ups of the keys it holds down
//   and nothing else, and every later step through it does nothing and waits for nothing.
//   Whatever the run leaves held when it goes out of scope is let up then.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/desktop.h"

struct AutomationContext;

namespace game {

// Executable name, matched without regard to ASCII case; several may run at once.
inline constexpr const char* kProcessName = "DNF.exe";
// Each game process owns a top-level main window and a separate top-level chat window.
inline constexpr const char* kMainWindowClass = "地下城与勇士";
inline constexpr const char* kChatWindowClass = "DNF_WND_CHAT";

// The game's client area; every game point is a client coordinate of the main window in
// this frame, used as it stands (no scaling), and snapshots have this size.
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 480;

// While the chat input is open, the screen pixel at this game point has one of these colours.
inline constexpr int kChatTestX = 93;
inline constexpr int kChatTestY = 405;
inline constexpr uint32_t kChatOpenColours[] = {0xAADDEE, 0xFFFFFF, 0x0077EE, 0x00AAFF,
                                                0xFFDD00, 0xFFFF00, 0xBB00EE, 0xFF00FF};

// Chat typing: character messages sent to the main window type into its chat input;
// character 13 sends the line.
inline constexpr uint32_t kSendLineChar = 13;

// Game points the item-window sequences click.
// Without a window key, these two clicks, one after the other, open the inventory or the
// dress-up window, and close it again.
inline constexpr plat::Point kItemWindowClick1{284, 455};
inline constexpr plat::Point kItemWindowClick2{284, 210};
// The click that follows the opening of the inventory, before its slots are clicked.
inline constexpr plat::Point kInventoryOpenedClick{356, 204};
// The click that follows the opening of the dress-up window, and the first click that
// closes it without a window key.
inline constexpr plat::Point kDressUpOpenedClick{438, 68};
inline constexpr plat::Point kDressUpCloseClick{369, 68};

}  // namespace game

// The game bound by the watch or by the user's pick; never cleared. All 0 before the
// first binding; chatWindow is -1 when the bound game had no chat window.
struct BoundGame {
  uint32_t gameProcessId = 0;
  uint64_t gameWindow = 0;
  int64_t chatWindow = 0;
};

// The game's main window is still there and still the game's: it exists, belongs to the
// game's process and has the game's class (a handle the system gave out again would pass
// an existence test alone). False for window 0.
bool GameValid(AutomationContext& prog, const BoundGame& game);
// The same for the binding as it stands (never true while nothing is bound).
bool BoundGameValid(AutomationContext& prog);
// A game a sequence took is still valid and still the bound one.
bool StillTheBoundGame(AutomationContext& prog, const BoundGame& game);
// The bound game is valid and its main window is the foreground window, so that injected
// keys reach it (never true while nothing is bound).
bool GameInFront(AutomationContext& prog);

// The one routine through which every message for the game goes: hands the game's main
// window to send when the game is still the bound one and valid; false, with nothing
// sent, otherwise.
bool ToGameWindow(AutomationContext& prog, const BoundGame& game, const std::function<void(uint64_t window)>& send);
// PostMouseInput at a game point of the game (kMouseLeft.., kMouseClick..).
bool PostMouseToGame(AutomationContext& prog, const BoundGame& game, int32_t x, int32_t y, int32_t button, int32_t action);
// PostKeyToWindow (mode 1 a character, 3 key down, 4 key up, ...) to the game's main window.
bool PostKeyToGame(AutomationContext& prog, const BoundGame& game, uint32_t key, int32_t mode);
// One character message sent to the game's main window, given up on after timeoutMs or
// when the game hangs; true when the game took it.
bool SendCharToGame(AutomationContext& prog, const BoundGame& game, uint8_t ch, uint32_t timeoutMs);

// Which injection routine presses a key.
enum class KeyRoutine { Keybd, SendInput };

// A sequence's hold on the game it started with; see the top of this file.
class GameRun {
 public:
  // Holds the game bound now.
  explicit GameRun(AutomationContext& prog);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  AutomationContext& prog() { return prog_; }
  const BoundGame& game() const { return game_; }
  // False once the held game is gone or no longer the bound one; the first time it finds
  // that, it lets up the keys the run holds.
  bool Live();
  // Live, and the game's main window is the foreground window.
  bool InFront();

  // A posted click at a game point: button down, a pumping wait of holdMs, button up.
  void Click(int32_t button, int x, int y, int holdMs);
  // L(x, y) + n: a left click held 100 ms, then a wait of afterMs.
  void L(int x, int y, int afterMs);
  void L(plat::Point p, int afterMs) { L(p.x, p.y, afterMs); }
  // R(x, y): a right click held 100 ms.
  void R(int x, int y);
  // A pumping wait; none once the run has ended.
  void Wait(int ms);
  // One pass of the pending window messages; none once the run has ended.
  void ProcessMessages();
  // Key down only while the game is in front; true when it went down. The run holds it
  // until KeyUp, its end, or its destruction.
  bool KeyDown(KeyRoutine how, uint32_t vk);
  // Key up of a key the run holds down; a key it does not hold is left alone.
  void KeyUp(uint32_t vk);
  // A press of a key the run holds for holdMs: down (in front only), wait, up, the same
  // wait again.
  void PressKey(KeyRoutine how, uint32_t vk, int holdMs);

 private:
  void LetUpHeldKeys();

  AutomationContext& prog_;
  BoundGame game_;
  bool ended_ = false;
  struct Held {
    KeyRoutine how;
    uint32_t vk;
  };
  std::vector<Held> held_;
};

// The two clicks that open or close the inventory or the dress-up window without a window
// key: L(284, 455) + firstWaitMs, then L(284, 210) + 100.
void ItemWindowClicks(GameRun& run, int firstWaitMs);
