// Stands in for an outside program the real program starts: writes the command line it
// was given and its current folder, one per line, to "started.txt" beside itself.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring out = self;
  out = out.substr(0, out.find_last_of(L'\\') + 1) + L"started.txt";
  wchar_t dir[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, dir);
  std::wstring text = std::wstring(GetCommandLineW()) + L"\n" + dir + L"\n";
  int n = WideCharToMultiByte(936, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(size_t(n), '\0');
  WideCharToMultiByte(936, 0, text.c_str(), int(text.size()), bytes.data(), n, nullptr, nullptr);
  std::wstring tmp = out + L".tmp";
  HANDLE f = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 1;
  DWORD wrote = 0;
  WriteFile(f, bytes.data(), DWORD(bytes.size()), &wrote, nullptr);
  CloseHandle(f);
  MoveFileExW(tmp.c_str(), out.c_str(), MOVEFILE_REPLACE_EXISTING);
  return 0;
}
