// What the contract cases need from the Windows build: the real system service and
// fresh folders to work in.
#include "platform/win32/win32_api.h"
#include <commctrl.h>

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

HWND ControlHwnd(HWND top, int index) {
  struct Find {
    int id;
    HWND found;
  } f{1000 + index, nullptr};
  EnumChildWindows(
      top,
      [](HWND h, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<Find*>(p);
        // A combo box's own edit and list windows carry ids of their own that may be ours.
        wchar_t parent[32] = {};
        GetClassNameW(GetParent(h), parent, 32);
        if (GetDlgCtrlID(h) == f->id && _wcsicmp(parent, WC_COMBOBOXW) != 0) {
          f->found = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&f));
  return f.found;
}

plat::System& ContractSystem() { return TestWorld().sys; }

plat::Gui& ContractGui() { return TestWorld().gui; }

std::vector<std::string> ContractShownRows(const std::string& win, int index) {
  HWND h = ControlHwnd(reinterpret_cast<HWND>(TestWorld().gui.WindowHandle(win)), index);
  std::vector<std::string> rows;
  if (!h) return rows;
  wchar_t cls[64] = {};
  GetClassNameW(h, cls, 64);
  auto text = [](auto get) {
    std::wstring buf(1024, L'\0');
    int n = get(buf.data());
    buf.resize(size_t(n > 0 ? n : 0));
    return win32::Gbk(buf);
  };
  if (_wcsicmp(cls, WC_LISTBOXW) == 0) {
    for (int i = 0, n = int(SendMessageW(h, LB_GETCOUNT, 0, 0)); i < n; ++i)
      rows.push_back(text([&](wchar_t* b) { return int(SendMessageW(h, LB_GETTEXT, i, LPARAM(b))); }));
  } else if (_wcsicmp(cls, WC_COMBOBOXW) == 0) {
    for (int i = 0, n = int(SendMessageW(h, CB_GETCOUNT, 0, 0)); i < n; ++i)
      rows.push_back(text([&](wchar_t* b) { return int(SendMessageW(h, CB_GETLBTEXT, i, LPARAM(b))); }));
  } else if (_wcsicmp(cls, WC_LISTVIEWW) == 0) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(h, LVM_GETHEADER, 0, 0));
    const int columns = int(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0, n = int(SendMessageW(h, LVM_GETITEMCOUNT, 0, 0)); i < n; ++i) {
      std::string row;
      for (int col = 0; col < columns; ++col) {
        row += text([&](wchar_t* b) {
          LVITEMW it{};
          it.iSubItem = col;
          it.pszText = b;
          it.cchTextMax = 1024;
          return int(SendMessageW(h, LVM_GETITEMTEXTW, i, LPARAM(&it)));
        });
        if (col + 1 < columns) row += '\t';
      }
      rows.push_back(row);
    }
  }
  return rows;
}

std::string ContractTempDir() { return win32::Gbk(FreshTempFolder(L"zelqa-contract-")); }
