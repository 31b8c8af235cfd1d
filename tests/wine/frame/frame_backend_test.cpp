// The real shell, process, system and control services in process.
#include "platform/win32/win32_api.h"
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_world.h"
#include "tests/wine/frame/frame_wine_support.h"
#include "tests/wine/input/fake_game_client.h"
#include "ui/control_builders.h"

using frame_test::FreshFolder;
using frame_test::RecordedLines;
using win32::Wide;

namespace {

win32::World& World() {
  static win32::World* world = [] {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    win32::SetFatalQuiet(true);
    return new win32::World();
  }();
  return *world;
}

struct ReadLink {
  std::wstring path, workDir, args, description, iconPath;
  int iconIndex = -1, show = -1;
  WORD hotkey = 0xFFFF;
  bool loaded = false;
};

ReadLink Read(const std::string& link) {
  ReadLink r;
  IShellLinkW* sl = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&sl))))
    return r;
  IPersistFile* pf = nullptr;
  if (SUCCEEDED(sl->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pf))) &&
      SUCCEEDED(pf->Load(Wide(link).c_str(), STGM_READ))) {
    r.loaded = true;
    wchar_t buf[MAX_PATH * 2] = {};
    sl->GetPath(buf, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
    r.path = buf;
    buf[0] = 0;
    sl->GetWorkingDirectory(buf, MAX_PATH * 2);
    r.workDir = buf;
    buf[0] = 0;
    sl->GetArguments(buf, MAX_PATH * 2);
    r.args = buf;
    buf[0] = 0;
    sl->GetDescription(buf, MAX_PATH * 2);
    r.description = buf;
    buf[0] = 0;
    sl->GetIconLocation(buf, MAX_PATH * 2, &r.iconIndex);
    r.iconPath = buf;
    sl->GetShowCmd(&r.show);
    sl->GetHotkey(&r.hotkey);
  }
  if (pf) pf->Release();
  sl->Release();
  return r;
}

bool PutFile(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  const bool ok = WriteFile(h, bytes.data(), DWORD(bytes.size()), &put, nullptr) && put == bytes.size();
  CloseHandle(h);
  return ok;
}

bool FileThere(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

class Win32Shell : public ::testing::Test {
 protected:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override { CoUninitialize(); }
  win32::Shell& shell = World().shell;
};

TEST_F(Win32Shell, LinkHoldsEveryPropertyAndReplacesTheOldOneOnlyWhenSaved) {
  const std::string folder = FreshFolder("链接 ");
  const std::string target = folder + "\\程序\\ZelqaDNF.exe";
  const std::string link = folder + "\\ZelqaDNFRavik.lnk";
  ASSERT_TRUE(PutFile(link, "old"));
  plat::ShortcutSpec s;
  s.link = link;
  s.target = target;
  s.workingDirectory = folder + "\\程序\\";
  s.iconPath = target;
  s.iconIndex = 0;
  s.showCommand = 0;  // not a show command a link holds: it starts normally
  s.description = "说明";
  s.arguments = "Zelqa-DNFRavik";
  s.hotkey = 0x065A;
  ASSERT_EQ(shell.SaveShortcut(s), plat::ShortcutResult::Saved);
  ReadLink r = Read(link);
  ASSERT_TRUE(r.loaded);
  EXPECT_EQ(r.path, Wide(target));
  EXPECT_EQ(r.workDir, Wide(s.workingDirectory));
  EXPECT_EQ(r.args, L"Zelqa-DNFRavik");
  EXPECT_EQ(r.description, Wide("说明"));
  EXPECT_EQ(r.iconPath, Wide(target));
  EXPECT_EQ(r.iconIndex, 0);
  EXPECT_EQ(r.show, SW_SHOWNORMAL);
  EXPECT_EQ(r.hotkey, 0x065A);
  EXPECT_FALSE(FileThere(link + ".new"));

  // Saved again over the link it wrote.
  s.iconPath = folder + "\\a.ico";
  s.iconIndex = 2;
  ASSERT_EQ(shell.SaveShortcut(s), plat::ShortcutResult::Saved);
  r = Read(link);
  EXPECT_EQ(r.iconPath, Wide(s.iconPath));
  EXPECT_EQ(r.iconIndex, 2);

  // A folder that is not there: the save fails and leaves nothing.
  s.link = folder + "\\missing\\x.lnk";
  EXPECT_EQ(shell.SaveShortcut(s), plat::ShortcutResult::SaveFailed);
  EXPECT_FALSE(FileThere(s.link));
  EXPECT_FALSE(FileThere(s.link + ".new"));
}

TEST_F(Win32Shell, AddressesOpenWithTheOpenVerbOfTheirProtocol) {
  const std::string log = FreshFolder("url") + "\\opened.log";
  frame_test::RecordingBrowser browser(log);
  ASSERT_TRUE(browser.ok());
  std::string failure;
  EXPECT_TRUE(shell.OpenUrl("http://127.0.0.1:9/feedback/qrn/web/suggest.php?GameID=147&x=1", failure));
  EXPECT_TRUE(shell.OpenUrl("https://127.0.0.1:9/", failure));
  EXPECT_EQ(failure, "");
  // A protocol nothing opens: the shell says why, and shows nothing of its own.
  EXPECT_FALSE(shell.OpenUrl("zelqa-nothing-opens-this://x/", failure));
  EXPECT_NE(failure, "");
  std::printf("[  NOTE    ] the shell's reason: %s\n", frame_test::Utf8(Wide(failure)).c_str());
  auto lines = RecordedLines(log, 2, 20000);
  ASSERT_EQ(lines.size(), 2u);
  // The handler got the address as one argument, unchanged.
  EXPECT_NE(lines[0].find("\"http://127.0.0.1:9/feedback/qrn/web/suggest.php?GameID=147&x=1\""), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("\"https://127.0.0.1:9/\""), std::string::npos) << lines[1];
}

TEST(Win32Processes, StartsTheNamedFileInTheGivenFolderWithItsCommandLine) {
  const std::string folder = FreshFolder("带 空格 ");
  const std::string exe = folder + "\\helper.exe";
  ASSERT_TRUE(CopyFileW(Wide(frame_test::RecorderPath()).c_str(), Wide(exe).c_str(), FALSE));
  const std::string log = folder + "\\started.log";
  win32::Processes& ps = World().processes;
  const std::string cmd = "\"" + exe + "\" \"" + log + "\" Zq7dBl4x2K";
  // The folder as the program's start routine gives it: with its trailing backslash.
  const plat::StartResult started = ps.StartProgram(exe, cmd, folder + "\\", 0);
  EXPECT_NE(started.pid, 0u);
  EXPECT_EQ(started.failure, "");
  auto lines = RecordedLines(log, 1, 20000);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "cwd=" + frame_test::Utf8(Wide(folder)) + "\tcmd=" + frame_test::Utf8(Wide(cmd)));
  // A missing file: no process, and the system's reason (its own text, not a number).
  const plat::StartResult none = ps.StartProgram(folder + "\\none.exe", "", folder, 1000);
  EXPECT_EQ(none.pid, 0u);
  EXPECT_NE(none.failure, "");
  EXPECT_EQ(none.failure.find("错误 "), std::string::npos);
  std::printf("[  NOTE    ] the system's reason: %s\n", frame_test::Utf8(Wide(none.failure)).c_str());
  // A missing file in a missing folder: the reason is still the file's, not the folder's.
  const plat::StartResult nowhere =
      ps.StartProgram(folder + "\\tools\\none.exe", "", folder + "\\tools\\", 0);
  EXPECT_EQ(nowhere.pid, 0u);
  EXPECT_EQ(nowhere.failure, win32::SystemErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(none.failure, win32::SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(Win32Processes, IdsAndWorkingSetTrim) {
  win32::Processes& ps = World().processes;
  std::vector<uint32_t> ids;
  ASSERT_TRUE(ps.ProcessIds(ids, 1024));
  EXPECT_NE(std::find(ids.begin(), ids.end(), GetCurrentProcessId()), ids.end());
  EXPECT_TRUE(ps.TrimWorkingSet(GetCurrentProcessId()));
  EXPECT_FALSE(ps.TrimWorkingSet(0xFFFFFFF0u));
}

TEST(Win32System, NativeWidthAndUserRegistryTexts) {
  win32::System& sys = World().sys;
  EXPECT_TRUE(sys.NativeSystemIs64Bit());
  frame_test::RegistryValue value(HKEY_CURRENT_USER, L"Software\\ZelqaTest\\DNF_china", L"install",
                                  Wide("E:\\G\\地下城与勇士"));
  ASSERT_TRUE(value.ok);
  EXPECT_EQ(sys.UserRegistryText("Software\\ZelqaTest\\DNF_china", "install"), "E:\\G\\地下城与勇士");
  EXPECT_EQ(sys.UserRegistryText("Software\\ZelqaTest\\DNF_china", "none"), "");
  EXPECT_EQ(sys.UserRegistryText("Software\\ZelqaTest\\Nothing", "install"), "");
}

TEST(Win32Optimizer, OnlyAFullPathThatIsThere) {
  win32::Optimizer lib;
  EXPECT_FALSE(lib.Load("Zelqaoptimize.dll"));
  EXPECT_FALSE(lib.Load(FreshFolder("opt") + "\\Zelqaoptimize.dll"));
  EXPECT_FALSE(lib.HasExport("getfile"));
  EXPECT_EQ(lib.StartOptimize(), "");
}

// A window with the controls the services work on.
class Win32ControlServices : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plat::WindowDef w = ui::Window("服务窗口", "服务窗口", 120, 90, 300, 200, plat::Border::None, "ZelqaTestServices");
    using plat::Kind;
    w.controls = {ui::Label("标签", "", 10, 20, 71, 24, "极速游戏模式"), ui::Ctl(Kind::PictureBox, "图片", "", 100, 20, 14, 16),
                  ui::Hidden(ui::Ctl(Kind::Balloon, "气球", "", 0, 0, 0, 0)),
                  ui::Ctl(Kind::FileDialog, "对话框", "", 0, 0, 0, 0, "DNFchina.exe")};
    World().gui.RegisterTemplate(w);
  }
  void SetUp() override { ASSERT_TRUE(gui.LoadWindow("服务窗口", "", false)); }
  void TearDown() override {
    gui.CloseWindow("服务窗口");
    wine_test::PumpUntil([&] { return !gui.IsLoaded("服务窗口"); }, 5000);
  }
  win32::Gui& gui = World().gui;
};

HWND VisibleTooltipOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM p) -> BOOL {
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        if (std::wstring(cls) == TOOLTIPS_CLASSW && IsWindowVisible(h)) {
          *reinterpret_cast<HWND*>(p) = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&found));
  return found;
}

TEST_F(Win32ControlServices, BoundsCaptureAndABalloonThatAClickCloses) {
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(gui.ControlBounds("服务窗口", "标签", x, y, w, h));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(w, 71);
  EXPECT_EQ(h, 24);
  gui.SetMouseCapture("服务窗口", "标签");
  EXPECT_TRUE(gui.HasMouseCapture("服务窗口", "标签"));
  EXPECT_FALSE(gui.HasMouseCapture("服务窗口", "图片"));
  gui.ReleaseMouseCapture();
  EXPECT_FALSE(gui.HasMouseCapture("服务窗口", "标签"));

  EXPECT_EQ(gui.ShowBalloon("服务窗口", "气球", "第一行<br>第二行", 200, 150, -1, false), 1);
  HWND tip = nullptr;
  ASSERT_TRUE(wine_test::PumpUntil([&] { return (tip = VisibleTooltipOfThisThread()) != nullptr; }, 5000));
  RECT r;
  GetWindowRect(tip, &r);
  EXPECT_LT(std::abs(r.left - 200) + std::abs(r.top - 150), 60) << r.left << "," << r.top;
  gui.PostToControl("服务窗口", "图片", WM_LBUTTONDOWN);
  gui.PostToControl("服务窗口", "图片", WM_LBUTTONUP);
  EXPECT_TRUE(wine_test::PumpUntil([&] { return !IsWindowVisible(tip); }, 5000));
}

TEST_F(Win32ControlServices, AWindowMinimisedByTheUserComesBackWholeWhenShown) {
  const HWND h = HWND(gui.WindowHandle("服务窗口"));
  ASSERT_TRUE(h);
  ShowWindow(h, SW_MINIMIZE);  // the taskbar button or Win+D
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsIconic(h) != FALSE; }, 5000));
  gui.SetVisible("服务窗口", "", false);
  EXPECT_FALSE(IsWindowVisible(h));
  gui.SetVisible("服务窗口", "", true);
  EXPECT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(h) && !IsIconic(h); }, 5000));
  RECT r{};
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 200);
}

// The user at the file dialog: the given answer (a file, or none for Cancel) once it shows.
// It never leaves the dialog open: a test that does not get its answer fails, not hangs.
void AnswerFileDialog(const std::wstring& title, const std::wstring& file, std::wstring* seenTitle) {
  HWND dlg = nullptr;
  for (int i = 0; i < 600 && !dlg; ++i) {
    Sleep(50);
    EnumThreadWindows(
        GetWindowThreadProcessId(FindWindowW(L"ZelqaTestServices", nullptr), nullptr),
        [](HWND h, LPARAM p) -> BOOL {
          wchar_t cls[32] = {};
          GetClassNameW(h, cls, 32);
          if (std::wstring(cls) != L"#32770" || !IsWindowVisible(h)) return TRUE;
          *reinterpret_cast<HWND*>(p) = h;
          return FALSE;
        },
        LPARAM(&dlg));
  }
  if (!dlg) return;
  wchar_t t[256] = {};
  GetWindowTextW(dlg, t, 256);
  *seenTitle = t;
  if (!file.empty()) {
    // The file name field: a combo box in newer dialogs, an edit box in older ones.
    HWND name = GetDlgItem(dlg, 0x47C);
    if (!name) name = GetDlgItem(dlg, 0x480);
    SetWindowTextW(name, file.c_str());
    PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && IsWindow(dlg); ++i) Sleep(50);
  }
  if (IsWindow(dlg)) PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(Win32ControlServices, FileDialogKeepsItsFileNameAcrossACancel) {
  const std::string folder = FreshFolder("客户端");
  const std::string chosen = folder + "\\DNF.exe";
  ASSERT_TRUE(PutFile(chosen, "MZ"));
  std::wstring seen;
  std::thread user(AnswerFileDialog, Wide("标题一"), Wide(chosen), &seen);
  EXPECT_TRUE(gui.ShowFileDialog("服务窗口", "对话框", folder, "标题一"));
  user.join();
  EXPECT_EQ(seen, Wide("标题一"));
  EXPECT_EQ(gui.GetText("服务窗口", "对话框"), chosen);
  std::thread cancel(AnswerFileDialog, Wide("标题二"), L"", &seen);
  EXPECT_FALSE(gui.ShowFileDialog("服务窗口", "对话框", folder, "标题二"));
  cancel.join();
  EXPECT_EQ(seen, Wide("标题二"));
  EXPECT_EQ(gui.GetText("服务窗口", "对话框"), chosen);
}

}  // namespace
