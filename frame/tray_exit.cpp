#include "frame/tray_exit.h"

#include "automation/hotkeys.h"
#include "automation/waits.h"
#include "frame/entry.h"
#include "frame/frame_context.h"
#include "online/settings_file.h"
#include "frame/shortcut.h"
#include "frame/startup.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {
constexpr const char* kOpen = "打开主界面";
constexpr const char* kHide = "隐藏主界面";
}  // namespace

void HandleTrayIcon(FrameContext& prog, int op) {
  plat::Gui& gui = prog.gui;
  if (op == 2) {
    if (gui.GetVisible(kMainWindow, "")) {
      gui.SetVisible(kMainWindow, "", false);
    } else {
      // On top for a moment: in front of other windows without staying there.
      gui.SetVisible(kMainWindow, "", true);
      gui.SetTopmost(kMainWindow, true);
      PumpingWait(prog, 500);
      gui.SetTopmost(kMainWindow, false);
    }
  } else if (op == 3) {
    gui.SetMenuCaption(kMainWindow, main_window::kTrayMenu, 1, kOpen);
    gui.PopupMenu(kMainWindow, main_window::kTrayMenu, true);
  }
}

void ShowTrayMenu(FrameContext& prog) {
  prog.gui.SetMenuCaption(kMainWindow, main_window::kTrayMenu, 1, kHide);
  prog.gui.PopupMenu(kMainWindow, main_window::kTrayMenu, false);
}

void ShowOrHideMainWindow(FrameContext& prog) {
  std::string caption = prog.gui.GetMenuCaption(kMainWindow, main_window::kTrayMenu, 1);
  if (caption == kOpen)
    prog.gui.SetVisible(kMainWindow, "", true);
  else if (caption == kHide)
    prog.gui.SetVisible(kMainWindow, "", false);
}

void ExitFromTrayMenu(FrameContext& prog) { ExitProgram(prog); }

void RequestExit(FrameContext& prog) {
  if (ReadSetting(prog, "set1") == "0")
    ExitProgram(prog);
  else
    prog.gui.LoadWindow(kExitConfirmWindow, "", true);
}

void ExitConfirmInit(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  std::string ico;
  if (prog.sys.ReadWholeFile(prog.sys.ProgramFolder() + "\\bin\\Zelqaqx.ico", ico))
    gui.SetWindowIconBytes(kExitConfirmWindow, ico);
  std::string set1 = ReadSetting(prog, "set1");
  if (set1 == "0") gui.SetChecked(kExitConfirmWindow, exit_window::kDontAskBox, true);
  if (set1 == "1") gui.SetChecked(kExitConfirmWindow, exit_window::kDontAskBox, false);
  std::string set2 = ReadSetting(prog, "set2");
  if (set2 == "0") gui.SetChecked(kExitConfirmWindow, exit_window::kHideChoice, true);
  if (set2 == "1") gui.SetChecked(kExitConfirmWindow, exit_window::kQuitChoice, true);
}

void ApplyExitChoice(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  const bool hide = gui.GetChecked(kExitConfirmWindow, exit_window::kHideChoice);
  const bool exit = gui.GetChecked(kExitConfirmWindow, exit_window::kQuitChoice);
  // No choice yet: the dialog stays open and nothing is remembered.
  if (!hide && !exit) return;
  WriteSetting(prog, "set1", gui.GetChecked(kExitConfirmWindow, exit_window::kDontAskBox) ? "0" : "1");
  if (hide) {
    WriteSetting(prog, "set2", "0");
    gui.SetVisible(kMainWindow, "", false);
    gui.CloseWindow(kExitConfirmWindow);
  }
  if (exit) {
    WriteSetting(prog, "set2", "1");
    ExitProgram(prog);
  }
}

void CancelExitDialog(FrameContext& prog) { prog.gui.CloseWindow(kExitConfirmWindow); }

void ShortcutPromptInit(FrameContext& prog) {
  prog.gui.SetChecked(kShortcutPromptWindow, shortcut_window::kDontAskBox, ReadSetting(prog, "set3") == "0");
}

void SaveShortcutPromptChoice(FrameContext& prog) {
  WriteSetting(prog, "set3", prog.gui.GetChecked(kShortcutPromptWindow, shortcut_window::kDontAskBox) ? "0" : "1");
}

void FirstRunShortcut(FrameContext& prog) {
  // Without a desktop the link would land at the drive root: write nothing.
  const std::string desktop = SpecialFolderPath(prog, 16);
  if (!desktop.empty()) {
    std::string link = desktop + kDesktopLinkName;
    ShortcutOptions opt;
    opt.arguments = "Zelqa-DNFRavik";
    WriteShortcutFile(prog, link, prog.sys.ProgramFolder() + "\\ZelqaDNF.exe", opt);
  }
  prog.gui.CloseWindow(kShortcutPromptWindow);
}

void DeclineShortcutPrompt(FrameContext& prog) { prog.gui.CloseWindow(kShortcutPromptWindow); }

void BindTrayItem(FrameContext& prog, int item, std::function<void(FrameContext&)> handler) {
  prog.frame.trayItems[item] = std::move(handler);
}

void BindTrayAndDialogs(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  FrameContext* p = &prog;
  auto on = [&gui](const char* win, const char* ctl, EventKind kind, std::function<void(FrameContext&)> fn, FrameContext* pp) {
    gui.Bind(win, ctl, kind, [fn, pp](const plat::Event&) { fn(*pp); });
  };
  gui.Bind(kMainWindow, "", EventKind::Tray, [p](const plat::Event& e) { HandleTrayIcon(*p, e.op); });
  gui.Bind(kMainWindow, main_window::kTrayMenu, EventKind::MenuItem, [p](const plat::Event& e) {
    auto it = p->frame.trayItems.find(e.op);
    if (it == p->frame.trayItems.end()) return;
    auto handler = it->second;  // the item may rebind itself
    handler(*p);
  });
  BindTrayItem(prog, 1, ShowOrHideMainWindow);
  BindTrayItem(prog, 4, ClearControlHotkeys);
  BindTrayItem(prog, 8, ExitFromTrayMenu);
  on(kMainWindow, main_window::kConfigButton, EventKind::Click, ShowTrayMenu, p);
  on(kMainWindow, main_window::kCloseButton, EventKind::Click, RequestExit, p);
  // Closed by the system (Alt+F4, the taskbar's close): the same orderly way out as the
  // tray's 退出, so nothing that exit puts back is left behind.
  on(kMainWindow, "", EventKind::Closing, ExitProgram, p);
  on(kExitConfirmWindow, "", EventKind::Created, ExitConfirmInit, p);
  on(kExitConfirmWindow, exit_window::kOk, EventKind::Click, ApplyExitChoice, p);
  on(kExitConfirmWindow, exit_window::kCancel, EventKind::Click, CancelExitDialog, p);
  on(kShortcutPromptWindow, "", EventKind::Created, ShortcutPromptInit, p);
  on(kShortcutPromptWindow, shortcut_window::kDontAskBox, EventKind::Click, SaveShortcutPromptChoice, p);
  on(kShortcutPromptWindow, shortcut_window::kOk, EventKind::Click, FirstRunShortcut, p);
  on(kShortcutPromptWindow, shortcut_window::kCancel, EventKind::Click, DeclineShortcutPrompt, p);
}
