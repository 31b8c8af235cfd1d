// Every text of every window the program registers fits its control in the font the real
// backend gives that control: captions, rows of list and combo boxes, page captions, the
// texts the program later writes into labels, the status line and the pop-up, and the
// balloon tips. A text that cannot fit its label shows cut with the whole text as the
// label's hover text.
#include "platform/win32/win32_api.h"
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "automation/game_watch.h"
#include "online/game_launch.h"
#include "online/hover_tips.h"
#include "online/process_tools.h"
#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_handles.h"
#include "ui/templates.h"
#include "wine_world.h"

namespace {

using plat::Kind;

// Texts the program writes over a template's text at run time, by window and control;
// counts at their longest (a process id of ten digits, passes and rounds of four).
struct Written {
  const char* window;
  std::string control;
  std::string text;
};
const std::string kVersion = ZELQA_VERSION;
const std::string kBound = "游戏窗口:4294967295已开启，可以开始使用工具。";
const Written kWritten[] = {
    {kMainWindow, main_window::kGameListLabel, "刷 新   窗 口："},  // the hover look
    {kMainWindow, main_window::kGameListLabel, "游 戏   窗 口："},  // and back
    {kMainWindow, main_window::kStatusLine, kStatusDetecting},
    {kMainWindow, main_window::kStatusLine, kStatusNoGame},
    {kMainWindow, main_window::kStatusLine, kBound},
    {kMainWindow, main_window::kStatusLine, kStatusSetGamePath},
    {kMainWindow, main_window::kStatusLine, kStatusQqdlClosed},
    {kMainWindow, main_window::kStatusLine, kStatusRepaired},
    {kMainWindow, main_window::kUpdateLabel, "当前版本：" + kVersion},
    {kMainWindow, main_window::kUpdateLabel2, "最新版本：" + kVersion},
    {kMainWindow, main_window::kCheckUpdateLabel, "升级"},
    {kMainWindow, main_window::kLoginLink, "[注销]"},
    {kMainWindow, main_window::kAccountLabel, "player2027@zelqa.com"},  // an account of usual length
    {kMainWindow, main_window::MenuStateLabel(main_window::kAutofireMenuItem), main_window::kStateOn},
    {kProgressPopup, progress_popup::kStatus, "疯狂耗疲劳:正在执行第1次,还剩9999次"},
    {kProgressPopup, progress_popup::kStatus, "疯狂耗疲劳:正在执行第9999次,还剩9998次"},
    {kProgressPopup, progress_popup::kStatus, "疯狂小退中..."},
    {kProgressPopup, progress_popup::kStatus, "批量强化:还剩9999次 强化:第32件"},
};
// The widest a balloon tip grows before it wraps a line (the backend's).
constexpr int kBalloonWidth = 420;

// Texts that the control the layout gives cannot hold: they show cut, and whole as the
// label's hover text.
const std::string kShownCut[] = {kStatusRepaired, kBound};

std::string Utf8(const std::string& gbk) {
  const std::wstring w = win32::Wide(gbk);
  std::string out(w.size() * 3 + 1, '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), int(w.size()), out.data(), int(out.size()), nullptr, nullptr);
  out.resize(size_t(n > 0 ? n : 0));
  return out;
}

int Extent(HDC dc, const std::string& gbk) {
  const std::wstring s = win32::Wide(gbk);
  SIZE ext{0, 0};
  GetTextExtentPoint32W(dc, s.c_str(), int(s.size()), &ext);
  return int(ext.cx);
}

// The room a control leaves its text, as the system's controls draw them.
int Room(const plat::ControlDef& c) {
  const int edge = 2 * GetSystemMetrics(SM_CXEDGE);
  switch (c.kind) {
    case Kind::Button:
      return c.w - 2 * edge - 4;
    case Kind::CheckBox:
    case Kind::Radio:
      return c.w - GetSystemMetrics(SM_CXMENUCHECK) - 4;
    case Kind::Edit:
      return c.w - 2 * edge - 4;
    case Kind::Combo:
      return c.w - GetSystemMetrics(SM_CXVSCROLL) - 2 * edge - 2;
    case Kind::ListBox:
      return c.w - 2 * edge - 2;
    case Kind::Group:
      return c.w - 12;  // the caption starts 8 pixels in
    case Kind::StatusBar:
      return c.w - 4;
    default:
      return c.w;
  }
}

struct Clipped {
  std::string what;
  int need, room;
};

void Measure(win32::Gui& gui, HDC dc, const plat::WindowDef& win, const plat::ControlDef& c,
             std::vector<Clipped>& clipped) {
  win32::Selected font(dc, gui.FontFor(c));
  const std::string where = win.name + " / " + c.name + ": ";
  std::vector<std::string> texts;
  switch (c.kind) {
    case Kind::Label:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::Radio:
    case Kind::Group:
    case Kind::StatusBar:
      texts.push_back(c.text);
      break;
    case Kind::Edit:
      if (!(c.flags & plat::kMultiline)) texts.push_back(c.text);
      break;
    case Kind::Combo:
      texts = c.items;
      texts.push_back(c.text);
      break;
    case Kind::ListBox:
      texts = c.items;
      break;
    case Kind::Tab: {
      // Each page caption with the tab's own padding, side by side in one row.
      int row = 0;
      for (const auto& caption : c.items) row += Extent(dc, caption) + 2 * win32::kTabTextPadding + 2;
      if (row > c.w) clipped.push_back({where + "page captions", row, c.w});
      return;
    }
    default:
      return;
  }
  for (const Written& w : kWritten)
    if (win.name == w.window && c.name == w.control) texts.push_back(w.text);
  // The widest of a control's texts stands for them all in the report.
  const size_t first = clipped.size();
  auto widest = [&] {
    if (clipped.size() <= first + 1) return;
    auto w = std::max_element(clipped.begin() + long(first), clipped.end(),
                              [](const Clipped& a, const Clipped& b) { return a.need < b.need; });
    Clipped keep = *w;
    clipped.resize(first);
    clipped.push_back(keep);
  };
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    if (c.kind == Kind::Label) {
      // As the backend lays it out: every line whole within the width, all within the height.
      const win32::LabelLook look =
          win32::LayoutLabel(dc, win32::Wide(text), c.w, c.h, (c.flags & plat::kMultiline) != 0, gui.FontFor(c));
      const bool mayBeCut = std::find(std::begin(kShownCut), std::end(kShownCut), text) != std::end(kShownCut);
      if (look.cut && !mayBeCut) clipped.push_back({where + text + " (cut)", Extent(dc, text), c.w});
      if (!look.cut && mayBeCut) clipped.push_back({where + text + " (fits: not a text shown cut)", Extent(dc, text), c.w});
      const int tall = look.pitch == 0 ? look.lineHeight : int(look.lines.size()) * look.pitch;
      if (tall > c.h) clipped.push_back({where + text + " (height)", tall, c.h});
      continue;
    }
    const int need = Extent(dc, text);
    if (need > Room(c)) clipped.push_back({where + text, need, Room(c)});
  }
  widest();
}

}  // namespace

TEST(TextFit, EveryTextFitsItsControlInTheControlsFont) {
  win32::Gui& gui = TestWorld().gui;
  std::vector<std::string> others;  // the tests' own windows
  for (const plat::WindowDef& win : gui.RegisteredTemplates()) others.push_back(win.name);
  RegisterTemplates(gui);
  win32::WindowDc screen(nullptr);
  std::vector<Clipped> clipped;
  int measured = 0;
  for (const plat::WindowDef& win : gui.RegisteredTemplates()) {
    if (std::find(others.begin(), others.end(), win.name) != others.end()) continue;
    for (const plat::ControlDef& c : win.controls) {
      Measure(gui, screen.get(), win, c, clipped);
      ++measured;
    }
  }
  EXPECT_GT(measured, 200);

  // The balloon tips, line by line, in the system's tip font within the tips' width.
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  win32::Font tipFont(CreateFontIndirectW(&ncm.lfStatusFont));
  {
    win32::Selected font(screen.get(), tipFont.get());
    for (const std::string html : {kSpeedModeBalloonText, kDualInstanceBalloonText})
      for (size_t start = 0; start <= html.size();) {
        size_t br = html.find("<br>", start);
        if (br == std::string::npos) br = html.size();
        const std::string line = html.substr(start, br - start);
        if (Extent(screen.get(), line) > kBalloonWidth) clipped.push_back({"balloon: " + line, Extent(screen.get(), line), kBalloonWidth});
        start = br + 4;
      }
  }

  std::string report;
  for (const Clipped& c : clipped)
    report += c.what + "  needs " + std::to_string(c.need) + " px, has " + std::to_string(c.room) + "\n";
  EXPECT_TRUE(clipped.empty()) << Utf8(report);
}

TEST(TextFit, ALabelShowingItsTextCutHasTheWholeTextAsItsHoverText) {
  win32::Gui& gui = TestWorld().gui;
  RegisterTemplates(gui);
  ASSERT_TRUE(gui.LoadWindow(kMainWindow, "", false));
  HWND main = HWND(gui.WindowHandle(kMainWindow));
  const plat::WindowDef def = MainWindowTemplate();
  int index = -1;
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == main_window::kStatusLine) index = int(i);
  HWND label = ControlHwnd(main, index);
  ASSERT_TRUE(label);
  // The window's tip control is the tooltip it owns.
  auto tipOf = [&]() -> std::wstring {
    struct Find {
      HWND owner, tips;
    } f{main, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM p) -> BOOL {
          auto* f = reinterpret_cast<Find*>(p);
          wchar_t cls[64] = {};
          GetClassNameW(h, cls, 64);
          if (GetWindow(h, GW_OWNER) == f->owner && !lstrcmpiW(cls, TOOLTIPS_CLASSW) &&
              !(GetWindowLongW(h, GWL_STYLE) & TTS_BALLOON))
            f->tips = h;
          return TRUE;
        },
        LPARAM(&f));
    if (!f.tips) return L"<no tips>";
    wchar_t text[512] = {};
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = GetParent(label);
    ti.uId = reinterpret_cast<UINT_PTR>(label);
    ti.lpszText = text;
    if (!SendMessageW(f.tips, TTM_GETTOOLINFOW, 0, LPARAM(&ti))) return L"<no tip>";
    SendMessageW(f.tips, TTM_GETTEXTW, 512, LPARAM(&ti));
    return text;
  };
  gui.SetText(kMainWindow, main_window::kStatusLine, kStatusRepaired);
  EXPECT_EQ(tipOf(), win32::Wide(kStatusRepaired));
  gui.SetText(kMainWindow, main_window::kStatusLine, kStatusNoGame);
  EXPECT_EQ(tipOf(), L"<no tip>");
  gui.CloseWindow(kMainWindow);
  gui.ProcessMessages();
}

TEST(TextFit, ThePopUpsStatusCutsATextTooLongForIt) {
  win32::Gui& gui = TestWorld().gui;
  RegisterTemplates(gui);
  ASSERT_TRUE(gui.LoadWindow(kProgressPopup, "", false));
  const plat::WindowDef def = ProgressPopupTemplate();
  int index = -1;
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == progress_popup::kStatus) index = int(i);
  HWND bar = ControlHwnd(HWND(gui.WindowHandle(kProgressPopup)), index);
  ASSERT_TRUE(bar);
  auto shown = [&] {
    wchar_t text[512] = {};
    SendMessageW(bar, SB_GETTEXTW, 0, LPARAM(text));
    return std::wstring(text);
  };
  const std::string fits = "疯狂耗疲劳:正在执行第1次,还剩20次";
  gui.SetText(kProgressPopup, progress_popup::kStatus, fits);
  EXPECT_EQ(shown(), win32::Wide(fits));
  const std::string tooLong = "疯狂耗疲劳:正在执行第1次,还剩123456789012345678901234567890次";
  gui.SetText(kProgressPopup, progress_popup::kStatus, tooLong);
  const std::wstring cut = shown();
  ASSERT_FALSE(cut.empty());
  EXPECT_EQ(cut.back(), L'\u2026');
  EXPECT_EQ(cut.substr(0, 10), win32::Wide(tooLong).substr(0, 10));
  EXPECT_EQ(gui.GetText(kProgressPopup, progress_popup::kStatus), tooLong);  // the record keeps it whole
  gui.CloseWindow(kProgressPopup);
  gui.ProcessMessages();
}
