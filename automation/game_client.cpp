#include "automation/game_client.h"

#include "automation/input_primitives.h"
#include "automation/waits.h"
#include "automation/automation_context.h"

bool GameValid(AutomationContext& prog, const BoundGame& game) {
  plat::Desktop& d = *prog.platform.desktop;
  return game.gameWindow != 0 && d.Exists(game.gameWindow) && d.WindowProcessId(game.gameWindow) == game.gameProcessId &&
         d.ClassName(game.gameWindow) == game::kMainWindowClass;
}

bool BoundGameValid(AutomationContext& prog) { return GameValid(prog, prog.game.bound); }

bool StillTheBoundGame(AutomationContext& prog, const BoundGame& game) {
  const BoundGame& now = prog.game.bound;
  return game.gameWindow == now.gameWindow && game.gameProcessId == now.gameProcessId && GameValid(prog, game);
}

bool GameInFront(AutomationContext& prog) {
  return BoundGameValid(prog) && prog.platform.desktop->Foreground() == prog.game.bound.gameWindow;
}

bool ToGameWindow(AutomationContext& prog, const BoundGame& game, const std::function<void(uint64_t window)>& send) {
  if (!StillTheBoundGame(prog, game)) return false;
  send(game.gameWindow);
  return true;
}

bool PostMouseToGame(AutomationContext& prog, const BoundGame& game, int32_t x, int32_t y, int32_t button, int32_t action) {
  return ToGameWindow(prog, game, [&](uint64_t w) { PostMouseInput(prog, w, x, y, button, action); });
}

bool PostKeyToGame(AutomationContext& prog, const BoundGame& game, uint32_t key, int32_t mode) {
  return ToGameWindow(prog, game, [&](uint64_t w) { PostKeyToWindow(prog, w, key, mode); });
}

bool SendCharToGame(AutomationContext& prog, const BoundGame& game, uint8_t ch, uint32_t timeoutMs) {
  bool taken = false;
  ToGameWindow(prog, game, [&](uint64_t w) {
    int64_t result = 0;
    taken = prog.platform.desktop->SendMessageTimeout(w, plat::kWmChar, ch, 0, plat::kSmtoAbortIfHung, timeoutMs,
                                                      result);
  });
  return taken;
}

namespace {

void Press(AutomationContext& prog, KeyRoutine how, uint32_t vk, int32_t mode) {
  if (how == KeyRoutine::Keybd)
    PressKeyKeybd(prog, vk, mode);
  else
    PressKeySendInput(prog, vk, mode);
}

}  // namespace

GameRun::GameRun(AutomationContext& prog) : prog_(prog), game_(prog.game.bound) {}

GameRun::~GameRun() { LetUpHeldKeys(); }

void GameRun::LetUpHeldKeys() {
  // Newest first, as a user lets go of a chord.
  while (!held_.empty()) {
    const Held h = held_.back();
    held_.pop_back();
    // One the program's end has let up already is up.
    if (ProgramHoldsKeyDown(prog_, h.vk)) Press(prog_, h.how, h.vk, kKeyUpOnly);
  }
}

bool GameRun::Live() {
  if (ended_) return false;
  if (StillTheBoundGame(prog_, game_)) return true;
  ended_ = true;
  LetUpHeldKeys();
  return false;
}

bool GameRun::InFront() { return Live() && prog_.platform.desktop->Foreground() == game_.gameWindow; }

void GameRun::Click(int32_t button, int x, int y, int holdMs) {
  if (!PostMouseToGame(prog_, game_, x, y, button, kMouseDown)) {
    Live();
    return;
  }
  Wait(holdMs);
  PostMouseToGame(prog_, game_, x, y, button, kMouseUp);
}

void GameRun::L(int x, int y, int afterMs) {
  Click(kMouseLeft, x, y, 100);
  Wait(afterMs);
}

void GameRun::R(int x, int y) { Click(kMouseRight, x, y, 100); }

void GameRun::Wait(int ms) {
  if (!Live()) return;
  PumpingWait(prog_, ms);
  Live();
}

void GameRun::ProcessMessages() {
  if (!Live()) return;
  prog_.gui.ProcessMessages();
  Live();
}

bool GameRun::KeyDown(KeyRoutine how, uint32_t vk) {
  if (!InFront()) return false;
  Press(prog_, how, vk, kKeyDownOnly);
  held_.push_back({how, vk});
  return true;
}

void GameRun::KeyUp(uint32_t vk) {
  for (auto it = held_.rbegin(); it != held_.rend(); ++it)
    if (it->vk == vk) {
      const KeyRoutine how = it->how;
      held_.erase(std::next(it).base());
      if (ProgramHoldsKeyDown(prog_, vk)) Press(prog_, how, vk, kKeyUpOnly);
      return;
    }
}

void GameRun::PressKey(KeyRoutine how, uint32_t vk, int holdMs) {
  const bool down = KeyDown(how, vk);
  Wait(holdMs);
  if (down) KeyUp(vk);
  Wait(holdMs);
}

void ItemWindowClicks(GameRun& run, int firstWaitMs) {
  run.L(game::kItemWindowClick1, firstWaitMs);
  run.L(game::kItemWindowClick2, 100);
}
