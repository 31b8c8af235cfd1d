#include "automation/shout.h"

#include "tests/unit/program_fixture.h"

namespace {

class ShoutTest : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
  }
  void Spin(int op) { gui.Fire({plat::EventKind::Changed, kMainWindow, "调节器_喊话1", 0, 0, 0, op}); }
  std::vector<std::string> ShoutControls() {
    std::vector<std::string> v = {"编辑框_喊话1", "调节器_喊话1", "单选框_喊话1", "单选框_喊话2"};
    for (int i = 0; i < 10; ++i) v.push_back(ShoutKeyField(i));
    return v;
  }
};

TEST_F(ShoutTest, GroupStartsWithItsTemplateValues) {
  EXPECT_EQ(Main("按钮_喊话1"), "开始喊话");
  EXPECT_EQ(Main("编辑框_喊话1"), "4");
  EXPECT_EQ(Main("透明标签_喊话1"), "秒  开始/关闭： ");
  EXPECT_EQ(Main("编辑框_按键2"), "");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, "单选框_喊话1"));
  EXPECT_FALSE(gui.GetChecked(kMainWindow, "单选框_喊话2"));
  const char* const order[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ShoutKeyField(i), std::string("编辑框_喊话按键") + order[i]);
    EXPECT_EQ(Main(ShoutKeyField(i)), std::string("小键盘") + order[i] + "键");
  }
  EXPECT_EQ(gui.C(kMainWindow, "分组框_喊话1").def.page, 3);
  EXPECT_EQ(gui.GetTimerInterval(kMainWindow, "时钟_喊话1"), 0);
}

TEST_F(ShoutTest, TimerModeIntervalInSeconds) {
  const struct {
    const char* text;
    int ms;
  } cases[] = {{"4", 4000}, {"0.5", 500}, {"2.0004", 2000}, {"", 0}, {"0", 0}, {"abc", 0}, {"-1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    gui.SetText(kMainWindow, "编辑框_喊话1", c.text);
    gui.Click(kMainWindow, "按钮_喊话1");
    EXPECT_EQ(Main("按钮_喊话1"), "停止喊话");
    EXPECT_TRUE(gui.GetChecked(kMainWindow, "选择框4"));
    EXPECT_EQ(Main("透明标签_主4"), "开启");
    EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签_主4"), 0u);
    for (const auto& ctl : ShoutControls()) EXPECT_FALSE(gui.GetEnabled(kMainWindow, ctl)) << ctl;
    EXPECT_EQ(gui.GetTimerInterval(kMainWindow, "时钟_喊话1"), c.ms);

    gui.Click(kMainWindow, "按钮_喊话1");
    EXPECT_EQ(Main("按钮_喊话1"), "开始喊话");
    EXPECT_FALSE(gui.GetChecked(kMainWindow, "选择框4"));
    EXPECT_EQ(Main("透明标签_主4"), "关闭");
    EXPECT_EQ(gui.GetTextColour(kMainWindow, "透明标签_主4"), kGreyColour);
    for (const auto& ctl : ShoutControls()) EXPECT_TRUE(gui.GetEnabled(kMainWindow, ctl)) << ctl;
    EXPECT_EQ(gui.GetTimerInterval(kMainWindow, "时钟_喊话1"), 0);
  }
}

TEST_F(ShoutTest, SpinStepsTheIntervalByWholeSeconds) {
  const struct {
    const char* before;
    int op;
    const char* after;
  } cases[] = {
      {"4", 1, "5"},  {"4", -1, "3"},  {"0", -1, "0"},  {"2.5", 1, "3"}, {"2.5", -1, "1"},
      {"", 1, "1"},   {"abc", -1, "abc"}, {"-2", -1, "-2"}, {"-2", 1, "-1"}, {"7", 0, "7"},
  };
  for (const auto& c : cases) {
    gui.SetText(kMainWindow, "编辑框_喊话1", c.before);
    Spin(c.op);
    EXPECT_EQ(Main("编辑框_喊话1"), c.after) << c.before << " " << c.op;
  }
  // Locked while shouting.
  gui.SetText(kMainWindow, "编辑框_喊话1", "4");
  gui.Click(kMainWindow, "按钮_喊话1");
  Spin(1);
  EXPECT_EQ(Main("编辑框_喊话1"), "4");
}

TEST(TypedChars, EachByteThenItsPads) {
  using V = std::vector<uint8_t>;
  const struct {
    std::string text;
    uint8_t pads;
    V expect;
  } cases[] = {
      {" /re", 1, {0x20, 0, 0x2F, 0, 0x72, 0, 0x65, 0}},
      {"a", 0, {0x61, 0, 0, 0}},  // a pad count of 0 counts as 3
      {"a", 2, {0x61, 0, 0}},
      {"\x80", 1, {0x80, 0}},          // 0x80 itself goes once
      {"\x81", 1, {0x81, 0x81, 0}},    // above 0x80 it goes twice
      {"\xC4\xE3", 1, {0xC4, 0xC4, 0, 0xE3, 0xE3, 0}},
      {"", 60, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedCharSequence(c.text, c.pads), c.expect) << c.text;
  // The timer mode's line: four bytes, each followed by sixty pads.
  V line = TypedCharSequence(kRepeatLastLine, 60);
  ASSERT_EQ(line.size(), 4u * 61);
  EXPECT_EQ(line[0], ' ');
  EXPECT_EQ(line[61], '/');
  EXPECT_EQ(line[183], 'e');
}

}  // namespace
