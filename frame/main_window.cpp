#include "frame/main_window.h"

#include "automation/feature_toggles.h"
#include "frame/frame_context.h"
#include "online/game_launch.h"
#include "online/web_client.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {

std::string ItemPicture(FrameContext& prog, int item) { return prog.gui.GetPicture(kMainWindow, main_window::MenuItemBox(item)); }
void SetItemPicture(FrameContext& prog, int item, const char* picture) {
  prog.gui.SetPicture(kMainWindow, main_window::MenuItemBox(item), picture);
}

// Every item showing the hover picture goes back to normal (selected items stay).
void ClearHover(FrameContext& prog, int except) {
  for (int n = 1; n <= main_window::kMenuItems; ++n) {
    if (n == except) continue;
    std::string p = ItemPicture(prog, n);
    if (p != pic::kMenuNormal && p != pic::kMenuSelected) SetItemPicture(prog, n, pic::kMenuNormal);
  }
}

}  // namespace

void SelectMenuPage(FrameContext& prog, int item) {
  if (item == 1)
    prog.gui.SetText(kMainWindow, main_window::kHomeBrowser, ServiceUrl(prog.settings.gameZoneHost, main_window::kHomePagePath));
  prog.gui.SetPage(kMainWindow, main_window::kPageTabs, item - 1);
  for (int n = 1; n <= main_window::kMenuItems; ++n) SetItemPicture(prog, n, n == item ? pic::kMenuSelected : pic::kMenuNormal);
}

void MenuHoverHandler(FrameContext& prog, int item, int x, int y) {
  // Only the top 15 pixel rows of the label react.
  if (!(x > 0 && x < 230 && y > 0 && y < 16)) return;
  std::string p = ItemPicture(prog, item);
  if (p == pic::kMenuHover || p == pic::kMenuSelected) return;
  SetItemPicture(prog, item, pic::kMenuHover);
  ClearHover(prog, item);
}

void MenuResetOnMove(FrameContext& prog, int x, int y) {
  if (x < 10 || x > 236 || y < 271 || y > 307) ClearHover(prog, 0);
  if (prog.gui.GetTextColour(kMainWindow, main_window::kGameListLabel) != kLabelColour) {
    prog.gui.SetTextColour(kMainWindow, main_window::kGameListLabel, kLabelColour);
    prog.gui.SetText(kMainWindow, main_window::kGameListLabel, "游 戏   窗 口：");
  }
}

void FeatureSwitch(FrameContext& prog, int box) {
  plat::Gui& gui = prog.gui;
  const bool on = gui.GetChecked(kMainWindow, main_window::MenuSwitchBox(box));
  const std::string state = main_window::MenuStateLabel(box);
  gui.SetText(kMainWindow, state, on ? main_window::kStateOn : main_window::kStateOff);
  gui.SetTextColour(kMainWindow, state, on ? kLabelColour : kGreyColour);
  // The caption written first makes the toggle do what the box asks, whatever the feature's state.
  switch (box) {
    case main_window::kBasicMenuItem:
    case main_window::kEnhanceMenuItem:
      // Through the menu, so the highlighted item is the page shown.
      if (on) SelectMenuPage(prog, box);
      break;
    case main_window::kAutofireMenuItem:
      gui.SetText(kMainWindow, autofire_page::kButton, on ? autofire_page::kStartCaption : autofire_page::kStopCaption);
      ToggleAutofire(prog);
      break;
    case main_window::kShoutMenuItem:
      gui.SetText(kMainWindow, shout_page::kButton, on ? shout_page::kStartCaption : shout_page::kStopCaption);
      ToggleShout(prog);
      break;
    case main_window::kOutfitMenuItem:
      gui.SetText(kMainWindow, outfit_page::kButton, on ? kSwitchStartCaption : kSwitchStopCaption);
      ToggleOutfitSwitching(prog);
      break;
    case main_window::kFashionMenuItem:
      gui.SetText(kMainWindow, fashion_page::kButton, on ? kSwitchStartCaption : kSwitchStopCaption);
      ToggleFashionSwitching(prog);
      break;
    default:
      break;
  }
}

void ShowComingSoon(FrameContext& prog) { prog.gui.MessageBox("即将开放，敬请期待！！！", "信息：", plat::kMbOk); }

void MinimizeToTray(FrameContext& prog) { prog.gui.SetVisible(kMainWindow, "", false); }

void BindMainWindow(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  FrameContext* p = &prog;
  for (int n = 1; n <= main_window::kMenuItems; ++n) {
    const std::string label = main_window::MenuItemLabel(n);
    gui.Bind(kMainWindow, label, EventKind::LeftUp, [p, n](const plat::Event&) { SelectMenuPage(*p, n); });
    gui.Bind(kMainWindow, label, EventKind::MouseMove,
             [p, n](const plat::Event& e) { MenuHoverHandler(*p, n, e.x, e.y); });
    if (n >= 2)
      gui.Bind(kMainWindow, main_window::MenuSwitchBox(n), EventKind::Click,
               [p, n](const plat::Event&) { FeatureSwitch(*p, n); });
  }
  // The tab strip is no second way between the pages: a page picked there picks its menu item.
  gui.Bind(kMainWindow, main_window::kPageTabs, EventKind::SelChanged,
           [p](const plat::Event&) { SelectMenuPage(*p, p->gui.GetPage(kMainWindow, main_window::kPageTabs) + 1); });
  gui.Bind(kMainWindow, "", EventKind::MouseMove, [p](const plat::Event& e) { MenuResetOnMove(*p, e.x, e.y); });
  gui.Bind(kMainWindow, main_window::kSpeedModeBox, EventKind::Click, [p](const plat::Event&) { UpdateSpeedModeIcon(*p); });
  gui.Bind(kMainWindow, main_window::kComingSoonButton, EventKind::Click, [p](const plat::Event&) { ShowComingSoon(*p); });
  gui.Bind(kMainWindow, main_window::kMinimizeButton, EventKind::Click, [p](const plat::Event&) { MinimizeToTray(*p); });
}
