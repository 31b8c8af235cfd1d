#pragma once
// A whole program with a bound game on the simulated desktop, and the game's timeline: every
// half-click it received and every key injected, in ms from the start of the test's action.
#include <string>
#include <vector>

#include "automation/game_snapshot.h"
#include "automation/input_primitives.h"
#include "automation/set_lists.h"
#include "tests/unit/program_fixture.h"
#include "tests/unit/sim_game.h"

class OutfitTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    const SimGame g = StartSimGame(world);
    pid = g.pid;
    gameWindow = g.main;
    world.desktop.Win(gameWindow).fill = 0x101010;
    prog.game.bound = {g.pid, g.main, int64_t(g.chat)};
    world.desktop.foreground = gameWindow;
    t0 = world.core.nowUs;
  }

  // "t L+ x,y" / "t L- x,y" / "t R+ ..." for button messages, "t K+ vk SI|KB" for keys.
  std::vector<std::string> Timeline() {
    struct Item {
      int64_t at;
      int order;
      std::string text;
    };
    std::vector<Item> items;
    int order = 0;
    for (const auto& d : world.desktop.To(gameWindow)) {
      if (d.via != sim::Delivered::Post || d.atUs < t0) continue;
      const char* what = d.message == kWmLButtonDown ? "L+" : d.message == kWmLButtonUp ? "L-"
                         : d.message == kWmRButtonDown ? "R+" : d.message == kWmRButtonUp ? "R-" : nullptr;
      if (!what) continue;
      const int x = int(d.lParam & 0xFFFF), y = int((d.lParam >> 16) & 0xFFFF);
      items.push_back({d.atUs, order++, Ms(d.atUs) + " " + what + " " + std::to_string(x) + "," + std::to_string(y)});
    }
    for (const auto& k : world.input.injected) {
      if (k.atUs < t0) continue;
      items.push_back({k.atUs, order++, Ms(k.atUs) + " K" + ((k.flags & plat::kKeyUp) ? "-" : "+") + " " +
                                            std::to_string(k.vk) + (k.sendInput ? " SI" : " KB")});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    std::vector<std::string> out;
    for (auto& i : items) out.push_back(i.text);
    return out;
  }
  // Every key the program injected and every message it posted to the game since the start.
  size_t Traffic() {
    size_t n = 0;
    for (const auto& k : world.input.injected) n += k.atUs >= t0;
    for (const auto& d : world.desktop.To(gameWindow)) n += d.atUs >= t0 && d.via == sim::Delivered::Post;
    return n;
  }
  int64_t Elapsed() const { return (world.core.nowUs - t0) / 1000; }
  std::string Ms(int64_t us) const { return std::to_string((us - t0) / 1000); }

  void AddRow(const std::string& list, const std::vector<std::string>& cells) { AppendRow(prog, list, cells); }
  // A suit row: name, hotkey, note, then the given items and "无" for the rest.
  void AddSuit(const std::string& hotkey, std::vector<std::string> items, int cells = SuitRow::kCells) {
    std::vector<std::string> row = {"s", hotkey, ""};
    for (auto& i : items) row.push_back(i);
    while (int(row.size()) < cells) row.push_back("无");
    AddRow(cells == SuitRow::kCells ? outfit_page::kSuitList : fashion_page::kFashionList, row);
  }
  void AddFashionSet(const std::string& hotkey, std::vector<std::string> items) {
    AddSuit(hotkey, std::move(items), FashionSetRow::kCells);
  }
  void PaintMarker(const plat::Picture& marker, int x0, int y0) {
    for (int y = 0; y < marker.height; ++y)
      for (int x = 0; x < marker.width; ++x) world.desktop.PaintClient(gameWindow, x0 + x, y0 + y, marker.At(x, y));
  }
  // Something the user does at a time from the start, handled when the program takes messages.
  void At(int64_t ms, std::function<void()> fn) {
    world.core.At(t0 + ms * 1000, [this, fn] { world.core.Post({}, fn); });
  }
  void SetField(const std::string& ctl, const std::string& text) { gui.SetText(kMainWindow, ctl, text); }

  uint32_t pid = 0;
  uint64_t gameWindow = 0;
  int64_t t0 = 0;
};

using Lines = std::vector<std::string>;
