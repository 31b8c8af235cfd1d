// Key auto-fire under Wine: presses per second the fake game receives while a key is held,
// against the configured interval, and the spread of the gaps between presses.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "automation/input_primitives.h"
#include "tests/wine/autofire/program_driver.h"
#include "tests/wine/input/fake_game_client.h"

namespace {

using wine_test::FakeGame;

double At(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

std::vector<double> KeyTimes(const FakeGame& g, uint64_t vk, bool down, bool own) {
  std::vector<double> t;
  for (const auto& l : g.Lines())
    if (l.Get("kind") == "key" && l.Num("vk") == vk && (l.Num("down") == 1) == down &&
        (l.Num("extra") == kOwnInputTag) == own)
      t.push_back(l.Time());
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int holdMs = argc > 1 ? std::atoi(argv[1]) : 3000;
  // The helpers are found through the environment, as the tests find them.
  _putenv_s("ZELQA_FAKEGAME", wine_test::WindowsPath(ZELQA_FAKEGAME_PATH).c_str());
  _putenv_s("ZELQA_PRESSKEY", wine_test::WindowsPath(ZELQA_PRESSKEY_PATH).c_str());
  FakeGame game;
  if (!game.Start("--front --pos 300 300 --chat-pos 0 900")) {
    std::fprintf(stderr, "the fake game did not start\n");
    return 1;
  }
  ProgramDriver program;
  if (!program.Start() ||
      !program.WaitForText("透明标签_优化", "游戏窗口:" + std::to_string(game.pid) + "已开启，可以开始使用工具。", 15000)) {
    std::fprintf(stderr, "the program did not bind the fake game\n");
    return 1;
  }
  program.Click("按钮_按键添加");  // X
  const uint64_t kX = 0x58;
  std::printf("%-10s %8s %10s %10s %9s %9s %9s %9s %9s\n", "interval", "presses", "per s", "target/s", "gap med",
              "gap p10", "gap p90", "gap max", "gap sd");
  for (int interval : {10, 20, 50}) {
    program.SetText("编辑框_按键频率", std::to_string(interval));
    program.Click("按钮_按键");
    if (!program.WaitForText("按钮_按键", "关闭按键功能", 5000)) return 1;
    wine_test::PumpUntil([&] {
      SetForegroundWindow(game.main);
      return GetForegroundWindow() == game.main;
    });
    const size_t seenDowns = KeyTimes(game, kX, true, false).size();
    const size_t seenUps = KeyTimes(game, kX, false, false).size();
    wine_test::RunAndWait(wine_test::PressKeyCommand(std::to_string(kX) + " --hold " + std::to_string(holdMs)),
                          holdMs + 15000);
    wine_test::PumpFor(300);
    program.Click("按钮_按键");
    program.WaitForText("按钮_按键", "开启按键功能", 5000);
    const auto userDown = KeyTimes(game, kX, true, false), userUp = KeyTimes(game, kX, false, false);
    if (userDown.size() <= seenDowns || userUp.size() <= seenUps) return 1;
    const double from = userDown[seenDowns], to = userUp[seenUps];
    std::vector<double> presses;
    for (double t : KeyTimes(game, kX, true, true))
      if (t >= from && t <= to) presses.push_back(t);
    std::vector<double> gaps;
    for (size_t i = 1; i < presses.size(); ++i) gaps.push_back(presses[i] - presses[i - 1]);
    double mean = 0, sd = 0;
    for (double g : gaps) mean += g;
    if (!gaps.empty()) mean /= double(gaps.size());
    for (double g : gaps) sd += (g - mean) * (g - mean);
    if (gaps.size() > 1) sd = std::sqrt(sd / double(gaps.size() - 1));
    char name[16];
    std::snprintf(name, sizeof name, "%d ms", interval);
    std::printf("%-10s %8zu %10.1f %10.1f %9.2f %9.2f %9.2f %9.2f %9.2f\n", name, presses.size(),
                double(presses.size()) * 1000.0 / (to - from), 1000.0 / interval, At(gaps, 0.5), At(gaps, 0.1),
                At(gaps, 0.9), At(gaps, 1.0), sd);
  }
  std::printf("each key held %d ms from another process; each press is a down, a 3 ms hold and an up\n", holdMs);
  return 0;
}
