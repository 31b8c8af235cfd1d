#pragma once
// Optional libraries beside the program: loaded only from a full path that is really
// there, never found on the search path.
#include "platform/win32/win32_api.h"

#include <string>

namespace win32 {

// nullptr when the path is not absolute, names no file, or the library will not load.
HMODULE LoadLibraryByFullPath(const std::wstring& path);

}  // namespace win32
