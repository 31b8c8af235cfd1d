#pragma once
// A started program on the simulated desktop, its main window in front.
#include "tests/unit/program_fixture.h"
#include "tests/unit/sim_game.h"

class InputProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    main = gui.WindowHandle(kMainWindow);
    world.desktop.foreground = main;
  }
  // The user clicks into a field and, a moment later, presses a key.
  void Capture(const std::string& field, uint32_t vk, int64_t afterMs = 5) {
    world.AtMs(world.NowMs() + afterMs, [this, vk] { world.input.UserPress(vk); });
    gui.Focus(kMainWindow, field);
  }
  uint64_t main = 0;
};
