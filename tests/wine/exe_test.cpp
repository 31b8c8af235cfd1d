// The real program as the user starts it: its shaped main window with the start-up status,
// and the close button ending it through the orderly exit.
#include "platform/win32/win32_api.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "automation/game_watch.h"
#include "platform/win32/win32_gbk.h"
#include "ui/templates.h"
#include "wine_world.h"

namespace {

std::wstring ExePath() {
  std::string p = ZELQA_EXE_PATH;
  if (!p.empty() && p[0] == '/') p = "Z:" + p;  // Wine shows the Unix root as drive Z:
  for (auto& ch : p)
    if (ch == '/') ch = '\\';
  return win32::Wide(p);
}

int ControlIndex(const plat::WindowDef& def, const std::string& name) {
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == name) return int(i);
  return -1;
}

struct Found {
  DWORD pid;
  HWND hwnd;
};

HWND MainWindowOf(DWORD pid) {
  Found f{pid, nullptr};
  EnumWindows(
      [](HWND h, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<Found*>(p);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t cls[64] = {}, title[64] = {};
        GetClassNameW(h, cls, 64);
        GetWindowTextW(h, title, 64);
        if (owner == f->pid && std::wstring(cls) == L"ZelqaDNF" && std::wstring(title) == L"ZelqaDNFRavik") {
          f->hwnd = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&f));
  return f.hwnd;
}

HWND ChildById(HWND top, int id) {
  Found f{DWORD(id), nullptr};
  EnumChildWindows(
      top,
      [](HWND h, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<Found*>(p);
        if (GetDlgCtrlID(h) == int(f->pid)) {
          f->hwnd = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&f));
  return f.hwnd;
}

std::wstring TextOf(HWND h) {
  wchar_t buf[256] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 256, LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &got);
  return buf;
}

// Polls until the condition holds or the time is up (the program starts in its own time).
template <class F>
bool Eventually(F done, int ms) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

bool HasPicture(const std::wstring& exe, const wchar_t* name) {
  HMODULE m = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!m) return false;
  bool found = FindResourceW(m, name, MAKEINTRESOURCEW(10)) != nullptr;
  FreeLibrary(m);
  return found;
}

void WriteFile(const std::wstring& path, const std::string& bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD put = 0;
  ::WriteFile(h, bytes.data(), DWORD(bytes.size()), &put, nullptr);
  CloseHandle(h);
}

// The real program started in a folder of its own, so set.ini and the rest stay out of the
// build; no shortcut offer, the close button exits at once, and the services point at a
// closed local port. Ended by force if a test leaves it running.
struct StartedProgram {
  std::wstring folder;
  PROCESS_INFORMATION pi{};
  ~StartedProgram() {
    if (!pi.hProcess) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
};

void StartProgram(StartedProgram& p) {
  p.folder = FreshTempFolder(L"zelqa-exe-");
  ASSERT_FALSE(p.folder.empty());
  std::wstring exe = p.folder + L"\\ZelqaDNFRavik.exe";
  ASSERT_TRUE(CopyFileW(ExePath().c_str(), exe.c_str(), FALSE)) << win32::Gbk(ExePath());
  WriteFile(p.folder + L"\\set.ini", "[useset]\r\nset3=0\r\nset1=0\r\n");
  WriteFile(p.folder + L"\\zelqa-settings.ini",
            "[settings]\r\nproductHost=127.0.0.1:9\r\ngameZoneHost=127.0.0.1:9\r\ntoolsHost=127.0.0.1:9\r\n"
            "passportHost=127.0.0.1:9\r\nupdateHost=127.0.0.1:9\r\nrequestTimeoutMs=2000\r\n");
  SetEnvironmentVariableW(L"ZELQA_SETTINGS", nullptr);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  std::wstring cmd = L"\"" + exe + L"\"";
  ASSERT_TRUE(CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, p.folder.c_str(), &si, &p.pi));
}

}  // namespace

TEST(ProgramExe, ItsFolderCarriesVersionIniWithTheVersionOfItsResource) {
  const std::wstring exe = ExePath();
  HMODULE m = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_TRUE(m);
  HRSRC res = FindResourceW(m, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16) /* RT_VERSION */);
  ASSERT_TRUE(res);
  const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(m, res)));
  const DWORD size = SizeofResource(m, res);
  // The fixed part starts with its signature; the file version follows two words later.
  std::wstring resourceVersion;
  for (DWORD at = 0; bytes && at + 16 <= size; at += 4) {
    DWORD word[4];
    std::memcpy(word, bytes + at, sizeof word);
    if (word[0] != 0xFEEF04BD) continue;
    resourceVersion = std::to_wstring(HIWORD(word[2])) + L"." + std::to_wstring(LOWORD(word[2])) + L"." +
                      std::to_wstring(HIWORD(word[3])) + L"." + std::to_wstring(LOWORD(word[3]));
    break;
  }
  FreeLibrary(m);
  ASSERT_FALSE(resourceVersion.empty());
  const std::wstring ini = exe.substr(0, exe.rfind(L'\\')) + L"\\version.ini";
  wchar_t buf[64] = {};
  GetPrivateProfileStringW(L"version", L"version", L"", buf, 64, ini.c_str());
  EXPECT_EQ(std::wstring(buf), resourceVersion) << win32::Gbk(ini);
}

TEST(ProgramExe, StartsShapedWithItsStatusAndTheCloseButtonEndsIt) {
  StartedProgram started;
  ASSERT_NO_FATAL_FAILURE(StartProgram(started));
  PROCESS_INFORMATION& pi = started.pi;
  const std::wstring exe = started.folder + L"\\ZelqaDNFRavik.exe";

  HWND main = nullptr;
  ASSERT_TRUE(Eventually([&] { return (main = MainWindowOf(pi.dwProcessId)) != nullptr; }, 30000));

  const plat::WindowDef def = MainWindowTemplate();
  const int status = ControlIndex(def, "透明标签_优化");
  const int close = ControlIndex(def, "关闭");
  ASSERT_GE(status, 0);
  ASSERT_GE(close, 0);
  HWND statusLabel = nullptr;
  ASSERT_TRUE(Eventually([&] { return (statusLabel = ChildById(main, 1000 + status)) != nullptr; }, 10000));
  const std::wstring detecting = win32::Wide(kStatusDetecting);
  EXPECT_TRUE(Eventually([&] { return TextOf(statusLabel) == detecting; }, 20000))
      << "status line: " << win32::Gbk(TextOf(statusLabel));

  if (HasPicture(exe, L"bg_main")) {
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    int kind = ERROR;
    EXPECT_TRUE(Eventually([&] { return (kind = GetWindowRgn(main, rgn)) != ERROR && kind != NULLREGION; }, 10000))
        << "window region kind " << kind;
    DeleteObject(rgn);
  } else {
    std::printf("[  NOTE    ] no bg_main picture in the program: its window shape is not checked\n");
  }

  HWND closeButton = ChildById(main, 1000 + close);
  ASSERT_TRUE(closeButton);
  ASSERT_TRUE(PostMessageW(closeButton, BM_CLICK, 0, 0));
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0) << "the program did not end";
  DWORD code = 1234;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  EXPECT_FALSE(IsWindow(main));
}

TEST(ProgramExe, ClosedByTheSystemItEndsThroughTheOrderlyExit) {
  StartedProgram started;
  ASSERT_NO_FATAL_FAILURE(StartProgram(started));
  HWND main = nullptr;
  ASSERT_TRUE(Eventually([&] { return (main = MainWindowOf(started.pi.dwProcessId)) != nullptr; }, 30000));
  // Once the start-up has dressed the window.
  const plat::WindowDef def = MainWindowTemplate();
  const int status = ControlIndex(def, "透明标签_优化");
  HWND statusLabel = nullptr;
  ASSERT_TRUE(Eventually([&] { return (statusLabel = ChildById(main, 1000 + status)) != nullptr; }, 10000));
  ASSERT_TRUE(Eventually([&] { return TextOf(statusLabel) == win32::Wide(kStatusDetecting); }, 20000));
  // What Alt+F4 or the taskbar's close sends.
  const DWORD sent = GetTickCount();
  ASSERT_TRUE(PostMessageW(main, WM_CLOSE, 0, 0));
  ASSERT_EQ(WaitForSingleObject(started.pi.hProcess, 20000), WAIT_OBJECT_0) << "the program did not end";
  // The orderly exit waits its 500 ms before it ends.
  EXPECT_GE(GetTickCount() - sent, 450u);
  DWORD code = 1234;
  GetExitCodeProcess(started.pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
}

#ifdef NDEBUG
TEST(ProgramExe, TheReleaseProgramCarriesNoSymbols) {
  HANDLE h = CreateFileW(ExePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  std::string head(4096, '\0');
  DWORD got = 0;
  ReadFile(h, head.data(), DWORD(head.size()), &got, nullptr);
  CloseHandle(h);
  ASSERT_GE(got, sizeof(IMAGE_DOS_HEADER));
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, head.data(), sizeof dos);
  ASSERT_LT(size_t(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS64), size_t(got));
  IMAGE_NT_HEADERS64 nt;
  std::memcpy(&nt, head.data() + dos.e_lfanew, sizeof nt);
  EXPECT_EQ(nt.FileHeader.PointerToSymbolTable, 0u);
  EXPECT_EQ(nt.FileHeader.NumberOfSymbols, 0u);
  // Nor debugging sections.
  const size_t sections = size_t(dos.e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  for (size_t i = 0; i < nt.FileHeader.NumberOfSections && sections + (i + 1) * sizeof(IMAGE_SECTION_HEADER) <= got; ++i) {
    IMAGE_SECTION_HEADER s;
    std::memcpy(&s, head.data() + sections + i * sizeof s, sizeof s);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(s.Name), 6), ".debug");
  }
}
#endif
