// The frame and screen calls of the Desktop service that window sizing needs.
#include <windows.h>

#include "platform/win32/win32_desktop.h"

namespace win32 {

bool Desktop::FrameChanged(uint64_t window) {
  return SetWindowPos(reinterpret_cast<HWND>(static_cast<uintptr_t>(window)), nullptr, 0, 0, 0, 0,
                      SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}

plat::Point Desktop::ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace win32
