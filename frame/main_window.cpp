#include "frame/main_window.h"

#include "automation/feature_toggles.h"
#include "frame/program.h"
#include "ui/templates.h"

using plat::EventKind;

std::string MenuItemBox(int item) { return "图片框" + std::to_string(item); }

namespace {

std::string ItemPicture(Program& prog, int item) { return prog.gui.GetPicture(kMainWindow, MenuItemBox(item)); }
void SetItemPicture(Program& prog, int item, const char* picture) {
  prog.gui.SetPicture(kMainWindow, MenuItemBox(item), picture);
}

// Every item showing the hover picture goes back to normal (selected items stay).
void ClearHover(Program& prog, int except) {
  for (int n = 1; n <= 7; ++n) {
    if (n == except) continue;
    std::string p = ItemPicture(prog, n);
    if (p != pic::kMenuNormal && p != pic::kMenuSelected) SetItemPicture(prog, n, pic::kMenuNormal);
  }
}

}  // namespace

void SelectMenuPage(Program& prog, int item) {
  if (item == 1)
    prog.gui.SetText(kMainWindow, "超文本浏览框_首页", "http://" + prog.settings.gameZoneHost + "/ravik/index.html");
  prog.gui.SetPage(kMainWindow, "选择夹_主", item - 1);
  for (int n = 1; n <= 7; ++n) SetItemPicture(prog, n, n == item ? pic::kMenuSelected : pic::kMenuNormal);
}

void MenuHoverHandler(Program& prog, int item, int x, int y) {
  // Only the top 15 pixel rows of the label react.
  if (!(x > 0 && x < 230 && y > 0 && y < 16)) return;
  std::string p = ItemPicture(prog, item);
  if (p == pic::kMenuHover || p == pic::kMenuSelected) return;
  SetItemPicture(prog, item, pic::kMenuHover);
  ClearHover(prog, item);
}

void MenuResetOnMove(Program& prog, int x, int y) {
  if (x < 10 || x > 236 || y < 271 || y > 307) ClearHover(prog, 0);
  if (prog.gui.GetTextColour(kMainWindow, "透明标签7") != kLabelColour) {
    prog.gui.SetTextColour(kMainWindow, "透明标签7", kLabelColour);
    prog.gui.SetText(kMainWindow, "透明标签7", "游 戏   窗 口：");
  }
}

void FeatureSwitch(Program& prog, int box) {
  plat::Gui& gui = prog.gui;
  const bool on = gui.GetChecked(kMainWindow, "选择框" + std::to_string(box));
  const std::string state = "透明标签_主" + std::to_string(box);
  gui.SetText(kMainWindow, state, on ? "开启" : "关闭");
  gui.SetTextColour(kMainWindow, state, on ? kLabelColour : kGreyColour);
  // The caption written first makes the toggle do what the box asks, whatever the feature's state.
  switch (box) {
    case 2:
      if (on) gui.SetPage(kMainWindow, "选择夹_主", 1);
      break;
    case 3:
      gui.SetText(kMainWindow, "按钮_按键", on ? "开启按键功能" : "关闭按键功能");
      ToggleAutofire(prog);
      break;
    case 4:
      gui.SetText(kMainWindow, "按钮_喊话1", on ? "开始喊话" : "停止喊话");
      ToggleShout(prog);
      break;
    case 5:
      gui.SetText(kMainWindow, "按钮_开启换装", on ? "启动换装" : "停止换装");
      ToggleOutfitSwitching(prog);
      break;
    case 6:
      gui.SetText(kMainWindow, "按钮_时装", on ? "启动换装" : "停止换装");
      ToggleFashionSwitching(prog);
      break;
    case 7:
      if (on) gui.SetPage(kMainWindow, "选择夹_主", 6);
      break;
    default:
      break;
  }
}

void UpdateSpeedModeIcon(Program& prog) {
  bool on = prog.gui.GetChecked(kMainWindow, "选择框_优化");
  prog.gui.SetPicture(kMainWindow, "图片框_优化", on ? pic::kSpeedOn : pic::kSpeedOff);
}

void ShowComingSoon(Program& prog) { prog.gui.MessageBox("即将开放，敬请期待！！！", "信息：", plat::kMbOk); }

void MinimizeToTray(Program& prog) { prog.gui.SetVisible(kMainWindow, "", false); }

void BindMainWindow(Program& prog) {
  plat::Gui& gui = prog.gui;
  Program* p = &prog;
  for (int n = 1; n <= 7; ++n) {
    std::string label = "透明标签_" + std::to_string(n);
    gui.Bind(kMainWindow, label, EventKind::LeftUp, [p, n](const plat::Event&) { SelectMenuPage(*p, n); });
    gui.Bind(kMainWindow, label, EventKind::MouseMove,
             [p, n](const plat::Event& e) { MenuHoverHandler(*p, n, e.x, e.y); });
    if (n >= 2)
      gui.Bind(kMainWindow, "选择框" + std::to_string(n), EventKind::Click,
               [p, n](const plat::Event&) { FeatureSwitch(*p, n); });
  }
  gui.Bind(kMainWindow, "", EventKind::MouseMove, [p](const plat::Event& e) { MenuResetOnMove(*p, e.x, e.y); });
  gui.Bind(kMainWindow, "选择框_优化", EventKind::Click, [p](const plat::Event&) { UpdateSpeedModeIcon(*p); });
  gui.Bind(kMainWindow, "图形按钮_top3", EventKind::Click, [p](const plat::Event&) { ShowComingSoon(*p); });
  gui.Bind(kMainWindow, "最小化", EventKind::Click, [p](const plat::Event&) { MinimizeToTray(*p); });
}
