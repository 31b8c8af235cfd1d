// Stands in for a browser or a helper program: appends one line to the file its first
// argument names: its folder, then its whole command line (UTF-8).
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {
std::string Utf8(const wchar_t* w) {
  int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  std::string s(size_t(n > 0 ? n - 1 : 0), '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
  return s;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 1;
  wchar_t cwd[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, cwd);
  // Append-only access: recorders started side by side never write over each other.
  HANDLE f = CreateFileW(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 2;
  std::string line = "cwd=" + Utf8(cwd) + "\tcmd=" + Utf8(GetCommandLineW()) + "\n";
  DWORD put = 0;
  WriteFile(f, line.data(), DWORD(line.size()), &put, nullptr);
  CloseHandle(f);
  return 0;
}
