#include "platform/win32/win32_dib.h"

namespace win32 {

Bitmap TopDownDib(int w, int h, uint32_t** pixels) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  Bitmap bmp(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bits) bmp.reset();
  *pixels = bmp ? static_cast<uint32_t*>(bits) : nullptr;
  return bmp;
}

}  // namespace win32
