#pragma once
// The account's scheme file on the maker's scheme service: fetched whole after every login
// and whenever the scheme list drops down, sent whole after every save, and the two tray
// repairs. The local file is replaced only by a good reply; a file the server has not
// taken yet is marked, and sent again before anything is fetched over it.
#include <string>

struct OnlineContext;

inline constexpr const char* kLoginBeforeClearing = "请先登陆Zelqa账号再清空";
inline constexpr const char* kUploadDone = "上传方案完成。";
inline constexpr const char* kUploadFailed = "方案已保存在本机，但上传到服务器失败，下次打开方案列表时会再次上传。";

// Text a download may replace the local file with: INI text (a header first, then only
// headers, key lines and blank lines), no control bytes but tab, CR and LF.
bool IsSchemeFileText(const std::string& text);

// The local file at `path` holds changes the server lacks: a mark file beside it, which
// holds the MD5 of the file it was set for (an empty mark, as older versions left it, is a
// mark all the same).
bool HasUnsentSchemes(OnlineContext& prog, const std::string& path);
void MarkUnsentSchemes(OnlineContext& prog, const std::string& path, bool unsent);

struct SchemeUploadResult {
  bool queued = false;      // an upload of the file was under way: it sends the file again after its own
  bool sent = false;        // the service took the last file sent
  bool saveJoined = false;  // a save asked for the resend: its outcome is still to be told
};
// Sends the whole local file of `account`, and again whenever a save asked for it during
// a request. The mark goes only when the service took the file and the file still holds
// exactly what was sent. A file that cannot be read sends nothing.
SchemeUploadResult UploadSchemeFile(OnlineContext& prog, const std::string& account, const std::string& path,
                                    bool forSave = false);
// Tells the user how the upload of a save ended.
void ReportSchemeUpload(OnlineContext& prog, bool sent);

void DownloadSchemes(OnlineContext& prog);
// The text of 组合框_方案 as the selected item gives it.
std::string SchemeBoxText(OnlineContext& prog);
// After a login: the scheme `fangan1` names, matched whole first (ASCII case ignored), else
// the first that begins with it; item 0 when it is empty or matches none.
void SelectRememberedScheme(OnlineContext& prog);
void SelectScheme(OnlineContext& prog);
void ClearServerSchemes(OnlineContext& prog);
void RepairSchemeSave(OnlineContext& prog);

void BindServerSchemes(OnlineContext& prog);
