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
#include "tests/wine/input/button_checks.h"
#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "ui/marker_pictures.h"
#include "ui/templates.h"

namespace {

using wine_test::FakeGame;
using wine_test::LogLine;
using namespace wine_test;

// The marker picture as a file the fake game paints.
std::string MarkerFile() {
  const std::string path = wine_test::TempDir() + "\\marker.bmp";
  FILE* f = fopen(path.c_str(), "wb");
  if (f) {
    fwrite(kMarkerBmp, 1, sizeof kMarkerBmp, f);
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
  const plat::Picture& marker = MarkerPicture();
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
  // The same colours as the screen's pixels one by one.
  EXPECT_EQ(desktop.ScreenPixel(100 + 200, 100 + 150), marker.At(0, 0));
  EXPECT_EQ(desktop.ScreenPixel(100 + 226, 100 + 171), marker.At(26, 21));
  // A rectangle of another size is scaled to 640x480.
  plat::Picture half = desktop.CaptureScreen({100, 100, 420, 340}, kSnapshotWidth, kSnapshotHeight);
  EXPECT_EQ(half.width, 640);
  EXPECT_EQ(half.At(400, 300), marker.At(0, 0));
}

// ------------------------------------------------------------------ the real program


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
  ASSERT_TRUE(wine_test::BringToFront(prog.main));
  Click(menu);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(add) != 0; }, 3000));
  Click(add);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return IsWindowVisible(hotkey) != 0; }, 3000));
  Click(hotkey);
  ASSERT_TRUE(FocusOn(hotkey));
  ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x77")));
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(hotkey) == Wide("F8键"); }, 3000));
  Send(slot, CB_SETCURSEL, 1, 0);  // 第1排第1格
  ASSERT_EQ(TextOf(slot), Wide("第1排第1格"));
  Click(done);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return Send(list, LVM_GETITEMCOUNT, 0, 0) == 1; }, 3000));
  Click(start);
  ASSERT_TRUE(wine_test::PumpUntil([&] { return TextOf(start) == Wide("停止换装"); }, 3000));

  const auto pressSuitKey = [&] {
    ASSERT_TRUE(wine_test::BringToFront(game.main));
    ASSERT_TRUE(wine_test::RunAndWait(wine_test::PressKeyCommand("0x77")));
  };
  const std::vector<ExpectedButton> slotAndClose = {
      {WM_RBUTTONDOWN, 348, 235, 300}, {WM_RBUTTONUP, 348, 235, 100},   {WM_RBUTTONDOWN, 348, 235, 0},
      {WM_RBUTTONUP, 348, 235, 100},   {WM_LBUTTONDOWN, 284, 455, 300}, {WM_LBUTTONUP, 284, 455, 100},
      {WM_LBUTTONDOWN, 284, 210, 200}, {WM_LBUTTONUP, 284, 210, 100}};

  // The inventory is closed: it is opened by clicks.
  pressSuitKey();
  std::vector<ExpectedButton> want = {{WM_LBUTTONDOWN, 284, 455, 0},   {WM_LBUTTONUP, 284, 455, 100},
                                {WM_LBUTTONDOWN, 284, 210, 100}, {WM_LBUTTONUP, 284, 210, 100},
                                {WM_LBUTTONDOWN, 356, 204, 100}, {WM_LBUTTONUP, 356, 204, 100}};
  want.insert(want.end(), slotAndClose.begin(), slotAndClose.end());
  ASSERT_TRUE(wine_test::PumpUntil([&] { return ButtonMessages(game).size() >= want.size(); }, 15000));
  wine_test::PumpFor(500);  // and nothing more comes
  CheckButtonSequence(ButtonMessages(game), want);

  // The snapshot shows the inventory open: straight to its tab click.
  const size_t before = ButtonMessages(game).size();
  ASSERT_TRUE(PaintMarker(game, 200, 150));
  pressSuitKey();
  want = {{WM_LBUTTONDOWN, 356, 204, 0}, {WM_LBUTTONUP, 356, 204, 100}};
  want.insert(want.end(), slotAndClose.begin(), slotAndClose.end());
  ASSERT_TRUE(wine_test::PumpUntil([&] { return ButtonMessages(game).size() >= before + want.size(); }, 15000));
  wine_test::PumpFor(500);
  const auto all = ButtonMessages(game);
  CheckButtonSequence(std::vector<ButtonMessage>(all.begin() + long(before), all.end()), want);
}

}  // namespace
