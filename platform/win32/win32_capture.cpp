#include "platform/win32/win32_capture.h"

#include <windows.h>

namespace win32 {

plat::Picture CaptureScreenRect(const plat::Rect& r, int width, int height) {
  const int sw = r.right - r.left, sh = r.bottom - r.top;
  if (sw <= 0 || sh <= 0 || width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  if (!screen) return {};
  plat::Picture pic;
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp = mem ? CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (bmp && bits) {
    HGDIOBJ old = SelectObject(mem, bmp);
    // Parts of the rectangle off the screen stay black.
    PatBlt(mem, 0, 0, width, height, BLACKNESS);
    BOOL ok;
    if (sw == width && sh == height) {
      ok = BitBlt(mem, 0, 0, width, height, screen, r.left, r.top, SRCCOPY | CAPTUREBLT);
    } else {
      SetStretchBltMode(mem, COLORONCOLOR);
      ok = StretchBlt(mem, 0, 0, width, height, screen, r.left, r.top, sw, sh, SRCCOPY | CAPTUREBLT);
    }
    GdiFlush();
    if (ok) {
      pic = plat::Picture(width, height);
      const auto* px = static_cast<const uint32_t*>(bits);  // 0x00RRGGBB per pixel
      for (size_t i = 0; i < pic.pixels.size(); ++i) {
        const uint32_t v = px[i];
        pic.pixels[i] = ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
      }
    }
    SelectObject(mem, old);
  }
  if (bmp) DeleteObject(bmp);
  if (mem) DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return pic;
}

}  // namespace win32
