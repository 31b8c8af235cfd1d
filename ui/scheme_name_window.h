#pragma once
// Our own input box for the name a scheme is saved under.
#include "platform/templates.h"

inline constexpr const char* kSchemeNameWindow = "SchemeNameWindow";

namespace scheme_name_window {
inline constexpr const char* kPrompt = "透明标签_方案名";
inline constexpr const char* kName = "编辑框_方案名";
inline constexpr const char* kOk = "按钮_方案名确定";
inline constexpr const char* kCancel = "按钮_方案名取消";
inline constexpr const char* kTitle = "需要保存的方案名称：";
inline constexpr const char* kPromptText = "用通行证登陆后，配置文件会存储在服务器上，让您随时调用。";
inline constexpr const char* kNames[] = {kPrompt, kName, kOk, kCancel};
}  // namespace scheme_name_window

plat::WindowDef SchemeNameWindowTemplate();
