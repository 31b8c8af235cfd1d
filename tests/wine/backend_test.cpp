// The real backend in process: waits, thread messages and the GUI runtime's behaviour that
// the program relies on (event order, ids and texts tests find controls by, pages, lists).
#include "platform/win32/win32_api.h"
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/win32_gbk.h"
#include "ui/control_builders.h"
#include "wine_world.h"

using plat::EventKind;
using plat::Kind;

namespace {

constexpr UINT kPing = WM_APP + 7;
int pings = 0;

LRESULT CALLBACK PingProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == kPing) ++pings;
  return DefWindowProcW(h, msg, w, l);
}

HWND PingWindow() {
  static HWND h = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelqaTestPing";
    RegisterClassW(&wc);
    return CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }();
  return h;
}

// Pumps until the condition holds or the time is up.
template <class F>
bool PumpUntil(F done, int ms = 5000) {
  plat::System& sys = TestWorld().sys;
  int64_t end = sys.NowMicros() + int64_t(ms) * 1000;
  while (!done()) {
    if (sys.NowMicros() > end) return false;
    sys.TimerCycle(-10000);
  }
  return true;
}

// Waits until the given message is the next one queued, handling others meanwhile.
bool PumpUntilPeek(plat::System& sys, plat::ThreadMsg& msg, uint32_t id) {
  int64_t end = sys.NowMicros() + 5000000;
  while (sys.NowMicros() < end) {
    if (sys.PeekMessage(msg)) {
      if (msg.message == id) return true;
      sys.GetMessage(msg);
      sys.DispatchMessage(msg);
      continue;
    }
    Sleep(1);
  }
  return false;
}

plat::WindowDef ProbeTemplate(const std::string& name) {
  plat::WindowDef w;
  w.name = name;
  w.className = "ZelqaProbe";
  w.caption = "探针窗口";
  w.w = 400;
  w.h = 300;
  w.border = plat::Border::Fixed;
  auto& c = w.controls;
  c.push_back(ui::Ctl(Kind::Label, "透明标签_甲", "", 5, 5, 120, 20, "中文标签"));                 // 0
  c.push_back(ui::Ctl(Kind::CheckBox, "选择框_甲", "", 5, 30, 80, 20, "勾选"));                   // 1
  c.push_back(ui::Ctl(Kind::Radio, "单选框_甲", "", 5, 55, 80, 20, "甲"));                        // 2
  c.push_back(ui::Ctl(Kind::Radio, "单选框_乙", "", 90, 55, 80, 20, "乙"));                       // 3
  c.push_back(ui::Ctl(Kind::Shape, "外形框_丙", "", 180, 50, 100, 30));                           // 4
  c.push_back(ui::Ctl(Kind::Radio, "单选框_丙", "外形框_丙", 5, 5, 80, 20, "丙"));             // 5
  plat::ControlDef tab = ui::Ctl(Kind::Tab, "选择夹_甲", "", 5, 90, 300, 120);                     // 6
  tab.items = {"一", "二"};
  c.push_back(tab);
  c.push_back(ui::Ctl(Kind::Button, "按钮_页一", ui::TabPage("选择夹_甲", 0), 5, 5, 80, 24, "页一"));       // 7
  c.push_back(ui::Ctl(Kind::Button, "按钮_页二", ui::TabPage("选择夹_甲", 1), 5, 5, 80, 24, "页二"));       // 8
  plat::ControlDef lv = ui::Ctl(Kind::ListView, "超级列表框_甲", "", 5, 215, 300, 50);             // 9
  lv.items = {"键", "值"};
  c.push_back(lv);
  c.push_back(ui::Ctl(Kind::Edit, "编辑框_甲", "", 310, 5, 80, 22));                              // 10
  plat::ControlDef timer = ui::Ctl(Kind::Timer, "时钟_甲", "", 0, 0, 0, 0);                        // 11
  timer.visible = false;
  c.push_back(timer);
  c.push_back(ui::Ctl(Kind::ListBox, "列表框_页二", ui::TabPage("选择夹_甲", 1), 5, 35, 80, 40));  // 12
  return w;
}

std::wstring TextOf(HWND h) {
  wchar_t buf[256] = {};
  SendMessageW(h, WM_GETTEXT, 256, LPARAM(buf));
  return buf;
}

}  // namespace

TEST(Win32Waits, TimerCycleWaitsItsTimeAndHandlesMessagesMeanwhile) {
  plat::System& sys = TestWorld().sys;
  HWND ping = PingWindow();
  ASSERT_TRUE(ping);
  pings = 0;
  PostMessageW(ping, kPing, 0, 0);
  int64_t t0 = sys.NowMicros();
  EXPECT_TRUE(sys.TimerCycle(-100000));  // 10 ms
  int64_t took = sys.NowMicros() - t0;
  EXPECT_GE(took, 10000);
  EXPECT_EQ(pings, 1);
  // A due time that is not in the future fires at once.
  t0 = sys.NowMicros();
  EXPECT_TRUE(sys.TimerCycle(0));
  EXPECT_LT(sys.NowMicros() - t0, 1000000);
}

TEST(Win32Threads, WorkerPostsBackARegisteredMessage) {
  plat::System& sys = TestWorld().sys;
  const std::string name = "我是延迟我怕谁?";
  uint32_t id = sys.RegisterMessage(name);
  EXPECT_GE(id, 0xC000u);
  EXPECT_EQ(sys.RegisterMessage(name), id);
  EXPECT_EQ(id, RegisterWindowMessageA(name.c_str()));  // the same bytes, whatever the code page
  uint32_t me = sys.CurrentThreadId();
  ASSERT_TRUE(sys.StartThread([&sys, me, id] {
    sys.Sleep(5);
    sys.PostThreadMessage(me, id, 7, -3);
  }));
  plat::ThreadMsg msg;
  ASSERT_TRUE(PumpUntilPeek(sys, msg, id));
  EXPECT_EQ(msg.message, id);
  // Looking left it queued: the next retrieval gets it, with the system's record kept.
  plat::ThreadMsg got;
  ASSERT_TRUE(sys.GetMessage(got));
  EXPECT_EQ(got.message, id);
  EXPECT_EQ(got.wParam, 7u);
  EXPECT_EQ(got.lParam, -3);
  EXPECT_EQ(got.window, 0u);
  MSG raw;
  std::memcpy(&raw, got.raw.data(), sizeof raw);
  EXPECT_EQ(raw.message, id);
  sys.DispatchMessage(got);  // a thread message goes nowhere, harmlessly
}

class Win32Gui : public ::testing::Test {
 protected:
  void SetUp() override {
    gui.RegisterTemplate(ProbeTemplate("探针"));
    events.clear();
    for (auto kind : {EventKind::Click, EventKind::LeftDown, EventKind::LeftUp, EventKind::Timer})
      for (const char* ctl : {"透明标签_甲", "选择框_甲", "单选框_甲", "单选框_乙", "时钟_甲"})
        gui.Bind("探针", ctl, kind, [this](const plat::Event& e) {
          events.push_back(e);
          if (e.control == "选择框_甲") checkedAtClick = gui.GetChecked("探针", "选择框_甲");
        });
  }
  void TearDown() override {
    if (gui.IsLoaded("探针")) {
      gui.CloseWindow("探针");
      PumpUntil([this] { return !gui.IsLoaded("探针"); });
    }
  }
  HWND Top() { return reinterpret_cast<HWND>(gui.WindowHandle("探针")); }

  win32::Gui& gui = TestWorld().gui;
  std::vector<plat::Event> events;
  bool checkedAtClick = false;
};

TEST_F(Win32Gui, CreatedRunsInsideTheLoadWithEveryControlThere) {
  bool sawControls = false;
  gui.Bind("探针", "", EventKind::Created, [&](const plat::Event&) {
    sawControls = gui.IsLoaded("探针") && ControlHwnd(Top(), 10) != nullptr;
  });
  ASSERT_TRUE(gui.LoadWindow("探针", "", false));
  EXPECT_TRUE(sawControls);
  gui.Bind("探针", "", EventKind::Created, [](const plat::Event&) {});
  // Ids and texts are what outside tools find controls by; Chinese reaches the screen as UTF-16.
  wchar_t cls[64] = {};
  GetClassNameW(Top(), cls, 64);
  EXPECT_STREQ(cls, L"ZelqaProbe");
  EXPECT_EQ(TextOf(Top()), L"探针窗口");
  EXPECT_EQ(TextOf(ControlHwnd(Top(), 0)), L"中文标签");
  EXPECT_EQ(TextOf(ControlHwnd(Top(), 7)), L"页一");
  gui.SetText("探针", "透明标签_甲", "改了");
  EXPECT_EQ(TextOf(ControlHwnd(Top(), 0)), L"改了");
  EXPECT_EQ(gui.GetText("探针", "透明标签_甲"), "改了");
}

TEST_F(Win32Gui, ClicksRaiseEventsInOrderWithTheNewState) {
  ASSERT_TRUE(gui.LoadWindow("探针", "", false));
  SendMessageW(ControlHwnd(Top(), 1), BM_CLICK, 0, 0);
  std::vector<EventKind> kinds;
  for (const auto& e : events) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<EventKind>{EventKind::LeftDown, EventKind::LeftUp, EventKind::Click}));
  EXPECT_EQ(events.back().control, "选择框_甲");
  EXPECT_TRUE(checkedAtClick);  // a check box has changed before its click event
  // Radio buttons are grouped by their parent.
  gui.SetChecked("探针", "单选框_丙", true);
  SendMessageW(ControlHwnd(Top(), 2), BM_CLICK, 0, 0);
  SendMessageW(ControlHwnd(Top(), 3), BM_CLICK, 0, 0);
  EXPECT_FALSE(gui.GetChecked("探针", "单选框_甲"));
  EXPECT_TRUE(gui.GetChecked("探针", "单选框_乙"));
  EXPECT_TRUE(gui.GetChecked("探针", "单选框_丙"));
  // A label: button down and up at client points, then its click.
  events.clear();
  HWND label = ControlHwnd(Top(), 0);
  PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 9));
  PostMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(8, 10));
  gui.ProcessMessages();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, EventKind::LeftDown);
  EXPECT_EQ(events[0].x, 7);
  EXPECT_EQ(events[0].y, 9);
  EXPECT_EQ(events[1].kind, EventKind::LeftUp);
  EXPECT_EQ(events[1].x, 8);
  EXPECT_EQ(events[2].kind, EventKind::Click);
}

TEST_F(Win32Gui, PagesListsTextsAndTimers) {
  ASSERT_TRUE(gui.LoadWindow("探针", "", false));
  ShowWindow(Top(), SW_SHOW);
  gui.SetPage("探针", "选择夹_甲", 1);
  EXPECT_EQ(gui.GetPage("探针", "选择夹_甲"), 1);
  EXPECT_TRUE(IsWindowVisible(ControlHwnd(Top(), 8)));
  EXPECT_FALSE(IsWindowVisible(ControlHwnd(Top(), 7)));

  // List-view rows are cells joined by tabs.
  EXPECT_EQ(gui.ListAdd("探针", "超级列表框_甲", "甲键\t一值"), 0);
  gui.ListInsert("探针", "超级列表框_甲", 0, "乙键\t二值");
  HWND lv = ControlHwnd(Top(), 9);
  wchar_t cell[32] = {};
  LVITEMW it{};
  it.iSubItem = 1;
  it.pszText = cell;
  it.cchTextMax = 32;
  SendMessageW(lv, LVM_GETITEMTEXTW, 1, LPARAM(&it));
  EXPECT_STREQ(cell, L"一值");
  EXPECT_EQ(gui.ListCount("探针", "超级列表框_甲"), 2);
  EXPECT_EQ(gui.ListItem("探针", "超级列表框_甲", 1), "甲键\t一值");
  gui.SetListSel("探针", "超级列表框_甲", 1);
  EXPECT_EQ(gui.GetListSel("探针", "超级列表框_甲"), 1);
  gui.ListRemove("探针", "超级列表框_甲", 0);
  EXPECT_EQ(gui.ListItem("探针", "超级列表框_甲", 0), "甲键\t一值");

  // An edit box reads back the bytes written, and what the user typed.
  gui.SetText("探针", "编辑框_甲", "测试");
  EXPECT_EQ(gui.GetText("探针", "编辑框_甲"), "测试");
  SetWindowTextW(ControlHwnd(Top(), 10), L"用户");
  EXPECT_EQ(gui.GetText("探针", "编辑框_甲"), "用户");

  // A timer ticks on the window until its interval is 0.
  gui.SetTimerInterval("探针", "时钟_甲", 10);
  auto ticks = [this] {
    int n = 0;
    for (const auto& e : events) n += e.kind == EventKind::Timer;
    return n;
  };
  EXPECT_TRUE(PumpUntil([&] { return ticks() >= 2; }));
  gui.SetTimerInterval("探针", "时钟_甲", 0);
  gui.ProcessMessages();
  int stopped = ticks();
  TestWorld().sys.TimerCycle(-500000);  // 50 ms
  EXPECT_EQ(ticks(), stopped);
}

TEST_F(Win32Gui, AHiddenPageIsMadeLaterWithWhatTheProgramWroteMeanwhile) {
  ASSERT_TRUE(gui.LoadWindow("探针", "", false));
  // Nothing has been processed since the load: the page not shown has no windows yet.
  EXPECT_EQ(ControlHwnd(Top(), 8), nullptr);
  gui.SetText("探针", "按钮_页二", "改过");
  gui.SetEnabled("探针", "按钮_页二", false);
  for (const char* row : {"甲", "乙", "丙"}) gui.ListAdd("探针", "列表框_页二", row);
  gui.SetListSel("探针", "列表框_页二", 1);
  gui.ListRemove("探针", "列表框_页二", 0);
  EXPECT_EQ(gui.GetText("探针", "按钮_页二"), "改过");
  EXPECT_EQ(gui.GetListSel("探针", "列表框_页二"), 0);
  // Soon after the window has painted, the other pages are made from the record.
  ASSERT_TRUE(PumpUntil([&] { return ControlHwnd(Top(), 12) != nullptr; }));
  HWND button = ControlHwnd(Top(), 8), list = ControlHwnd(Top(), 12);
  ASSERT_TRUE(button);
  EXPECT_EQ(TextOf(button), L"改过");
  EXPECT_FALSE(IsWindowEnabled(button));
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_FALSE(IsWindowVisible(button));  // its page is still not the one shown
}

TEST_F(Win32Gui, CloseIsARequestAndAModalLoadDisablesTheOthers) {
  plat::WindowDef modal = ProbeTemplate("模态");
  gui.RegisterTemplate(modal);
  ASSERT_TRUE(gui.LoadWindow("探针", "", false));
  bool othersDisabled = false;
  gui.Bind("模态", "时钟_甲", EventKind::Timer, [&](const plat::Event&) {
    othersDisabled = !IsWindowEnabled(Top());
    gui.CloseWindow("模态");
    EXPECT_TRUE(gui.IsLoaded("模态"));  // gone only after this handler
  });
  gui.Bind("模态", "", EventKind::Created,
           [&](const plat::Event&) { gui.SetTimerInterval("模态", "时钟_甲", 10); });
  ASSERT_TRUE(gui.LoadWindow("模态", "探针", true));
  EXPECT_FALSE(gui.IsLoaded("模态"));
  EXPECT_TRUE(othersDisabled);
  EXPECT_TRUE(IsWindowEnabled(Top()));
}

TEST(Win32Files, ChineseFolderNamesAndProfileBytesPassUnchanged) {
  plat::System& sys = TestWorld().sys;
  std::string root = win32::Gbk(FreshTempFolder(L"zelqa-files-"));
  ASSERT_FALSE(root.empty());
  std::string folder = root + "\\中文目录";
  ASSERT_TRUE(CreateDirectoryW(win32::Wide(folder).c_str(), nullptr));
  std::string ini = folder + "\\方案.ini";
  // GBK bytes in section, key and value, one of them a character only GBK has (0x81 0x40).
  const std::string value = "连发|F1键|\x81\x40";
  EXPECT_TRUE(sys.ProfileSet(ini, "方案一", "键名", value));
  EXPECT_TRUE(sys.ProfileSet(ini, "方案二-hzset", "1", "a|b"));
  EXPECT_EQ(sys.ProfileGet(ini, "方案一", "键名", "无"), value);
  EXPECT_EQ(sys.ProfileGet(ini, "方案一", "没有", "无"), "无");
  EXPECT_EQ(sys.ProfileSections(ini), (std::vector<std::string>{"方案一", "方案二-hzset"}));
  std::string bytes;
  ASSERT_TRUE(sys.ReadWholeFile(ini, bytes));
  EXPECT_NE(bytes.find("键名=" + value), std::string::npos);  // the file holds the very bytes
  EXPECT_TRUE(sys.ProfileDelete(ini, "方案一", "键名"));
  EXPECT_EQ(sys.ProfileGet(ini, "方案一", "键名", ""), "");
  EXPECT_TRUE(sys.ProfileDelete(ini, "方案二-hzset", ""));
  EXPECT_EQ(sys.ProfileSections(ini), (std::vector<std::string>{"方案一"}));
  EXPECT_FALSE(sys.ProfileDelete(folder + "\\没有.ini", "x", "y"));

  EXPECT_TRUE(sys.FindFile(ini));
  EXPECT_FALSE(sys.FindFile(folder + "\\没有.ini"));
  ASSERT_TRUE(sys.WriteWholeFile(folder + "\\数据.bin", std::string("\0\xff中", 4)));
  ASSERT_TRUE(sys.ReadWholeFile(folder + "\\数据.bin", bytes));
  EXPECT_EQ(bytes, std::string("\0\xff中", 4));
  EXPECT_TRUE(sys.DeleteFile(folder + "\\数据.bin"));
  EXPECT_FALSE(sys.ReadWholeFile(folder + "\\数据.bin", bytes));

  std::string prog = sys.ProgramFolder();
  ASSERT_FALSE(prog.empty());
  EXPECT_NE(prog.back(), '\\');
  EXPECT_EQ(sys.ProgramFileName(), "zelqa_wine_tests.exe");
  EXPECT_FALSE(sys.ShellFolderPath(0x0010).empty());  // the desktop folder
  EXPECT_EQ(sys.ShellFolderPath(0x7777), "");
  // The skin engine only from a library that is really there, at a full path.
  EXPECT_FALSE(sys.AttachSkin(folder + "\\SkinH_EL.dll", folder + "/ZelqaDNF.she", ""));
  EXPECT_FALSE(sys.AttachSkin("SkinH_EL.dll", "ZelqaDNF.she", ""));
}

TEST_F(Win32Gui, IconFromIcoFileBytes) {
  ASSERT_TRUE(gui.LoadWindow("探针", "", false));
  // A 16x16 32-bit .ico: directory, one entry, the image's header, pixels and mask.
  std::string img(40 + 16 * 16 * 4 + 16 * 4, '\0');
  int32_t header[10] = {40, 16, 32, 0x00200001, 0, int32_t(16 * 16 * 4 + 16 * 4), 0, 0, 0, 0};
  std::memcpy(img.data(), header, sizeof header);
  for (size_t i = 40; i < 40 + 16 * 16 * 4; i += 4) img[i + 3] = char(0xFF);
  std::string ico("\0\0\1\0\1\0", 6);
  unsigned char entry[16] = {16, 16, 0, 0, 1, 0, 32, 0};
  uint32_t size = uint32_t(img.size()), offset = 22;
  std::memcpy(entry + 8, &size, 4);
  std::memcpy(entry + 12, &offset, 4);
  ico.append(reinterpret_cast<char*>(entry), 16);
  ico += img;
  EXPECT_TRUE(gui.SetWindowIconBytes("探针", ico));
  EXPECT_NE(SendMessageW(Top(), WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_FALSE(gui.SetWindowIconBytes("探针", "not an icon"));
  EXPECT_FALSE(gui.SetWindowIconBytes("探针", ico.substr(0, 30)));  // cut short
}
