// What the contract cases need from the Windows build: the real system service and
// fresh folders to work in.
#include "platform/win32/win32_api.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system.h"
#include "tests/contract/contract_env.h"
#include "platform/win32/win32_gbk.h"
#include "wine_world.h"

namespace {

std::vector<std::wstring>& Folders() {
  static std::vector<std::wstring> folders;
  return folders;
}

void RemoveFolders() {
  for (const auto& f : Folders()) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(f), ec);
  }
}

}  // namespace

win32::World& TestWorld() {
  static win32::World* world = [] {
    win32::SetFatalQuiet(true);  // nobody is there to close a box
    return new win32::World();
  }();
  return *world;
}

std::wstring FreshTempFolder(const wchar_t* prefix) {
  static int serial = 0;
  static std::once_flag cleanup;
  std::call_once(cleanup, [] {
    Folders();  // made before the clean-up is registered, so it is still there when that runs
    std::atexit(RemoveFolders);
  });
  wchar_t base[MAX_PATH + 1];
  DWORD n = GetTempPathW(MAX_PATH, base);
  std::wstring root(base, n);
  if (!root.empty() && root.back() == L'\\') root.pop_back();
  for (;;) {
    std::wstring path = root + L"\\" + prefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    if (CreateDirectoryW(path.c_str(), nullptr)) {
      Folders().push_back(path);
      return path;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  }
}

plat::System& ContractSystem() { return TestWorld().sys; }

std::string ContractTempDir() { return win32::Gbk(FreshTempFolder(L"zelqa-contract-")); }
