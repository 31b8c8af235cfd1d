// What key auto-fire presses: the list-mode tick, the chat-open pause and the dedicated keys.
#include "automation/autofire.h"

#include "automation/game_client.h"
#include "automation/input_primitives.h"
#include "automation/key_names.h"
#include "automation/waits.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

namespace {

constexpr uint32_t kVkEnter = 13;

}  // namespace

void RequestChatOpenTest(AutomationContext& prog) {
  if (!prog.gui.GetChecked(kMainWindow, autofire_page::kChatPauseBox)) return;
  if (AsyncKeyState(prog, kVkEnter) == 0 || !GameInFront(prog)) return;
  // The hook must return at once: the wait and the pixel read run as a message of our own.
  if (prog.autofire.chatTestQueued) return;
  prog.autofire.chatTestQueued = true;
  AutomationContext* p = &prog;
  prog.gui.PostCall([p] { ChatOpenTest(*p); });
}

void ChatOpenTest(AutomationContext& prog) {
  prog.autofire.chatTestQueued = false;
  PumpingWait(prog, 100);
  const int32_t colour = ReadPixel(prog, prog.game.bound.gameWindow, true, game::kChatTestX, game::kChatTestY);
  prog.autofire.autofirePaused = IsChatOpenColour(static_cast<uint32_t>(colour));
}

void AutofireTick(AutomationContext& prog) {
  if (!GameInFront(prog)) return;
  plat::Input& input = *prog.platform.input;
  const uint32_t run = prog.autofire.autofireListRun;
  for (size_t i = 0; i < prog.autofire.autofireKeys.size(); ++i) {
    // A stop (or a stop and a new start) inside the delay below ends this tick's presses.
    if (prog.autofire.autofireListRun != run || !prog.autofire.autofireListRunning) return;
    AutofireKey* key = prog.autofire.autofireKeys[i].get();
    if (key->held != 1 || prog.autofire.autofirePaused) continue;
    const uint8_t vk = static_cast<uint8_t>(key->vk);
    const uint8_t scan = static_cast<uint8_t>(input.MapVirtualKey(vk, 0));
    input.KeybdEvent(vk, scan, 0, kOwnInputTag);
    NoteKeyDown(prog, vk, false, false);
    PreciseDelay(prog, 3);
    const bool same = prog.autofire.autofireListRun == run;  // else the list was rebuilt meanwhile
    if (same) key->sending = 1;
    NoteKeyUp(prog, vk);
    input.KeybdEvent(vk, scan, plat::kKeyUp, kOwnInputTag);
    if (same) key->sending = 0;
  }
}

void DedicatedKeyTick(AutomationContext& prog, const std::string& keyField) {
  if (!GameInFront(prog)) return;
  // One reading for both halves, so the key that goes down is the key that comes up.
  const uint32_t vk = KeyNameToCode(prog.gui.GetText(kMainWindow, keyField));
  PressKeyKeybd(prog, vk, 3);
  PumpingWait(prog, 1);
  PumpingWait(prog, 1);
  PressKeyKeybd(prog, vk, 4);
}
