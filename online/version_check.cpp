#include "online/version_check.h"

#include "online/online_context.h"
#include "online/maker_services.h"
#include "online/web_client.h"
#include "ui/templates.h"

namespace {

using main_window::kUpdateLabel2;
using main_window::kUpdateLabel;
using main_window::kCheckUpdateLabel;

const plat::Colour kNormalColour = 0x724B41;
const plat::Colour kHighlightColour = 0x7D2DC6;
const plat::Colour kPressedColour = 0x8E8480;

const char kUpdaterPath[] = "/softupdate/dnf";

}  // namespace

void SendUsageReport(OnlineContext& prog) { PostUsageReport(prog, prog.online.macAddress); }

std::string LocalVersion(OnlineContext& prog) {
  return prog.sys.ProfileGet(prog.sys.ProgramFolder() + "\\" + kVersionFileName, "version", "version", "");
}

std::string LatestVersion(OnlineContext& prog) {
  ServiceReply r = RequestLatestVersion(prog);
  return r.Ok() ? r.body : "";
}

void CheckForUpdate(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  const std::string local = LocalVersion(prog);
  const std::string latest = LatestVersion(prog);
  gui.SetText(kMainWindow, kUpdateLabel, "当前版本：" + local);
  gui.SetText(kMainWindow, kUpdateLabel2, "最新版本：" + latest);
  if (!latest.empty() && local != latest) {
    gui.SetTextColour(kMainWindow, kUpdateLabel2, kHighlightColour);
    gui.SetText(kMainWindow, kCheckUpdateLabel, "升级");
    StartUpdater(prog);
  } else {
    gui.SetTextColour(kMainWindow, kUpdateLabel2, kNormalColour);
  }
}

void PressUpdateLabel(OnlineContext& prog) { prog.gui.SetTextColour(kMainWindow, kCheckUpdateLabel, kPressedColour); }

void StartUpdateFromLabel(OnlineContext& prog) {
  if (!prog.gui.GetText(kMainWindow, kCheckUpdateLabel).empty()) StartUpdater(prog);
  prog.gui.SetTextColour(kMainWindow, kCheckUpdateLabel, kHighlightColour);
}

void StartUpdater(OnlineContext& prog) {
  // The update host is a setting; one that names a port of its own gives that port
  // instead of 80.
  UrlParts host = SplitUrl(prog.settings.updateHost);
  RunUpdater(prog, prog.sys.ProgramFolder() + "\\update\\tamsel.exe", host.host, host.port, kUpdaterPath);
}

void RunUpdater(OnlineContext& prog, const std::string& exePath, const std::string& host, int port,
                const std::string& path) {
  std::string commandLine = "RUN_UPDATE@0";
  if (!host.empty() && !path.empty() && port > 0)
    commandLine += "@" + host + "@" + std::to_string(port) + "@" + path;
  StartProcess(prog, exePath, commandLine);
}

plat::StartResult StartProcess(OnlineContext& prog, const std::string& exePath, const std::string& commandLine,
                               const std::string& folder, int idleWaitMs) {
  if (!prog.platform.processes) return {};
  std::string dir = folder;
  if (dir.empty()) {
    size_t slash = exePath.rfind('\\');
    dir = slash == std::string::npos ? "" : exePath.substr(0, slash + 1);
  }
  return prog.platform.processes->StartProgram(exePath, commandLine, dir, idleWaitMs);
}

bool StartProcessOrTell(OnlineContext& prog, const std::string& exePath, const std::string& commandLine, int idleWaitMs) {
  const plat::StartResult r = StartProcess(prog, exePath, commandLine, "", idleWaitMs);
  if (!r.pid) TellNotStarted(prog, kCannotStart + exePath, r.failure);
  return r.pid != 0;
}

void TellNotStarted(OnlineContext& prog, const std::string& what, const std::string& reason) {
  prog.gui.MessageBox(reason.empty() ? what : what + "\r\n" + reason, "信息：", plat::kMbOk | plat::kMbIconWarning);
}

void BindVersionCheck(OnlineContext& prog) {
  OnlineContext* p = &prog;
  prog.gui.Bind(kMainWindow, kCheckUpdateLabel, plat::EventKind::LeftDown, [p](const plat::Event&) { PressUpdateLabel(*p); });
  prog.gui.Bind(kMainWindow, kCheckUpdateLabel, plat::EventKind::LeftUp,
                [p](const plat::Event&) { StartUpdateFromLabel(*p); });
}
