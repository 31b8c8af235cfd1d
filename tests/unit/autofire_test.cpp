#include "automation/autofire.h"

#include "automation/feature_toggles.h"
#include "tests/unit/program_fixture.h"

namespace {

class AutofireTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < gui.ListCount(kMainWindow, "超级列表框_按键"); ++i)
      rows.push_back(gui.ListItem(kMainWindow, "超级列表框_按键", i) +
                     (gui.GetListChecked(kMainWindow, "超级列表框_按键", i) ? " [x]" : " [ ]"));
    return rows;
  }
  void AddKey(const std::string& label) {
    gui.SetText(kMainWindow, "编辑框_连发按键", label);
    gui.Click(kMainWindow, "按钮_按键添加");
  }
  int Interval(const char* timer) { return gui.GetTimerInterval(kMainWindow, timer); }
  bool Enabled(const char* ctl) { return gui.GetEnabled(kMainWindow, ctl); }
};

TEST_F(AutofireTest, PageStartsWithItsTemplateValues) {
  EXPECT_EQ(Main("按钮_按键"), "开启按键功能");
  EXPECT_EQ(Main("编辑框_按键频率"), "1");
  EXPECT_EQ(Main("编辑框_连发按键"), "X键");
  EXPECT_EQ(Main("编辑框_连发按键2"), "1键");
  EXPECT_EQ(Main("编辑框_连发按键1"), "J键");
  EXPECT_EQ(Main("编辑框_按键8"), "");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, "选择框_连发1"));
  EXPECT_FALSE(gui.GetChecked(kMainWindow, "选择框_连发2"));
  EXPECT_FALSE(gui.GetChecked(kMainWindow, "选择框_连发3"));
  EXPECT_EQ(Main("透明标签_按键2"), "启用快捷键：");
  EXPECT_EQ(Main("透明标签_按键说明").rfind("1，若出现无限连发的情况，请调大按键频率。", 0), 0u);
  EXPECT_EQ(gui.C(kMainWindow, "按钮_按键").def.page, 2);
  EXPECT_EQ(gui.C(kMainWindow, "超级列表框_按键").def.items, (std::vector<std::string>{"键名", "键值"}));
  // Row A (the second key) sits above row B.
  EXPECT_LT(gui.C(kMainWindow, "编辑框_连发按键2").def.y, gui.C(kMainWindow, "编辑框_连发按键1").def.y);
  for (const char* t : {"时钟_按键", "时钟_按键2", "时钟_按键1"}) EXPECT_EQ(Interval(t), 0) << t;
}

TEST_F(AutofireTest, ListEditorAddsTicksInvertsDeletesAndClears) {
  AddKey("X键");
  AddKey("F1键");
  AddKey("X键");  // the same label again
  AddKey("");
  AddKey("没有这个键");  // unknown labels give code 0
  ASSERT_EQ(gui.boxes.size(), 2u);
  EXPECT_EQ(gui.boxes[0].text, "重复设置");
  EXPECT_EQ(gui.boxes[1].text, "不能为空");
  for (const auto& b : gui.boxes) {
    EXPECT_EQ(b.caption, "信息");
    EXPECT_EQ(b.flags, plat::kMbOk);
  }
  EXPECT_EQ(Rows(), (std::vector<std::string>{"X键\t88 [x]", "F1键\t112 [x]", "没有这个键\t0 [x]"}));

  gui.SetListChecked(kMainWindow, "超级列表框_按键", 1, false);
  gui.Click(kMainWindow, "按钮_按键控制2");  // invert
  EXPECT_EQ(Rows(), (std::vector<std::string>{"X键\t88 [ ]", "F1键\t112 [x]", "没有这个键\t0 [ ]"}));
  gui.Click(kMainWindow, "按钮_按键控制1");  // all
  EXPECT_EQ(Rows(), (std::vector<std::string>{"X键\t88 [x]", "F1键\t112 [x]", "没有这个键\t0 [x]"}));

  gui.Click(kMainWindow, "按钮_按键控制3");  // nothing selected: nothing deleted
  EXPECT_EQ(Rows().size(), 3u);
  gui.SetListChecked(kMainWindow, "超级列表框_按键", 2, false);
  gui.SetListSel(kMainWindow, "超级列表框_按键", 1);
  gui.Click(kMainWindow, "按钮_按键控制3");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"X键\t88 [x]", "没有这个键\t0 [ ]"}));
  gui.Click(kMainWindow, "按钮_按键控制4");
  EXPECT_TRUE(Rows().empty());
}

TEST_F(AutofireTest, SwitchingOnAndOffShowsTheStateAndLocksTheEditor) {
  const char* const locked[] = {"按钮_按键添加", "按钮_按键控制1", "按钮_按键控制2", "按钮_按键控制3",
                                "按钮_按键控制4", "超级列表框_按键", "编辑框_连发按键1", "选择框_连发1",
                                "选择框_连发2",   "编辑框_按键8",   "编辑框_按键频率", "选择框_连发3"};
  gui.Click(kMainWindow, "按钮_按键");
  EXPECT_EQ(Main("按钮_按键"), "关闭按键功能");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, "选择框3"));
  EXPECT_EQ(Main("透明标签_主3"), "开启");
  EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签_主3"), 0u);
  for (const char* c : locked) EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_FALSE(Enabled("选择框_按键2"));
  EXPECT_FALSE(Enabled("编辑框_连发按键2"));
  EXPECT_TRUE(Enabled("选择框_按键1"));
  EXPECT_EQ(Interval("时钟_按键"), 1);

  gui.Click(kMainWindow, "按钮_按键");
  EXPECT_EQ(Main("按钮_按键"), "开启按键功能");
  EXPECT_FALSE(gui.GetChecked(kMainWindow, "选择框3"));
  EXPECT_EQ(Main("透明标签_主3"), "关闭");
  EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签_主3"), kGreyColour);
  for (const char* c : locked) EXPECT_TRUE(Enabled(c)) << c;
  EXPECT_TRUE(Enabled("选择框_按键2"));
  EXPECT_TRUE(Enabled("编辑框_连发按键2"));
  for (const char* t : {"时钟_按键", "时钟_按键2", "时钟_按键1"}) EXPECT_EQ(Interval(t), 0) << t;

  // A caption that is neither: nothing happens.
  gui.SetText(kMainWindow, "按钮_按键", "别的");
  ToggleAutofire(prog);
  EXPECT_EQ(Main("按钮_按键"), "别的");
  EXPECT_TRUE(Enabled("按钮_按键添加"));
}

TEST_F(AutofireTest, IntervalsOfTheThreeTimers) {
  const struct {
    const char* freq;
    bool list, dedicated, rowA, rowB;
    const char* keyA;
    int listMs, aMs, bMs;
  } cases[] = {
      {"1", true, false, true, true, "1键", 1, 0, 0},
      {"20", true, true, true, true, "1键", 20, 20, 20},
      {"2.5", true, true, true, false, "1键", 2, 2, 0},  // a number, truncated; an integer
      {"", true, true, true, true, "1键", 0, 0, 0},
      {"0", true, true, true, true, "1键", 0, 0, 0},
      {"abc", true, true, true, true, "1键", 0, 0, 0},
      {"-5", true, true, true, true, "1键", 0, 0, 0},
      {"30", false, true, true, true, "", 0, 0, 30},     // an empty key field keeps its timer off
      {"30", false, false, true, true, "1键", 0, 0, 0},  // neither mode: running, nothing timed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.freq + std::string(" ") + c.keyA);
    gui.SetText(kMainWindow, "编辑框_按键频率", c.freq);
    gui.SetChecked(kMainWindow, "选择框_连发1", c.list);
    gui.SetChecked(kMainWindow, "选择框_连发2", c.dedicated);
    gui.SetChecked(kMainWindow, "选择框_按键2", c.rowA);
    gui.SetChecked(kMainWindow, "选择框_按键1", c.rowB);
    gui.SetText(kMainWindow, "编辑框_连发按键2", c.keyA);
    gui.Click(kMainWindow, "按钮_按键");
    EXPECT_EQ(Main("按钮_按键"), "关闭按键功能");
    EXPECT_EQ(Interval("时钟_按键"), c.listMs);
    EXPECT_EQ(Interval("时钟_按键2"), c.aMs);
    EXPECT_EQ(Interval("时钟_按键1"), c.bMs);
    // Unticking row B while running does not keep its timer past the stop.
    gui.SetChecked(kMainWindow, "选择框_按键1", false);
    gui.Click(kMainWindow, "按钮_按键");
    for (const char* t : {"时钟_按键", "时钟_按键2", "时钟_按键1"}) EXPECT_EQ(Interval(t), 0) << t;
  }
}

TEST_F(AutofireTest, ListModeTakesTheTickedRowsAfreshAtEveryStart) {
  AddKey("X键");
  AddKey("F1键");
  gui.ListAdd(kMainWindow, "超级列表框_按键", "X两次\t88");  // a key listed twice
  gui.SetListChecked(kMainWindow, "超级列表框_按键", 2, true);
  gui.ListAdd(kMainWindow, "超级列表框_按键", "坏\tabc");
  gui.SetListChecked(kMainWindow, "超级列表框_按键", 3, true);
  gui.SetListChecked(kMainWindow, "超级列表框_按键", 1, false);
  gui.Click(kMainWindow, "按钮_按键");
  ASSERT_EQ(prog.autofire.autofireKeyCount, 3);
  EXPECT_EQ(prog.autofire.autofireKeys[0]->vk, 88);
  EXPECT_EQ(prog.autofire.autofireKeys[1]->vk, 88);
  EXPECT_EQ(prog.autofire.autofireKeys[2]->vk, 0);
  EXPECT_FALSE(prog.autofire.autofirePaused);
  TrackAutofireKey(prog, 88, 0x100);
  EXPECT_EQ(prog.autofire.autofireKeys[0]->held, 1);
  EXPECT_EQ(prog.autofire.autofireKeys[1]->held, 1);
  gui.Click(kMainWindow, "按钮_按键");
  // The list is kept after the stop and rebuilt, holds discarded, at the next start.
  EXPECT_EQ(prog.autofire.autofireKeys.size(), 3u);
  gui.SetListChecked(kMainWindow, "超级列表框_按键", 1, true);
  gui.Click(kMainWindow, "按钮_按键");
  ASSERT_EQ(prog.autofire.autofireKeyCount, 4);
  EXPECT_EQ(prog.autofire.autofireKeys[1]->vk, 112);
  for (auto& k : prog.autofire.autofireKeys) EXPECT_EQ(k->held, 0);
}

TEST_F(AutofireTest, HoldStatesFollowTheUsersKeyMessages) {
  // Script: d/u = key down/up, D/U = the same with Alt held (system key messages),
  // s = the tick's own key-up marker set while the message arrives.
  const struct {
    const char* script;
    int held;
  } cases[] = {
      {"d", 1}, {"du", 0}, {"dd", 1}, {"dud", 1}, {"u", 0},
      {"D", 1}, {"DU", 0}, {"dU", 0}, {"Du", 0},   // with Alt the release still ends the hold
      {"dsu", 0},  // the tick's own key-up never gets here: one that does is the user's
  };
  gui.ListAdd(kMainWindow, "超级列表框_按键", "A键\t65");
  gui.SetListChecked(kMainWindow, "超级列表框_按键", 0, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    StartListAutofire(prog);
    auto& key = *prog.autofire.autofireKeys[0];
    for (const char* p = c.script; *p; ++p) {
      switch (*p) {
        case 'd': TrackAutofireKey(prog, 65, 0x100); break;
        case 'u': TrackAutofireKey(prog, 65, 0x101); break;
        case 'D': TrackAutofireKey(prog, 65, 0x104); break;
        case 'U': TrackAutofireKey(prog, 65, 0x105); break;
        case 's': key.sending = 1; break;
      }
    }
    EXPECT_EQ(key.held, c.held);
    // Other keys never touch it.
    key.held = 1;
    key.sending = 0;
    EXPECT_EQ(TrackAutofireKey(prog, 66, 0x101), 0);
    EXPECT_EQ(key.held, 1);
    StopAutofire(prog);
  }
}

TEST(ChatOpenColour, TheEightColoursAndNearMisses) {
  const struct {
    uint32_t colour;
    bool open;
  } cases[] = {
      {0xAADDEE, true},  {0xFFFFFF, true},  {0x0077EE, true},  {0x00AAFF, true},  {0xFFDD00, true},
      {0xFFFF00, true},  {0xBB00EE, true},  {0xFF00FF, true},  {0xAADDEF, false}, {0xFEFFFF, false},
      {0x0077ED, false}, {0x01AAFF, false}, {0xFFDC00, false}, {0xFFFF01, false}, {0xBB00EF, false},
      {0xFF00FE, false}, {0x000000, false}, {0xFFFFFFFF, false},  // CLR_INVALID off the screen
  };
  for (const auto& c : cases) EXPECT_EQ(IsChatOpenColour(c.colour), c.open) << std::hex << c.colour;
}

}  // namespace
