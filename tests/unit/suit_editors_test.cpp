#include "automation/suit_editors.h"

#include <algorithm>
#include <set>

#include "automation/set_lists.h"
#include "tests/unit/program_fixture.h"
#include "ui/outfit_pages.h"

namespace {

using plat::EventKind;

class SuitEditorTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
  }
  void Type(const std::string& ctl, const std::string& text) { gui.SetText(kMainWindow, ctl, text); }
  void ClickRow(const std::string& list, int row) {
    gui.SetListSel(kMainWindow, list, row);
    gui.Click(kMainWindow, list);
  }
  std::vector<std::string> Row(const std::string& list, int r, int cells) { return RowCells(prog, list, r, cells); }
  int Rows(const std::string& list) { return gui.ListCount(kMainWindow, list); }
  bool Visible(const std::string& ctl) { return gui.GetVisible(kMainWindow, ctl); }
  // A suit the way the Parts' example enters it.
  void EnterSuit(const std::string& hotkey, const std::string& first) {
    gui.Click(kMainWindow, "按钮_换装1");
    Type("编辑框_换装键", hotkey);
    Type("组合框_换装1", first);
  }
};

std::vector<std::string> Cells(std::initializer_list<std::string> head, int nothings) {
  std::vector<std::string> v(head);
  for (int i = 0; i < nothings; ++i) v.push_back("无");
  return v;
}

TEST_F(SuitEditorTest, PagesStartWithEmptyListsHiddenPanelsAndTheirDefaults) {
  EXPECT_EQ(Rows(outfit_page::kSuitList), 0);
  EXPECT_EQ(Rows(fashion_page::kFashionList), 0);
  EXPECT_EQ(gui.C(kMainWindow, outfit_page::kSuitList).def.items.size(), 15u);
  EXPECT_EQ(gui.C(kMainWindow, outfit_page::kSuitList).def.items[14], "第十二件");
  EXPECT_EQ(gui.C(kMainWindow, fashion_page::kFashionList).def.items.size(), 12u);
  EXPECT_FALSE(Visible("外形框_换装"));
  EXPECT_FALSE(Visible("外形框_时装"));
  EXPECT_EQ(Main("编辑框_换装名"), "套装1");
  EXPECT_EQ(Main("编辑框_时装名"), "时装1");
  EXPECT_EQ(Main("按钮_开启换装"), "启动换装");
  EXPECT_EQ(Main("按钮_时装"), "启动换装");
  EXPECT_EQ(Main("按钮_脱装"), "一键脱装");
  EXPECT_EQ(Main("编辑框_换装频率"), "300");
  EXPECT_EQ(Main("编辑框_脱装频率"), "300");
  EXPECT_EQ(Main("编辑框_时装频率"), "300");
  for (int n = 1; n <= 12; ++n) {
    const auto& box = gui.C(kMainWindow, "组合框_换装" + std::to_string(n));
    EXPECT_EQ(box.text, "无");
    ASSERT_EQ(box.items.size(), 33u);
    EXPECT_EQ(box.items[32], "第4排第8格");
  }
  for (int n = 1; n <= 9; ++n) {
    const auto& box = gui.C(kMainWindow, "组合框_时装" + std::to_string(n));
    ASSERT_EQ(box.items.size(), 29u);
    EXPECT_EQ(box.items[28], "第4排第7格");
  }
  EXPECT_EQ(Main("透明标签_换装说明"),
            std::string(outfit_text::kSuitHelp1) + "\r\n" + outfit_text::kSuitHelp2);
  // Every control name appears once, whichever file adds it.
  std::set<std::string> names;
  for (const auto& c : MainWindowTemplate().controls) EXPECT_TRUE(names.insert(c.name).second) << c.name;
}

TEST_F(SuitEditorTest, DoneAppendsTheRowAndAdvancesTheName) {
  EnterSuit("F1键", "第1排第1格");
  EXPECT_TRUE(Visible("外形框_换装"));
  gui.Click(kMainWindow, "按钮_换装");
  ASSERT_EQ(Rows(outfit_page::kSuitList), 1);
  EXPECT_EQ(Row(outfit_page::kSuitList, 0, 15), Cells({"套装1", "F1键", "", "第1排第1格"}, 11));
  const std::string raw = gui.ListItem(kMainWindow, outfit_page::kSuitList, 0);
  EXPECT_EQ(std::count(raw.begin(), raw.end(), '\t'), 14);  // fifteen cells, no more
  EXPECT_EQ(Main("编辑框_换装名"), "套装2");
  EXPECT_FALSE(Visible("外形框_换装"));
  // The fields keep their contents for the next suit.
  EXPECT_EQ(Main("编辑框_换装键"), "F1键");

  // The fashion editor counts on its own.
  gui.Click(kMainWindow, "按钮_时装3");
  Type("编辑框_时装键", "F2键");
  Type("组合框_时装1", "第4排第7格");
  gui.Click(kMainWindow, "按钮_时装1");
  ASSERT_EQ(Rows(fashion_page::kFashionList), 1);
  EXPECT_EQ(Row(fashion_page::kFashionList, 0, 12), Cells({"时装1", "F2键", "", "第4排第7格"}, 8));
  EXPECT_EQ(Main("编辑框_时装名"), "时装2");
  EXPECT_EQ(Main("编辑框_换装名"), "套装2");
  EXPECT_TRUE(gui.boxes.empty());
}

TEST_F(SuitEditorTest, RefusalsShowTheirWarningAddNothingAndClose) {
  const struct {
    const char *hotkey, *first, *name, *note, *last, *message;
  } cases[] = {
      {"", "第1排第1格", "套装1", "", "无", "请先设定快捷热键"},
      {"", "", "套装1", "", "无", "请先设定快捷热键"},
      {"F1键", "", "套装1", "", "无", "请先选定背包换装格子号"},
      {"F1键", "第1排第1格", "套|装1", "", "无", "套装名称、热键、备注和格子中不能含有“|”"},
      {"F1键", "第1排第1格", "套装1", "a|b", "无", "套装名称、热键、备注和格子中不能含有“|”"},
      {"F1键", "第1排第1格", "套装1", "", "|", "套装名称、热键、备注和格子中不能含有“|”"},
  };
  for (const auto& c : cases) {
    gui.boxes.clear();
    EnterSuit(c.hotkey, c.first);
    Type("编辑框_换装名", c.name);
    Type("编辑框_换装备注", c.note);
    Type("组合框_换装12", c.last);
    gui.Click(kMainWindow, "按钮_换装");
    EXPECT_EQ(Rows(outfit_page::kSuitList), 0) << c.message;
    EXPECT_FALSE(Visible("外形框_换装"));
    EXPECT_EQ(Main("编辑框_换装名"), c.name);
    ASSERT_EQ(gui.boxes.size(), 1u);
    EXPECT_EQ(gui.boxes[0].text, c.message);
    EXPECT_EQ(gui.boxes[0].caption, "警告！");
    EXPECT_EQ(gui.boxes[0].flags, plat::kMbOk);
  }
  // The fashion editor refuses in the same way.
  gui.boxes.clear();
  gui.Click(kMainWindow, "按钮_时装1");
  EXPECT_EQ(Rows(fashion_page::kFashionList), 0);
  ASSERT_EQ(gui.boxes.size(), 1u);
  EXPECT_EQ(gui.boxes[0].text, "请先设定快捷热键");
}

TEST(SetNames, TheTrailingNumberAdvances) {
  const struct {
    const char *in, *out;
  } cases[] = {{"套装1", "套装2"},   {"套装9", "套装10"},   {"套装10", "套装11"}, {"x19", "x20"},
               {"套装99", "套装100"}, {"套装09", "套装10"}, {"a007", "a008"},     {"9", "10"},
               {"套装", "套装"},     {"abc", "abc"},       {"", ""},             {"(复制)套装1", "(复制)套装2"}};
  for (const auto& c : cases) EXPECT_EQ(NextSetName(c.in), c.out) << c.in;
}

TEST_F(SuitEditorTest, ARowClickShowsTheRowAndCopiesItIntoTheEditor) {
  EnterSuit("F1键", "第1排第1格");
  gui.Click(kMainWindow, "按钮_换装");
  Type("编辑框_换装键", "F5键");
  Type("组合框_换装1", "无");
  Type("编辑框_换装键1", "I键");

  ClickRow(outfit_page::kSuitList, 0);
  std::string items = "第1排第1格";
  for (int i = 0; i < 11; ++i) items += "｜无";
  EXPECT_EQ(Main("透明标签_换装说明"), "套装1--F1键--\r\n" + items);
  EXPECT_EQ(Main("编辑框_换装名"), "(复制)套装1");
  EXPECT_EQ(Main("编辑框_换装键"), "F1键");
  EXPECT_EQ(Main("组合框_换装1"), "第1排第1格");
  EXPECT_EQ(Main("编辑框_换装键1"), "I键");   // the window key is not touched
  EXPECT_FALSE(Visible("外形框_换装"));        // nor the panel

  gui.Click(kMainWindow, "按钮_换装");
  ASSERT_EQ(Rows(outfit_page::kSuitList), 2);
  EXPECT_EQ(Row(outfit_page::kSuitList, 1, 15)[0], "(复制)套装1");
  EXPECT_EQ(Main("编辑框_换装名"), "(复制)套装2");

  // A click on no row writes the page's help text, on either page.
  ClickRow(outfit_page::kSuitList, -1);
  EXPECT_EQ(Main("透明标签_换装说明"), std::string(outfit_text::kSuitHelp1) + std::string(31, ' ') +
                                             outfit_text::kSuitHelp2);
  ClickRow(fashion_page::kFashionList, -1);
  EXPECT_EQ(Main("透明标签_时装说明"), std::string(outfit_text::kFashionHelp1) + std::string(31, ' ') +
                                             outfit_text::kFashionHelp2);
  EXPECT_EQ(Main("透明标签_换装说明"), SuitHelpText());
}

TEST_F(SuitEditorTest, FashionRowSummaryJoinsNineSlots) {
  gui.ListAdd(kMainWindow, fashion_page::kFashionList, "春\tF3键\t备\t第1排第1格\t第2排第2格\t无\t无\t无\t无\t无\t无\t第4排第7格");
  ClickRow(fashion_page::kFashionList, 0);
  EXPECT_EQ(Main("透明标签_时装说明"), "春--F3键--备\r\n第1排第1格｜第2排第2格｜无｜无｜无｜无｜无｜无｜第4排第7格");
  EXPECT_EQ(Main("编辑框_时装名"), "(复制)春");
  EXPECT_EQ(Main("编辑框_时装备注"), "备");
  EXPECT_EQ(Main("组合框_时装9"), "第4排第7格");
}

TEST_F(SuitEditorTest, CancelEmptiesTheWindowKeyAndHides) {
  gui.Click(kMainWindow, "按钮_换装1");
  Type("编辑框_换装键1", "I键");
  gui.Click(kMainWindow, "按钮_换装2");
  EXPECT_EQ(Main("编辑框_换装键1"), "");
  EXPECT_FALSE(Visible("外形框_换装"));
  gui.Click(kMainWindow, "按钮_时装3");
  Type("编辑框_时装键1", "Y键");
  gui.Click(kMainWindow, "按钮_时装2");
  EXPECT_EQ(Main("编辑框_时装键1"), "");
  EXPECT_FALSE(Visible("外形框_时装"));
}

TEST_F(SuitEditorTest, ListMenusDeleteRows) {
  for (const char* row : {"a\tF1键", "b\tF2键", "c\tF3键"}) gui.ListAdd(kMainWindow, outfit_page::kSuitList, row);
  auto rightClick = [&](const std::string& list, int choice) {
    gui.menuChoices.push_back(choice);
    gui.Fire({EventKind::RightUp, kMainWindow, list, 5, 5, 0, 0});
  };
  // 删除 with no row selected does nothing.
  gui.SetListSel(kMainWindow, outfit_page::kSuitList, -1);
  rightClick(outfit_page::kSuitList, 1);
  EXPECT_EQ(Rows(outfit_page::kSuitList), 3);
  ASSERT_EQ(gui.popups.size(), 1u);
  EXPECT_EQ(gui.popups[0].menu, "换装菜单");
  EXPECT_FALSE(gui.popups[0].notifyArea);
  gui.SetListSel(kMainWindow, outfit_page::kSuitList, 1);
  rightClick(outfit_page::kSuitList, 1);
  ASSERT_EQ(Rows(outfit_page::kSuitList), 2);
  EXPECT_EQ(RowCell(prog, outfit_page::kSuitList, 1, 0), "c");
  rightClick(outfit_page::kSuitList, 0);  // dismissed
  EXPECT_EQ(Rows(outfit_page::kSuitList), 2);
  rightClick(outfit_page::kSuitList, 2);
  EXPECT_EQ(Rows(outfit_page::kSuitList), 0);

  gui.ListAdd(kMainWindow, fashion_page::kFashionList, "x\tF1键");
  gui.ListAdd(kMainWindow, fashion_page::kFashionList, "y\tF2键");
  rightClick(fashion_page::kFashionList, 1);
  EXPECT_EQ(gui.popups.back().menu, "时装菜单");
  EXPECT_EQ(Rows(fashion_page::kFashionList), 0);
}

}  // namespace
