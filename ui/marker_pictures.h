#pragma once
// The marker pictures as BMP file bytes, the same as ui/pictures/marker_*.bmp.
#include <cstddef>

// 27x22, 24-bit: a small piece of the game's open inventory and of its open dress-up window.
extern const unsigned char kMarkerInventoryBmp[1902];
extern const unsigned char kMarkerDressUpBmp[1902];
