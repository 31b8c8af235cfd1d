// Suits against the fake game: the snapshot of its window keeps exact colours, and a suit
// hotkey pressed in another process makes the real program click the game's inventory,
// opening it by clicks when it is closed and going straight on when the snapshot shows it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_gbk.h"

#include <string>
#include <vector>

#include "automation/game_snapshot.h"
#include "tests/wine/input/fake_game_client.h"
#include "ui/marker_pictures.h"
#include "ui/templates.h"

namespace {

using wine_test::FakeGame;
using wine_test::LogLine;

std::wstring Wide(const std::string& gbk) {
  int n = MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), nullptr, 0);
  std::wstring w(size_t(n), L'\0');
  MultiByteToWideChar(936, 0, gbk.data(), int(gbk.size()), w.data(), n);
  return w;
}

// The marker picture as a file the fake game paints.
std::string MarkerFile() {
  const std::string path = wine_test::TempDir() + "\\marker_inventory.bmp";
  FILE* f = fopen(path.c_str(), "wb");
  if (f) {
    fwrite(kMarkerInventoryBmp, 1, sizeof kMarkerInventoryBmp, f);
    fclose(f);
  }
  return path;
}

// Paints the marker at a client point of the game and waits until it has done so.
bool PaintMarker(const FakeGame& game, int x, int y) {
  const size_t before = game.Lines().size();
  game.Command("bmp " + std::to_string(x) + " " + std::to_string(y) + " " + MarkerFile());
  return wine_test::PumpUntil([&] {
    const auto lines = game.Lines();
    for (size_t i = before; i < lines.size(); ++i)
      if (lines[i].Get("kind") == "cmd") return true;
    return false;
  });
}

plat::Rect RectOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return {r.left, r.top, r.right, r.bottom};
}

bool ShowsAt(const plat::Picture& s, const plat::Picture& m, int x0, int y0) {
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (s.At(x0 + x, y0 + y) != m.At(x, y)) return false;
  return true;
}

TEST(OutfitWine, TheSnapshotOfTheGameWindowKeepsExactColours) {
  wine_test::ParkCursor();
  FakeGame game;
  ASSERT_TRUE(game.Start("--front --pos 100 100 --chat-pos 0 760"));
  win32::Desktop desktop;
  const plat::Picture& marker = InventoryMarker();
  plat::Picture s = desktop.CaptureScreen(RectOf(game.main), kSnapshotWidth, kSnapshotHeight);
  ASSERT_EQ(s.width, 640);
  ASSERT_EQ(s.height, 480);
  EXPECT_FALSE(IsMarkerShown(s, marker));

  ASSERT_TRUE(PaintMarker(game, 200, 150));
  EXPECT_TRUE(wine_test::PumpUntil([&] {
    SetForegroundWindow(game.main);
    s = desktop.CaptureScreen(RectOf(game.main), kSnapshotWidth, kSnapshotHeight);
    return ShowsAt(s, marker, 200, 150);
  }, 5000));
  EXPECT_TRUE(IsMarkerShown(s, marker));
  EXPECT_FALSE(IsMarkerShown(s, DressUpMarker()));
  // The same colours as the screen's pixels one by one.
  EXPECT_EQ(desktop.ScreenPixel(100 + 200, 100 + 150), marker.At(0, 0));
  EXPECT_EQ(desktop.ScreenPixel(100 + 226, 100 + 171), marker.At(26, 21));
  // A rectangle of another size is scaled to 640x480.
  plat::Picture half = desktop.CaptureScreen({100, 100, 420, 340}, kSnapshotWidth, kSnapshotHeight);
  EXPECT_EQ(half.width, 640);
  EXPECT_EQ(half.At(400, 300), marker.At(0, 0));
}

// ------------------------------------------------------------------ the real program

// Controls carry the id 1000 + their place in the window's template.
int ControlId(const std::string& name) {
  const plat::WindowDef def = MainWindowTemplate();
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == name) return 1000 + int(i);
  return -1;
}

struct Search {
  DWORD pid;
  int id;
  HWND found;
};

HWND MainWindowOf(DWORD pid) {
  Search s{pid, 0, nullptr};
  EnumWindows(
      [](HWND h, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        if (owner == s->pid && std::wstring(cls) == L"ZelqaDNF" && IsWindowVisible(h)) {
          s->found = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&s));
  return s.found;
}

HWND Control(HWND main, const std::string& name) {
  Search s{0, ControlId(name), nullptr};
  EnumChildWindows(
      main,
      [](HWND h, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        if (GetDlgCtrlID(h) == s->id) {
          s->found = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&s));
  return s.found;
}

std::wstring TextOf(HWND h) {
  wchar_t buf[512] = {};
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 512, LPARAM(buf), SMTO_ABORTIFHUNG, 2000, &got);
  return buf;
}

LRESULT Send(HWND h, UINT m, WPARAM w, LPARAM l) {
  DWORD_PTR got = 0;
  SendMessageTimeoutW(h, m, w, l, SMTO_ABORTIFHUNG, 5000, &got);
  return LRESULT(got);
}

void Click(HWND h) {
  PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// The program in a folder of its own: no shortcut offer, and the maker's services at a
// closed local port.
class TheProgram {
 public:
  bool Start() {
    folder = wine_test::TempDir() + "\\outfit-prog";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string exe = folder + "\\ZelqaDNFRavik.exe";
    if (!CopyFileA(wine_test::WindowsPath(wine_test::EnvOr("ZELQA_APP", "ZelqaDNFRavik.exe")).c_str(), exe.c_str(),
                   FALSE))
      return false;
    WriteBytes(folder + "\\set.ini", "[useset]\r\nset3=0\r\nset1=0\r\n");
    WriteBytes(folder + "\\zelqa-settings.ini",
               "[settings]\r\nproductHost=127.0.0.1:9\r\ngameZoneHost=127.0.0.1:9\r\ntoolsHost=127.0.0.1:9\r\n"
               "passportHost=127.0.0.1:9\r\nupdateHost=127.0.0.1:9\r\nrequestTimeoutMs=1000\r\n");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string cmd = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
      return false;
    return wine_test::PumpUntil([&] { return (main = MainWindowOf(pi.dwProcessId)) != nullptr; }, 30000);
  }
  ~TheProgram() {
    if (!pi.hProcess) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  std::string folder;
  PROCESS_INFORMATION pi{};
  HWND main = nullptr;
};

struct Half {
  double t;
  uint32_t message;
  int x, y;
};

// The button messages posted to the fake game's main window, in order.
std::vector<Half> ButtonMessages(const FakeGame& game) {
  std::vector<Half> out;
  for (const auto& l : game.Lines()) {
    if (l.Get("kind") != "msg" || l.Get("win") != "main" || l.Get("via") != "post") continue;
    const uint32_t m = uint32_t(l.Num("m"));
    if (m != WM_LBUTTONDOWN && m != WM_LBUTTONUP && m != WM_RBUTTONDOWN && m != WM_RBUTTONUP) continue;
    const uint64_t lp = l.Num("l");
    out.push_back({l.Time(), m, int(lp & 0xFFFF), int((lp >> 16) & 0xFFFF)});
  }
  return out;
}

struct Expected {
  uint32_t message;
  int x, y;
  double after;  // ms after the message before
};

void CheckSequence(const std::vector<Half>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].message, want[i].message);
    EXPECT_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].y, want[i].y);
    // Waits under Wine land within a few milliseconds; a loaded machine gets its slack.
    if (i > 0) {
      EXPECT_NEAR(got[i].t - got[i - 1].t, want[i].after, 60.0);
    }
  }
}

TEST(OutfitWine, ASuitHotkeyClicksTheGamesInventory) {
  wine_test::ParkCursor();
  FakeGame game;
  // Beside the program's window, not under it.
  ASSERT_TRUE(game.Start("--pos 630 540 --chat-pos 0 760"));
  TheProgram prog;
  ASSERT_TRUE(prog.Start());
  HWND status = Control(prog.main, "透明标签_优化");
  ASSERT_NE(status, nullptr);
  const std::wstring bound = Wide("游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。");
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(status) == bound; }, 15000))
      << "status: " << win32::Gbk(TextOf(status));

  // Page 换装, the editor, F8 captured as the suit's hotkey, the first bag slot, 完成.
  HWND menu = Control(prog.main, "透明标签_5"), add = Control(prog.main, "按钮_换装1");
  HWND hotkey = Control(prog.main, "编辑框_换装键"), slot = Control(prog.main, "组合框_换装1");
  HWND done = Control(prog.main, "按钮_换装"), start = Control(prog.main, "按钮_开启换装");
  HWND list = Control(prog.main, "超级列表框_换装");
  ASSERT_TRUE(menu && add && hotkey && slot && done && start && list);
  ASSERT_TRUE(wine_test::PumpUntil([&] {
    SetForegroundWindow(prog.main);
    return GetForegroundWindow() == prog.main;
  }));
  Click(menu);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(add) != 0; }, 3000));
  Click(add);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(hotkey) != 0; }, 3000));
  Click(hotkey);
  wine_test::PumpFor(200);
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x77")));
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(hotkey) == Wide("F8键"); }, 3000));
  Send(slot, CB_SETCURSEL, 1, 0);  // 第1排第1格
  ASSERT_EQ(TextOf(slot), Wide("第1排第1格"));
  Click(done);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return Send(list, LVM_GETITEMCOUNT, 0, 0) == 1; }, 3000));
  Click(start);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(start) == Wide("停止换装"); }, 3000));

  const auto pressSuitKey = [&] {
    ASSERT_TRUE(wine_test::PumpUntil([&] {
      SetForegroundWindow(game.main);
      return GetForegroundWindow() == game.main;
    }));
    ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x77")));
  };
  const std::vector<Expected> slotAndClose = {
      {WM_RBUTTONDOWN, 348, 235, 300}, {WM_RBUTTONUP, 348, 235, 100},   {WM_RBUTTONDOWN, 348, 235, 0},
      {WM_RBUTTONUP, 348, 235, 100},   {WM_LBUTTONDOWN, 284, 455, 300}, {WM_LBUTTONUP, 284, 455, 100},
      {WM_LBUTTONDOWN, 284, 210, 200}, {WM_LBUTTONUP, 284, 210, 100}};

  // The inventory is closed: it is opened by clicks.
  pressSuitKey();
  std::vector<Expected> want = {{WM_LBUTTONDOWN, 284, 455, 0},   {WM_LBUTTONUP, 284, 455, 100},
                                {WM_LBUTTONDOWN, 284, 210, 100}, {WM_LBUTTONUP, 284, 210, 100},
                                {WM_LBUTTONDOWN, 356, 204, 100}, {WM_LBUTTONUP, 356, 204, 100}};
  want.insert(want.end(), slotAndClose.begin(), slotAndClose.end());
  ASSERT_TRUE(wine_test::PumpUntil([&] { return ButtonMessages(game).size() >= want.size(); }, 15000));
  wine_test::PumpFor(500);  // and nothing more comes
  CheckSequence(ButtonMessages(game), want);

  // The snapshot shows the inventory open: straight to its tab click.
  const size_t before = ButtonMessages(game).size();
  ASSERT_TRUE(PaintMarker(game, 200, 150));
  pressSuitKey();
  want = {{WM_LBUTTONDOWN, 356, 204, 0}, {WM_LBUTTONUP, 356, 204, 100}};
  want.insert(want.end(), slotAndClose.begin(), slotAndClose.end());
  ASSERT_TRUE(wine_test::PumpUntil([&] { return ButtonMessages(game).size() >= before + want.size(); }, 15000));
  wine_test::PumpFor(500);
  const auto all = ButtonMessages(game);
  CheckSequence(std::vector<Half>(all.begin() + long(before), all.end()), want);
}

}  // namespace
