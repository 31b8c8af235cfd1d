// The real program against the stand-in peer process: a login from the login window, the
// scheme list filled from the service, a scheme loaded into the pages, a save the service
// keeps, and on the next start the remembered account logged in with its scheme.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <wininet.h>

#include "tests/wine/input/fake_game_client.h"
#include "tests/wine/input/program_probe.h"
#include "platform/win32/win32_names.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/scheme_save.h"
#include "online/impl_settings.h"
#include "online/scheme_file.h"
#include "online/server_schemes.h"
#include "online/md5.h"
#include "online/text_codec.h"
#include "base/ascii.h"
#include "tests/peer/peer.h"
#include "tests/wine/schemes/big_scheme_file.h"
#include "tests/peer/peer_log.h"
#include "ui/login_window.h"
#include "ui/page_autofire.h"
#include "ui/scheme_name_window.h"
#include "ui/templates.h"
#include <shlobj.h>

namespace {

using namespace wine_test;

constexpr const char* kUser = "player@zelqa.com";
constexpr const char* kSecret = "pa ss";

std::string Gbk(const std::wstring& w) {
  int n = WideCharToMultiByte(936, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(size_t(n), '\0');
  WideCharToMultiByte(936, 0, w.data(), int(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) out += {kDigits[b >> 4], kDigits[b & 15]};
  return out;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The peer process that run_with_peer started for this test.
struct PeerProcess {
  std::string host = "127.0.0.1:" + EnvOr("ZELQA_PEER_PORT", "0");
  std::string state = EnvOr("ZELQA_PEER_STATE", "");

  bool Control(const std::string& lines) { return WriteBytes(state + "\\control.txt", lines); }
  // What the service keeps for an account, decoded.
  std::string Scheme(const std::string& uid) {
    std::istringstream in(ReadAll(state + "\\schemes.txt"));
    std::string line;
    while (std::getline(in, line)) {
      const size_t blank = line.find(' ');
      if (blank != std::string::npos && line.substr(0, blank) == Hex(uid)) return TextCodec().UrlDecode(line.substr(blank + 1));
    }
    return "";
  }
  // Puts a scheme file on the service as the program's upload would.
  bool Upload(const std::string& uid, const std::string& file) {
    const std::string value = TextCodec().UrlEncode(file);
    const std::string chk = AsciiLower(Md5Hex(uid + value + ImplSettings{}.checkSuffix));
    const std::string target =
        "/tools/kivora/qrn/web/user_deploy.php?type=0&sid=1&uid=" + uid + "&value=" + value + "&chk=" + chk;
    HINTERNET net = InternetOpenA("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    HINTERNET con = InternetConnectA(net, "127.0.0.1", INTERNET_PORT(std::stoi(EnvOr("ZELQA_PEER_PORT", "0"))),
                                     nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    HINTERNET req = HttpOpenRequestA(con, "POST", target.c_str(), nullptr, nullptr, nullptr,
                                     INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    bool ok = req && HttpSendRequestA(req, nullptr, 0, nullptr, 0);
    char body[64] = {};
    DWORD got = 0;
    if (ok) InternetReadFile(req, body, sizeof body - 1, &got);
    for (HINTERNET h : {req, con, net})
      if (h) InternetCloseHandle(h);
    return ok && std::string(body, got) == "ok";
  }
};

// A control of a window the program built from `def`: its id is 1000 + its place there.
HWND ControlIn(HWND win, const plat::WindowDef& def, const std::string& name) {
  struct Search {
    int id;
    HWND found;
  } s{-1, nullptr};
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (def.controls[i].name == name) s.id = 1000 + int(i);
  EnumChildWindows(
      win,
      [](HWND c, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        if (GetDlgCtrlID(c) != s->id) return TRUE;
        s->found = c;
        return FALSE;
      },
      LPARAM(&s));
  return s.found;
}

class TheProgramWithPeer {
 public:
  explicit TheProgramWithPeer(const std::string& folder) : folder_(folder) {}
  ~TheProgramWithPeer() { Stop(); }

  bool Start() {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    const std::string exe = folder_ + "\\ZelqaDNFRavik.exe";
    std::string cmd = "\"" + exe + "\"";
    SetEnvironmentVariableA("ZELQA_SETTINGS", nullptr);
    if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &si, &pi))
      return false;
    if (!PumpUntil([&] { return (main = MainWindowOf(pi.dwProcessId)) != nullptr; }, 30000)) return false;
    // The start-up's network steps end with the version labels; a user acting before then
    // would meet the start-up's own remembered login afterwards.
    return PumpUntil([&] { return !MainText(main_window::kUpdateLabel).empty(); }, 30000);
  }
  void Stop() {
    if (!pi.hProcess) return;
    if (HWND close = Main("关闭")) PostMessageW(close, BM_CLICK, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    pi = {};
    main = nullptr;
  }

  HWND Main(const std::string& name) { return main ? Control(main, name) : nullptr; }
  std::string MainText(const std::string& name) { return Gbk(TextOf(Main(name))); }
  bool WaitForMain(const std::string& name, const std::string& text, int ms = 20000) {
    return PumpUntil([&] { return MainText(name) == text; }, ms);
  }
  HWND Window(const std::string& caption, int ms = 20000) {
    HWND h = nullptr;
    PumpUntil([&] { return (h = TopWindowOf(pi.dwProcessId, L"ZelqaDNF", Wide(caption))) != nullptr; }, ms);
    return h;
  }
  // The program's message box with this text: its text is read, then it is answered with OK.
  std::string AnswerMessageBox(int ms = 20000) {
    HWND box = nullptr;
    PumpUntil([&] { return (box = TopWindowOf(pi.dwProcessId, L"#32770")) != nullptr; }, ms);
    if (!box) return "<no box>";
    std::string text;
    EnumChildWindows(box, [](HWND c, LPARAM p) -> BOOL {
      wchar_t cls[32] = {};
      GetClassNameW(c, cls, 32);
      if (std::wstring(cls) == L"Static" && !TextOf(c).empty()) *reinterpret_cast<std::string*>(p) += Gbk(TextOf(c));
      return TRUE;
    }, LPARAM(&text));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    PumpUntil([&] { return !IsWindow(box); }, 5000);
    return text;
  }
  void SetText(HWND h, const std::string& text) { Send(h, WM_SETTEXT, 0, LPARAM(Wide(text).c_str())); }
  // The user picks item i of a combo box's list.
  void Pick(HWND combo, int i) {
    Send(combo, CB_SETCURSEL, WPARAM(i), 0);
    Send(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), LPARAM(combo));
  }
  std::vector<std::string> ComboItems(HWND combo) {
    std::vector<std::string> items;
    const int n = int(Send(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      wchar_t buf[128] = {};
      Send(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(buf));
      items.push_back(Gbk(buf));
    }
    return items;
  }

  PROCESS_INFORMATION pi{};
  HWND main = nullptr;

 private:
  std::string folder_;
};

// The scheme service's requests of an account that the peer has logged: type "0" uploads, "1" downloads.
std::vector<peer::LoggedRequest> DeployRequests(PeerProcess& peer, const std::string& type, const std::string& uid) {
  std::vector<peer::LoggedRequest> out;
  for (const peer::LoggedRequest& r : peer::ParseRecords(ReadAll(peer.state + "\\requests.log"))) {
    if (r.Path() != peer::kDeployPath || r.Query().substr(0, 6) != "type=" + type) continue;
    for (const auto& [name, value] : peer::RawParams(r.Query()))
      if (name == "uid" && peer::PercentDecode(value) == uid) out.push_back(r);
  }
  return out;
}

// A folder of its own for the program, its services pointed at the peer; the program file
// linked rather than copied where no file may grow that large.
void PrepareFolder(const std::string& folder, const PeerProcess& peer, bool link, int requestTimeoutMs = 5000) {
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string exe = folder + "\\ZelqaDNFRavik.exe", built = WindowsPath(ZELQA_EXE_PATH);
  ASSERT_TRUE(link ? CreateHardLinkA(exe.c_str(), built.c_str(), nullptr) : CopyFileA(built.c_str(), exe.c_str(), FALSE))
      << GetLastError();
  ASSERT_TRUE(WriteBytes(folder + "\\set.ini", "[useset]\r\nset3=0\r\nset1=0\r\n"));
  ASSERT_TRUE(WriteBytes(folder + "\\zelqa-settings.ini",
                         "[settings]\r\nproductHost=127.0.0.1:9\r\ngameZoneHost=127.0.0.1:9\r\nupdateHost=127.0.0.1:9\r\n"
                         "toolsHost=" + peer.host + "\r\npassportHost=" + peer.host +
                             "\r\nrequestTimeoutMs=" + std::to_string(requestTimeoutMs) + "\r\n"));
}

// The login window from the account link, the name typed (without its domain unless
// told); the window is returned once the account is logged in.
HWND LogIn(TheProgramWithPeer& program, bool remember, const std::string& typed = "player",
           const std::string& account = kUser) {
  const plat::WindowDef loginDef = LoginWindowTemplate(TemplateValues{});
  Click(program.Main(main_window::kLoginLink));
  HWND login = program.Window("登陆：");
  EXPECT_TRUE(login);
  if (!login) return nullptr;
  program.SetText(ControlIn(login, loginDef, login_window::kAccountBox), typed);
  program.SetText(ControlIn(login, loginDef, login_window::kPassword), kSecret);
  if (remember) Send(ControlIn(login, loginDef, login_window::kAutoLogin), BM_CLICK, 0, 0);
  Send(ControlIn(login, loginDef, login_window::kSubmit), BM_CLICK, 0, 0);
  EXPECT_TRUE(program.WaitForMain(main_window::kAccountLabel, account)) << program.MainText(main_window::kAccountLabel);
  return login;
}

// The user clicks 保存 and gives the name; the program goes on in its own time.
bool StartSave(TheProgramWithPeer& program, const std::string& name) {
  const plat::WindowDef nameDef = SchemeNameWindowTemplate();
  PostMessageW(program.Main(main_window::kSaveButton), BM_CLICK, 0, 0);
  HWND nameBox = program.Window(scheme_name_window::kTitle);
  if (!nameBox) return false;
  program.SetText(ControlIn(nameBox, nameDef, scheme_name_window::kName), name);
  PostMessageW(ControlIn(nameBox, nameDef, scheme_name_window::kOk), BM_CLICK, 0, 0);
  return PumpUntil([&] { return !IsWindow(nameBox); }, 10000);
}

// The save button, the name typed into the name box; the message box that follows, answered.
std::string SaveAs(TheProgramWithPeer& program, const std::string& name) {
  if (!StartSave(program, name)) return "<no name box>";
  return program.AnswerMessageBox();
}

TEST(SchemesWine, ASaveDuringASlowUploadIsSentAfterItAndTheDropDownKeepsIt) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  const std::string user = "overlap@zelqa.com";
  const std::string userLine = "userhex " + Hex(user) + " " + Hex(kSecret) + "\n";
  ASSERT_TRUE(peer.Control(userLine));
  const std::string folder = TempDir() + "\\schemes-overlap";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false, 30000));
  const std::string schemeFile = folder + "\\" + user + ".ini";

  TheProgramWithPeer program(folder);
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(LogIn(program, false, user, user));
  ASSERT_EQ(program.MainText(main_window::kAccountLabel), user);
  ASSERT_EQ(SaveAs(program, "打野"), kUploadDone);

  // The service holds the upload of 方案甲 5 s and takes it; it answers 500 to any file with 方案乙.
  ASSERT_TRUE(peer.Control(userLine + "when upload " + Hex("[方案乙]") + " canned 500 " + Hex("ok") + "\n" +
                           "when upload " + Hex("[方案甲]") + " delay 5000\n"));
  program.SetText(program.Main(autofire_page::kInterval), "11");
  ASSERT_TRUE(StartSave(program, "方案甲"));
  ASSERT_TRUE(PumpUntil([&] { return DeployRequests(peer, "0", user).size() == 2; }, 20000));
  const ULONGLONG arrived = GetTickCount64();
  // While that upload waits for its reply, 方案乙 is saved.
  program.SetText(program.Main(autofire_page::kInterval), "22");
  ASSERT_TRUE(StartSave(program, "方案乙"));
  EXPECT_EQ(program.AnswerMessageBox(30000), kUploadFailed);
  // That is the outcome of 乙's own upload, which left only after 甲's reply ...
  EXPECT_GE(GetTickCount64() - arrived, 4000u);
  // ... and nothing else is told: 甲's success is not the newest file's.
  const int rest = int(std::max<LONGLONG>(0, LONGLONG(arrived + 8000) - LONGLONG(GetTickCount64())));
  if (PumpUntil([&] { return TopWindowOf(program.pi.dwProcessId, L"#32770") != nullptr; }, rest))
    ADD_FAILURE() << "told besides: " << program.AnswerMessageBox();

  // 乙's file went after 甲's reply, as the newest file.
  const auto uploads = DeployRequests(peer, "0", user);
  ASSERT_EQ(uploads.size(), 3u);
  EXPECT_EQ(peer::PercentDecode(uploads[1].Query()).find("[方案乙]"), std::string::npos);
  EXPECT_NE(peer::PercentDecode(uploads[2].Query()).find("[方案乙]"), std::string::npos);
  EXPECT_NE(peer::PercentDecode(uploads[2].Query()).find("[方案甲]"), std::string::npos);

  // The drop-down tries the upload again, is refused, and downloads nothing over the file.
  HWND box = program.Main(main_window::kSchemeBox);
  Send(box, CB_SHOWDROPDOWN, TRUE, 0);
  PumpUntil([&] { return program.ComboItems(box).size() == 3; }, 20000);
  Send(box, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_EQ(program.ComboItems(box), (std::vector<std::string>{"打野", "方案甲", "方案乙"}));
  EXPECT_EQ(DeployRequests(peer, "0", user).size(), 4u);
  EXPECT_EQ(DeployRequests(peer, "1", user).size(), 1u);  // the login's
  const std::string local = ReadAll(schemeFile);
  EXPECT_NE(local.find("[方案乙]\r\n"), std::string::npos) << local;
  EXPECT_NE(local.find("time0=22\r\n"), std::string::npos) << local;
  EXPECT_EQ(peer.Scheme(user).find("[方案乙]"), std::string::npos);
  EXPECT_EQ(TopWindowOf(program.pi.dwProcessId, L"#32770"), nullptr);
  program.Stop();
}

TEST(SchemesWine, AnAccountNameTooLongForAPathMakesNoFile) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  const std::string user = std::string(290, 'a') + "@zelqa.com";
  ASSERT_TRUE(peer.Control("userhex " + Hex(user) + " " + Hex(kSecret) + "\n"));
  const std::string folder = TempDir() + "\\schemes-long-name";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false));
  {
    TheProgramWithPeer program(folder);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(LogIn(program, false, user, user));
    ASSERT_EQ(program.MainText(main_window::kAccountLabel), user);
    // The login's download is refused before it is sent, and so is a save.
    EXPECT_EQ(program.AnswerMessageBox(), kAccountNotFileName);
    EXPECT_EQ(SaveAs(program, "PK"), kAccountNotFileName);
    EXPECT_TRUE(DeployRequests(peer, "0", user).empty());
    EXPECT_TRUE(DeployRequests(peer, "1", user).empty());
    program.Stop();
  }
  std::vector<std::string> files;
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW(Wide(folder + "\\*").c_str(), &fd);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(Gbk(fd.cFileName));
  } while (FindNextFileW(find, &fd));
  FindClose(find);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"ZelqaDNFRavik.exe", "set.ini", "zelqa-settings.ini"}));
}

TEST(SchemesWine, LoginLoadSaveAndTheRememberedAccountOnTheNextStart) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  ASSERT_TRUE(peer.Control("userhex " + Hex(kUser) + " " + Hex(kSecret) + "\n"));
  ASSERT_TRUE(peer.Upload(kUser, "[PVP]\r\ntime0=30\r\n[PVP-lfset]\r\n1=A键|65|1\r\n"));

  const std::string folder = TempDir() + "\\schemes";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false));
  const std::string schemeFile = folder + "\\" + kUser + ".ini";

  {
    TheProgramWithPeer program(folder);
    ASSERT_TRUE(program.Start());
    HWND login = LogIn(program, true);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(program.MainText(main_window::kLoginLink), "[注销]");
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(login); }, 10000));

    // The list comes from the service and its first scheme is in the pages.
    HWND box = program.Main(main_window::kSchemeBox);
    EXPECT_EQ(program.ComboItems(box), std::vector<std::string>{"PVP"});
    EXPECT_TRUE(program.WaitForMain(autofire_page::kInterval, "30"));
    EXPECT_EQ(int(Send(program.Main(autofire_page::kKeyList), LVM_GETITEMCOUNT, 0, 0)), 1);

    // Saved under a new name; the service keeps the whole file.
    program.SetText(program.Main(autofire_page::kInterval), "42");
    EXPECT_EQ(SaveAs(program, "PK"), "上传方案完成。");
    const std::string kept = peer.Scheme(kUser);
    EXPECT_NE(kept.find("[PK]\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("time0=42\r\n"), std::string::npos) << kept;
    EXPECT_EQ(kept, ReadAll(schemeFile));

    // The next drop-down lists both; picking PK loads it and remembers it.
    program.SetText(program.Main(autofire_page::kInterval), "5");
    Send(box, CB_SHOWDROPDOWN, TRUE, 0);
    PumpUntil([&] { return program.ComboItems(box).size() == 2; }, 10000);
    Send(box, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(program.ComboItems(box), (std::vector<std::string>{"PVP", "PK"}));
    program.Pick(box, 1);
    EXPECT_TRUE(program.WaitForMain(autofire_page::kInterval, "42"));
    program.Stop();
  }

  // Next start: nothing local, the remembered account logs in and its scheme comes back.
  ASSERT_TRUE(DeleteFileA(schemeFile.c_str()));
  const std::string settings = ReadAll(folder + "\\set.ini");
  EXPECT_NE(settings.find("login=0"), std::string::npos) << settings;
  EXPECT_NE(settings.find("fangan1=PK"), std::string::npos) << settings;
  {
    TheProgramWithPeer program(folder);
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(program.WaitForMain(main_window::kAccountLabel, kUser)) << program.MainText(main_window::kAccountLabel);
    EXPECT_TRUE(program.WaitForMain(autofire_page::kInterval, "42"));
    EXPECT_EQ(program.MainText(main_window::kSchemeBox), "PK");
    EXPECT_EQ(int(Send(program.Main(autofire_page::kKeyList), LVM_GETITEMCOUNT, 0, 0)), 1);
    EXPECT_NE(ReadAll(schemeFile).find("[PK]"), std::string::npos);
    program.Stop();
  }
}


// How long the program's main window takes to answer, asked again and again by a thread of
// the test: each ask is a WM_NULL that the window answers when its thread handles messages.
class AnswerWatch {
 public:
  explicit AnswerWatch(HWND window) : window_(window) {
    thread_ = CreateThread(nullptr, 0, [](LPVOID p) -> DWORD {
      static_cast<AnswerWatch*>(p)->Run();
      return 0;
    }, this, 0, nullptr);
  }
  ~AnswerWatch() { Stop(); }
  // The longest wait for an answer while it ran.
  LONGLONG Stop() {
    if (thread_) {
      stop_ = true;
      WaitForSingleObject(thread_, INFINITE);
      CloseHandle(thread_);
      thread_ = nullptr;
    }
    return worstMs_;
  }

 private:
  void Run() {
    while (!stop_) {
      const ULONGLONG asked = GetTickCount64();
      DWORD_PTR r = 0;
      SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 120000, &r);
      worstMs_ = std::max(worstMs_, LONGLONG(GetTickCount64() - asked));
      Sleep(5);
    }
  }
  HWND window_;
  HANDLE thread_ = nullptr;
  volatile bool stop_ = false;
  LONGLONG worstMs_ = 0;
};

// A 10 MB scheme file from the service (about 950 schemes of usual size): the login's
// download and load, a drop-down and picking another scheme each end, and the window
// answers throughout. The bound on the longest wait is generous and stands above the
// longest wait of the idle program measured in the same run; the figures are printed.
TEST(SchemesWineBig, TheWindowAnswersWhileA10MbSchemeFileIsFetchedListedAndLoaded) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  const std::string file = BigSchemeFile(true, size_t(10) << 20);
  const std::string encoded = TextCodec().UrlEncode(file);
  ASSERT_LE(encoded.size(), size_t(16) << 20);  // within the default reply bound
  size_t schemes = 0;
  for (size_t at = file.find("-hzset]"); at != std::string::npos; at = file.find("-hzset]", at + 1)) ++schemes;
  const int rows = 20;  // of each list of each scheme
  ASSERT_TRUE(peer.Control("userhex " + Hex(kUser) + " " + Hex(kSecret) + "\n" + "canned download 200 " + Hex(encoded) + "\n"));
  const std::string folder = TempDir() + "\\schemes-big";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false, 60000));
  TheProgramWithPeer program(folder);
  ASSERT_TRUE(program.Start());
  HWND keys = program.Main(autofire_page::kKeyList), box = program.Main(main_window::kSchemeBox);

  AnswerWatch idle(program.main);
  PumpUntil([] { return false; }, 2000);
  const LONGLONG idleWorst = idle.Stop();

  ULONGLONG t0 = GetTickCount64();
  AnswerWatch login(program.main);
  LogIn(program, false);
  ASSERT_TRUE(program.WaitForMain(autofire_page::kInterval, "10", 120000));
  EXPECT_TRUE(PumpUntil([&] { return Send(keys, LVM_GETITEMCOUNT, 0, 0) == rows; }, 60000))
      << Send(keys, LVM_GETITEMCOUNT, 0, 0) << " rows of " << rows;
  const LONGLONG loginWorst = login.Stop();
  const ULONGLONG loginMs = GetTickCount64() - t0;

  t0 = GetTickCount64();
  AnswerWatch drop(program.main);
  PostMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_TRUE(PumpUntil([&] { return DeployRequests(peer, "1", kUser).size() == 2; }, 120000));
  EXPECT_TRUE(PumpUntil([&] { return Send(box, CB_GETCOUNT, 0, 0) == LRESULT(schemes); }, 120000));
  const LONGLONG dropWorst = drop.Stop();
  const ULONGLONG dropMs = GetTickCount64() - t0;
  Send(box, CB_SHOWDROPDOWN, FALSE, 0);
  const std::vector<std::string> items = program.ComboItems(box);
  ASSERT_EQ(items.size(), schemes);
  EXPECT_EQ(items[1], "S1");

  t0 = GetTickCount64();
  AnswerWatch pick(program.main);
  Send(box, CB_SETCURSEL, 1, 0);
  PostMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE), LPARAM(box));
  EXPECT_TRUE(program.WaitForMain(autofire_page::kInterval, "11", 120000));
  EXPECT_TRUE(PumpUntil([&] { return Send(keys, LVM_GETITEMCOUNT, 0, 0) == rows; }, 120000));
  const LONGLONG pickWorst = pick.Stop();
  const ULONGLONG pickMs = GetTickCount64() - t0;

  std::printf("[ note ] %zu bytes (%zu encoded), %zu schemes; idle: longest wait %lld ms\n", file.size(),
              encoded.size(), schemes, idleWorst);
  std::printf("[ note ] login and load %llu ms, longest wait %lld ms; drop-down %llu ms, %lld ms; pick %llu ms, %lld ms\n",
              loginMs, loginWorst, dropMs, dropWorst, pickMs, pickWorst);
  EXPECT_EQ(ReadAll(folder + "\\" + kUser + ".ini"), file);
  for (LONGLONG worst : {loginWorst, dropWorst, pickWorst}) EXPECT_LT(worst, idleWorst + 1000);
  program.Stop();
}

// Run by the test of this name under a file-size limit (ZELQA_FILE_SIZE_LIMIT_KB): the old
// file fits, the file with the new scheme does not.
TEST(SchemesWineLimited, ASaveTheDiskCannotTakeLeavesTheOldFileAndSendsNothing) {
  const std::string limit = EnvOr("ZELQA_FILE_SIZE_LIMIT_KB", "");
  if (limit.empty()) GTEST_SKIP() << "run under a file-size limit (ctest zelqa_wine_schemes_full_disk)";
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  const size_t limitBytes = size_t(std::stoi(limit)) * 1024;
  std::string old = "[PVP]\r\ntime0=30\r\n[PVP-lfset]\r\n1=A键|65|1\r\n[Old]\r\n";
  for (int i = 0; old.size() + 40 < limitBytes - 200; ++i) old += "note" + std::to_string(i) + "=" + std::string(30, 'n') + "\r\n";
  ASSERT_TRUE(peer.Control("userhex " + Hex(kUser) + " " + Hex(kSecret) + "\n"));
  ASSERT_TRUE(peer.Upload(kUser, old));

  const std::string folder = TempDir() + "\\full-disk";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, true));  // the program file is larger than the limit
  const std::string schemeFile = folder + "\\" + kUser + ".ini";

  TheProgramWithPeer program(folder);
  ASSERT_TRUE(program.Start());
  LogIn(program, false);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(program.WaitForMain(autofire_page::kInterval, "30"));
  ASSERT_EQ(ReadAll(schemeFile), old);

  program.SetText(program.Main(autofire_page::kInterval), "42");
  EXPECT_EQ(SaveAs(program, "PK"), kSchemeWriteFailed);
  EXPECT_EQ(ReadAll(schemeFile), old);
  EXPECT_EQ(GetFileAttributesA((schemeFile + ".unsent").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((schemeFile + ".saving").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(peer.Scheme(kUser), old);
  program.Stop();
}

// Every file under a folder and its subfolders.
void FilesUnder(const std::string& dir, std::vector<std::string>& out) {
  WIN32_FIND_DATAA f;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &f);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = f.cFileName;
    if (name == "." || name == "..") continue;
    if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      FilesUnder(dir + "\\" + name, out);
    else
      out.push_back(dir + "\\" + name);
  } while (FindNextFileA(h, &f));
  FindClose(h);
}

// A login, a save and downloads leave nothing of their requests in the platform's web
// cache: no address with the account or the password digest, no scheme text.
TEST(SchemesWine, NothingOfTheRequestsIsKeptInTheWebCache) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  // Names of this run only, so that what other programs left in the shared cache is no match.
  const std::string mark = "cachecheck" + std::to_string(GetTickCount64());
  const std::string user = mark + "@zelqa.com", secret = mark + "pw";
  const std::string digest = AsciiLower(Md5Hex(secret));
  ASSERT_TRUE(peer.Control("userhex " + Hex(user) + " " + Hex(secret) + "\n"));
  ASSERT_TRUE(peer.Upload(user, "[" + mark + "A]\r\ntime0=30\r\n"));

  const std::string folder = TempDir() + "\\webcache";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false));
  const plat::WindowDef loginDef = LoginWindowTemplate(TemplateValues{});
  const plat::WindowDef nameDef = SchemeNameWindowTemplate();
  {
    TheProgramWithPeer program(folder);
    ASSERT_TRUE(program.Start());
    Click(program.Main(main_window::kLoginLink));
    HWND login = program.Window("登陆：");
    ASSERT_TRUE(login);
    program.SetText(ControlIn(login, loginDef, login_window::kAccountBox), user);
    program.SetText(ControlIn(login, loginDef, login_window::kPassword), secret);
    Send(ControlIn(login, loginDef, login_window::kSubmit), BM_CLICK, 0, 0);
    ASSERT_TRUE(program.WaitForMain(main_window::kAccountLabel, user)) << program.MainText(main_window::kAccountLabel);
    HWND box = program.Main(main_window::kSchemeBox);
    EXPECT_EQ(program.ComboItems(box), std::vector<std::string>{mark + "A"});

    PostMessageW(program.Main(main_window::kSaveButton), BM_CLICK, 0, 0);
    HWND nameBox = program.Window(scheme_name_window::kTitle);
    ASSERT_TRUE(nameBox);
    program.SetText(ControlIn(nameBox, nameDef, scheme_name_window::kName), mark + "B");
    PostMessageW(ControlIn(nameBox, nameDef, scheme_name_window::kOk), BM_CLICK, 0, 0);
    EXPECT_EQ(program.AnswerMessageBox(), "上传方案完成。");
    EXPECT_NE(peer.Scheme(user).find("[" + mark + "B]"), std::string::npos);

    Send(box, CB_SHOWDROPDOWN, TRUE, 0);
    PumpUntil([&] { return program.ComboItems(box).size() == 2; }, 10000);
    Send(box, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(program.ComboItems(box).size(), 2u);
    program.Stop();
  }

  char cache[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_INTERNET_CACHE, nullptr, SHGFP_TYPE_CURRENT, cache), S_OK);
  std::vector<std::string> files;
  FilesUnder(cache, files);
  std::printf("[ note ] %zu files in the web cache %s\n", files.size(), cache);
  for (const std::string& f : files) {
    const std::string bytes = ReadAll(f);
    EXPECT_EQ(bytes.find(mark), std::string::npos) << f;
    EXPECT_EQ(bytes.find(digest), std::string::npos) << f;
  }
}

// The shortcut prompt: a visible top-level window of the program without a caption.
HWND ShortcutPromptOf(DWORD pid, HWND main) {
  struct Find {
    DWORD pid;
    HWND main, found;
  } f{pid, main, nullptr};
  EnumWindows(
      [](HWND h, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<Find*>(p);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t c[64] = {};
        GetClassNameW(h, c, 64);
        if (owner != f->pid || h == f->main || std::wstring(c) != L"ZelqaDNF" || !IsWindowVisible(h) ||
            !TextOf(h).empty())
          return TRUE;
        f->found = h;
        return FALSE;
      },
      LPARAM(&f));
  return f.found;
}

TEST(SchemesWine, ReturnAndEscapePressTheDialogsButtons) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  ASSERT_TRUE(peer.Control("userhex " + Hex(kUser) + " " + Hex(kSecret) + "\n"));
  const std::string folder = TempDir() + "\\dialog keys";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false));
  // The shortcut is offered and the close button asks.
  ASSERT_TRUE(WriteBytes(folder + "\\set.ini", "[useset]\r\nset3=1\r\n"));
  const plat::WindowDef loginDef = LoginWindowTemplate(TemplateValues{});
  const plat::WindowDef nameDef = SchemeNameWindowTemplate();
  const plat::WindowDef exitDef = ExitConfirmTemplate();
  TheProgramWithPeer program(folder);
  ASSERT_TRUE(program.Start());
  // A key pressed at the keyboard with the window in front and the focus in field (if any).
  auto press = [&](HWND window, HWND field, const char* key) {
    if (!BringToFront(window)) return false;
    if (field) {
      Click(field);
      if (!FocusOn(field)) return false;
    }
    return RunAndWait(PressKeyCommand(key));
  };
  constexpr const char* kReturn = "0x0D";
  constexpr const char* kEscape = "0x1B";

  // The shortcut prompt: Escape is 取消.
  HWND prompt = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (prompt = ShortcutPromptOf(program.pi.dwProcessId, program.main)) != nullptr; }, 20000));
  ASSERT_TRUE(press(prompt, nullptr, kEscape));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(prompt); }, 10000));

  // The login window: Escape cancels; Return in the password field logs in.
  Click(program.Main(main_window::kLoginLink));
  HWND login = program.Window("登陆：");
  ASSERT_TRUE(login);
  ASSERT_TRUE(press(login, ControlIn(login, loginDef, login_window::kPassword), kEscape));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(login); }, 10000));
  EXPECT_EQ(program.MainText(main_window::kLoginLink), "[登陆]");
  Click(program.Main(main_window::kLoginLink));
  login = program.Window("登陆：");
  ASSERT_TRUE(login);
  program.SetText(ControlIn(login, loginDef, login_window::kAccountBox), kUser);
  program.SetText(ControlIn(login, loginDef, login_window::kPassword), kSecret);
  ASSERT_TRUE(press(login, ControlIn(login, loginDef, login_window::kPassword), kReturn));
  ASSERT_TRUE(program.WaitForMain(main_window::kAccountLabel, kUser)) << program.MainText(main_window::kAccountLabel);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(login); }, 10000));

  // The scheme-name box: Escape saves nothing; Return saves under the typed name.
  PostMessageW(program.Main(main_window::kSaveButton), BM_CLICK, 0, 0);
  HWND nameBox = program.Window(scheme_name_window::kTitle);
  ASSERT_TRUE(nameBox);
  program.SetText(ControlIn(nameBox, nameDef, scheme_name_window::kName), "K1");
  ASSERT_TRUE(press(nameBox, ControlIn(nameBox, nameDef, scheme_name_window::kName), kEscape));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(nameBox); }, 10000));
  PostMessageW(program.Main(main_window::kSaveButton), BM_CLICK, 0, 0);
  nameBox = program.Window(scheme_name_window::kTitle);
  ASSERT_TRUE(nameBox);
  HWND name = ControlIn(nameBox, nameDef, scheme_name_window::kName);
  program.SetText(name, "K2");
  ASSERT_TRUE(press(nameBox, name, kReturn));
  EXPECT_EQ(program.AnswerMessageBox(), "上传方案完成。");
  const std::string kept = peer.Scheme(kUser);
  EXPECT_NE(kept.find("[K2]\r\n"), std::string::npos) << kept;
  EXPECT_EQ(kept.find("[K1]"), std::string::npos) << kept;

  // The exit dialog: Escape cancels; Return is 确定.
  auto exitDialog = [&] {
    PostMessageW(program.Main(main_window::kCloseButton), BM_CLICK, 0, 0);
    return program.Window("退出");
  };
  HWND dialog = exitDialog();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(press(dialog, nullptr, kEscape));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, 10000));
  EXPECT_TRUE(IsWindowVisible(program.main));
  dialog = exitDialog();
  ASSERT_TRUE(dialog);
  Send(ControlIn(dialog, exitDef, exit_window::kQuitChoice), BM_CLICK, 0, 0);
  ASSERT_TRUE(press(dialog, nullptr, kReturn));
  EXPECT_EQ(WaitForSingleObject(program.pi.hProcess, 20000), WAIT_OBJECT_0);
}

TEST(SchemesWine, TabTakesTheLoginWindowFromTheNameToThePassword) {
  PeerProcess peer;
  ASSERT_FALSE(peer.state.empty()) << "run through run_with_peer";
  ASSERT_TRUE(peer.Control("userhex " + Hex(kUser) + " " + Hex(kSecret) + "\n"));
  const std::string folder = TempDir() + "\\tab key";
  ASSERT_NO_FATAL_FAILURE(PrepareFolder(folder, peer, false));
  TheProgramWithPeer program(folder);
  ASSERT_TRUE(program.Start());
  const plat::WindowDef loginDef = LoginWindowTemplate(TemplateValues{});
  Click(program.Main(main_window::kLoginLink));
  HWND login = program.Window("登陆：");
  ASSERT_TRUE(login);
  HWND account = ControlIn(login, loginDef, login_window::kAccountBox);
  HWND password = ControlIn(login, loginDef, login_window::kPassword);
  HWND accountEdit = FindWindowExW(account, nullptr, L"Edit", nullptr);
  ASSERT_TRUE(account && password && accountEdit);
  ASSERT_TRUE(BringToFront(login));
  Click(accountEdit);
  ASSERT_TRUE(FocusOn(accountEdit));
  program.SetText(account, "player");
  ASSERT_TRUE(RunAndWait(PressKeyCommand("0x09")));
  EXPECT_TRUE(FocusOn(password));
  // "pa ss", typed.
  ASSERT_TRUE(RunAndWait(PressKeyCommand("0x50 0x41 0x20 0x53 0x53")));
  EXPECT_TRUE(PumpUntil([&] { return Gbk(TextOf(password)) == kSecret; }, 10000)) << Gbk(TextOf(password));
  EXPECT_EQ(Gbk(TextOf(account)), "player");
  ASSERT_TRUE(RunAndWait(PressKeyCommand("0x0D")));
  EXPECT_TRUE(program.WaitForMain(main_window::kAccountLabel, kUser)) << program.MainText(main_window::kAccountLabel);
}

}  // namespace
