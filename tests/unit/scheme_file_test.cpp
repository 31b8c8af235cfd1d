// The scheme file: its reader, the row splitter, and saving and loading the pages.
#include <gmock/gmock.h>

#include "automation/key_names.h"
#include "automation/list_view_rows.h"
#include "online/scheme_file.h"
#include "tests/unit/program_fixture.h"
#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"
#include "ui/scheme_fields.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct ReaderCase {
  const char* what;
  std::string text;
  std::string section;
  int count;
  std::vector<std::string> keys;
};

TEST(SchemeFileReader, SectionKeysInFileOrder) {
  const ReaderCase cases[] = {
      {"header at the end without a line end", "[a]\r\nk=1\r\n[a-hzset]", "a-hzset", 0, {}},
      {"LF line ends", "[a-hzset]\n1=x\n2=y\n[b]\nz=1\n", "a-hzset", 2, {"1", "2"}},
      {"a lone CR ends a line", "[a-hzset]\r1=x\r2=y", "a-hzset", 2, {"1", "2"}},
      {"header text inside a value", "[a-hzset]\r\n1=note[a-szset]\r\n[a-szset]\r\n1=p\r\n", "a-szset", 1, {"1"}},
      {"\"=\" in the scheme name", "[a=b-hzset]\r\n1=x\r\n", "a=b-hzset", 1, {"1"}},
      {"keys 1, 3, 2", "[a-lfset]\r\n1=x\r\n3=y\r\n2=z\r\n", "a-lfset", 3, {"1", "3", "2"}},
      {"header case differs", "[ABC-hzset]\r\n1=x\r\n", "abc-hzset", 1, {"1"}},
      {"a repeated key counts each time", "[a-hzset]\r\n1=a\r\n2=b\r\n1=c\r\n", "a-hzset", 3, {"1", "2", "1"}},
      {"lines without \"=\" give none, an empty key one", "[a-hzset]\r\n\r\njunk\r\n=x\r\n 2 = y\r\n", "a-hzset", 2,
       {"", "2"}},
      {"blanks around the header", "  [ a-hzset ]  \r\n1=x\r\n", "a-hzset", 1, {"1"}},
      {"the first of two equal headers", "[a-hzset]\r\n1=x\r\n[b]\r\n[a-hzset]\r\n2=y\r\n", "a-hzset", 1, {"1"}},
      {"an unclosed \"[\" line is a key line", "[a-hzset]\r\n[1=x\r\n", "a-hzset", 1, {"[1"}},
      {"a GBK name whose second byte is \"]\"", "[\x81\x5D-hzset]\r\n1=x\r\n", "\x81\x5D-hzset", 1, {"1"}},
      {"GBK trail bytes are not folded", "[\x81\x41]\r\n1=x\r\n", "\x81\x61", -1, {}},
      {"text after a NUL is not read", std::string("[a]\r\n") + '\0' + "[a-hzset]\r\n1=x", "a-hzset", -1, {}},
      {"no such section", "[a]\r\nk=1\r\n", "a-hzset", -1, {}},
      {"empty text", "", "a", -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SectionKeys got = SectionKeysOfText(c.text, c.section);
    EXPECT_EQ(got.count, c.count);
    EXPECT_EQ(got.keys, c.keys);
  }
}

TEST_F(ProgramTest, ListSectionKeysOfAMissingFileFindsNothing) {
  SectionKeys got = ListSectionKeys(prog, world.sys.programFolder + "\\nobody.ini", "a");
  EXPECT_EQ(got.count, -1);
  EXPECT_THAT(got.keys, IsEmpty());
}

TEST(SchemeFileReader, RowSplit) {
  const struct {
    std::string value;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a|", {"a"}},
      {"|", {""}},
      {"||", {"", ""}},
      {"a||b", {"a", "", "b"}},
      {"a|b|", {"a", "b"}},
      // 東 is 96 7C in GBK: its second byte is no separator.
      {"\x96\x7C|x", {"\x96\x7C", "x"}},
      {"x\x96\x7C", {"x\x96\x7C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(SplitSchemeRow(c.value), c.pieces);
  }
}

TEST(SchemeFileNames, AccountNamesThatCanNameAFile) {
  const struct {
    std::string name;
    bool ok;
  } cases[] = {
      {"player@zelqa.com", true},  {"a.b-c_d@qq.com", true},  {"\xCD\xE6\xBC\xD2@163.com", true},
      {"\x81\x5C@x.com", true},  // a GBK character whose second byte is "\"
      {"", false},                 {"..\\x", false},          {"a/b", false},
      {"a\\b", false},             {"c:x", false},            {"a*b", false},
      {"a?b", false},              {"a\"b", false},           {"a<b", false},
      {"a>b", false},              {"a|b", false},            {"a\tb", false},
      {"a..b", false},             {".hidden", false},        {"dot.", false},
      {" lead", false},            {"trail ", false},         {"CON", false},
      {"nul", false},              {"com1", false},           {"Lpt9", false},
      {"con.x@y", false},          {"aux .txt", false},       {"set", false},
      {"SET", false},              {"com", true},             {"settings", true},
      // The program's own files beside the scheme files, in any case.
      {"zelqa-settings", false},   {"Zelqa-Settings", false}, {"version", false},
      {"VERSION", false},          {"versions", true},        {"zelqa-settings2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AccountNameIsFileName(c.name), c.ok);
  }
}

TEST(SchemeFileNames, SchemeNameRules) {
  const struct {
    std::string name;
    const char* problem;
  } cases[] = {
      {"PK", ""},
      {"  PK  ", ""},
      {"\xB7\xBD\xB0\xB8\x81\x5D", ""},  // a second byte of "]" is part of a character
      {"", kSchemeNameEmpty},
      {"   ", kSchemeNameEmpty},
      {"a=b", kSchemeNameInvalid},
      {"[a", kSchemeNameInvalid},
      {"a]", kSchemeNameInvalid},
      {"a\x01", kSchemeNameInvalid},
      {"x-hzset", kSchemeNameInvalid},
      {"x-LFSET", kSchemeNameInvalid},
      {"-szset", kSchemeNameInvalid},
      {"x-szset2", ""},
      {"\xB7\xBD\x81", kSchemeNameInvalid},    // ends in a lone lead byte
      {"\xB7\xBD\x81  ", kSchemeNameInvalid},
      {"a\x81 b", kSchemeNameInvalid},           // a lead byte before a blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SchemeNameProblem(c.name), c.problem);
  }
}

TEST_F(ProgramTest, TheSchemeListLeavesOutListSectionsByTheirExactEndings) {
  const std::string file = world.sys.programFolder + "\\s.ini";
  ASSERT_TRUE(prog.sys.WriteWholeFile(file, "[A]\r\nk=1\r\n[A-hzset]\r\n[A-lfset]\r\n[A-szset]\r\n[B-HZSET]\r\n"
                                            "[C-LfSet]\r\n[D-szSET]\r\n[-szset]\r\n"));
  EXPECT_THAT(SchemeNamesOfFile(prog, file), ElementsAre("A", "B-HZSET", "C-LfSet", "D-szSET"));
}

// The pages on a whole program, logged in so that the scheme file has a name.
class SchemePages : public ProgramTest {
 protected:
  void SetUp() override {
    Set("set3", "0");
    ASSERT_TRUE(Start());
    prog.online.accountName = "player@zelqa.com";
    file = world.sys.programFolder + "\\player@zelqa.com.ini";
  }
  std::string FileText() {
    std::string bytes;
    world.sys.ReadWholeFile(file, bytes);
    return bytes;
  }
  void Row(const char* list, const std::vector<std::string>& cells, bool ticked = false) {
    int row = gui.ListAdd(kMainWindow, list, JoinRowCells(cells));
    gui.SetListChecked(kMainWindow, list, row, ticked);
  }
  std::vector<std::string> Rows(const char* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < gui.ListCount(kMainWindow, list); ++i) rows.push_back(gui.ListItem(kMainWindow, list, i));
    return rows;
  }
  std::string file;
};

std::vector<std::string> Cells(const std::string& prefix, int n) {
  std::vector<std::string> cells;
  for (int i = 0; i < n; ++i) cells.push_back(prefix + std::to_string(i));
  return cells;
}

TEST_F(SchemePages, EveryStoredFieldSurvivesASaveAndALoad) {
  // Every field gets a value that is neither its template's nor its fallback.
  for (const SchemeField& f : AllSchemeFields()) {
    switch (f.kind) {
      case SchemeFieldKind::Check:
      case SchemeFieldKind::CheckSaved:
        gui.SetChecked(kMainWindow, f.control, true);
        break;
      case SchemeFieldKind::ShoutMode:
        gui.SetChecked(kMainWindow, f.control2, false);
        gui.SetChecked(kMainWindow, f.control, true);
        break;
      case SchemeFieldKind::Text:
        gui.SetText(kMainWindow, f.control, "F" + std::to_string(f.order % 12 + 1) + "键" + f.control);
        break;
    }
  }
  Row(outfit_page::kSuitList, Cells("s", 15));
  Row(outfit_page::kSuitList, Cells("t", 15));
  Row(autofire_page::kKeyList, {"A键", "65"}, true);
  Row(autofire_page::kKeyList, {"B键", "66"}, false);
  Row(fashion_page::kFashionList, Cells("f", 12));
  const std::vector<std::string> suits = Rows(outfit_page::kSuitList), fashion = Rows(fashion_page::kFashionList);
  ASSERT_TRUE(WriteScheme(prog, "PK"));

  // Everything changed away (the empty scheme loads every fallback), then the scheme back.
  LoadScheme(prog, "");
  gui.SetChecked(kMainWindow, main_window::kBossKeyBox, false);
  LoadScheme(prog, "PK");
  for (const SchemeField& f : AllSchemeFields()) {
    SCOPED_TRACE(f.control);
    switch (f.kind) {
      case SchemeFieldKind::Check:
        EXPECT_TRUE(gui.GetChecked(kMainWindow, f.control));
        break;
      case SchemeFieldKind::CheckSaved:  // saved, but a load leaves it as it is
        EXPECT_FALSE(gui.GetChecked(kMainWindow, f.control));
        break;
      case SchemeFieldKind::ShoutMode:
        EXPECT_TRUE(gui.GetChecked(kMainWindow, f.control));
        EXPECT_FALSE(gui.GetChecked(kMainWindow, f.control2));
        break;
      case SchemeFieldKind::Text:
        EXPECT_EQ(gui.GetText(kMainWindow, f.control), "F" + std::to_string(f.order % 12 + 1) + "键" + f.control);
        break;
    }
  }
  EXPECT_EQ(Rows(outfit_page::kSuitList), suits);
  EXPECT_EQ(Rows(fashion_page::kFashionList), fashion);
  EXPECT_THAT(Rows(autofire_page::kKeyList), ElementsAre(JoinRowCells({"A键", "65"}), JoinRowCells({"B键", "66"})));
  EXPECT_TRUE(gui.GetListChecked(kMainWindow, autofire_page::kKeyList, 0));
  EXPECT_FALSE(gui.GetListChecked(kMainWindow, autofire_page::kKeyList, 1));

  // The keys stand in the order they are written; key5 ends with the outfit hotkey.
  std::vector<std::string> order = {"set6", "set7", "keyset6", "hhset1"};
  for (int i = 1; i <= 10; ++i) order.push_back("tuoz" + std::to_string(i));
  for (const char* k : {"key5", "lfkey1", "key6", "key7", "keyh1", "key8", "key1", "key2", "key3"}) order.push_back(k);
  for (int i = 1; i <= 10; ++i) order.push_back("hh" + std::to_string(i % 10));
  for (const char* k : {"time1", "time3", "time0"}) order.push_back(k);
  EXPECT_THAT(SectionKeysOfText(FileText(), "PK").keys, ElementsAreArray(order));
  EXPECT_EQ(world.sys.ProfileGet(file, "PK", "key5", ""), gui.GetText(kMainWindow, outfit_page::kOnOffHotkey));
  EXPECT_EQ(world.sys.ProfileGet(file, "PK-lfset", "2", ""), "B键|66|0");
  EXPECT_EQ(world.sys.ProfileGet(file, "PK-hzset", "1", ""), "s0|s1|s2|s3|s4|s5|s6|s7|s8|s9|s10|s11|s12|s13|s14");
}

TEST_F(SchemePages, TheEmptySchemeLoadsEveryFallback) {
  gui.SetChecked(kMainWindow, shout_page::kModeRepeat, true);
  gui.SetChecked(kMainWindow, main_window::kSpeedModeBox, true);
  Row(outfit_page::kSuitList, Cells("s", 15));
  LoadScheme(prog, "");
  EXPECT_EQ(Main(autofire_page::kKey1), "X键");
  EXPECT_EQ(Main(autofire_page::kKey2), "J键");
  EXPECT_EQ(Main(outfit_page::kOnOffHotkey), "");
  EXPECT_EQ(Main("编辑框_喊话按键0"), "小键盘0键");
  EXPECT_EQ(Main(outfit_page::kFrequency), "300");
  EXPECT_EQ(Main(autofire_page::kInterval), "1");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, shout_page::kModeKeys));
  EXPECT_FALSE(gui.GetChecked(kMainWindow, shout_page::kModeRepeat));
  EXPECT_FALSE(gui.GetChecked(kMainWindow, main_window::kSpeedModeBox));
  EXPECT_THAT(Rows(outfit_page::kSuitList), IsEmpty());
}

TEST_F(SchemePages, EveryKeyLineOfAListGivesARow) {
  // An empty key reads as the value of its line; a repeated key reads its first line again.
  world.sys.WriteWholeFile(file, "[PK]\r\ntime0=5\r\n[PK-lfset]\r\n1=A键|65|1\r\n=B键|66|0\r\n1=C键|67|1\r\n");
  LoadScheme(prog, "PK");
  EXPECT_THAT(Rows(autofire_page::kKeyList),
              ElementsAre(JoinRowCells({"A键", "65"}), JoinRowCells({"B键", "66"}), JoinRowCells({"A键", "65"})));
}

// A long list fills with the window's messages handled between its rows; a load started
// from one of them (the user picks another scheme) is the one the pages keep.
TEST_F(SchemePages, ALongListFillsWithTheWindowLiveAndANewerLoadWins) {
  std::string text = "[Big]\r\ntime0=5\r\n[Big-lfset]\r\n";
  for (int r = 1; r <= 1000; ++r) text += std::to_string(r) + "=A键|65|1\r\n";
  text += "[Small]\r\ntime0=7\r\n[Small-lfset]\r\n1=B键|66|0\r\n";
  world.sys.WriteWholeFile(file, text);
  int pumps = 0;
  bool picked = false;
  world.core.pumpHooks.push_back([&] { ++pumps; });
  LoadScheme(prog, "Big");
  EXPECT_EQ(gui.ListCount(kMainWindow, autofire_page::kKeyList), 1000);
  EXPECT_GE(pumps, 1000 / 100);
  world.core.pumpHooks.push_back([&] {
    if (picked || gui.ListCount(kMainWindow, autofire_page::kKeyList) < 500) return;
    picked = true;
    LoadScheme(prog, "Small");
  });
  LoadScheme(prog, "Big");
  EXPECT_TRUE(picked);
  EXPECT_THAT(Rows(autofire_page::kKeyList), ElementsAre(JoinRowCells({"B键", "66"})));
  EXPECT_EQ(gui.GetText(kMainWindow, autofire_page::kInterval), "7");
}

TEST_F(SchemePages, ASaveWhileALongListFillsSavesTheWholeList) {
  std::string text = "[Big]\r\ntime0=5\r\n[Big-lfset]\r\n";
  for (int r = 1; r <= 1000; ++r) text += std::to_string(r) + "=A键|65|1\r\n";
  world.sys.WriteWholeFile(file, text);
  bool saved = false;
  world.core.pumpHooks.push_back([&] {
    if (saved || gui.ListCount(kMainWindow, autofire_page::kKeyList) < 500) return;
    saved = true;
    EXPECT_TRUE(WriteScheme(prog, "Big"));
  });
  LoadScheme(prog, "Big");
  ASSERT_TRUE(saved);
  EXPECT_EQ(gui.ListCount(kMainWindow, autofire_page::kKeyList), 1000);
  EXPECT_EQ(ListSectionKeys(prog, file, "Big-lfset").count, 1000);
}

TEST_F(SchemePages, TheSpeedModePictureFollowsItsBoxAsASchemeSetsIt) {
  world.sys.WriteWholeFile(file, "[on]\r\nset7=0\r\n[off]\r\nset7=1\r\n");
  LoadScheme(prog, "on");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, main_window::kSpeedModeBox));
  EXPECT_EQ(gui.GetPicture(kMainWindow, main_window::kSpeedModePicture), pic::kSpeedOn);
  LoadScheme(prog, "off");
  EXPECT_FALSE(gui.GetChecked(kMainWindow, main_window::kSpeedModeBox));
  EXPECT_EQ(gui.GetPicture(kMainWindow, main_window::kSpeedModePicture), pic::kSpeedOff);
}

TEST_F(SchemePages, OldFilesAndShortRowsLoad) {
  // An old file keeps one key5 for both fields and has no lfkey1.
  world.sys.WriteWholeFile(file,
                           "[old]\r\nhhset1=0\r\nkey5=F3键\r\ntime1=\r\n"
                           "[old-hzset]\r\n1=套装1|F1键||第1排第1格|无\r\n"
                           "[old-lfset]\r\n1=A键|65|1\r\n2=B键|0|1\r\n3=C键|300|0\r\n4=D键|abc\r\n5=F1键|-5|1\r\n6=Q|x|1\r\n");
  LoadScheme(prog, "old");
  EXPECT_EQ(Main(autofire_page::kKey1), "F3键");
  EXPECT_EQ(Main(outfit_page::kOnOffHotkey), "F3键");
  EXPECT_EQ(Main(outfit_page::kFrequency), "300");
  EXPECT_TRUE(gui.GetChecked(kMainWindow, shout_page::kModeRepeat));
  std::vector<std::string> suit = {"套装1", "F1键", "", "第1排第1格", "无"};
  suit.resize(15);
  EXPECT_THAT(Rows(outfit_page::kSuitList), ElementsAre(JoinRowCells(suit)));
  // A key code is taken only as a whole number 1-254, else from the key name.
  auto code = [](const char* name) { return std::to_string(KeyNameToCode(name)); };
  EXPECT_THAT(Rows(autofire_page::kKeyList),
              ElementsAre(JoinRowCells({"A键", "65"}), JoinRowCells({"B键", code("B键")}), JoinRowCells({"C键", code("C键")}),
                          JoinRowCells({"D键", code("D键")}), JoinRowCells({"F1键", code("F1键")}),
                          JoinRowCells({"Q", "0"})));
  EXPECT_TRUE(gui.GetListChecked(kMainWindow, autofire_page::kKeyList, 0));
  EXPECT_FALSE(gui.GetListChecked(kMainWindow, autofire_page::kKeyList, 2));
  EXPECT_FALSE(gui.GetListChecked(kMainWindow, autofire_page::kKeyList, 3));
}

TEST_F(SchemePages, ANameInAnotherCaseLoadsItsListsToo) {
  Row(outfit_page::kSuitList, Cells("s", 15));
  gui.SetText(kMainWindow, autofire_page::kInterval, "25");
  ASSERT_TRUE(WriteScheme(prog, "PVP"));
  gui.ListClear(kMainWindow, outfit_page::kSuitList);
  LoadScheme(prog, "pvp");
  EXPECT_EQ(Main(autofire_page::kInterval), "25");
  EXPECT_EQ(Rows(outfit_page::kSuitList).size(), 1u);
}

TEST_F(SchemePages, AShrunkListKeepsOnlyItsRowsAndAnEmptyListNoSection) {
  for (int i = 0; i < 5; ++i) Row(outfit_page::kSuitList, Cells("s" + std::to_string(i), 15));
  Row(fashion_page::kFashionList, Cells("f", 12));
  ASSERT_TRUE(WriteScheme(prog, "PK"));
  EXPECT_EQ(ListSectionKeys(prog, file, "PK-hzset").count, 5);
  gui.ListRemove(kMainWindow, outfit_page::kSuitList, 4);
  gui.ListRemove(kMainWindow, outfit_page::kSuitList, 3);
  gui.ListRemove(kMainWindow, outfit_page::kSuitList, 0);
  gui.ListClear(kMainWindow, fashion_page::kFashionList);
  ASSERT_TRUE(WriteScheme(prog, "PK"));
  EXPECT_THAT(ListSectionKeys(prog, file, "PK-hzset").keys, ElementsAre("1", "2"));
  EXPECT_EQ(world.sys.ProfileGet(file, "PK-hzset", "1", "").substr(0, 3), "s10");
  EXPECT_EQ(ListSectionKeys(prog, file, "PK-szset").count, -1);
  EXPECT_EQ(ListSectionKeys(prog, file, "PK-lfset").count, -1);
}

TEST_F(SchemePages, ASectionThatStandsTwiceIsSavedAsOneCopyHoldingWhatWasSaved) {
  // A download may bring such a file: the check takes repeated sections.
  world.sys.WriteWholeFile(file,
                           "[A]\r\ntime0=5\r\n[A-lfset]\r\n1=A键|65|1\r\n[B]\r\ntime0=7\r\n"
                           "[A-lfset]\r\n1=B键|66|1\r\n2=C键|67|0\r\n3=D键|68|1\r\n[a]\r\ntime0=9\r\nkey1=F1键\r\n");
  LoadScheme(prog, "A");
  ASSERT_THAT(Rows(autofire_page::kKeyList), ElementsAre(JoinRowCells({"A键", "65"})));
  ASSERT_TRUE(WriteScheme(prog, "A"));
  LoadScheme(prog, "A");
  EXPECT_THAT(Rows(autofire_page::kKeyList), ElementsAre(JoinRowCells({"A键", "65"})));
  EXPECT_EQ(Main(autofire_page::kInterval), "5");
  const std::string text = FileText();
  auto count = [&](const std::string& header) {
    int n = 0;
    for (size_t at = text.find(header); at != std::string::npos; at = text.find(header, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("[A-lfset]\r\n"), 1) << text;
  EXPECT_EQ(count("[A]\r\n") + count("[a]\r\n"), 1) << text;
  EXPECT_EQ(world.sys.ProfileGet(file, "A-lfset", "1", ""), "A键|65|1");
  EXPECT_EQ(world.sys.ProfileGet(file, "A-lfset", "2", "none"), "none");
  EXPECT_EQ(world.sys.ProfileGet(file, "B", "time0", ""), "7");
}

TEST_F(SchemePages, ASaveWritesTheFileOnceWhateverItHolds) {
  std::string many;
  for (int i = 0; i < 80; ++i) {
    const std::string n = "S" + std::to_string(i);
    many += "[" + n + "]\r\ntime0=" + std::to_string(i) + "\r\nkey1=F1键\r\n[" + n + "-lfset]\r\n1=A键|65|1\r\n";
  }
  world.sys.WriteWholeFile(file, many);
  for (int i = 0; i < 5; ++i) Row(outfit_page::kSuitList, Cells("s" + std::to_string(i), 15));
  const int64_t before = world.sys.bytesWritten;
  ASSERT_TRUE(WriteScheme(prog, "PK"));
  // One file's worth of bytes: the copy that takes the old file's place.
  EXPECT_EQ(world.sys.bytesWritten - before, int64_t(FileText().size()));
  EXPECT_EQ(FileText().substr(0, many.size()), many);
  EXPECT_FALSE(world.sys.FindFile(file + ".saving"));
}

TEST_F(SchemePages, LoadingFillsTheKeysButSwitchingThatIsOnFollowsTheNewRows) {
  std::vector<std::string> suit = Cells("s", 15);
  suit[1] = "F1键";
  Row(outfit_page::kSuitList, suit);
  gui.Click(kMainWindow, "按钮_开启换装");
  ASSERT_TRUE(world.input.IsHotkeyLive(KeyNameToCode("F1键")));
  world.sys.WriteWholeFile(file, "[PK]\r\nkey1=F9键\r\n[PK-hzset]\r\n1=a|F5键\r\n2=b|F6键\r\n");
  LoadScheme(prog, "PK");
  EXPECT_FALSE(world.input.IsHotkeyLive(KeyNameToCode("F1键")));
  EXPECT_TRUE(world.input.IsHotkeyLive(KeyNameToCode("F5键")));
  EXPECT_TRUE(world.input.IsHotkeyLive(KeyNameToCode("F6键")));
  // A key field is only filled.
  EXPECT_EQ(Main(unequip_group::kHotkey), "F9键");
  EXPECT_FALSE(world.input.IsHotkeyLive(KeyNameToCode("F9键")));
}

TEST_F(SchemePages, ANameThatCannotBeAFileReadsAndWritesNothing) {
  prog.online.accountName = "..\\..\\evil";
  gui.SetText(kMainWindow, autofire_page::kInterval, "25");
  EXPECT_FALSE(WriteScheme(prog, "PK"));
  LoadScheme(prog, "PK");
  EXPECT_EQ(Main(autofire_page::kInterval), "1");
  EXPECT_EQ(SchemeFileForUse(prog), "");
  ASSERT_EQ(gui.boxes.size(), 1u);
  EXPECT_EQ(gui.boxes[0].text, kAccountNotFileName);
}

}  // namespace
