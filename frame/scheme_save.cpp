#include "frame/scheme_save.h"

#include "automation/waits.h"
#include "base/ascii.h"
#include "frame/frame_context.h"
#include "online/scheme_file.h"
#include "online/account.h"
#include "online/login.h"
#include "online/server_schemes.h"
#include "ui/scheme_name_window.h"
#include "ui/templates.h"

using namespace scheme_name_window;
using plat::EventKind;

bool AskSchemeName(FrameContext& prog, std::string& name) {
  prog.schemes = {};
  prog.gui.LoadWindow(kSchemeNameWindow, kMainWindow, true);
  if (!prog.schemes.nameGiven) return false;
  name = prog.schemes.name;
  return true;
}

void SaveAndUploadScheme(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  if (!LoggedIn(prog)) {
    if (gui.MessageBox(kLoginBeforeSaving, "提示", plat::kMbYesNo | plat::kMbIconInfo) == plat::kIdYes)
      ShowLoginWindow(prog);
    return;
  }
  std::string name;
  if (!AskSchemeName(prog, name)) return;
  // The profile functions drop blanks at either end of a section name; so does the scheme.
  name = Trim(name);
  if (const std::string problem = SchemeNameProblem(name); !problem.empty()) {
    gui.MessageBox(problem, "信息：", plat::kMbOk);
    return;
  }
  const std::string account = prog.online.accountName;
  const std::string path = SchemeFileForUse(prog);
  if (path.empty()) return;
  ++prog.account.localEdits;
  if (!WriteScheme(prog, name)) {
    gui.MessageBox(kSchemeWriteFailed, "信息：", plat::kMbOk | plat::kMbIconWarning);
    return;
  }
  // Until the service has taken the file, the local one is the newer.
  MarkUnsentSchemes(prog, path, true);
  PumpingWait(prog, 200);
  if (!prog.sys.FindFile(path)) {
    gui.MessageBox(kSaveBeforeUpload, "信息：", plat::kMbOk);
    return;
  }
  const SchemeUploadResult up = UploadSchemeFile(prog, account, path, true);
  // An upload of the file was under way: it sends this save after its own and tells the user.
  if (up.queued) return;
  PumpingWait(prog, 200);
  ReportSchemeUpload(prog, up.sent);
}

namespace {

void TakeSchemeName(FrameContext& prog) {
  prog.schemes.nameGiven = true;
  prog.schemes.name = prog.gui.GetText(kSchemeNameWindow, kName);
  prog.gui.CloseWindow(kSchemeNameWindow);
}

void StartSchemeNameBox(FrameContext& prog) {
  prog.gui.SetText(kSchemeNameWindow, kName, "");
  prog.gui.SetFocus(kSchemeNameWindow, kName);
}

}  // namespace

void BindSchemeSave(FrameContext& prog) {
  plat::Gui& gui = prog.gui;
  FrameContext* p = &prog;
  gui.Bind(kMainWindow, main_window::kSaveButton, EventKind::Click, [p](const plat::Event&) { SaveAndUploadScheme(*p); });
  gui.Bind(kSchemeNameWindow, "", EventKind::Created, [p](const plat::Event&) { StartSchemeNameBox(*p); });
  gui.Bind(kSchemeNameWindow, kOk, EventKind::Click, [p](const plat::Event&) { TakeSchemeName(*p); });
  gui.Bind(kSchemeNameWindow, kCancel, EventKind::Click,
           [p](const plat::Event&) { p->gui.CloseWindow(kSchemeNameWindow); });
}
