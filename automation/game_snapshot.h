#pragma once
// Pictures of the bound game window and the search for the markers that show which of the
// game's item windows is open.
#include <string>

#include "platform/picture.h"

struct AutomationContext;
struct BoundGame;

// Snapshots are always this size, whatever the game window's size.
inline constexpr int kSnapshotWidth = 640;
inline constexpr int kSnapshotHeight = 480;

// The bound game window's whole window rectangle, scaled to 640x480; empty when the window
// is gone (or was never bound).
plat::Picture TakeGameSnapshot(AutomationContext& prog);
// The same of a game a sequence holds; empty when it is no longer a valid game.
plat::Picture TakeGameSnapshot(AutomationContext& prog, const BoundGame& game);

// True when the snapshot holds the marker's line: its first column (its first row for a
// marker narrower than tall) without the line's last pixel, as consecutive pixels of a walk
// over the snapshot column by column (row by row), a run passing from one column to the next.
bool IsMarkerShown(const plat::Picture& snapshot, const plat::Picture& marker);

// A 24-bit BMP file (bottom-up or top-down) as a picture; empty when the bytes are not one.
plat::Picture DecodeBmp(const unsigned char* bytes, size_t size);

// The marker among the program's pictures: one picture shows that the inventory or the
// dress-up window is open.
const plat::Picture& MarkerPicture();
