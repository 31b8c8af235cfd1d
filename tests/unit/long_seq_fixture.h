#pragma once
// A whole program with a bound game on the simulated desktop, for the long sequences: the
// game's timeline (every half-click, character and enable change it received and every key
// injected), in ms from the start of the test's action.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "automation/input_primitives.h"
#include "platform/input.h"
#include "tests/unit/program_fixture.h"
#include "tests/unit/sim_game.h"

using Lines = std::vector<std::string>;

class LongSeqTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    g = StartSimGame(world);
    prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
    world.desktop.foreground = g.main;
    t0 = world.core.nowUs;
  }

  // "t L+ x,y" / "t R- x,y" for button messages, "t C 13" for a character, "t E0" / "t E1"
  // when the game window was disabled / enabled, "t K+ 40" / "t K- 40" for injected keys
  // (with " E" when extended and " !" when the game was not in front).
  Lines Timeline(int64_t from = -1) const {
    const int64_t start = from < 0 ? t0 : from;
    struct Item {
      int64_t at;
      int order;
      std::string text;
    };
    std::vector<Item> items;
    int order = 0;
    for (const auto& d : world.desktop.To(g.main)) {
      if (d.atUs < start) continue;
      std::string what;
      if (d.via == sim::Delivered::Post) {
        const char* b = d.message == kWmLButtonDown ? "L+" : d.message == kWmLButtonUp ? "L-"
                        : d.message == kWmRButtonDown ? "R+" : d.message == kWmRButtonUp ? "R-" : nullptr;
        if (b) what = std::string(b) + " " + std::to_string(d.lParam & 0xFFFF) + "," + std::to_string((d.lParam >> 16) & 0xFFFF);
        if (d.message == plat::kWmChar) what = "C " + std::to_string(d.wParam);
      } else if (d.via == sim::Delivered::Send && d.message == 0x000A) {
        what = d.wParam ? "E1" : "E0";
      }
      if (!what.empty()) items.push_back({d.atUs, order++, Ms(d.atUs) + " " + what});
    }
    for (const auto& k : world.input.injected) {
      if (k.atUs < start) continue;
      std::string s = Ms(k.atUs) + " K" + ((k.flags & plat::kKeyUp) ? "-" : "+") + " " + std::to_string(k.vk);
      if (k.flags & plat::kKeyExtended) s += " E";
      if (k.foreground != g.main) s += " !";
      items.push_back({k.atUs, order++, s});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    Lines out;
    for (auto& i : items) out.push_back(i.text);
    return out;
  }
  // Messages posted to the game and keys injected since the start.
  size_t Traffic() const {
    size_t n = 0;
    for (const auto& k : world.input.injected) n += k.atUs >= t0;
    for (const auto& d : world.desktop.log) n += d.atUs >= t0 && d.via == sim::Delivered::Post && d.window != 0;
    return n;
  }
  int64_t Elapsed() const { return (world.core.nowUs - t0) / 1000; }
  std::string Ms(int64_t us) const { return std::to_string((us - t0) / 1000); }

  // Something the user does at a time from the start, handled when the program takes messages.
  void At(int64_t ms, std::function<void()> fn) {
    world.core.At(t0 + ms * 1000, [this, fn] { world.core.Post({}, fn); });
  }
  // Looks at the program at a time from the start (before anything else due then runs).
  void LookAt(int64_t ms, std::function<void()> fn) { world.core.At(t0 + ms * 1000, fn); }
  void Click(const char* ctl) { gui.Click(kMainWindow, ctl); }
  void ClickAt(int64_t ms, const char* ctl) {
    At(ms, [this, ctl] { gui.Click(kMainWindow, ctl); });
  }
  void SetField(const std::string& ctl, const std::string& text) { gui.SetText(kMainWindow, ctl, text); }
  bool Enabled(const std::string& ctl) { return gui.GetEnabled(kMainWindow, ctl); }
  std::string Popup(const char* ctl) { return gui.GetText(kProgressPopup, ctl); }
  bool PopupShown() { return gui.GetVisible(kProgressPopup, ""); }
  bool GameEnabled() { return world.desktop.IsEnabled(g.main); }

  SimGame g;
  int64_t t0 = 0;
};
