#pragma once
// The text boundary of the Windows backend: program text is GBK (code page 936) whatever
// the system's ANSI code page; the screen and the file system get UTF-16.
#include <string>

namespace win32 {

std::wstring Wide(const std::string& gbk);
std::string Gbk(const std::wstring& wide);
std::string Gbk(const wchar_t* wide);
// The system's text for an error code (FormatMessage), without its line end; the code's
// number when the system has no text for it.
std::string SystemErrorText(unsigned long code);

}  // namespace win32
