#pragma once
// The account's scheme file on the maker's scheme service: fetched whole after every login
// and whenever the scheme list drops down, sent whole after every save, and the two tray
// repairs. The local file is replaced only by a good reply; a file the server has not
// taken yet is marked, and sent again before anything is fetched over it.
#include <string>

struct OnlineContext;

inline constexpr const char* kLoginBeforeClearing = "请先登陆Zelqa账号再清空";

// Text a download may replace the local file with: INI text (a header first, then only
// headers, key lines and blank lines), no control bytes but tab, CR and LF.
bool IsSchemeFileText(const std::string& text);

// The local file at `path` holds changes the server lacks.
bool HasUnsentSchemes(OnlineContext& prog, const std::string& path);
void MarkUnsentSchemes(OnlineContext& prog, const std::string& path, bool unsent);
// Sends the whole local file of `account`; true only when the service took it (then the
// mark goes). A file that cannot be read sends nothing.
bool UploadSchemeFile(OnlineContext& prog, const std::string& account, const std::string& path);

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
