#pragma once
// The marker pictures as the bytes of their BMP files in ui/pictures (embedded by the build).
#include <cstddef>

// 27x22, 24-bit: a small piece of the game's open inventory and of its open dress-up window.
extern const unsigned char kMarkerInventoryBmp[1902];
extern const unsigned char kMarkerDressUpBmp[1902];
