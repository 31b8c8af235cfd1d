// The real program: the desktop shortcut, the tray menu's items, the About box, a
// web-page window, and launching the chosen client with the memory trim running beside it.
#include <windows.h>

#include <objbase.h>
#include <psapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/wine/frame/frame_wine_support.h"
#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "ui/templates.h"
#include "ui/web_windows.h"

using frame_test::ChooseMenuItem;
using frame_test::RecordedLines;
using frame_test::TopWindowCaptioned;
using wine_test::PumpUntil;
using wine_test::TheProgram;
using wine_test::Wide;

namespace {

constexpr UINT kTrayMessage = WM_APP + 2;  // the tray icon's callback in the real backend

std::vector<std::string> NamesOf(const plat::WindowDef& def) {
  std::vector<std::string> names;
  for (const auto& c : def.controls) names.push_back(c.name);
  return names;
}

bool Answers(HWND h) {
  DWORD_PTR r = 0;
  return SendMessageTimeoutW(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r) != 0;
}

void PushButton(HWND main, const std::string& name) { PostMessageW(wine_test::Control(main, name), BM_CLICK, 0, 0); }

void RightClickTray(HWND main) {
  frame_test::ParkCursorForMenus();
  PostMessageW(main, kTrayMessage, 1, WM_RBUTTONUP);
}

std::wstring TextsOf(HWND top) {
  std::wstring all;
  EnumChildWindows(
      top,
      [](HWND h, LPARAM p) -> BOOL {
        wchar_t t[512] = {};
        GetWindowTextW(h, t, 512);
        *reinterpret_cast<std::wstring*>(p) += std::wstring(t) + L"\n";
        return TRUE;
      },
      LPARAM(&all));
  return all;
}

// The program started with the shortcut offer on, and the offer taken with its 确定.
void AcceptShortcutOffer(TheProgram& p, HWND& prompt) {
  p.setIni = "[useset]\r\nset1=0\r\n";  // the offer is on
  ASSERT_TRUE(p.Start());
  ASSERT_TRUE(PumpUntil([&] { return (prompt = TopWindowCaptioned(p.pi.dwProcessId, L"ZelqaDNF", L"")) != nullptr; }, 20000));
  const int ok = frame_test::IdIn(NamesOf(ShortcutPromptTemplate()), shortcut_window::kOk);
  PostMessageW(wine_test::ChildWithId(prompt, ok), BM_CLICK, 0, 0);
}

TEST(FrameExe, DesktopShortcutIsWrittenThroughTheShellLink) {
  const std::string desktop = frame_test::FreshFolder("桌面");
  frame_test::RegistryValue desktopFolder(HKEY_CURRENT_USER,
                                          L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                                          L"Desktop", Wide(desktop), REG_EXPAND_SZ);
  ASSERT_TRUE(desktopFolder.ok);
  TheProgram p;
  HWND prompt = nullptr;
  ASSERT_NO_FATAL_FAILURE(AcceptShortcutOffer(p, prompt));
  const std::string link = desktop + "\\ZelqaDNFRavik.lnk";
  ASSERT_TRUE(PumpUntil([&] { return GetFileAttributesW(Wide(link).c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(prompt); }, 10000));

  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* sl = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&sl))));
  IPersistFile* pf = nullptr;
  ASSERT_TRUE(SUCCEEDED(sl->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pf))));
  ASSERT_TRUE(SUCCEEDED(pf->Load(Wide(link).c_str(), STGM_READ)));
  wchar_t buf[MAX_PATH * 2] = {};
  sl->GetPath(buf, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
  const std::wstring target = Wide(p.folder + "\\ZelqaDNF.exe");
  EXPECT_EQ(std::wstring(buf), target);
  sl->GetWorkingDirectory(buf, MAX_PATH * 2);
  EXPECT_EQ(std::wstring(buf), Wide(p.folder + "\\"));
  sl->GetArguments(buf, MAX_PATH * 2);
  EXPECT_EQ(std::wstring(buf), L"Zelqa-DNFRavik");
  int index = -1;
  sl->GetIconLocation(buf, MAX_PATH * 2, &index);
  EXPECT_EQ(std::wstring(buf), target);
  EXPECT_EQ(index, 0);
  int show = -1;
  sl->GetShowCmd(&show);
  EXPECT_EQ(show, SW_SHOWNORMAL);
  buf[0] = L'x';
  sl->GetDescription(buf, MAX_PATH * 2);
  EXPECT_EQ(std::wstring(buf), L"");
  WORD hotkey = 1;
  sl->GetHotkey(&hotkey);
  EXPECT_EQ(hotkey, 0);
  pf->Release();
  sl->Release();
  CoUninitialize();

  PushButton(p.main, main_window::kCloseButton);
  EXPECT_TRUE(p.Ended(20000));
}

TEST(FrameExe, TheShortcutLandsOnThePrefixsOwnDesktopNotInTheHomeFolder) {
  wchar_t desktop[MAX_PATH] = {};
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop)));
  const std::wstring link = std::wstring(desktop) + L"\\ZelqaDNFRavik.lnk";
  DeleteFileW(link.c_str());
  // The home folder, as Wine names it to its programs ("\\??\\Z:\\home\\user").
  wchar_t home[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableW(L"WINEHOMEDIR", home, MAX_PATH), 0u);
  std::wstring homeFolder = home;
  if (homeFolder.rfind(L"\\??\\", 0) == 0) homeFolder.erase(0, 4);
  auto exists = [](const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; };
  const std::wstring homeLinks[] = {homeFolder + L"\\ZelqaDNFRavik.lnk", homeFolder + L"\\Desktop\\ZelqaDNFRavik.lnk"};
  const bool before[] = {exists(homeLinks[0]), exists(homeLinks[1])};

  TheProgram p;
  HWND prompt = nullptr;
  ASSERT_NO_FATAL_FAILURE(AcceptShortcutOffer(p, prompt));
  EXPECT_TRUE(PumpUntil([&] { return exists(link); }, 20000));
  const bool after[] = {exists(homeLinks[0]), exists(homeLinks[1])};
  DeleteFileW(link.c_str());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(after[i], before[i]) << frame_test::Utf8(homeLinks[i]);
  PushButton(p.main, main_window::kCloseButton);
  EXPECT_TRUE(p.Ended(20000));
}

TEST(FrameExe, TrayMenuItemsRunAndTheAboutBoxComesAndGoes) {
  const std::string log = frame_test::FreshFolder("tray") + "\\opened.log";
  frame_test::RecordingBrowser browser(log);
  ASSERT_TRUE(browser.ok());
  TheProgram p;
  ASSERT_TRUE(p.Start());
  const DWORD pid = p.pi.dwProcessId;

  // The 配置 button's menu hides, the tray icon's menu shows again.
  ASSERT_TRUE(wine_test::BringToFront(p.main));
  frame_test::ParkCursorForMenus();
  PushButton(p.main, main_window::kConfigButton);
  ASSERT_TRUE(ChooseMenuItem(pid, 1));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(p.main); }, 10000));
  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 1));
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(p.main) != FALSE; }, 10000));

  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 4));  // 清除所有控制快捷键
  EXPECT_TRUE(Answers(p.main));

  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 5));  // 访问专区
  ASSERT_EQ(RecordedLines(log, 1, 20000).size(), 1u);
  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 6));  // 提交BUG
  auto lines = RecordedLines(log, 2, 20000);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"http://127.0.0.1:9/\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"http://127.0.0.1:9/feedback/qrn/web/suggest.php?GameID=147\""), std::string::npos)
      << lines[1];

  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 7));  // 关于
  HWND about = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (about = TopWindowCaptioned(pid, L"#32770", nullptr)) != nullptr; }, 20000));
  wchar_t caption[256] = {};
  GetWindowTextW(about, caption, 256);
  EXPECT_NE(std::wstring(caption).find(L"ZelqaDNFRavik"), std::wstring::npos);
  EXPECT_NE(TextsOf(about).find(Wide("作者：Zelqa")), std::wstring::npos) << frame_test::Utf8(TextsOf(about));
  frame_test::PauseForScreenshot("about");
  PostMessageW(about, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(about); }, 10000));
  EXPECT_TRUE(Answers(p.main));

  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 8));  // 退出
  ASSERT_TRUE(p.Ended(20000));
  DWORD code = 1234;
  GetExitCodeProcess(p.pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
}

TEST(FrameExe, CloseButtonAsksAndHidesToTheTray) {
  TheProgram p;
  p.setIni = "[useset]\r\nset3=0\r\n";  // nothing remembered: the close button asks
  ASSERT_TRUE(p.Start());
  const DWORD pid = p.pi.dwProcessId;
  PushButton(p.main, main_window::kCloseButton);
  HWND dialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (dialog = TopWindowCaptioned(pid, L"ZelqaDNF", Wide("退出").c_str())) != nullptr; }, 20000));
  frame_test::PauseForScreenshot("exit-dialog");
  const auto names = NamesOf(ExitConfirmTemplate());
  auto control = [&](const char* name) { return wine_test::ChildWithId(dialog, frame_test::IdIn(names, name)); };
  EXPECT_EQ(wine_test::TextOf(control(exit_window::kHideChoice)), Wide("隐藏到任务栏，不退出程序"));
  // 确定 before a choice: the dialog stays.
  PostMessageW(control(exit_window::kOk), BM_CLICK, 0, 0);
  EXPECT_TRUE(Answers(dialog));
  EXPECT_TRUE(IsWindowVisible(dialog));
  PostMessageW(control(exit_window::kHideChoice), BM_CLICK, 0, 0);
  PostMessageW(control(exit_window::kOk), BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog) && !IsWindowVisible(p.main); }, 10000));
  EXPECT_TRUE(Answers(p.main));  // hidden, not ended: the tray brings it back
  RightClickTray(p.main);
  ASSERT_TRUE(ChooseMenuItem(pid, 8));
  EXPECT_TRUE(p.Ended(20000));
}

TEST(FrameExe, WebPageWindowShowsItsAddressAndASecondOpenBringsItBack) {
  TheProgram p;
  ASSERT_TRUE(p.Start());
  const DWORD pid = p.pi.dwProcessId;
  const std::wstring caption = Wide("好感度查询");
  PushButton(p.main, main_window::kAffinityButton);
  HWND page = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (page = TopWindowCaptioned(pid, L"ZelqaDNF", caption.c_str())) != nullptr; }, 20000));
  // Without the browser engine the control shows the address it would load.
  HWND browser = wine_test::ChildWithId(page, frame_test::IdIn(NamesOf(AffinityQueryTemplate("")), web_page_window::kBrowser));
  ASSERT_TRUE(browser);
  EXPECT_EQ(wine_test::TextOf(browser), L"http://127.0.0.1:9/dnf/hgd-qx/");
  frame_test::PauseForScreenshot("web-page");
  RECT r;
  GetWindowRect(page, &r);
  EXPECT_EQ(r.right - r.left, 555);
  EXPECT_EQ(r.bottom - r.top, 620);

  // Something else in front, then the second open: the same window comes back to the front.
  SetForegroundWindow(p.main);
  PumpUntil([&] { return GetForegroundWindow() == p.main; }, 5000);
  PushButton(p.main, main_window::kAffinityButton);
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == page; }, 10000));
  EXPECT_EQ(TopWindowCaptioned(pid, L"ZelqaDNF", caption.c_str()), page);
  int copies = 0;
  for (HWND h = FindWindowW(L"ZelqaDNF", caption.c_str()); h; h = FindWindowExW(nullptr, h, L"ZelqaDNF", caption.c_str()))
    ++copies;
  EXPECT_EQ(copies, 1);
}

std::wstring ImageOf(DWORD pid) {
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!h) return L"";
  wchar_t path[MAX_PATH * 2] = {};
  DWORD n = MAX_PATH * 2;
  QueryFullProcessImageNameW(h, 0, path, &n);
  CloseHandle(h);
  return path;
}

TEST(FrameExe, LaunchStartsTheChosenClientAndTheMemoryTrimLeavesItRunning) {
  const std::string client = frame_test::FreshFolder("game 目录") + "\\start";
  CreateDirectoryW(Wide(client).c_str(), nullptr);
  const std::string exe = client + "\\DNFchina.exe";
  ASSERT_TRUE(CopyFileW(Wide(wine_test::WindowsPath(wine_test::EnvOr("ZELQA_FAKEGAME", "DNF.exe"))).c_str(),
                        Wide(exe).c_str(), FALSE));
  TheProgram p;
  p.setIni = "[useset]\r\nset3=0\r\nset1=0\r\nadd1=" + exe + "\r\n";
  ASSERT_TRUE(p.Start());
  HWND path = wine_test::Control(p.main, main_window::kMainClientPath);
  ASSERT_TRUE(PumpUntil([&] { return wine_test::TextOf(path) == Wide(exe); }, 20000));
  wine_test::Click(wine_test::Control(p.main, main_window::MenuItemLabel(main_window::kBasicMenuItem)));
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(path) != FALSE; }, 10000));  // the page of the paths
  frame_test::PauseForScreenshot("basic-page");
  PushButton(p.main, main_window::kLaunchButton);

  // The fake client's main window comes up, in a process of the chosen file.
  const std::wstring gameClass = Wide("地下城与勇士");
  HWND game = nullptr;
  DWORD gamePid = 0;
  ASSERT_TRUE(PumpUntil(
      [&] {
        for (HWND h = FindWindowW(gameClass.c_str(), nullptr); h; h = FindWindowExW(nullptr, h, gameClass.c_str(), nullptr)) {
          DWORD owner = 0;
          GetWindowThreadProcessId(h, &owner);
          if (_wcsicmp(ImageOf(owner).c_str(), Wide(exe).c_str()) == 0) {
            game = h;
            gamePid = owner;
            return true;
          }
        }
        return false;
      },
      30000));
  HANDLE gameProcess = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, gamePid);
  ASSERT_TRUE(gameProcess);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(p.main); }, 10000));  // the main window hid

  // A tick of the memory trim (the timer's own message): a pass over every process.
  PROCESS_MEMORY_COUNTERS before{}, after{};
  GetProcessMemoryInfo(gameProcess, &before, sizeof before);
  const int trimTimer = wine_test::ControlId(main_window::kMemoryTrimTimer);
  ASSERT_GT(trimTimer, 0);
  PostMessageW(p.main, WM_TIMER, WPARAM(trimTimer), 0);
  PostMessageW(p.main, WM_TIMER, WPARAM(trimTimer), 0);
  wine_test::PumpFor(1500);
  GetProcessMemoryInfo(gameProcess, &after, sizeof after);
  std::printf("[  NOTE    ] the client's working set: %zu KB before the trim, %zu KB after\n",
              size_t(before.WorkingSetSize / 1024), size_t(after.WorkingSetSize / 1024));
  EXPECT_EQ(WaitForSingleObject(gameProcess, 0), WAIT_TIMEOUT);  // the client runs on
  EXPECT_TRUE(Answers(game));
  EXPECT_TRUE(Answers(p.main));
  TerminateProcess(gameProcess, 0);
  WaitForSingleObject(gameProcess, 5000);
  CloseHandle(gameProcess);
}

TEST(FrameExe, AClientFileThatIsNotThereIsToldAndTheWindowStays) {
  const std::string exe = frame_test::FreshFolder("gone") + "\\start\\DNFchina.exe";  // no such file
  TheProgram p;
  p.setIni = "[useset]\r\nset3=0\r\nset1=0\r\nadd1=" + exe + "\r\n";
  ASSERT_TRUE(p.Start());
  HWND path = wine_test::Control(p.main, main_window::kMainClientPath);
  ASSERT_TRUE(PumpUntil([&] { return wine_test::TextOf(path) == Wide(exe); }, 20000));
  PushButton(p.main, main_window::kLaunchButton);
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = TopWindowCaptioned(p.pi.dwProcessId, L"#32770", Wide("信息：").c_str())) != nullptr; },
                        20000));
  const std::wstring texts = TextsOf(box);
  frame_test::PauseForScreenshot("launch-failed");
  // What could not be started, and the system's reason on the line after it.
  const size_t named = texts.find(Wide("无法启动：" + exe + "\r\n"));
  ASSERT_NE(named, std::wstring::npos) << frame_test::Utf8(texts);
  std::wstring reason = texts.substr(named + Wide("无法启动：" + exe + "\r\n").size());
  reason = reason.substr(0, reason.find(L'\n'));
  EXPECT_FALSE(reason.empty()) << frame_test::Utf8(texts);
  std::printf("[  NOTE    ] told: %s\n", frame_test::Utf8(texts).c_str());
  EXPECT_TRUE(IsWindowVisible(p.main));
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 10000));
  wine_test::PumpFor(500);
  EXPECT_TRUE(IsWindowVisible(p.main));  // not hidden as if the game had started
  EXPECT_TRUE(Answers(p.main));
}

}  // namespace
