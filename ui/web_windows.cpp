#include "ui/web_windows.h"

#include "ui/control_builders.h"

using plat::Kind;
using plat::WindowDef;

namespace {

struct Geometry {
  int windowW, windowH;                        // outer size
  int boxW, boxH;                              // the cropping picture box at 0, 0
  int browserX, browserY, browserW, browserH;  // the browser inside the box
};

// The box crops the page's left and top margins and its scroll bars; the address is the
// template's, so the page loads as the window is created.
WindowDef WebPageWindow(const char* name, const char* caption, const Geometry& g, const std::string& url) {
  WindowDef w = ui::Window(name, caption, 50, 50, g.windowW, g.windowH, plat::Border::Fixed);
  w.controls.push_back(ui::Ctl(Kind::PictureBox, web_page_window::kBox, "", 0, 0, g.boxW, g.boxH));
  w.controls.push_back(ui::Ctl(Kind::Browser, web_page_window::kBrowser, web_page_window::kBox, g.browserX,
                               g.browserY, g.browserW, g.browserH, url));
  return w;
}

}  // namespace

WindowDef AffinityQueryTemplate(const std::string& page) {
  return WebPageWindow(kAffinityQueryWindow, "好感度查询", {555, 620, 592, 608, -35, -4, 627, 604}, page);
}

WindowDef SkillBuildSimTemplate(const std::string& page) {
  return WebPageWindow(kSkillBuildSimWindow, "加点模拟", {637, 541, 624, 512, -10, -4, 634, 514}, page);
}

WindowDef MagicResistCalcTemplate(const std::string& page) {
  return WebPageWindow(kMagicResistCalcWindow, "抗魔计算", {597, 632, 592, 608, -10, -4, 623, 604}, page);
}
