#pragma once
// The account's scheme file on the maker's scheme service: fetched whole after every login
// and whenever the scheme list drops down, sent whole after every save, and the two tray
// repairs. The local file is replaced only by a good reply; a file the server has not
// taken yet is marked, and sent again before anything is fetched over it.
#include <string>

class Program;

inline constexpr const char* kLoginBeforeClearing = "请先登陆Zelqa账号再清空";

// Text a download may replace the local file with: INI text (a header first, then only
// headers, key lines and blank lines), no control bytes but tab, CR and LF.
bool IsSchemeFileText(const std::string& text);

// The local file at `path` holds changes the server lacks: a mark file beside it, which
// holds the MD5 of the file it was set for (an empty mark, as older versions left it, is a
// mark all the same).
bool HasUnsentSchemes(Program& prog, const std::string& path);
void MarkUnsentSchemes(Program& prog, const std::string& path, bool unsent);

struct SchemeUploadResult {
  bool queued = false;      // an upload of the file was under way: it sends the file again after its own
  bool sent = false;        // the service took the last file sent
  bool saveJoined = false;  // a save asked for the resend: its outcome is still to be told
};
// Sends the whole local file of `account`, and again whenever a save asked for it during
// a request. The mark goes only when the service took the file and the file still holds
// exactly what was sent. A file that cannot be read sends nothing.
SchemeUploadResult UploadSchemeFile(Program& prog, const std::string& account, const std::string& path,
                                    bool forSave = false);

void DownloadSchemes(Program& prog);
// The text of 组合框_方案 as the selected item gives it.
std::string SchemeBoxText(Program& prog);
// After a login: the scheme `fangan1` names, matched whole first (ASCII case ignored), else
// the first that begins with it; item 0 when it is empty or matches none.
void SelectRememberedScheme(Program& prog);
void SelectScheme(Program& prog);
void ClearServerSchemes(Program& prog);
void RepairSchemeSave(Program& prog);

void BindServerSchemes(Program& prog);
