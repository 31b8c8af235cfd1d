#include "frame/main_window.h"

#include "automation/feature_toggles.h"
#include "frame/program.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {

std::string ItemPicture(Program& prog, int item) { return prog.gui.GetPicture(kMainWindow, MenuItemBox(item)); }
void SetItemPicture(Program& prog, int item, const char* picture) {
  prog.gui.SetPicture(kMainWindow, MenuItemBox(item), picture);
}

// Every item showing the hover picture goes back to normal (selected items stay).
void ClearHover(Program& prog, int except) {
  for (int n = 1; n <= kMenuItems; ++n) {
    if (n == except) continue;
    std::string p = ItemPicture(prog, n);
    if (p != pic::kMenuNormal && p != pic::kMenuSelected) SetItemPicture(prog, n, pic::kMenuNormal);
  }
}

}  // namespace

void SelectMenuPage(Program& prog, int item) {
  if (item == 1)
    prog.gui.SetText(kMainWindow, kHomeBrowser, "http://" + prog.settings.gameZoneHost + "/ravik/index.html");
  prog.gui.SetPage(kMainWindow, kPageTabs, item - 1);
  for (int n = 1; n <= kMenuItems; ++n) SetItemPicture(prog, n, n == item ? pic::kMenuSelected : pic::kMenuNormal);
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
  if (prog.gui.GetTextColour(kMainWindow, kGameListLabel) != kLabelColour) {
    prog.gui.SetTextColour(kMainWindow, kGameListLabel, kLabelColour);
    prog.gui.SetText(kMainWindow, kGameListLabel, "游 戏   窗 口：");
  }
}

void FeatureSwitch(Program& prog, int box) {
  plat::Gui& gui = prog.gui;
  const bool on = gui.GetChecked(kMainWindow, MenuSwitchBox(box));
  const std::string state = MenuStateLabel(box);
  gui.SetText(kMainWindow, state, on ? kStateOn : kStateOff);
  gui.SetTextColour(kMainWindow, state, on ? kLabelColour : kGreyColour);
  // The caption written first makes the toggle do what the box asks, whatever the feature's state.
  switch (box) {
    case kBasicMenuItem:
      if (on) gui.SetPage(kMainWindow, kPageTabs, kBasicMenuItem - 1);
      break;
    case kAutofireMenuItem:
      gui.SetText(kMainWindow, kAutofireButton, on ? kAutofireStartCaption : kAutofireStopCaption);
      ToggleAutofire(prog);
      break;
    case kShoutMenuItem:
      gui.SetText(kMainWindow, kShoutButton, on ? kShoutStartCaption : kShoutStopCaption);
      ToggleShout(prog);
      break;
    case kOutfitMenuItem:
      gui.SetText(kMainWindow, kOutfitButton, on ? kSwitchStartCaption : kSwitchStopCaption);
      ToggleOutfitSwitching(prog);
      break;
    case kFashionMenuItem:
      gui.SetText(kMainWindow, kFashionButton, on ? kSwitchStartCaption : kSwitchStopCaption);
      ToggleFashionSwitching(prog);
      break;
    case kEnhanceMenuItem:
      if (on) gui.SetPage(kMainWindow, kPageTabs, kEnhanceMenuItem - 1);
      break;
    default:
      break;
  }
}

void UpdateSpeedModeIcon(Program& prog) {
  bool on = prog.gui.GetChecked(kMainWindow, kSpeedModeBox);
  prog.gui.SetPicture(kMainWindow, kSpeedModePicture, on ? pic::kSpeedOn : pic::kSpeedOff);
}

void ShowComingSoon(Program& prog) { prog.gui.MessageBox("即将开放，敬请期待！！！", "信息：", plat::kMbOk); }

void MinimizeToTray(Program& prog) { prog.gui.SetVisible(kMainWindow, "", false); }

void BindMainWindow(Program& prog) {
  plat::Gui& gui = prog.gui;
  Program* p = &prog;
  for (int n = 1; n <= kMenuItems; ++n) {
    const std::string label = MenuItemLabel(n);
    gui.Bind(kMainWindow, label, EventKind::LeftUp, [p, n](const plat::Event&) { SelectMenuPage(*p, n); });
    gui.Bind(kMainWindow, label, EventKind::MouseMove,
             [p, n](const plat::Event& e) { MenuHoverHandler(*p, n, e.x, e.y); });
    if (n >= 2)
      gui.Bind(kMainWindow, MenuSwitchBox(n), EventKind::Click,
               [p, n](const plat::Event&) { FeatureSwitch(*p, n); });
  }
  // The tab strip is no second way between the pages: a page picked there picks its menu item.
  gui.Bind(kMainWindow, kPageTabs, EventKind::SelChanged,
           [p](const plat::Event&) { SelectMenuPage(*p, p->gui.GetPage(kMainWindow, kPageTabs) + 1); });
  gui.Bind(kMainWindow, "", EventKind::MouseMove, [p](const plat::Event& e) { MenuResetOnMove(*p, e.x, e.y); });
  gui.Bind(kMainWindow, kSpeedModeBox, EventKind::Click, [p](const plat::Event&) { UpdateSpeedModeIcon(*p); });
  gui.Bind(kMainWindow, kComingSoonButton, EventKind::Click, [p](const plat::Event&) { ShowComingSoon(*p); });
  gui.Bind(kMainWindow, kMinimizeButton, EventKind::Click, [p](const plat::Event&) { MinimizeToTray(*p); });
}
