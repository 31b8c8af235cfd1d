#pragma once
// The login window (caption "登陆："): account name with its mail-domain hints, password,
// the two remember boxes and the three buttons, all on the shape box 外形框1.
#include "platform/templates.h"

struct TemplateValues;

inline constexpr const char* kLoginWindow = "LoginWindow";

namespace login_window {
inline constexpr const char* kShape = "外形框1";
inline constexpr const char* kAccountBox = "组合框_用户名";
inline constexpr const char* kPassword = "编辑框_密码";
inline constexpr const char* kRemember = "选择框_记密";
inline constexpr const char* kAutoLogin = "选择框_自动";
inline constexpr const char* kSubmit = "按钮1";
inline constexpr const char* kCancel = "按钮2";
inline constexpr const char* kRegister = "按钮3";
inline constexpr const char* kFieldCaptions = "透明标签2";
inline constexpr const char* kOptionsCaption = "透明标签1";
inline constexpr const char* kSeparator = "图片框2";
inline constexpr int kDomainHints = 7;
inline constexpr const char* kNames[] = {kShape,    kAccountBox, kPassword, kRemember,      kAutoLogin,     kSubmit,
                                         kCancel,   kRegister,   kFieldCaptions, kOptionsCaption, kSeparator};
}  // namespace login_window

// The account box starts with the at-sign and the default mail domain.
plat::WindowDef LoginWindowTemplate(const TemplateValues& values);
