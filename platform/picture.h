#pragma once
// A picture in memory: 24-bit colours, row by row from the top-left corner.
#include <cstddef>
#include <vector>

#include "platform/templates.h"

namespace plat {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;  // 0x00BBGGRR, width * height of them

  Picture() = default;
  Picture(int w, int h, Colour fill = 0)
      : width(w), height(h), pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}

  bool empty() const { return pixels.empty(); }
  void clear() { *this = Picture(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Outside the picture (an empty one has no inside) reads as 0.
  Colour At(int x, int y) const { return Contains(x, y) ? pixels[static_cast<size_t>(y * width + x)] : 0; }
  void Set(int x, int y, Colour c) {
    if (Contains(x, y)) pixels[static_cast<size_t>(y * width + x)] = c;
  }
};

}  // namespace plat
