// The main window's first paint shows its controls before their own windows exist: it must be
// the picture those windows then paint, and input that comes meanwhile must find them.
#include "platform/win32/win32_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_capture.h"
#include "platform/win32/win32_dib.h"
#include "ui/templates.h"
#include "wine_world.h"

namespace {

using plat::EventKind;

// The window's client area as the window paints it into a bitmap of its own (0x00BBGGRR).
std::vector<uint32_t> PrintClient(HWND top, int w, int h) {
  uint32_t* px = nullptr;
  win32::Bitmap bmp = win32::TopDownDib(w, h, &px);
  if (!bmp) return {};
  win32::MemoryDc mem(CreateCompatibleDC(nullptr));
  win32::Selected sel(mem.get(), bmp.get());
  SendMessageW(top, WM_PRINTCLIENT, WPARAM(mem.get()), PRF_CLIENT | PRF_ERASEBKGND);
  GdiFlush();
  std::vector<uint32_t> out(px, px + size_t(w) * size_t(h));
  for (uint32_t& v : out) v = ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  return out;
}

std::vector<uint32_t> Screen(HWND top, int w, int h) {
  POINT at{0, 0};
  ClientToScreen(top, &at);
  return win32::CaptureScreenRect(plat::Rect{at.x, at.y, at.x + w, at.y + h}, w, h).pixels;
}

bool NothingLeftToPaint(HWND top) {
  bool dirty = GetUpdateRect(top, nullptr, FALSE) != FALSE;
  EnumChildWindows(
      top,
      [](HWND h, LPARAM p) -> BOOL {
        if (GetUpdateRect(h, nullptr, FALSE)) *reinterpret_cast<bool*>(p) = true;
        return TRUE;
      },
      LPARAM(&dirty));
  return !dirty;
}

// The windows already there, in client coordinates.
std::vector<RECT> ChildRects(HWND top) {
  std::vector<RECT> out;
  for (HWND c = GetWindow(top, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
    out.push_back(r);
  }
  return out;
}

// 1 where a pixel of the client area counts: not where a window stood already (the pages, the
// two combo boxes), and not where the window's shape cuts it away.
std::vector<uint8_t> Counted(HWND top, int w, int h, const std::vector<RECT>& before) {
  std::vector<uint8_t> out(size_t(w) * size_t(h), 1);
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  const bool shaped = GetWindowRgn(top, shape) != ERROR;
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  RECT frame;
  GetWindowRect(top, &frame);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const POINT pt{x, y};
      bool skip = shaped && !PtInRegion(shape, x + origin.x - frame.left, y + origin.y - frame.top);
      for (const RECT& r : before) skip = skip || PtInRect(&r, pt);
      if (skip) out[size_t(y) * size_t(w) + size_t(x)] = 0;
    }
  DeleteObject(shape);
  return out;
}

template <class F>
bool PumpUntil(F done, int ms = 10000) {
  plat::System& sys = TestWorld().sys;
  const int64_t end = sys.NowMicros() + int64_t(ms) * 1000;
  while (!done()) {
    if (sys.NowMicros() > end) return false;
    sys.TimerCycle(-10000);
  }
  return true;
}

bool HasWindow(const plat::ControlDef& c) {
  return c.kind != plat::Kind::Timer && c.kind != plat::Kind::FileDialog && c.kind != plat::Kind::Window &&
         c.kind != plat::Kind::Balloon;
}

bool OnPage(const plat::WindowDef& def, const plat::ControlDef& c) {
  for (const plat::ControlDef* p = &c; p && !p->parent.empty();) {
    if (p->parent == main_window::kPageTabs) return true;
    const plat::ControlDef* up = nullptr;
    for (const plat::ControlDef& o : def.controls)
      if (o.name == p->parent) up = &o;
    p = up;
  }
  return false;
}

// Dressed as start-up dresses it before its first paint, with a ticked switch besides.
void Dress(plat::Gui& gui) {
  gui.SetPicture(kMainWindow, "", pic::kBackground);
  gui.SetWindowShape(kMainWindow, pic::kBackground, kShapeKey);
  gui.SetPicture(kMainWindow, main_window::kSpeedModePicture, pic::kSpeedOff);
  gui.SetPicture(kMainWindow, main_window::MenuItemBox(main_window::kHomeMenuItem), pic::kMenuSelected);
  gui.SetText(kMainWindow, main_window::kStatusLine, "正在检测游戏窗口，请选择窗口……");
  gui.SetChecked(kMainWindow, main_window::MenuSwitchBox(4), true);
}

class FirstLook : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplates(gui);
    SetCursorPos(1, 1);  // no picture button under the cursor shows its hover picture
  }
  void TearDown() override {
    gui.Bind(kMainWindow, "", EventKind::Created, [](const plat::Event&) {});
    if (gui.IsLoaded(kMainWindow)) {
      gui.CloseWindow(kMainWindow);
      PumpUntil([this] { return !gui.IsLoaded(kMainWindow); });
    }
  }
  HWND Top() { return reinterpret_cast<HWND>(gui.WindowHandle(kMainWindow)); }
  // Dressed, with its client area's size.
  HWND DressedTop(int& w, int& h) {
    Dress(gui);
    RECT rc;
    GetClientRect(Top(), &rc);
    w = rc.right;
    h = rc.bottom;
    return Top();
  }

  win32::Gui& gui = TestWorld().gui;
};

}  // namespace

TEST_F(FirstLook, TheFirstPaintIsThePictureTheControlsThenPaint) {
  const plat::WindowDef def = MainWindowTemplate();
  std::vector<uint32_t> first;
  std::vector<RECT> before;  // the windows made before the first paint, in client coordinates
  std::vector<int> drawn;    // the controls the window painted itself
  int w = 0, h = 0;
  gui.Bind(kMainWindow, "", EventKind::Created, [&](const plat::Event&) {
    HWND top = DressedTop(w, h);
    before = ChildRects(top);
    for (size_t i = 0; i < def.controls.size(); ++i)
      if (def.controls[i].visible && !ControlHwnd(top, int(i))) drawn.push_back(int(i));
    first = PrintClient(top, w, h);
  });
  ASSERT_TRUE(gui.LoadWindow(kMainWindow, "", false));
  HWND top = Top();
  // Only a few windows before the first paint; the labels, pictures, picture buttons, switch
  // boxes and the game list come right after it.
  EXPECT_LE(before.size(), 4u);
  EXPECT_GE(drawn.size(), 45u);
  for (int i : drawn) {
    if (HasWindow(def.controls[size_t(i)]) && !OnPage(def, def.controls[size_t(i)])) {
      EXPECT_NE(ControlHwnd(top, i), nullptr) << i;
    }
  }
  ASSERT_FALSE(first.empty());

  gui.BringToFront(kMainWindow);
  // Settled: nothing left to paint, and two readings of the screen alike.
  std::vector<uint32_t> settled, again;
  ASSERT_TRUE(PumpUntil([&] {
    if (!NothingLeftToPaint(top)) return false;
    settled = Screen(top, w, h);
    const bool same = !settled.empty() && settled == again;
    again = settled;
    return same;
  }));
  ASSERT_EQ(settled.size(), first.size());

  // Pixel for pixel, where the pixels count.
  const std::vector<uint8_t> counted = Counted(top, w, h, before);
  int differ = 0;
  RECT box{w, h, 0, 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = size_t(y) * size_t(w) + size_t(x);
      if (!counted[i] || first[i] == settled[i]) continue;
      ++differ;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  EXPECT_EQ(differ, 0) << "differing pixels within " << box.left << "," << box.top << " .. " << box.right << ","
                       << box.bottom;
}

// Read off the screen as fast as it goes from the first paint until the window has settled:
// every picture on the way is the first look, with no control blank or half-painted between.
TEST_F(FirstLook, NothingElseShowsBetweenTheFirstLookAndTheSettledWindow) {
  std::vector<uint32_t> first;
  std::vector<uint8_t> compared;  // where the pixels count
  int w = 0, h = 0;
  std::atomic<bool> stop{false};
  std::atomic<int> seen{0}, frames{0}, other{0};
  RECT box{0, 0, 0, 0};  // where the first differing frame differs
  std::thread watcher;
  gui.Bind(kMainWindow, "", EventKind::Created, [&](const plat::Event&) {
    HWND top = DressedTop(w, h);
    first = PrintClient(top, w, h);
    compared = Counted(top, w, h, ChildRects(top));
    watcher = std::thread([&, top] {
      while (!stop) {
        std::vector<uint32_t> now = Screen(top, w, h);
        if (now.size() != first.size()) continue;
        RECT diff{w, h, 0, 0};
        bool same = true;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!compared[i] || now[i] == first[i]) continue;
            same = false;
            diff.left = std::min<LONG>(diff.left, x);
            diff.top = std::min<LONG>(diff.top, y);
            diff.right = std::max<LONG>(diff.right, x + 1);
            diff.bottom = std::max<LONG>(diff.bottom, y + 1);
          }
        if (same) ++seen;  // before it, the window had not painted yet
        if (!seen) continue;
        ++frames;
        if (!same && other++ == 0) box = diff;
      }
    });
  });
  ASSERT_TRUE(gui.LoadWindow(kMainWindow, "", false));
  HWND top = Top();
  gui.BringToFront(kMainWindow);
  std::vector<uint32_t> settled, again;
  const bool calm = PumpUntil([&] {
    if (!NothingLeftToPaint(top) || !seen) return false;
    settled = Screen(top, w, h);
    const bool same = !settled.empty() && settled == again;
    again = settled;
    return same;
  });
  // A little longer: what came late would show now.
  const DWORD until = GetTickCount() + 500;
  PumpUntil([&] { return LONG(GetTickCount() - until) > 0; });
  stop = true;
  if (watcher.joinable()) watcher.join();
  ASSERT_TRUE(calm);
  EXPECT_GT(seen.load(), 0);
  EXPECT_EQ(other.load(), 0) << "of " << frames.load() << " frames; the first differs within " << box.left << ","
                             << box.top << " .. " << box.right << "," << box.bottom;
}

TEST_F(FirstLook, InputWhileTheControlsAreMadeReachesThem) {
  int menuClicks = 0, windowDowns = 0, helpClicks = 0;
  gui.Bind(kMainWindow, main_window::MenuItemLabel(3), EventKind::Click, [&](const plat::Event&) { ++menuClicks; });
  gui.Bind(kMainWindow, main_window::kHelpButton, EventKind::Click, [&](const plat::Event&) { ++helpClicks; });
  gui.Bind(kMainWindow, "", EventKind::LeftDown, [&](const plat::Event&) { ++windowDowns; });
  // The third menu item's label lies at 2, 2 in its box at 2, 214; the help button at 642, 6.
  const LPARAM onMenu = MAKELPARAM(2 + 2 + 30, 214 + 2 + 8);
  std::atomic<bool> shown{false};
  std::thread user;
  gui.Bind(kMainWindow, "", EventKind::Created, [&](const plat::Event&) {
    Dress(gui);
    HWND top = Top();
    // A click that reached the window itself before the label had its window (as where the
    // system gives a click its window when it comes, not when it is read)...
    PostMessageW(top, WM_LBUTTONDOWN, MK_LBUTTON, onMenu);
    PostMessageW(top, WM_LBUTTONUP, 0, onMenu);
    // ...and the user's own click the moment the window shows.
    POINT help{642 + 7, 6 + 7};
    ClientToScreen(top, &help);
    user = std::thread([top, help, &shown] {
      for (int i = 0; i < 20000 && !IsWindowVisible(top); ++i) Sleep(0);
      shown = IsWindowVisible(top) != FALSE;
      SetCursorPos(help.x, help.y);
      INPUT in[2] = {};
      in[0].type = in[1].type = INPUT_MOUSE;
      in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
      in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
      SendInput(2, in, sizeof(INPUT));
    });
  });
  ASSERT_TRUE(gui.LoadWindow(kMainWindow, "", false));
  ASSERT_TRUE(PumpUntil([&] { return menuClicks > 0 && helpClicks > 0; }));
  user.join();
  EXPECT_TRUE(shown);
  EXPECT_EQ(menuClicks, 1);
  EXPECT_EQ(helpClicks, 1);
  EXPECT_EQ(windowDowns, 0);  // nothing went to the window's own surface
  gui.Bind(kMainWindow, main_window::MenuItemLabel(3), EventKind::Click, [](const plat::Event&) {});
  gui.Bind(kMainWindow, main_window::kHelpButton, EventKind::Click, [](const plat::Event&) {});
  gui.Bind(kMainWindow, "", EventKind::LeftDown, [](const plat::Event&) {});
}
