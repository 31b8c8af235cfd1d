// Keys a key field keeps: Alt and F10 typed there are keys to capture, never the start of
// the window's menu mode.
#include "platform/win32/win32_gui.h"

namespace win32 {

using plat::Kind;

bool Gui::KeepSystemKey(const Control& c, UINT msg, WPARAM w) {
  if (c.def.kind != Kind::Edit || !(c.def.flags & plat::kKeyCapture)) return false;
  // The system never sees them: it arms its menu mode on these and starts it on the release.
  if (msg == WM_SYSKEYDOWN) keptSystemKey_ = w;
  if (msg == WM_SYSKEYUP && w == keptSystemKey_) keptSystemKey_ = 0;
  return true;
}

bool Gui::TakeKeptKeyUp(WPARAM w) {
  // The capture moved the focus on before the key came up.
  if (!keptSystemKey_ || w != keptSystemKey_) return false;
  keptSystemKey_ = 0;
  return true;
}

}  // namespace win32
