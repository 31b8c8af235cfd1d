#pragma once
// A whole program on the simulated desktop.
#include <gtest/gtest.h>

#include "frame/entry.h"
#include "app/program.h"
#include "online/settings_file.h"
#include "platform/sim/sim_world.h"
#include "ui/templates.h"

class ProgramTest : public ::testing::Test {
 protected:
  sim::World world;
  Program prog{world.platform};
  sim::Gui& gui = world.gui;

  // Runs the entry up to the idle message loop; returns false if the program ended.
  bool Start() {
    try {
      ProgramEntry(prog);
      return true;
    } catch (const sim::ProgramEnded&) {
      return false;
    }
  }
  // Runs something that may end the program; true when it did.
  template <typename F>
  bool Ends(F&& f) {
    try {
      f();
      return false;
    } catch (const sim::ProgramEnded&) {
      return true;
    }
  }
  void Set(const std::string& key, const std::string& value) { WriteSetting(prog, key, value); }
  std::string Main(const std::string& ctl) { return gui.GetText(kMainWindow, ctl); }
};
