#include "automation/game_snapshot.h"

#include <cstdint>
#include <vector>

#include "automation/automation_context.h"
#include "ui/marker_pictures.h"

bool IsMarkerShown(const plat::Picture& snapshot, const plat::Picture& marker) {
  if (snapshot.empty() || marker.empty()) return false;
  // The line and the walk: a marker narrower than tall is sought by its first row, row by
  // row; otherwise by its first column, column by column.
  const bool byRow = marker.width < marker.height;
  const int lineLength = byRow ? marker.width : marker.height;
  const int n = lineLength - 1;  // the line's last pixel is never compared
  if (n <= 0) return true;
  std::vector<plat::Colour> line(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = byRow ? marker.At(i, 0) : marker.At(0, i);

  // An exact search over the walk (Knuth-Morris-Pratt), so a line whose first colour recurs
  // inside it cannot hide a run that starts within a broken one.
  std::vector<int> fallback(static_cast<size_t>(n), 0);
  for (int i = 1, k = 0; i < n; ++i) {
    while (k > 0 && line[size_t(i)] != line[size_t(k)]) k = fallback[size_t(k - 1)];
    if (line[size_t(i)] == line[size_t(k)]) ++k;
    fallback[size_t(i)] = k;
  }

  const int W = snapshot.width, H = snapshot.height;
  const int outer = byRow ? H : W, inner = byRow ? W : H;
  const plat::Colour* px = snapshot.pixels.data();
  int k = 0;
  for (int a = 0; a < outer; ++a) {
    for (int b = 0; b < inner; ++b) {
      const plat::Colour c = byRow ? px[size_t(a) * size_t(W) + size_t(b)] : px[size_t(b) * size_t(W) + size_t(a)];
      while (k > 0 && c != line[size_t(k)]) k = fallback[size_t(k - 1)];
      if (c == line[size_t(k)] && ++k == n) return true;
    }
  }
  return false;
}

plat::Picture DecodeBmp(const unsigned char* bytes, size_t size) {
  auto u16 = [&](size_t at) { return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8; };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (!bytes || size < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const uint32_t offset = u32(10);
  const int32_t width = int32_t(u32(18));
  const int32_t rawHeight = int32_t(u32(22));
  if (u16(28) != 24 || u32(30) != 0 || width <= 0 || rawHeight == 0 || width > 4096) return {};
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  if (height > 4096) return {};
  const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
  if (offset > size || size - offset < stride * size_t(height)) return {};
  plat::Picture pic(width, height);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = bytes + offset + stride * size_t(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = row + size_t(x) * 3;
      pic.Set(x, y, plat::Colour(p[2]) | plat::Colour(p[1]) << 8 | plat::Colour(p[0]) << 16);
    }
  }
  return pic;
}

const plat::Picture& MarkerPicture() {
  static const plat::Picture marker = DecodeBmp(kMarkerBmp, sizeof kMarkerBmp);
  return marker;
}

plat::Picture TakeGameSnapshot(AutomationContext& prog) { return TakeGameSnapshot(prog, prog.game.bound); }

plat::Picture TakeGameSnapshot(AutomationContext& prog, const BoundGame& game) {
  plat::Desktop& desktop = *prog.platform.desktop;
  plat::Rect r;
  // A game that has closed since it was bound gives no picture.
  if (!GameValid(prog, game) || !desktop.WindowRect(game.gameWindow, r)) return {};
  return desktop.CaptureScreen(r, kSnapshotWidth, kSnapshotHeight);
}
