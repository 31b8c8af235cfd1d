#include "frame/links.h"

#include "frame/frame_context.h"
#include "frame/tray_exit.h"
#include "base/gbk_text.h"
#include "online/version_check.h"
#include "online/web_client.h"
#include "ui/templates.h"
#include "ui/web_windows.h"

using plat::EventKind;

bool IsOpenableUrl(const std::string& url) {
  if (!gbk::StartsWithNoCase(url, "http://") && !gbk::StartsWithNoCase(url, "https://")) return false;
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7F) return false;
  return true;
}

bool OpenUrlWithExplorer(FrameContext& prog, const std::string& address) {
  if (!IsOpenableUrl(address) || !prog.platform.shell) return false;
  std::string failure;
  if (prog.platform.shell->OpenUrl(address, failure)) return true;
  TellNotStarted(prog, kCannotOpen + address, failure);
  return false;
}

void OpenUrlInBrowser(FrameContext& prog, const std::string& url) { OpenUrlWithExplorer(prog, url); }

std::string LinkedPageUrl(FrameContext& prog, LinkedPage page) {
  const ImplSettings& s = prog.settings;
  switch (page) {
    case LinkedPage::FeedbackTray:
    case LinkedPage::FeedbackLabel:
      return ServiceUrl(s.productHost, "/feedback/qrn/web/suggest.php?GameID=147");
    case LinkedPage::Registration:
      return ServiceUrl(s.registrationHost, "/register");
    case LinkedPage::GameSection:
      return ServiceUrl(s.gameZoneHost, "/");
    case LinkedPage::Help:
      return ServiceUrl(s.productHost, "/dnf/help.shtml");
  }
  return "";
}

void OpenLinkedPage(FrameContext& prog, LinkedPage page) { OpenUrlInBrowser(prog, LinkedPageUrl(prog, page)); }

void ShellAboutBox(FrameContext& prog, const std::string& title, const std::string& author) {
  if (!prog.platform.shell) return;
  // The running program's own file, whatever it is called, gives the icon.
  const std::string self = prog.sys.ProgramFolder() + "\\" + prog.sys.ProgramFileName();
  prog.platform.shell->ShowAbout(title, "作者：" + author, self);
}

void ShowAbout(FrameContext& prog) { ShellAboutBox(prog, "ZelqaDNFRavik", prog.settings.aboutAuthor); }

// Loading an open window brings it to the front instead of opening a second one.
void OpenSkillBuildSim(FrameContext& prog) { prog.gui.LoadWindow(kSkillBuildSimWindow, "", false); }
void OpenMagicResistCalc(FrameContext& prog) { prog.gui.LoadWindow(kMagicResistCalcWindow, "", false); }
void OpenAffinityQuery(FrameContext& prog) { prog.gui.LoadWindow(kAffinityQueryWindow, "", false); }

void BindLinks(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  FrameContext* p = &prog;
  auto page = [p](LinkedPage which) { return [p, which](const plat::Event&) { OpenLinkedPage(*p, which); }; };
  using namespace main_window;
  gui.Bind(kMainWindow, kBugLabel, EventKind::LeftUp, page(LinkedPage::FeedbackLabel));
  gui.Bind(kMainWindow, kRegisterLink, EventKind::LeftUp, page(LinkedPage::Registration));
  gui.Bind(kMainWindow, kHelpButton, EventKind::Click, page(LinkedPage::Help));
  gui.Bind(kMainWindow, kSkillSimButton, EventKind::Click, [p](const plat::Event&) { OpenSkillBuildSim(*p); });
  gui.Bind(kMainWindow, kMagicResistButton, EventKind::Click, [p](const plat::Event&) { OpenMagicResistCalc(*p); });
  gui.Bind(kMainWindow, kAffinityButton, EventKind::Click, [p](const plat::Event&) { OpenAffinityQuery(*p); });
  BindTrayItem(prog, 5, [](FrameContext& pr) { OpenLinkedPage(pr, LinkedPage::GameSection); });
  BindTrayItem(prog, 6, [](FrameContext& pr) { OpenLinkedPage(pr, LinkedPage::FeedbackTray); });
  BindTrayItem(prog, 7, ShowAbout);
}
