// The account's schemes on the scheme service: download replies, the scheme list, saving
// and uploading, and the two tray repairs.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/ascii.h"
#include "frame/scheme_save.h"
#include "online/account.h"
#include "online/maker_services.h"
#include "online/md5.h"
#include "online/server_schemes.h"
#include "tests/unit/account_fixture.h"
#include "ui/page_autofire.h"
#include "ui/scheme_name_window.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kLocal = "[local]\r\ntime0=5\r\n";
constexpr const char* kServer = "[A]\r\ntime0=7\r\n[A-hzset]\r\n1=x\r\n[B-lfset]\r\n1=B键|66|1\r\n[B]\r\nkey1=F1键\r\n";

class Schemes : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    LogIn();
  }
  void DropDown() { gui.Fire({plat::EventKind::DropDown, kMainWindow, main_window::kSchemeBox}); }
  void TrayItem(int item) { gui.Fire({plat::EventKind::MenuItem, kMainWindow, main_window::kTrayMenu, 0, 0, 0, item}); }
  std::vector<std::string> Listed() { return Items(kMainWindow, main_window::kSchemeBox); }
  // The user saves the pages as `name` through the name box.
  void Save(const std::string& name) {
    world.AtMs(world.NowMs() + 1, [this, name] {
      gui.SetText(kSchemeNameWindow, scheme_name_window::kName, name);
      gui.Click(kSchemeNameWindow, scheme_name_window::kOk);
    });
    gui.Click(kMainWindow, main_window::kSaveButton);
  }
  std::string LastBox() { return gui.boxes.empty() ? "<no box>" : gui.boxes.back().text; }
};

TEST(SchemeFileText, WhatADownloadMayWrite) {
  EXPECT_TRUE(IsSchemeFileText("[a]\r\nk=1\r\n\r\n[b]\nk=\n"));
  EXPECT_TRUE(IsSchemeFileText("[\xB7\xBD\xB0\xB8]\r\n1=\xB6\xAB|x\t\r\n"));
  EXPECT_FALSE(IsSchemeFileText(""));
  EXPECT_FALSE(IsSchemeFileText("\r\n  \r\n"));
  EXPECT_FALSE(IsSchemeFileText("chk error"));
  EXPECT_FALSE(IsSchemeFileText("k=1\r\n[a]\r\n"));
  EXPECT_FALSE(IsSchemeFileText("[a]\r\nno equals sign\r\n"));
  EXPECT_FALSE(IsSchemeFileText("[a]\r\nk=\x01\x02\r\n"));
  EXPECT_FALSE(IsSchemeFileText("<html><body>[a]=b</body></html>"));
}

TEST_F(Schemes, ADownloadReplacesTheLocalFileOnlyWithAGoodReply) {
  const struct {
    const char* what;
    std::function<void()> script;
    bool replaced;
  } cases[] = {
      {"an error page", [this] { peer().Fail("download", peer::Failure::ErrorPage); }, false},
      {"chk error", [this] { peer().SetCanned("download", {200, "chk error", {}}); }, false},
      {"garbage", [this] { peer().Fail("download", peer::Failure::Garbage); }, false},
      {"a 502", [this] { peer().SetCanned("download", {502, TextCodec().UrlEncode(kServer), {}}); }, false},
      {"a refused request", [this] { peer().Fail("download", peer::Failure::Refuse); }, false},
      {"a cut body", [this] { peer().Fail("download", peer::Failure::CloseMidBody); }, false},
      {"a redirect to another copy",
       [this] {
         peer().SetRedirect("download", 302, "http://localhost:" + std::to_string(peer().Port()) + "/peer/elsewhere");
         peer().SetCanned("/peer/elsewhere", {200, TextCodec().UrlEncode(kServer), {}});
       },
       false},
      {"nothing kept on the server", [] {}, false},
      {"good INI", [this] { ServerKeeps(kUser, kServer); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    peer().Reset();
    peer().With([](peer::PeerState& s) { s.schemes.clear(); });
    Write(FileOf(kUser), kLocal);
    c.script();
    DropDown();
    EXPECT_EQ(Read(FileOf(kUser)), c.replaced ? kServer : kLocal);
    const std::vector<std::string> listed = c.replaced ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"local"};
    EXPECT_EQ(Listed(), listed);
    EXPECT_EQ(SchemeBoxText(prog), c.replaced ? "A" : "local");
    EXPECT_EQ(Requests(peer::kDeployPath), 1);
  }
  // No temporary file is left behind.
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(world.sys.programFolder)) files.push_back(e.path().filename());
  EXPECT_THAT(files, ::testing::UnorderedElementsAre("set.ini", std::string(kUser) + ".ini"));
}

TEST_F(Schemes, AReplyCutInsideAnEscapeChangesNothing) {
  for (const char* name : {"打野", "方案甲", "方案乙"}) Save(name);
  const std::string encoded = TextCodec().UrlEncode(Read(FileOf(kUser)));
  peer().Reset();
  Write(FileOf(kUser), kLocal);
  int inside = 0;
  for (size_t cut = 1; cut < encoded.size(); ++cut) {
    // Every "%" of an encoded text leads an escape of three characters.
    const size_t lead = encoded.rfind('%', cut - 1);
    if (lead == std::string::npos || lead + 3 <= cut) continue;
    ++inside;
    peer().SetCanned("download", {200, encoded.substr(0, cut), {}});
    DropDown();
    ASSERT_EQ(Read(FileOf(kUser)), kLocal) << "cut at " << cut << " of " << encoded.size();
  }
  EXPECT_GT(inside, 500);
}

TEST_F(Schemes, EachDropDownFetchesOnceAndListsOnlySchemes) {
  ServerKeeps(kUser, std::string(kServer) + "[C-lfset]\r\n");
  DropDown();
  DropDown();
  EXPECT_EQ(Requests(peer::kDeployPath), 2);
  EXPECT_THAT(Listed(), ElementsAre("A", "B"));
  // Picking one remembers it for the next login and loads it.
  gui.SetListSel(kMainWindow, main_window::kSchemeBox, 0);
  gui.Fire({plat::EventKind::SelChanged, kMainWindow, main_window::kSchemeBox});
  EXPECT_EQ(ReadSetting(prog, "fangan1"), "A");
  EXPECT_EQ(ReadSetting(prog, "fangan"), "");
  EXPECT_EQ(Main(autofire_page::kInterval), "7");
}

TEST_F(Schemes, AGuestSeesTheLocalFileOfTheGuestValueAndSendsNothing) {
  prog.online.accountName = kGuestAccount;
  Write(FileOf(kGuestAccount), "[G]\r\ntime0=9\r\n");
  DropDown();
  EXPECT_THAT(Listed(), ElementsAre("G"));
  EXPECT_TRUE(peer().Requests().empty());
  gui.Fire({plat::EventKind::SelChanged, kMainWindow, main_window::kSchemeBox});
  EXPECT_EQ(ReadSetting(prog, "fangan"), "G");
  EXPECT_EQ(Main(autofire_page::kInterval), "9");
  // An empty name counts as nobody too.
  prog.online.accountName = "";
  EXPECT_FALSE(LoggedIn(prog));
}

TEST_F(Schemes, ASaveWritesTheSchemeAndTheServerKeepsTheWholeFile) {
  Write(FileOf(kUser), kLocal);
  gui.SetText(kMainWindow, autofire_page::kInterval, "42");
  Save("  PK  ");
  EXPECT_EQ(LastBox(), kUploadDone);
  EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "42");
  EXPECT_EQ(ServerFile(kUser), Read(FileOf(kUser)));
  EXPECT_NE(ServerFile(kUser).find("[local]"), std::string::npos);
  EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
  // Saving does not refresh the list; the next drop-down lists the new name.
  EXPECT_THAT(Listed(), IsEmpty());
  DropDown();
  EXPECT_THAT(Listed(), ElementsAre("local", "PK"));
}

TEST_F(Schemes, ASaveThatFailsNeverEndsInTheSuccessMessage) {
  const struct {
    const char* what;
    std::function<void()> script;
    const char* message;
  } cases[] = {
      {"the service is down", [this] { prog.settings.toolsHost = "127.0.0.1:1"; }, kUploadFailed},
      {"an empty reply", [this] { peer().SetCanned("upload", {200, "", {}}); }, kUploadFailed},
      {"an error status", [this] { peer().SetCanned("upload", {500, "ok", {}}); }, kUploadFailed},
      {"an error reply", [this] { peer().SetCanned("upload", {200, "chk error", {}}); }, kUploadFailed},
      {"a read-only file", [this] { world.sys.readOnlyFiles = {FileOf(kUser)}; }, kSchemeWriteFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    peer().Reset();
    peer().With([](peer::PeerState& s) { s.schemes.clear(); });
    world.sys.readOnlyFiles.clear();
    world.sys.DeleteFile(FileOf(kUser) + ".unsent");
    Write(FileOf(kUser), kLocal);
    const std::string host = prog.settings.toolsHost;
    c.script();
    gui.boxes.clear();
    Save("PK");
    prog.settings.toolsHost = host;
    ASSERT_EQ(gui.boxes.size(), 1u);
    EXPECT_EQ(LastBox(), c.message);
    if (c.message == kUploadFailed) {
      // The local file keeps the new scheme and is marked as newer than the server's.
      EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "1");
      EXPECT_TRUE(HasUnsentSchemes(prog, FileOf(kUser)));
    } else {
      EXPECT_EQ(Read(FileOf(kUser)), kLocal);
      EXPECT_EQ(Requests(peer::kDeployPath), 0);
    }
  }
}

TEST_F(Schemes, ASaveTheDiskCannotTakeWholeLeavesTheOldFileAndSendsNothing) {
  Write(FileOf(kUser), kServer);
  gui.SetText(kMainWindow, autofire_page::kInterval, "42");
  // Every limit from nothing up to the size of the saved file; at that size the save works.
  for (int64_t limit = 0;; ++limit) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    ASSERT_LT(limit, 100000);
    peer().Reset();
    world.sys.fileSizeLimit = -1;
    Write(FileOf(kUser), kServer);
    world.sys.DeleteFile(FileOf(kUser) + ".unsent");
    gui.boxes.clear();
    world.sys.fileSizeLimit = limit;
    Save("PK");
    world.sys.fileSizeLimit = -1;
    ASSERT_EQ(gui.boxes.size(), 1u);
    EXPECT_FALSE(world.sys.FindFile(FileOf(kUser) + ".saving"));
    if (LastBox() == kSchemeWriteFailed) {
      ASSERT_EQ(Read(FileOf(kUser)), kServer);
      ASSERT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
      ASSERT_EQ(Requests(peer::kDeployPath), 0);
      continue;
    }
    EXPECT_EQ(LastBox(), kUploadDone);
    EXPECT_EQ(int64_t(Read(FileOf(kUser)).size()), limit);
    EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "42");
    EXPECT_EQ(ServerFile(kUser), Read(FileOf(kUser)));
    break;
  }
}

TEST_F(Schemes, AFailedUploadIsSentAgainBeforeTheNextDownload) {
  ServerKeeps(kUser, kServer);
  Write(FileOf(kUser), kServer);
  gui.SetText(kMainWindow, autofire_page::kInterval, "42");
  peer().Fail("upload", peer::Failure::Refuse);
  Save("PK");
  ASSERT_EQ(LastBox(), kUploadFailed);

  // Still down: the drop-down tries the upload again and fetches nothing over the file.
  DropDown();
  EXPECT_THAT(Listed(), ElementsAre("A", "B", "PK"));
  EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "42");
  EXPECT_EQ(Requests(peer::kDeployPath), 2);  // the save's upload and the retry, no download

  // Back: the upload goes first, then the download brings the saved scheme back.
  peer().Reset();
  DropDown();
  auto log = peer().Requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].Query().substr(0, 6), "type=0");
  EXPECT_EQ(log[1].Query().substr(0, 6), "type=1");
  EXPECT_THAT(Listed(), ElementsAre("A", "B", "PK"));
  EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "42");
  EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
}

TEST_F(Schemes, ASaveDuringASlowUploadIsSentAfterItAndNoDownloadReplacesIt) {
  world.net.wait.realGraceMs = 20;
  gui.SetText(kMainWindow, autofire_page::kInterval, "10");
  Save("打野");
  ASSERT_EQ(LastBox(), kUploadDone);
  peer().Reset();
  // The service holds the upload of 方案甲 5 s and takes it; it refuses any file with 方案乙.
  peer::Rule refuse;
  refuse.needle = "[方案乙]";
  refuse.hasCanned = true;
  refuse.canned = {500, "ok", {}};
  peer().When("upload", refuse);
  peer::Rule slow;
  slow.needle = "[方案甲]";
  slow.held = true;
  peer().When("upload", slow);

  gui.boxes.clear();
  const int64_t t0 = world.NowMs();
  int uploadsBeforeReply = -1;
  world.AtMs(t0 + 1000, [&] {
    gui.SetText(kMainWindow, autofire_page::kInterval, "22");
    Save("方案乙");
    EXPECT_TRUE(gui.boxes.empty()) << LastBox();
  });
  world.AtMs(t0 + 5000, [&] {
    uploadsBeforeReply = Requests(peer::kDeployPath);
    peer().Release();
  });
  gui.SetText(kMainWindow, autofire_page::kInterval, "11");
  Save("方案甲");

  // One upload at a time: 乙's file left only after 甲's reply, and it is the newest file.
  EXPECT_EQ(uploadsBeforeReply, 1);
  EXPECT_GE(world.NowMs(), t0 + 5000);
  const auto log = peer().Requests();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(peer::PercentDecode(log[0].Query()).find("[方案甲]"), std::string::npos);
  EXPECT_EQ(peer::PercentDecode(log[0].Query()).find("[方案乙]"), std::string::npos);
  EXPECT_NE(peer::PercentDecode(log[1].Query()).find("[方案乙]"), std::string::npos);
  // The user hears once, of the newest file's upload.
  EXPECT_EQ(gui.boxes.size(), 1u);
  EXPECT_EQ(LastBox(), kUploadFailed);
  EXPECT_TRUE(HasUnsentSchemes(prog, FileOf(kUser)));
  EXPECT_EQ(ServerFile(kUser).find("[方案乙]"), std::string::npos);

  // The drop-down tries the upload again (still refused) and fetches nothing over the file.
  const std::string local = Read(FileOf(kUser));
  DropDown();
  EXPECT_THAT(Listed(), ElementsAre("打野", "方案甲", "方案乙"));
  EXPECT_EQ(Read(FileOf(kUser)), local);
  EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "方案乙", "time0", ""), "22");
  for (const auto& r : peer().Requests()) EXPECT_EQ(r.Query().substr(0, 6), "type=0");

  // The service takes it at last: the mark goes and the download brings the same file.
  peer().Reset();
  DropDown();
  EXPECT_EQ(ServerFile(kUser), local);
  EXPECT_EQ(Read(FileOf(kUser)), local);
  EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
  EXPECT_THAT(Listed(), ElementsAre("打野", "方案甲", "方案乙"));
}

TEST_F(Schemes, ASaveDuringTheDropDownsUploadIsToldByTheDropDown) {
  world.net.wait.realGraceMs = 20;
  Write(FileOf(kUser), kServer);
  MarkUnsentSchemes(prog, FileOf(kUser), true);
  peer::Rule slow;
  slow.held = true;
  peer().When("upload", slow);
  const int64_t t0 = world.NowMs();
  world.AtMs(t0 + 1000, [&] {
    Save("PK");
    EXPECT_TRUE(gui.boxes.empty()) << LastBox();
  });
  world.AtMs(t0 + 3000, [&] {
    peer().Release();
    peer().Release();
  });
  DropDown();
  EXPECT_EQ(Box(0), kUploadDone);
  EXPECT_EQ(gui.boxes.size(), 1u);
  EXPECT_EQ(ServerFile(kUser), Read(FileOf(kUser)));
  EXPECT_NE(Read(FileOf(kUser)).find("[PK]"), std::string::npos);
  EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
  EXPECT_THAT(Listed(), ElementsAre("A", "B", "PK"));
}

TEST_F(Schemes, AnUploadClearsTheMarkOnlyForTheFileItSent) {
  Write(FileOf(kUser), kLocal);
  MarkUnsentSchemes(prog, FileOf(kUser), true);
  // The mark names the file it was set for.
  EXPECT_EQ(Read(FileOf(kUser) + ".unsent"), AsciiLower(Md5Hex(kLocal)));
  // A mark of another file stays though the service took this one.
  Write(FileOf(kUser) + ".unsent", AsciiLower(Md5Hex(kServer)));
  EXPECT_TRUE(UploadSchemeFile(prog, kUser, FileOf(kUser)).sent);
  EXPECT_TRUE(HasUnsentSchemes(prog, FileOf(kUser)));
  // An empty mark, as older versions left it, means unsent too, and goes with the upload.
  Write(FileOf(kUser) + ".unsent", "");
  EXPECT_TRUE(HasUnsentSchemes(prog, FileOf(kUser)));
  EXPECT_TRUE(UploadSchemeFile(prog, kUser, FileOf(kUser)).sent);
  EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
}

// The disk takes the saved file but not its whole mark (the mark is cut or cannot be made at
// all): the save is told as not uploaded, no download replaces the file while the service
// lacks it, and once the service takes it the downloads come back.
TEST_F(Schemes, AMarkTheDiskCannotTakeStillKeepsTheUnsentFile) {
  const std::string mark = FileOf(kUser) + ".unsent";
  gui.SetText(kMainWindow, autofire_page::kInterval, "42");
  // What the save leaves: the size of its copy, the first write of the save.
  Write(FileOf(kUser), kServer);
  Save("PK");
  const std::string saved = Read(FileOf(kUser));
  ASSERT_NE(saved.find("[PK]"), std::string::npos);
  // Room for the copy and for 0 … 32 bytes of the mark; last, a mark that cannot be made.
  for (int64_t left = 0; left <= 33; ++left) {
    const bool noMark = left == 33;
    SCOPED_TRACE(noMark ? "mark read-only" : "room for " + std::to_string(left) + " bytes of the mark");
    peer().Reset();
    ServerKeeps(kUser, kServer);
    Write(FileOf(kUser), kServer);
    MarkUnsentSchemes(prog, FileOf(kUser), false);
    peer().Fail("upload", peer::Failure::Refuse);
    gui.boxes.clear();
    if (noMark) world.sys.readOnlyFiles = {mark};
    else world.sys.diskBytesLeft = int64_t(saved.size()) + left;
    Save("PK");
    world.sys.diskBytesLeft = -1;
    ASSERT_EQ(Read(FileOf(kUser)), saved);
    EXPECT_EQ(LastBox(), kUploadFailed);
    EXPECT_TRUE(HasUnsentSchemes(prog, FileOf(kUser)));
    // Still refused: the drop-down fetches nothing over the file.
    DropDown();
    EXPECT_EQ(Read(FileOf(kUser)), saved);
    EXPECT_THAT(Listed(), ElementsAre("A", "B", "PK"));
    // Taken: the mark goes, and the next drop-down downloads again.
    peer().Reset();
    DropDown();
    EXPECT_EQ(ServerFile(kUser), saved);
    EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
    EXPECT_EQ(Requests(peer::kDeployPath), 2);  // the upload and the download after it
    world.sys.readOnlyFiles.clear();
  }
}

TEST_F(Schemes, AMarkWhoseFileIsGoneDoesNotKeepTheServerCopyAway) {
  ServerKeeps(kUser, kServer);
  MarkUnsentSchemes(prog, FileOf(kUser), true);
  DropDown();
  EXPECT_THAT(Listed(), ElementsAre("A", "B"));
  EXPECT_EQ(Read(FileOf(kUser)), kServer);
  EXPECT_FALSE(HasUnsentSchemes(prog, FileOf(kUser)));
}

TEST_F(Schemes, TheNameBoxCancelledOrGivenABadName) {
  world.AtMs(world.NowMs() + 1, [this] { gui.Click(kSchemeNameWindow, scheme_name_window::kCancel); });
  gui.Click(kMainWindow, main_window::kSaveButton);
  EXPECT_TRUE(gui.boxes.empty());
  Save("   ");
  EXPECT_EQ(LastBox(), kSchemeNameEmpty);
  Save("x-szset");
  EXPECT_EQ(LastBox(), kSchemeNameInvalid);
  Save("a=b");
  EXPECT_EQ(LastBox(), kSchemeNameInvalid);
  EXPECT_EQ(Read(FileOf(kUser)), "<none>");
  EXPECT_TRUE(peer().Requests().empty());
}

TEST_F(Schemes, ClearingEmptiesTheServerTheFileAndTheList) {
  ServerKeeps(kUser, kServer);
  DropDown();
  ASSERT_THAT(Listed(), ElementsAre("A", "B"));
  peer().Reset();
  TrayItem(3);  // 清空服务器方案
  EXPECT_EQ(Requests(peer::kLogoutPath), 1);
  EXPECT_EQ(peer().Scheme(kUser), "");
  EXPECT_EQ(Read(FileOf(kUser)), "");
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_EQ(SchemeBoxText(prog), "");
  DropDown();
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_TRUE(gui.boxes.empty());
}

TEST_F(Schemes, AfterARepairTheNextSaveHoldsOnlyTheSavedScheme) {
  Write(FileOf(kUser), kServer);
  gui.ListAdd(kMainWindow, main_window::kSchemeBox, "A");
  TrayItem(2);  // 修复方案保存
  EXPECT_EQ(Read(FileOf(kUser)), "<none>");
  EXPECT_EQ(gui.ListCount(kMainWindow, main_window::kSchemeBox), 1);
  EXPECT_TRUE(peer().Requests().empty());
  Save("PK");
  EXPECT_EQ(LastBox(), kUploadDone);
  EXPECT_EQ(world.sys.ProfileSections(FileOf(kUser)), std::vector<std::string>{"PK"});
  EXPECT_EQ(ServerFile(kUser), Read(FileOf(kUser)));
}

TEST_F(Schemes, AnAccountNameThatCannotNameAFileIsRefusedBeforeAnyFile) {
  // The longest name whose file and the files beside it fit the system's path limit.
  const size_t longest = plat::kPathCharsMax - kSchemeSiblingSuffixMax - world.sys.programFolder.size() - 5;
  for (const std::string& account : {std::string("..\\set"), std::string(longest + 1, 'a'), std::string(300, 'b')}) {
    SCOPED_TRACE(account.size());
    LogIn(account);
    gui.boxes.clear();
    DropDown();
    EXPECT_EQ(LastBox(), kAccountNotFileName);
    Save("PK");
    EXPECT_EQ(LastBox(), kAccountNotFileName);
    EXPECT_TRUE(peer().Requests().empty());
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(world.sys.programFolder)) files.push_back(e.path().filename());
    EXPECT_THAT(files, ElementsAre("set.ini"));
    EXPECT_EQ(Read(world.sys.programFolder + "\\..\\set.ini"), "<none>");
  }
  // One character less fits: the save and its upload go through.
  LogIn(std::string(longest, 'a'));
  gui.boxes.clear();
  Save("PK");
  EXPECT_EQ(LastBox(), kUploadDone);
  EXPECT_EQ(ServerFile(std::string(longest, 'a')), Read(FileOf(std::string(longest, 'a'))));
}

TEST_F(Schemes, WhatTheUserDoesDuringADownloadIsNotUndoneByItsReply) {
  const struct {
    const char* what;
    std::function<void()> act;
    std::function<void()> check;
  } cases[] = {
      {"a save whose upload fails",
       [this] {
         peer().Fail("upload", peer::Failure::Refuse);
         Save("PK");
       },
       [this] {
         EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "42");
         EXPECT_TRUE(HasUnsentSchemes(prog, FileOf(kUser)));
         EXPECT_THAT(Listed(), ElementsAre("A", "B", "PK"));
       }},
      {"a save the service takes",
       [this] { Save("PK"); },
       [this] {
         EXPECT_EQ(world.sys.ProfileGet(FileOf(kUser), "PK", "time0", ""), "42");
         EXPECT_EQ(ServerFile(kUser), Read(FileOf(kUser)));
       }},
      {"clearing", [this] { TrayItem(3); },
       [this] {
         EXPECT_EQ(Read(FileOf(kUser)), "");
         EXPECT_THAT(Listed(), IsEmpty());
       }},
  };
  gui.SetText(kMainWindow, autofire_page::kInterval, "42");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    peer().Reset();
    MarkUnsentSchemes(prog, FileOf(kUser), false);
    Write(FileOf(kUser), kServer);
    // The service answers with the copy it held before the user acted.
    peer().SetCanned("download", {200, TextCodec().UrlEncode(kServer), {}});
    DuringRequest(c.act);
    DropDown();
    ASSERT_EQ(Requests(peer::kDeployPath) + Requests(peer::kLogoutPath), 2);
    c.check();
  }
}

}  // namespace
