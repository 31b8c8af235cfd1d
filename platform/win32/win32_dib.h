#pragma once
// The one form of bitmap whose pixels the backend reads and writes itself.
#include <cstdint>

#include "platform/win32/win32_handles.h"

namespace win32 {

// A w x h DIB section of 32-bit pixels (0x00RRGGBB), rows top-down; pixels receives where they
// lie (null with an empty bitmap when it cannot be made).
Bitmap TopDownDib(int w, int h, uint32_t** pixels);

}  // namespace win32
