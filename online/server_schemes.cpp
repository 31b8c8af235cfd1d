#include "online/server_schemes.h"

#include "automation/waits.h"
#include "base/ascii.h"
#include "base/gbk_text.h"
#include "online/online_context.h"
#include "online/scheme_file.h"
#include "online/settings_file.h"
#include "online/account.h"
#include "online/login.h"
#include "online/maker_services.h"
#include "online/md5.h"
#include "online/text_codec.h"
#include "ui/templates.h"

using plat::EventKind;

namespace {

const char* const kSchemeBox = main_window::kSchemeBox;

// The mark lives beside the scheme file, so it outlasts the program.
std::string MarkPath(const std::string& path) { return path + ".unsent"; }

std::string DigestOf(const std::string& bytes) { return AsciiLower(Md5Hex(bytes)); }

// The service took `sent`: the mark goes unless the file changed since it was read, or the
// mark was set for another file than the one sent.
void ClearMarkIfSent(OnlineContext& prog, const std::string& path, const std::string& sent) {
  std::string now, mark;
  if (!prog.sys.ReadWholeFile(path, now) || now != sent) return;
  const std::string digest = DigestOf(sent);
  if (auto kept = prog.account.unsent.find(path);
      kept != prog.account.unsent.end() && !kept->second.empty() && kept->second != digest)
    return;
  if (prog.sys.ReadWholeFile(MarkPath(path), mark) && !Trim(mark, " \t\r\n").empty() &&
      Trim(mark, " \t\r\n") != digest)
    return;
  MarkUnsentSchemes(prog, path, false);
}

// The service took the file: a 2xx reply with a body that reports no error.
bool UploadAccepted(const ServiceReply& reply) {
  if (!reply.Ok() || Trim(reply.body, " \t\r\n").empty()) return false;
  return !gbk::ContainsNoCase(reply.body, "error") && !gbk::ContainsNoCase(reply.body, "fail");
}

void FillSchemeBox(OnlineContext& prog, const std::string& path) {
  for (const std::string& name : SchemeNamesOfFile(prog, path)) prog.gui.ListAdd(kMainWindow, kSchemeBox, name);
  if (prog.gui.ListCount(kMainWindow, kSchemeBox) > 0) prog.gui.SetListSel(kMainWindow, kSchemeBox, 0);
}

void ClearSchemeBox(OnlineContext& prog) {
  prog.gui.ListClear(kMainWindow, kSchemeBox);
  prog.gui.SetText(kMainWindow, kSchemeBox, "");
}

// The service's copy in the place of the local file, through a file of its own so that a
// failed write leaves the old file whole. Its suffix and the mark's stay within
// kSchemeSiblingSuffixMax.
void ReplaceLocalFile(OnlineContext& prog, const std::string& path, const std::string& text) {
  const std::string temp = path + ".download" + std::to_string(++prog.account.downloads);
  if (prog.sys.WriteWholeFile(temp, text) && prog.sys.RenameOver(temp, path)) return;
  prog.sys.DeleteFile(temp);
}

}  // namespace

bool IsSchemeFileText(const std::string& text) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return false;
  bool sawHeader = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    if (line.front() == '[' && line.find(']') != std::string::npos) {
      sawHeader = true;
      continue;
    }
    if (!sawHeader || line.find('=') == std::string::npos) return false;
  }
  return sawHeader;
}

bool HasUnsentSchemes(OnlineContext& prog, const std::string& path) {
  return prog.account.unsent.count(path) > 0 || prog.sys.FindFile(MarkPath(path));
}

void MarkUnsentSchemes(OnlineContext& prog, const std::string& path, bool unsent) {
  if (unsent) {
    std::string text;
    const std::string digest = prog.sys.ReadWholeFile(path, text) ? DigestOf(text) : "";
    prog.account.unsent[path] = digest;
    // A cut digest would name another file, which no upload clears: an empty mark (unsent,
    // whatever the file holds) takes its place where the disk allows.
    if (!prog.sys.WriteWholeFile(MarkPath(path), digest) && !prog.sys.WriteWholeFile(MarkPath(path), "") &&
        prog.sys.FindFile(MarkPath(path)))
      prog.sys.DeleteFile(MarkPath(path));
  } else {
    prog.account.unsent.erase(path);
    if (prog.sys.FindFile(MarkPath(path))) prog.sys.DeleteFile(MarkPath(path));
  }
}

SchemeUploadResult UploadSchemeFile(OnlineContext& prog, const std::string& account, const std::string& path,
                                    bool forSave) {
  SchemeUploadResult result;
  auto& runs = prog.account.uploads;
  // Another request of this file now could overtake the one under way at the service.
  if (auto run = runs.find(path); run != runs.end()) {
    run->second.again |= forSave;
    run->second.saveJoined |= forSave;
    result.queued = true;
    return result;
  }
  runs[path] = {};
  for (;;) {
    runs[path].again = false;
    std::string text;
    if (!prog.sys.ReadWholeFile(path, text)) {
      result.sent = false;
      break;
    }
    result.sent = UploadAccepted(PostSchemeUpload(prog, account, text));
    if (result.sent) ClearMarkIfSent(prog, path, text);
    if (!runs[path].again) break;
  }
  result.saveJoined = runs[path].saveJoined;
  runs.erase(path);
  return result;
}

void ReportSchemeUpload(OnlineContext& prog, bool sent) {
  prog.gui.MessageBox(sent ? kUploadDone : kUploadFailed, "信息：", sent ? plat::kMbOk : plat::kMbOk | plat::kMbIconWarning);
}

void DownloadSchemes(OnlineContext& prog) {
  ClearSchemeBox(prog);
  std::string path;
  if (LoggedIn(prog)) {
    const std::string account = prog.online.accountName;
    path = SchemeFileForUse(prog);
    if (path.empty()) return;
    // A saved scheme the server has not taken is sent first; the server's older copy
    // never replaces it. A mark whose file is gone keeps nothing from the server.
    if (HasUnsentSchemes(prog, path) && !prog.sys.FindFile(path)) MarkUnsentSchemes(prog, path, false);
    // While an upload of the file is under way the server's copy is about to change.
    bool fetch = prog.account.uploads.count(path) == 0;
    if (fetch && HasUnsentSchemes(prog, path)) {
      const SchemeUploadResult up = UploadSchemeFile(prog, account, path);
      if (up.saveJoined) ReportSchemeUpload(prog, up.sent);
      fetch = up.sent && !HasUnsentSchemes(prog, path);
    }
    if (fetch) {
      const uint32_t edits = prog.account.localEdits;
      const ServiceReply reply = RequestSchemeDownload(prog, account);
      // An empty reply (the server keeps nothing) leaves the local file too, and so does a
      // reply to a request that left before the user saved, cleared or repaired meanwhile,
      // and any reply while the file holds what the server lacks.
      if (reply.Ok() && prog.account.localEdits == edits && !HasUnsentSchemes(prog, path) &&
          prog.account.uploads.count(path) == 0) {
        TextCodec fallback;
        TextCodec& codec = prog.online.theTextCodec ? *prog.online.theTextCodec : fallback;
        // A reply cut inside an escape would add a byte the server never sent.
        std::string text;
        if (codec.UrlDecodeWhole(reply.body, text) && IsSchemeFileText(text)) ReplaceLocalFile(prog, path, text);
      }
    }
    PumpingWait(prog, 200);
  } else {
    path = SchemeFilePathOf(prog, prog.online.accountName);
  }
  FillSchemeBox(prog, path);
}

std::string SchemeBoxText(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  const int sel = gui.GetListSel(kMainWindow, kSchemeBox);
  if (sel >= 0 && sel < gui.ListCount(kMainWindow, kSchemeBox)) return gui.ListItem(kMainWindow, kSchemeBox, sel);
  return gui.GetText(kMainWindow, kSchemeBox);
}

void SelectRememberedScheme(OnlineContext& prog) {
  plat::Gui& gui = prog.gui;
  const std::string wanted = ReadSetting(prog, "fangan1");
  const int n = gui.ListCount(kMainWindow, kSchemeBox);
  if (n == 0) return;
  int pick = -1;
  if (!wanted.empty()) {
    for (int i = 0; i < n && pick < 0; ++i)
      if (gbk::EqualsNoCase(gui.ListItem(kMainWindow, kSchemeBox, i), wanted)) pick = i;
    for (int i = 0; i < n && pick < 0; ++i)
      if (gbk::StartsWithNoCase(gui.ListItem(kMainWindow, kSchemeBox, i), wanted)) pick = i;
  }
  gui.SetListSel(kMainWindow, kSchemeBox, pick < 0 ? 0 : pick);
}

void SelectScheme(OnlineContext& prog) {
  const std::string name = SchemeBoxText(prog);
  WriteSetting(prog, LoggedIn(prog) ? "fangan1" : "fangan", name);
  PumpingWait(prog, 200);
  LoadScheme(prog, name);
}

void ClearServerSchemes(OnlineContext& prog) {
  if (!LoggedIn(prog)) {
    if (prog.gui.MessageBox(kLoginBeforeClearing, "提示", plat::kMbYesNo | plat::kMbIconInfo) == plat::kIdYes)
      ShowLoginWindow(prog);
    return;
  }
  const std::string path = SchemeFileForUse(prog);
  if (path.empty()) return;
  ++prog.account.localEdits;
  PostClearSchemes(prog, prog.online.accountName);
  PumpingWait(prog, 100);
  if (prog.sys.FindFile(path)) prog.sys.WriteWholeFile(path, "");
  MarkUnsentSchemes(prog, path, false);
  ClearSchemeBox(prog);
  PumpingWait(prog, 200);
}

void RepairSchemeSave(OnlineContext& prog) {
  if (!LoggedIn(prog)) return;
  const std::string path = SchemeFileForUse(prog);
  if (path.empty()) return;
  ++prog.account.localEdits;
  prog.sys.DeleteFile(path);
  MarkUnsentSchemes(prog, path, false);
}

void BindServerSchemes(OnlineContext& prog) {
  OnlineContext* p = &prog;
  prog.gui.Bind(kMainWindow, kSchemeBox, EventKind::DropDown, [p](const plat::Event&) { DownloadSchemes(*p); });
  prog.gui.Bind(kMainWindow, kSchemeBox, EventKind::SelChanged, [p](const plat::Event&) { SelectScheme(*p); });
  prog.frameCalls.bindTrayItem(2, RepairSchemeSave);
  prog.frameCalls.bindTrayItem(3, ClearServerSchemes);
}
