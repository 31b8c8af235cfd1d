#include <gtest/gtest.h>

#include "automation/input_primitives.h"
#include "app/program.h"
#include "tests/contract/input_cases.h"
#include "tests/unit/sim_game.h"

namespace {

using input_cases::Posted;

class InputPrimitivesTest : public ::testing::Test {
 protected:
  sim::World world;
  Program prog{world.platform};
  SimGame game = StartSimGame(world, true, 100, 100);

  std::vector<Posted> PostedTo(uint64_t window) {
    std::vector<Posted> out;
    for (const auto& d : world.desktop.To(window))
      if (d.via == sim::Delivered::Post) out.push_back({d.message, d.wParam, d.lParam});
    return out;
  }
};

TEST_F(InputPrimitivesTest, PostedMouseMessagesFollowTheTable) {
  for (const auto& c : input_cases::MouseCases()) {
    SCOPED_TRACE(c.name);
    world.desktop.log.clear();
    world.desktop.cursor = {100 + input_cases::kCursorInClient.x, 100 + input_cases::kCursorInClient.y};
    PostMouseInput(prog, game.main, c.x, c.y, c.button, c.action);
    EXPECT_EQ(PostedTo(game.main), c.expect);
    EXPECT_EQ(world.desktop.log.size(), c.expect.size());  // nothing went anywhere else
  }
}

TEST_F(InputPrimitivesTest, WindowZeroMeansTheDesktopIconList) {
  // Without the shell's windows the messages go to the thread's own queue.
  PostMouseInput(prog, 0, 5, 6, 1, 3);
  ASSERT_EQ(world.desktop.log.size(), 2u);
  EXPECT_EQ(world.desktop.log[0].window, 0u);

  sim::OtherWindow progman;
  progman.className = "Progman";
  progman.title = "Program Manager";
  progman.rect = {0, 0, 1280, 1024};
  const uint64_t pm = world.desktop.AddWindow(progman);
  sim::OtherWindow view;
  view.className = "SHELLDLL_DefView";
  view.parent = pm;
  const uint64_t dv = world.desktop.AddWindow(view);
  sim::OtherWindow list;
  list.className = "SysListView32";
  list.parent = dv;
  const uint64_t lv = world.desktop.AddWindow(list);
  world.desktop.log.clear();
  PostMouseInput(prog, 0, 5, 6, 1, 3);
  EXPECT_EQ(PostedTo(lv), (std::vector<Posted>{{kWmMouseMove, 2, PackPoint(5, 6)}, {kWmLButtonDown, 1, PackPoint(5, 6)}}));
}

TEST_F(InputPrimitivesTest, PackedPointIsTheSumTruncatedTo32Bits) {
  EXPECT_EQ(PackPoint(284, 455), 0x01C7011C);
  EXPECT_EQ(PackPoint(65535, 0), 0xFFFF);
  EXPECT_EQ(uint32_t(PackPoint(0, 65535)), 0xFFFF0000u);
  // A negative x borrows from y: the sum, not the usual word packing.
  EXPECT_EQ(uint32_t(PackPoint(-1, 1)), 0x0000FFFFu);
}

TEST_F(InputPrimitivesTest, CursorAndClientOrigin) {
  world.desktop.cursor = {150, 260};
  EXPECT_EQ(CursorInClient(prog, game.main).x, 50);
  EXPECT_EQ(CursorInClient(prog, game.main).y, 160);
  // Window 0: the screen position unchanged.
  EXPECT_EQ(CursorInClient(prog, 0).x, 150);
  EXPECT_EQ(CursorInClient(prog, 0).y, 260);
  // ClientOrigin of 0 is the foreground window's; nothing in front leaves (0, 0).
  EXPECT_EQ(ClientOrigin(prog, 0).x, 0);
  world.desktop.SetForeground(game.chat);
  EXPECT_EQ(ClientOrigin(prog, 0).x, 740);
  EXPECT_EQ(ClientOrigin(prog, 0).y, 100);
  // A framed window's client origin lies inside its frame.
  world.desktop.Win(game.main).frame = {3, 22, 3, 3};
  EXPECT_EQ(ClientOrigin(prog, game.main).x, 103);
  EXPECT_EQ(ClientOrigin(prog, game.main).y, 122);
  EXPECT_EQ(ClientOrigin(prog, 0xDEAD).x, 0);
}

TEST_F(InputPrimitivesTest, ReadPixelByChannel) {
  world.desktop.PaintClient(game.main, 93, 405, 0x7832C8);  // red 200, green 50, blue 120
  const struct {
    int32_t channel;
    int32_t expect;
  } cases[] = {{0, 0x7832C8}, {1, 200}, {2, 50}, {3, 120}, {6, 150}, {4, -1}, {5, -1}, {-1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    EXPECT_EQ(ReadPixel(prog, game.main, true, 93, 405, c.channel), c.expect);
  }
  // Screen coordinates, and what covers the game is what is read.
  EXPECT_EQ(ReadPixel(prog, game.main, false, 193, 505), 0x7832C8);
  sim::OtherWindow cover;
  cover.rect = {180, 500, 200, 520};
  cover.fill = 0x123456;
  world.desktop.AddWindow(cover);
  EXPECT_EQ(ReadPixel(prog, game.main, true, 93, 405), 0x123456);
  // Outside the screen: CLR_INVALID, whose bytes are all 0xFF.
  EXPECT_EQ(uint32_t(ReadPixel(prog, 0, false, -1, 5)), plat::kClrInvalid);
  EXPECT_EQ(ReadPixel(prog, 0, false, 5000, 5, 1), 255);
  EXPECT_EQ(ReadPixel(prog, 0, false, 5000, 5, 6), 0);
}

TEST_F(InputPrimitivesTest, PostKeyToWindowByMode) {
  for (const auto& c : input_cases::KeyPostCases()) {
    SCOPED_TRACE(c.mode);
    world.desktop.log.clear();
    PostKeyToWindow(prog, game.main, c.key, c.mode);
    EXPECT_EQ(PostedTo(game.main), c.expect);
    EXPECT_EQ(prog.input.postKeyCode, c.key);
    EXPECT_EQ(prog.input.postKeyMode, c.mode);
  }
  // Window 0 posts nothing, with or without children.
  world.desktop.log.clear();
  PostKeyToWindow(prog, 0, 13, 1, true);
  PostKeyToWindow(prog, 0, 13, 1, false);
  EXPECT_TRUE(world.desktop.log.empty());
  EXPECT_EQ(PostKeyByMode(prog, 0), 0);
  EXPECT_EQ(PostKeyByMode(prog, game.main), 1);
}

TEST_F(InputPrimitivesTest, PostKeyToWindowReachesEveryDescendant) {
  sim::OtherWindow child;
  child.parent = game.main;
  const uint64_t a = world.desktop.AddWindow(child);
  child.parent = a;
  const uint64_t b = world.desktop.AddWindow(child);
  world.desktop.log.clear();
  PostKeyToWindow(prog, game.main, 13, 1, true);
  ASSERT_EQ(world.desktop.log.size(), 3u);
  EXPECT_EQ(world.desktop.log[0].window, game.main);
  EXPECT_EQ(world.desktop.log[1].window, a);
  EXPECT_EQ(world.desktop.log[2].window, b);
}

struct Event {
  bool sendInput;
  uint32_t flags;
  int64_t atMs;
};

std::vector<Event> Injected(sim::World& world) {
  std::vector<Event> out;
  for (const auto& i : world.input.injected) out.push_back({i.sendInput, i.flags, i.atUs / 1000});
  return out;
}

bool operator==(const Event& a, const Event& b) {
  return a.sendInput == b.sendInput && a.flags == b.flags && a.atMs == b.atMs;
}

TEST_F(InputPrimitivesTest, KeyModes) {
  const struct {
    bool sendInput;
    uint32_t key;
    int32_t mode;
    bool extended;
    std::vector<uint32_t> flags;
  } cases[] = {
      {false, 0x41, 3, false, {0}},          {false, 0x41, 0, false, {0, 2}},   {false, 0x41, 4, false, {2}},
      {false, 0x41, 1, false, {0, 2}},       {true, 0x28, 3, true, {1}},        {true, 0x28, 4, true, {3}},
      {true, 0x28, 0, false, {0, 2}},        {false, 0x28, 4, true, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.sendInput ? "SendInput" : "keybd_event") << " mode " << c.mode);
    world.input.injected.clear();
    if (c.sendInput)
      PressKeySendInput(prog, c.key, c.mode, c.extended);
    else
      PressKeyKeybd(prog, c.key, c.mode, c.extended);
    std::vector<uint32_t> flags;
    for (const auto& i : world.input.injected) {
      flags.push_back(i.flags);
      EXPECT_EQ(i.vk, c.key);
      EXPECT_EQ(i.scan, world.input.MapVirtualKey(c.key, 0));
      EXPECT_NE(i.scan, 0u);
      EXPECT_EQ(i.extra, kOwnInputTag);  // the program's own keys carry its tag
      EXPECT_EQ(i.sendInput, c.sendInput);
    }
    EXPECT_EQ(flags, c.flags);
  }
}

TEST_F(InputPrimitivesTest, SendInputRecordCarriesTheTickCount) {
  world.RunForMs(1234);
  PressKeySendInput(prog, 0x28, 3, true);
  ASSERT_EQ(world.input.injected.size(), 1u);
  EXPECT_EQ(world.input.injected[0].time, 1234u);
}

TEST_F(InputPrimitivesTest, HeldPressTimelines) {
  // A handler due during the hold: keybd_event blocks it, SendInput lets it run.
  std::vector<int64_t> ran;
  world.AtMs(5, [&] {
    plat::ThreadMsg m;
    world.core.Post(m, [&] { ran.push_back(world.NowMs()); });
  });
  PressKeyKeybd(prog, 0x41, 10, false);
  EXPECT_EQ(Injected(world), (std::vector<Event>{{false, 0, 0}, {false, 2, 0}, {false, 0, 0}, {false, 2, 10}}));
  EXPECT_EQ(world.NowMs(), 20);
  EXPECT_TRUE(ran.empty());

  world.input.injected.clear();
  world.AtMs(25, [&] {
    plat::ThreadMsg m;
    world.core.Post(m, [&] { ran.push_back(world.NowMs()); });
  });
  PressKeySendInput(prog, 0x41, 10, false);
  EXPECT_EQ(Injected(world), (std::vector<Event>{{true, 0, 20}, {true, 2, 20}, {true, 0, 20}, {true, 2, 30}}));
  EXPECT_EQ(world.NowMs(), 40);
  // The blocked one ran at the first wait; the second inside the hold.
  EXPECT_EQ(ran, (std::vector<int64_t>{20, 25}));
}

TEST_F(InputPrimitivesTest, AsyncKeyStateIsNonzeroWhileDownOrPressedSince) {
  EXPECT_EQ(AsyncKeyState(prog, 13), 0);
  PressKeyKeybd(prog, 13, 3);
  EXPECT_NE(AsyncKeyState(prog, 13), 0);
  PressKeyKeybd(prog, 13, 4);
  EXPECT_EQ(AsyncKeyState(prog, 13), 0);  // the press was reported by the last query
  PressKeyKeybd(prog, 13);
  EXPECT_NE(AsyncKeyState(prog, 13), 0);  // pressed since
  EXPECT_EQ(AsyncKeyState(prog, 13), 0);
}

TEST_F(InputPrimitivesTest, InjectedKeysReachTheWindowInFront) {
  world.desktop.SetForeground(game.main);
  PressKeySendInput(prog, 0x49, 0);
  world.desktop.SetForeground(game.chat);
  PressKeySendInput(prog, 0x49, 3);
  auto main = world.desktop.To(game.main);
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[0].via, sim::Delivered::Input);
  EXPECT_EQ(main[0].message, plat::kWmKeyDown);
  EXPECT_EQ(main[1].message, plat::kWmKeyUp);
  EXPECT_EQ(world.desktop.To(game.chat).size(), 1u);
}

}  // namespace
