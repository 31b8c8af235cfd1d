#pragma once
// The one real backend of the Wine test program: a process has one GUI runtime.
#include <string>

#include "platform/win32/win32_api.h"

#include "platform/win32/win32_world.h"

win32::World& TestWorld();
// A fresh empty folder under the system's temporary folder, removed when the program ends.
std::wstring FreshTempFolder(const wchar_t* prefix);
// The window of the control at this place in its window's template (its id is 1000 + index).
HWND ControlHwnd(HWND top, int index);
