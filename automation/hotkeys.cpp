#include "automation/hotkeys.h"

#include <algorithm>

#include "automation/automation_context.h"
#include "platform/input.h"
#include "ui/outfit_pages.h"
#include "ui/templates.h"

int32_t AddGlobalHotkey(AutomationContext& prog, uint64_t window, uint32_t modifiers, uint32_t key,
                        std::function<void()> callback) {
  plat::Input& input = *prog.platform.input;
  for (const auto& e : prog.hotkeys.hotkeyTable)
    if (e->vk == key) input.UnregisterHotKey(e->window, e->id);
  const int32_t id = prog.hotkeys.hotkeyCount + 1;
  // Refused (another program holds the key): nothing changes, the next one gets this id.
  if (!input.RegisterHotKey(window, id, modifiers, key)) return 0;
  prog.hotkeys.hotkeyCount = id;
  auto entry = std::make_unique<HotkeyEntry>();
  entry->window = window;
  entry->modifiers = modifiers;
  entry->vk = key;
  entry->id = id;
  entry->callback = std::move(callback);
  prog.hotkeys.hotkeyTable.push_back(std::move(entry));
  // The window's procedure is replaced once, by the first success since the last release of
  // all; never over our own, so the saved procedure is always the window's real one.
  if (prog.hotkeys.savedWindowProc == 0) {
    AutomationContext* p = &prog;
    const uint64_t previous = input.ReplaceWindowProc(
        window, [p](uint64_t w, uint32_t m, uint64_t wp, int64_t lp) { return HotkeyWindowProc(*p, w, m, wp, lp); });
    if (previous != 0) {
      prog.hotkeys.subclassedWindow = window;
      prog.hotkeys.savedWindowProc = previous;
    }
  }
  return id;
}

int32_t ReleaseHotkey(AutomationContext& prog, uint64_t window, int32_t id) {
  // 0 is the id of a refused or forgotten registration: nothing of ours to release.
  if (id <= 0) return 0;
  return prog.platform.input->UnregisterHotKey(window, id) ? 1 : 0;
}

void ReleaseAllHotkeys(AutomationContext& prog) {
  plat::Input& input = *prog.platform.input;
  for (const auto& e : prog.hotkeys.hotkeyTable) input.UnregisterHotKey(e->window, e->id);
  prog.hotkeys.hotkeyCount = 0;
  prog.hotkeys.hotkeyTable.clear();
  if (prog.hotkeys.savedWindowProc != 0) input.RestoreWindowProc(prog.hotkeys.subclassedWindow, prog.hotkeys.savedWindowProc);
  prog.hotkeys.subclassedWindow = 0;
  prog.hotkeys.savedWindowProc = 0;
  // Ids start again at 1: every kept id is forgotten (rows keep their places).
  KeptHotkeyIds& ids = prog.hotkeys.ids;
  ids.autofireHotkeyId = ids.shoutHotkeyId = ids.fashionHotkeyId = ids.unequipHotkeyId = ids.outfitHotkeyId = 0;
  ids.bossHotkeyId = 0;
  std::fill(ids.suitRowHotkeyIds.begin(), ids.suitRowHotkeyIds.end(), 0);
  std::fill(ids.fashionRowHotkeyIds.begin(), ids.fashionRowHotkeyIds.end(), 0);
}

int64_t HotkeyWindowProc(AutomationContext& prog, uint64_t window, uint32_t message, uint64_t wParam, int64_t lParam) {
  if (message == plat::kWmHotkey) {
    // Only an id with its entry calls anything: a WM_HOTKEY queued before a release of all
    // and taken after it names no hotkey of ours.
    const uint64_t id = wParam;
    if (id >= 1 && id <= prog.hotkeys.hotkeyTable.size() && prog.hotkeys.hotkeyTable[id - 1]->id == int32_t(id)) {
      auto callback = prog.hotkeys.hotkeyTable[id - 1]->callback;  // the callback may release the table
      if (callback) callback();
    }
    return 0;
  }
  return prog.platform.input->CallWindowProc(prog.hotkeys.savedWindowProc, window, message, wParam, lParam);
}

void ClearControlHotkeys(AutomationContext& prog) {
  plat::Gui& gui = prog.gui;
  // The fashion field 编辑框_按键3 keeps its text; its hotkey goes with all the others.
  for (const char* field : {main_window::kBossHotkey, autofire_page::kOnOffHotkey, unequip_group::kHotkey, shout_page::kOnOffHotkey, outfit_page::kOnOffHotkey})
    gui.SetText(kMainWindow, field, "");
  ReleaseAllHotkeys(prog);
}
