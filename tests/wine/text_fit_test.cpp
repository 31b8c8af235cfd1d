// Every text of every window the program registers fits its control in the font the real
// backend gives that control: captions, rows of list and combo boxes, page captions, and the
// texts the program later writes into fixed labels.
#include "platform/win32/win32_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_handles.h"
#include "ui/templates.h"
#include "wine_world.h"

namespace {

using plat::Kind;

// Texts the program writes over a template's text at run time, by window and control.
struct Written {
  const char* window;
  const char* control;
  const char* text;
};
const Written kWritten[] = {
    {kMainWindow, main_window::kGameListLabel, "刷 新   窗 口："},  // the hover look
    {kMainWindow, main_window::kGameListLabel, "游 戏   窗 口："},  // and back
    {kMainWindow, main_window::kStatusLine, "正在检测游戏窗口，请选择窗口……"},
};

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
      for (const auto& caption : c.items) row += Extent(dc, caption) + 2 * 6 + 2;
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
      // Its lines as the backend lays them out: each within the width, all within the height.
      const auto lines = win32::LabelLines(dc, win32::Wide(text), c.w, (c.flags & plat::kMultiline) != 0);
      for (const auto& line : lines)
        if (Extent(dc, win32::Gbk(line)) > c.w) clipped.push_back({where + win32::Gbk(line), Extent(dc, win32::Gbk(line)), c.w});
      const int tall = lines.size() == 1 ? [&] {
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        return int(tm.tmHeight);
      }() : int(lines.size()) * win32::LinePitch(gui.FontFor(c));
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
  std::string report;
  for (const Clipped& c : clipped)
    report += c.what + "  needs " + std::to_string(c.need) + " px, has " + std::to_string(c.room) + "\n";
  EXPECT_TRUE(clipped.empty()) << Utf8(report);
}
