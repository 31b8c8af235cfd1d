#pragma once
// Names and numbers shared by the parts of the Windows backend.
#include "platform/win32/win32_api.h"

namespace win32 {

inline constexpr const wchar_t* kPanelClass = L"ZelqaPanel";
inline constexpr const wchar_t* kLabelClass = L"ZelqaLabel";
// A control's window id is this plus its place in the template's list (tests find controls by it).
inline constexpr int kFirstControlId = 1000;
inline constexpr UINT kMsgClose = WM_APP + 1;  // a posted close request
inline constexpr UINT kMsgTray = WM_APP + 2;   // the notification-area icon's callback
inline constexpr int kComboListHeight = 200;
// The timer of a window's work left for after its first paint (controls' timers are 1000 on).
inline constexpr UINT_PTR kIdleTimer = 1;
inline constexpr ULONGLONG kPagesAfterMs = 1500;

}  // namespace win32
