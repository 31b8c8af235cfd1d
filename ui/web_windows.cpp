#include "ui/web_windows.h"


using plat::ControlDef;
using plat::Kind;
using plat::WindowDef;

namespace {

struct Geometry {
  int windowW, windowH;   // outer size
  int boxW, boxH;         // the cropping picture box at 0, 0
  int browserX, browserY, browserW, browserH;  // the browser inside the box
};

// The box crops the page's left and top margins and its scroll bars; the address is the
// template's, so the page loads as the window is created.
WindowDef WebPageWindow(const char* name, const char* caption, const Geometry& g, const std::string& url) {
  WindowDef w;
  w.name = name;
  w.className = "ZelqaDNF";
  w.caption = caption;
  w.x = 50;
  w.y = 50;
  w.w = g.windowW;
  w.h = g.windowH;
  w.border = plat::Border::Fixed;
  ControlDef box;
  box.kind = Kind::PictureBox;
  box.name = kWebPageBox;
  box.w = g.boxW;
  box.h = g.boxH;
  w.controls.push_back(box);
  ControlDef browser;
  browser.kind = Kind::Browser;
  browser.name = kWebPageBrowser;
  browser.parent = kWebPageBox;
  browser.x = g.browserX;
  browser.y = g.browserY;
  browser.w = g.browserW;
  browser.h = g.browserH;
  browser.text = url;
  w.controls.push_back(browser);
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
