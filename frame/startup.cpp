#include "frame/startup.h"

#include "automation/game_watch.h"
#include "automation/waits.h"
#include "frame/frame_context.h"
#include "online/settings_file.h"
#include "online/account.h"
#include "online/mac_address.h"
#include "online/process_tools.h"
#include "online/version_check.h"
#include "ui/templates.h"

std::string SpecialFolderPath(FrameContext& prog, int csidl) {
  std::string path = prog.sys.ShellFolderPath(csidl);
  return path.empty() ? "" : path + "\\";
}

void ApplySkin(FrameContext& prog) {
  // Only the copy beside the program, by full path: never a library found on the search path.
  const std::string folder = prog.sys.ProgramFolder();
  prog.sys.AttachSkin(folder + "\\SkinH_EL.dll", folder + "/ZelqaDNF.she", "");
}

void OfferDesktopShortcut(FrameContext& prog) {
  if (ReadSetting(prog, "set3") == "0") return;
  const std::string desktop = SpecialFolderPath(prog, 0);
  // Without a desktop the link would be looked for at the drive root: offer nothing.
  if (desktop.empty()) return;
  if (!prog.sys.FindFile(desktop + kDesktopLinkName)) prog.gui.LoadWindow(kShortcutPromptWindow, "", false);
}

void StartupSequence(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  gui.SetPicture(kMainWindow, "", pic::kBackground);
  gui.SetWindowShape(kMainWindow, pic::kBackground, kShapeKey);
  gui.TrayAdd(kMainWindow, pic::kTrayIcon, "ZelqaDNFRavik");
  gui.SetPicture(kMainWindow, main_window::kSpeedModePicture, pic::kSpeedOff);
  gui.SetPicture(kMainWindow, main_window::MenuItemBox(main_window::kHomeMenuItem), pic::kMenuSelected);
  gui.SetText(kMainWindow, main_window::kStatusLine, kStatusDetecting);
  // Loaded hidden before anything lets the user start a sequence that shows it.
  gui.LoadWindow(kProgressPopup, "", false);
  gui.ProcessMessages();
  ApplySkin(prog);
  ReadMacAddress(prog);
  SendUsageReport(prog);
  gui.ProcessMessages();
  CheckForUpdate(prog);
  gui.ProcessMessages();
  if (ReadSetting(prog, "login") == "0") {
    std::string name = ReadSetting(prog, "name");
    std::string pass = ReadSetting(prog, "pass");
    LoginWithStoredAccount(prog, name, pass);
    PumpingWait(prog, 50);
  }
  gui.SetText(kMainWindow, main_window::kMainClientPath, ReadSetting(prog, "add1"));
  gui.SetText(kMainWindow, main_window::kTestClientPath, ReadSetting(prog, "add2"));
  OfferDesktopShortcut(prog);
  gui.ProcessMessages();
  gui.SetTimerInterval(kMainWindow, main_window::kGameWatchTimer, 1000);
  gui.SetTimerInterval(kMainWindow, main_window::kMemoryTrimTimer, 60000);
}
