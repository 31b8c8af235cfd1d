#pragma once
// The marker picture as the bytes of its BMP file in ui/pictures (embedded by the build).
#include <cstddef>

// 27x22, 24-bit: the small piece of the game's screen that shows an item window open, the
// inventory or the dress-up window alike.
extern const unsigned char kMarkerBmp[1902];
