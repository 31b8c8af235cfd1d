#include "platform/win32/win32_capture.h"

#include "platform/win32/win32_dib.h"

namespace win32 {

plat::Picture CaptureScreenRect(const plat::Rect& r, int width, int height) {
  const int sw = r.right - r.left, sh = r.bottom - r.top;
  if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return {};
  WindowDc screen(nullptr);
  if (!screen) return {};
  MemoryDc mem(CreateCompatibleDC(screen.get()));
  if (!mem) return {};
  uint32_t* px = nullptr;
  Bitmap bmp = TopDownDib(width, height, &px);
  if (!bmp) return {};
  Selected sel(mem.get(), bmp.get());
  // Parts of the rectangle off the screen stay black.
  PatBlt(mem.get(), 0, 0, width, height, BLACKNESS);
  BOOL ok;
  if (sw == width && sh == height) {
    ok = BitBlt(mem.get(), 0, 0, width, height, screen.get(), r.left, r.top, SRCCOPY | CAPTUREBLT);
  } else {
    SetStretchBltMode(mem.get(), COLORONCOLOR);
    ok = StretchBlt(mem.get(), 0, 0, width, height, screen.get(), r.left, r.top, sw, sh, SRCCOPY | CAPTUREBLT);
  }
  GdiFlush();
  if (!ok) return {};
  plat::Picture pic(width, height);
  for (size_t i = 0; i < pic.pixels.size(); ++i) {
    const uint32_t v = px[i];
    pic.pixels[i] = ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  }
  return pic;
}

}  // namespace win32
