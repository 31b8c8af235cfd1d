#pragma once
// Owners of Win32 handles: each frees its handle once, when it goes or is given another.
// Move-only; release() hands the handle to someone else (the system, for instance).
#include "platform/win32/win32_api.h"

#include <type_traits>
#include <utility>

namespace win32 {

template <class H, auto Free>
class Owned {
 public:
  Owned() = default;
  explicit Owned(H h) : h_(h) {}
  Owned(Owned&& o) noexcept : h_(o.release()) {}
  Owned& operator=(Owned&& o) noexcept {
    reset(o.release());
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }

  H get() const { return h_; }
  explicit operator bool() const { return Valid(h_); }
  H release() { return std::exchange(h_, H{}); }
  void reset(H h = H{}) {
    H old = std::exchange(h_, h);
    if (Valid(old) && old != h) Free(old);
  }

 private:
  // Kernel calls report failure as INVALID_HANDLE_VALUE or as null, depending on the call.
  static bool Valid(H h) {
    if constexpr (std::is_same_v<H, HANDLE>) return h && h != INVALID_HANDLE_VALUE;
    return h != H{};
  }
  H h_{};
};

inline void FreeGdi(HGDIOBJ h) { DeleteObject(h); }

template <class H>
using Gdi = Owned<H, FreeGdi>;
using Brush = Gdi<HBRUSH>;
using Font = Gdi<HFONT>;
using Bitmap = Gdi<HBITMAP>;
using Region = Gdi<HRGN>;
using Icon = Owned<HICON, ::DestroyIcon>;
using Menu = Owned<HMENU, ::DestroyMenu>;
using MemoryDc = Owned<HDC, ::DeleteDC>;  // from CreateCompatibleDC
using Kernel = Owned<HANDLE, ::CloseHandle>;

// A device context got from GetDC, given back to its window.
class WindowDc {
 public:
  explicit WindowDc(HWND w) : w_(w), dc_(GetDC(w)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(w_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND w_;
  HDC dc_;
};

// An object selected into a device context for a scope; the one it replaced goes back.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(dc && obj ? SelectObject(dc, obj) : nullptr) {}
  ~Selected() {
    if (old_) SelectObject(dc_, old_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace win32
