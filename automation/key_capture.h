#pragma once
// Key fields: clicking into one captures the next key pressed and shows its key name;
// the hotkey fields also register that key as the global hotkey of one feature.
#include <cstdint>
#include <string>

#include "ui/templates.h"

struct AutomationContext;
struct KeptHotkeyIds;

// The eighteen plain key fields and the five hotkey fields of the main window.
extern const char* const kKeyCaptureFields[18];

struct HotkeyField {
  const char* field;
  int32_t KeptHotkeyIds::*id;
  void (*toggle)(AutomationContext&);
};
// In the order a game binding registers them.
extern const HotkeyField kHotkeyFields[5];

void KeyCaptureBox(AutomationContext& prog, const std::string& field);
void HotkeyCaptureBox(AutomationContext& prog, const HotkeyField& field);
// Registers the field's key (its text) as its feature's hotkey, releasing the id it kept;
// an empty text or a label no key has registers nothing and keeps 0.
void RegisterFieldHotkey(AutomationContext& prog, const HotkeyField& field);

void BindKeyCaptureFields(AutomationContext& prog);

// Where the focus goes after a capture, so that the next click starts a new one.
inline constexpr const char* kCaptureFocusLabel = main_window::kAccountLabel;
