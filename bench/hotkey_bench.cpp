// Hotkey press to the first message at the game: a helper process presses a key that the
// program's hotkey table holds; its WM_HOTKEY goes through the replaced window procedure
// and the table to a callback that posts a left button down at a game point into the fake
// game. Reported: press -> game received (end to end), press -> WM_HOTKEY (the system) and
// callback -> posts done (the program's own share), median and p99 in ms.
#include "platform/win32/win32_api.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/win32_names.h"
#include "bench/bench_clock.h"

#include "automation/hotkeys.h"
#include "automation/input_primitives.h"
#include "app/program.h"
#include "platform/win32/win32_world.h"
#include "tests/wine/input/fake_game_client.h"

namespace {

void Report(const char* what, std::vector<double> v) {
  if (v.empty()) {
    std::printf("%-34s no samples\n", what);
    return;
  }
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))]; };
  std::printf("%-34s n=%zu median %.3f ms  p99 %.3f ms\n", what, v.size(), at(0.5), at(0.99));
}

// Beside this program in the build tree, unless the environment says otherwise.
void DefaultPath(const char* name, const std::string& relative) {
  if (getenv(name)) return;
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string dir = self;
  dir = dir.substr(0, dir.find_last_of("\\/"));
  _putenv((std::string(name) + "=" + dir + relative).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
  DefaultPath("ZELQA_FAKEGAME", "\\..\\tests\\fakegame\\DNF.exe");
  DefaultPath("ZELQA_PRESSKEY", "\\..\\tests\\wine\\input\\zelqa_presskey.exe");
  win32::World world;
  Program prog(world.platform);

  wine_test::FakeGame game;
  if (!game.Start("--chat-pos 0 700")) {
    std::printf("the fake game did not start\n");
    return 1;
  }
  const uint64_t target = uint64_t(reinterpret_cast<uintptr_t>(game.main));
  HWND w = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const uint64_t window = uint64_t(reinterpret_cast<uintptr_t>(w));
  std::vector<double> hotkeyAt, ownShare;
  const int32_t id = AddGlobalHotkey(prog, window, 0, VK_F8, [&] {
    const double t0 = NowMs();
    PostMouseInput(prog, target, 284, 455, 1, 3);
    hotkeyAt.push_back(t0);
    ownShare.push_back(NowMs() - t0);
  });
  if (id == 0) {
    std::printf("F8 could not be registered\n");
    return 1;
  }
  const std::string stamps = wine_test::TempDir() + "\\presses.txt";
  DeleteFileA(stamps.c_str());
  const std::string cmd = wine_test::PressKeyCommand("0x77 --count " + std::to_string(presses) + " --gap 15 --stamp \"" + stamps + "\"");
  if (!wine_test::RunAndWait(cmd, 120000)) std::printf("the key presser did not finish\n");
  wine_test::PumpUntil([&] { return int(hotkeyAt.size()) >= presses; }, 10000);
  // Every down posted at the game: wait for all of them.
  auto downs = [&] {
    std::vector<double> t;
    for (const auto& l : game.Lines())
      if (l.Get("kind") == "msg" && l.Num("m") == WM_LBUTTONDOWN) t.push_back(l.Time());
    return t;
  };
  wine_test::PumpUntil([&] { return downs().size() >= hotkeyAt.size(); }, 20000);
  std::vector<double> pressed;
  if (FILE* f = fopen(stamps.c_str(), "rb")) {
    double t;
    while (fscanf(f, "%lf", &t) == 1) pressed.push_back(t);
    fclose(f);
  }
  const std::vector<double> received = downs();
  std::vector<double> endToEnd, toHotkey;
  const size_t n = std::min({pressed.size(), received.size(), hotkeyAt.size()});
  for (size_t i = 0; i < n; ++i) {
    endToEnd.push_back(received[i] - pressed[i]);
    toHotkey.push_back(hotkeyAt[i] - pressed[i]);
  }
  std::printf("presses %zu, hotkeys %zu, game received %zu\n", pressed.size(), hotkeyAt.size(), received.size());
  Report("press -> game received", endToEnd);
  Report("press -> callback (system)", toHotkey);
  Report("callback -> posted (program)", ownShare);
  ReleaseAllHotkeys(prog);
  DestroyWindow(w);
  return 0;
}
