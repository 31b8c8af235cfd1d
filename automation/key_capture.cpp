/*
 * Turns a focus event on a key field into a wait for the next key, and writes that key's label
 * into the field. BindKeyCaptureFields attaches the handlers; plain fields only change their text,
 * while hotkey fields also go through RegisterKey, which swaps the global hotkey of one feature.
 * RegisterFieldHotkey reaches the same swap from the label already in the field.
 * prog.input.theInputHooks must exist before a field gets the focus.
 */
#include "automation/key_capture.h"

#include "automation/feature_toggles.h"
#include "automation/hotkeys.h"
#include "automation/key_names.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

const char* const kKeyCaptureFields[18] = {
    shout_page::kKeyFields[9], shout_page::kKeyFields[0], shout_page::kKeyFields[1], shout_page::kKeyFields[2], shout_page::kKeyFields[3],
    shout_page::kKeyFields[4], shout_page::kKeyFields[5], shout_page::kKeyFields[6], shout_page::kKeyFields[7], shout_page::kKeyFields[8],
    autofire_page::kKeyField,  autofire_page::kKey1, autofire_page::kKey2, outfit_page::kKeyField,    outfit_page::kInventoryKey,
    fashion_page::kKeyField,    fashion_page::kDressUpKey,   main_window::kBossHotkey};

// Each row ties a field to the slot in prog.hotkeys.ids that holds its registration and to the
// function the hotkey runs.
const HotkeyField kHotkeyFields[5] = {
    {autofire_page::kOnOffHotkey, &KeptHotkeyIds::autofireHotkeyId, ToggleAutofire},
    {shout_page::kOnOffHotkey, &KeptHotkeyIds::shoutHotkeyId, ToggleShout},
    {fashion_page::kOnOffHotkey, &KeptHotkeyIds::fashionHotkeyId, ToggleFashionSwitching},
    {unequip_group::kHotkey, &KeptHotkeyIds::unequipHotkeyId, ToggleUnequip},
    {outfit_page::kOnOffHotkey, &KeptHotkeyIds::outfitHotkeyId, ToggleOutfitSwitching},
};

namespace {

uint64_t MainHandle(AutomationContext& prog) { return prog.gui.WindowHandle(kMainWindow); }

// Registers key for the field's feature in place of the id it kept; with nothing the
// field can show for it, nothing is registered (and the old key goes too).
void RegisterKey(AutomationContext& prog, const HotkeyField& field, uint32_t key, bool shown) {
  // The member pointer selects this feature's slot, and the reference lets the steps below update
  // it in place.
  int32_t& kept = prog.hotkeys.ids.*field.id;
  ReleaseHotkey(prog, MainHandle(prog), kept);
  // Cleared before the early return, so a refused key leaves 0 rather than an id already released.
  kept = 0;
  if (key == 0 || !shown) return;
  kept = AddGlobalHotkey(prog, MainHandle(prog), 0, key, HotkeyAdapter{&prog, field.toggle});
}

}  // namespace

// The wait runs inside the focus handler and processes messages, so a second field can gain focus
// meanwhile; both then take the same key.
void KeyCaptureBox(AutomationContext& prog, const std::string& field) {
  const uint32_t key = prog.input.theInputHooks->WaitForKey();
  // No key (the hook could not be set): the field stays as it was.
  if (key != 0) prog.gui.SetText(kMainWindow, field, KeyCodeToName(int32_t(key)));
  prog.gui.SetFocus(kMainWindow, kCaptureFocusLabel);
}

void HotkeyCaptureBox(AutomationContext& prog, const HotkeyField& field) {
  const uint32_t key = prog.input.theInputHooks->WaitForKey();
  if (key != 0) {
    const std::string name = KeyCodeToName(int32_t(key));
    // A key without a label, such as code 94, releases the old hotkey, registers nothing and
    // empties the field.
    RegisterKey(prog, field, key, !name.empty());
    prog.gui.SetText(kMainWindow, field.field, name);
  }
  prog.gui.SetFocus(kMainWindow, kCaptureFocusLabel);
}

void RegisterFieldHotkey(AutomationContext& prog, const HotkeyField& field) {
  // A label the key table does not know names no key.
  RegisterKey(prog, field, KeyNameToCode(prog.gui.GetText(kMainWindow, field.field)), true);
}

void BindKeyCaptureFields(AutomationContext& prog) {
  AutomationContext* p = &prog;
  for (const char* field : kKeyCaptureFields) {
    // The handler outlives this loop, so it holds its own copy of the name.
    std::string name = field;
    prog.gui.Bind(kMainWindow, name, plat::EventKind::GotFocus, [p, name](const plat::Event&) { KeyCaptureBox(*p, name); });
  }
  for (const auto& f : kHotkeyFields) {
    // This points into the static kHotkeyFields array, so it stays valid for as long as the
    // handler exists.
    const HotkeyField* field = &f;
    prog.gui.Bind(kMainWindow, f.field, plat::EventKind::GotFocus,
                  [p, field](const plat::Event&) { HotkeyCaptureBox(*p, *field); });
  }
}
