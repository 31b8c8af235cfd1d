#pragma once
// Saving the pages as a named scheme of the account and sending the whole file to the
// maker's scheme service (图形按钮_保存).
#include <string>

struct FrameContext;

inline constexpr const char* kLoginBeforeSaving = "请先登陆Zelqa账号再保存";
inline constexpr const char* kSchemeWriteFailed = "方案保存失败：无法写入方案文件。";
inline constexpr const char* kSaveBeforeUpload = "请先保存方案再上传";

// The scheme-name box: what the user gave and whether it was given.
struct SchemeState {
  bool nameGiven = false;
  std::string name;
};

// Our own input box for the name; false when the user cancelled.
bool AskSchemeName(FrameContext& prog, std::string& name);
void SaveAndUploadScheme(FrameContext& prog);

void BindSchemeSave(FrameContext& prog);
