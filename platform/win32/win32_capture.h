#pragma once
// The screen inside a rectangle as a picture of a given size.
#include "platform/desktop.h"
#include "platform/picture.h"

namespace win32 {

// A plain copy when r has the picture's size, else a stretched one; parts off the screen are
// black. Empty when r is empty or the screen cannot be read.
plat::Picture CaptureScreenRect(const plat::Rect& r, int width, int height);

}  // namespace win32
