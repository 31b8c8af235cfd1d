// What a loaded window holds and how it changes, checked against whichever backend this
// build has: the simulated one natively, the real controls under Wine. Both keep one record
// built from the template; under Wine the rows are also read back from the system's controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/contract/contract_env.h"
#include "ui/control_builders.h"

namespace {

using plat::Kind;

plat::ControlDef Def(Kind kind, const std::string& name, int y, std::vector<std::string> items = {},
                     const std::string& text = "", unsigned flags = 0, const ui::Parent& parent = "") {
  const int h = kind == Kind::ListView || kind == Kind::ListBox ? 60 : 22;
  plat::ControlDef c = ui::WithFlags(ui::Ctl(kind, name, parent, 5, y, 120, h, text), flags);
  c.items = std::move(items);
  return c;
}

// Places in the template; the Wine build finds the system's control by them.
enum : int { kList, kDropList, kEditCombo, kRows, kClient, kSlot, kTab, kCells, kGroup, kRadioA, kRadioB, kRadioC, kTick };

const char* const kForm = "表单契约";

plat::WindowDef FormTemplate() {
  plat::WindowDef w = ui::Window(kForm, "表单", 50, 50, 520, 420, plat::Border::Fixed, "ZelqaFormContract");
  w.visible = false;
  w.menus = {{"菜单", {"开", "", "关"}}};
  auto& c = w.controls;
  c.push_back(Def(Kind::ListBox, "列表框_行", 5));
  c.push_back(Def(Kind::Combo, "组合框_选", 70, {}, "", plat::kDropList));
  c.push_back(Def(Kind::Combo, "组合框_编", 95));
  c.push_back(Def(Kind::ListView, "超级列表框_行", 120, {"名称"}, "", plat::kCheckBoxes));
  c.push_back(Def(Kind::Combo, "组合框_客户端", 185, {"国服", "体验"}, "体验", plat::kDropList));
  c.push_back(Def(Kind::Combo, "组合框_格", 210, {"无", "第1排第1格"}, "未知"));
  c.push_back(Def(Kind::Tab, "选择夹_页", 235, {"一", "二"}));
  c.push_back(Def(Kind::ListView, "超级列表框_格", 260, {"键", "值"}));
  c.push_back(Def(Kind::Shape, "外形框_组", 325));
  c.push_back(Def(Kind::Radio, "单选框_甲", 350));
  c.push_back(Def(Kind::Radio, "单选框_乙", 375));
  c.push_back(Def(Kind::Radio, "单选框_丙", 2, {}, "", 0, "外形框_组"));
  plat::ControlDef tick = ui::Ticked(ui::Ctl(Kind::CheckBox, "选择框_勾", "", 300, 300, 60, 22, "勾"));
  tick.enabled = false;
  c.push_back(tick);
  return w;
}

class FormContract : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = [] {
      ContractGui().RegisterTemplate(FormTemplate());
      return true;
    }();
    (void)registered;
    ASSERT_TRUE(gui.LoadWindow(kForm, "", false));
  }
  void TearDown() override {
    gui.CloseWindow(kForm);
    for (int i = 0; i < 100 && gui.IsLoaded(kForm); ++i) gui.ProcessMessages();
  }
  std::string Name(int index) { return FormTemplate().controls[size_t(index)].name; }
  std::vector<std::string> Rows(int index) {
    std::vector<std::string> rows;
    for (int i = 0, n = gui.ListCount(kForm, Name(index)); i < n; ++i) rows.push_back(gui.ListItem(kForm, Name(index), i));
    return rows;
  }

  plat::Gui& gui = ContractGui();
};

enum class Op { Add, Insert, Set, Remove, Select, Clear };

struct RowStep {
  Op op;
  int index;
  const char* row;
  std::vector<std::string> rows;  // after the step
  int sel;
};

// A selection stays on its row while rows come and go around it, as the system's lists keep it.
const std::vector<RowStep>& RowSteps() {
  static const std::vector<RowStep> steps = {
      {Op::Add, 0, "甲", {"甲"}, -1},
      {Op::Add, 0, "乙", {"甲", "乙"}, -1},
      {Op::Add, 0, "丙", {"甲", "乙", "丙"}, -1},
      {Op::Select, 1, "", {"甲", "乙", "丙"}, 1},
      {Op::Insert, 0, "新", {"新", "甲", "乙", "丙"}, 2},               // a row before it moves it on
      {Op::Insert, 9, "末", {"新", "甲", "乙", "丙", "末"}, 2},         // past the end: at the end
      {Op::Insert, 2, "插", {"新", "甲", "插", "乙", "丙", "末"}, 3},   // at its place: before it
      {Op::Set, 3, "改", {"新", "甲", "插", "改", "丙", "末"}, 3},      // rewritten, still selected
      {Op::Set, 9, "无", {"新", "甲", "插", "改", "丙", "末"}, 3},      // no such row: nothing
      {Op::Remove, 0, "", {"甲", "插", "改", "丙", "末"}, 2},           // a row before it pulls it back
      {Op::Remove, 9, "", {"甲", "插", "改", "丙", "末"}, 2},
      {Op::Remove, 4, "", {"甲", "插", "改", "丙"}, 2},                 // a row after it: no change
      {Op::Remove, 2, "", {"甲", "插", "丙"}, -1},                      // the selected row: nothing selected
      {Op::Select, 2, "", {"甲", "插", "丙"}, 2},
      {Op::Remove, 2, "", {"甲", "插"}, -1},                            // the last row, selected
      {Op::Select, 5, "", {"甲", "插"}, -1},                            // out of range: nothing
      {Op::Select, 0, "", {"甲", "插"}, 0},
      {Op::Select, -1, "", {"甲", "插"}, -1},
      {Op::Select, 1, "", {"甲", "插"}, 1},
      {Op::Clear, 0, "", {}, -1},
  };
  return steps;
}

TEST_F(FormContract, RowsAndTheirSelectionChangeByOneRuleInEveryList) {
  for (int ctl : {kList, kDropList, kEditCombo, kRows}) {
    const std::string name = Name(ctl);
    const bool combo = ctl == kDropList || ctl == kEditCombo;
    int n = 0, sel = -1;
    std::string shown;
    for (const RowStep& s : RowSteps()) {
      SCOPED_TRACE(name + " step " + std::to_string(++n));
      const bool selectedGoes = s.op == Op::Remove && s.index == sel;
      switch (s.op) {
        case Op::Add: gui.ListAdd(kForm, name, s.row); break;
        case Op::Insert: gui.ListInsert(kForm, name, s.index, s.row); break;
        case Op::Set: gui.ListSetItem(kForm, name, s.index, s.row); break;
        case Op::Remove: gui.ListRemove(kForm, name, s.index); break;
        case Op::Select: gui.SetListSel(kForm, name, s.index); break;
        case Op::Clear: gui.ListClear(kForm, name); break;
      }
      EXPECT_EQ(Rows(ctl), s.rows);
      EXPECT_EQ(ContractShownRows(kForm, ctl), s.rows);
      EXPECT_EQ(gui.GetListSel(kForm, name), s.sel);
      // A combo box shows its selected row, or nothing; an edit part keeps its text when
      // the selected row goes.
      if (!(selectedGoes && ctl == kEditCombo)) shown = s.sel >= 0 ? s.rows[size_t(s.sel)] : "";
      if (combo) {
        EXPECT_EQ(gui.GetText(kForm, name), shown);
      }
      sel = s.sel;
    }
  }
}

TEST_F(FormContract, TheTemplateGivesRowsSelectionTicksAndGroups) {
  // Only list boxes and combo boxes take rows from the template: a list view's items are its
  // column titles, a tab control's its page captions.
  EXPECT_EQ(Rows(kClient), (std::vector<std::string>{"国服", "体验"}));
  EXPECT_EQ(gui.GetListSel(kForm, Name(kClient)), 1);  // its text is one of its rows
  EXPECT_EQ(gui.GetText(kForm, Name(kClient)), "体验");
  EXPECT_EQ(gui.GetListSel(kForm, Name(kSlot)), -1);  // an editable box keeps another text
  EXPECT_EQ(gui.GetText(kForm, Name(kSlot)), "未知");
  EXPECT_EQ(ContractShownRows(kForm, kSlot), (std::vector<std::string>{"无", "第1排第1格"}));
  EXPECT_EQ(gui.ListCount(kForm, Name(kTab)), 0);
  EXPECT_EQ(gui.ListCount(kForm, Name(kCells)), 0);
  EXPECT_TRUE(gui.GetChecked(kForm, Name(kTick)));
  EXPECT_FALSE(gui.GetEnabled(kForm, Name(kTick)));
  EXPECT_EQ(gui.GetText(kForm, ""), "表单");

  // A drop-down list shows only its rows.
  gui.SetText(kForm, Name(kClient), "国服");
  EXPECT_EQ(gui.GetListSel(kForm, Name(kClient)), 0);
  gui.SetText(kForm, Name(kClient), "外服");
  EXPECT_EQ(gui.GetListSel(kForm, Name(kClient)), -1);
  EXPECT_EQ(gui.GetText(kForm, Name(kClient)), "");

  // List-view rows are cells joined by tabs, and their ticks stay with their rows.
  gui.ListAdd(kForm, Name(kCells), "甲键\t一值");
  gui.ListAdd(kForm, Name(kCells), "乙键\t二值");
  EXPECT_EQ(ContractShownRows(kForm, kCells), (std::vector<std::string>{"甲键\t一值", "乙键\t二值"}));
  const std::string rows = Name(kRows);
  for (const char* r : {"甲", "乙", "丙"}) gui.ListAdd(kForm, rows, r);
  gui.SetListChecked(kForm, rows, 1, true);
  gui.ListInsert(kForm, rows, 0, "新");
  EXPECT_FALSE(gui.GetListChecked(kForm, rows, 0));  // a new row starts unticked
  EXPECT_TRUE(gui.GetListChecked(kForm, rows, 2));
  gui.ListSetItem(kForm, rows, 2, "改");
  EXPECT_TRUE(gui.GetListChecked(kForm, rows, 2));
  gui.ListRemove(kForm, rows, 1);
  EXPECT_TRUE(gui.GetListChecked(kForm, rows, 1));
  EXPECT_FALSE(gui.GetListChecked(kForm, rows, 9));

  // Radio buttons are grouped by their parent.
  gui.SetChecked(kForm, Name(kRadioC), true);
  gui.SetChecked(kForm, Name(kRadioA), true);
  gui.SetChecked(kForm, Name(kRadioB), true);
  EXPECT_FALSE(gui.GetChecked(kForm, Name(kRadioA)));
  EXPECT_TRUE(gui.GetChecked(kForm, Name(kRadioB)));
  EXPECT_TRUE(gui.GetChecked(kForm, Name(kRadioC)));

  // Menu items count from 1 without separators; an empty caption changes nothing.
  EXPECT_EQ(gui.GetMenuCaption(kForm, "菜单", 2), "关");
  EXPECT_EQ(gui.GetMenuCaption(kForm, "菜单", 3), "");
  gui.SetMenuCaption(kForm, "菜单", 2, "");
  gui.SetMenuCaption(kForm, "菜单", 1, "开启");
  EXPECT_EQ(gui.GetMenuCaption(kForm, "菜单", 1), "开启");
  EXPECT_EQ(gui.GetMenuCaption(kForm, "菜单", 2), "关");
}

}  // namespace
