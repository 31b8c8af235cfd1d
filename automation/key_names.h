#pragma once
// Key names: the Chinese key labels the key fields show and the settings store.
#include <cstdint>
#include <string>

// Label to virtual-key code; 0 when no row matches (exact bytes, case-sensitive).
uint32_t KeyNameToCode(const std::string& label);
// Virtual-key code to label; "" when the code has no label.
std::string KeyCodeToName(int32_t code);
