// Every control name a handler binds or addresses names a control (or menu) of its
// window's registered template, so a misspelled name fails here rather than ending the
// real program the first time a handler reaches it.
#include <algorithm>

#include "tests/unit/program_fixture.h"

namespace {

bool Names(const plat::WindowDef& def, const std::string& name) {
  if (name.empty()) return true;  // the window itself
  return std::any_of(def.controls.begin(), def.controls.end(), [&](const plat::ControlDef& c) { return c.name == name; }) ||
         std::any_of(def.menus.begin(), def.menus.end(), [&](const plat::MenuDef& m) { return m.name == name; });
}

class ControlNamesTest : public ProgramTest {};

TEST_F(ControlNamesTest, EveryBoundAndExportedNameIsInItsWindowsTemplate) {
  ASSERT_TRUE(Start());
  // Handlers address controls through the names the templates' headers export.
  size_t walked = 0;
  for (const ExportedNames& e : ExportedControlNames()) {
    const plat::WindowDef* def = gui.Template(e.window);
    ASSERT_NE(def, nullptr) << e.window;
    for (const std::string& name : e.names) {
      EXPECT_TRUE(Names(*def, name)) << e.window << " / " << name;
      ++walked;
    }
  }
  EXPECT_GT(walked, 0u);
  // Everything the program bound at start.
  const auto bound = gui.BoundNames();
  ASSERT_FALSE(bound.empty());
  for (const auto& [window, name] : bound) {
    const plat::WindowDef* def = gui.Template(window);
    ASSERT_NE(def, nullptr) << window;
    EXPECT_TRUE(Names(*def, name)) << window << " / " << name;
  }
  // A template names each control once.
  for (const ExportedNames& e : ExportedControlNames()) {
    std::vector<std::string> names;
    for (const auto& c : gui.Template(e.window)->controls) names.push_back(c.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << e.window;
  }
  // What Return and Escape press are buttons of that window.
  int dialogs = 0;
  for (const ExportedNames& e : ExportedControlNames()) {
    const plat::WindowDef& def = *gui.Template(e.window);
    dialogs += !def.defaultButton.empty() && !def.cancelButton.empty();
    for (const std::string& button : {def.defaultButton, def.cancelButton}) {
      if (button.empty()) continue;
      auto it = std::find_if(def.controls.begin(), def.controls.end(), [&](const plat::ControlDef& c) { return c.name == button; });
      ASSERT_NE(it, def.controls.end()) << e.window << " / " << button;
      EXPECT_EQ(it->kind, plat::Kind::Button) << e.window << " / " << button;
    }
  }
  EXPECT_EQ(dialogs, 4);  // the scheme-name box, the login window, the exit dialog, the shortcut prompt
}

}  // namespace
