#pragma once
// The least of a GUI runtime and a system service that the online operations need, for
// testing the real network, automation, text and protection services on their own.
#include <functional>
#include <vector>

#include "platform/gui.h"
#include "platform/system.h"

// Handles the thread's pending window messages (PeekMessage/DispatchMessage).
void PumpThreadMessages();
// A monotonic clock in microseconds.
int64_t SteadyMicros();

// A GUI runtime without windows: every service does nothing and finds nothing. Stand-ins
// derive from it and override what their tests use.
class NullGui : public plat::Gui {
 public:
  void ProcessMessages() override {}
  void RegisterTemplate(const plat::WindowDef&) override {}
  void Bind(const std::string&, const std::string&, plat::EventKind, plat::Handler) override {}
  bool LoadWindow(const std::string&, const std::string&, bool) override { return false; }
  void CloseWindow(const std::string&) override {}
  bool IsLoaded(const std::string&) override { return false; }
  uint64_t WindowHandle(const std::string&) override { return 0; }
  void SetTopmost(const std::string&, bool) override {}
  void BringToFront(const std::string&) override {}
  bool SetWindowShape(const std::string&, const std::string&, plat::Colour) override { return false; }
  bool SetWindowIconBytes(const std::string&, const std::string&) override { return false; }
  std::string GetText(const std::string&, const std::string&) override { return ""; }
  void SetText(const std::string&, const std::string&, const std::string&) override {}
  bool GetChecked(const std::string&, const std::string&) override { return false; }
  void SetChecked(const std::string&, const std::string&, bool) override {}
  bool GetEnabled(const std::string&, const std::string&) override { return false; }
  void SetEnabled(const std::string&, const std::string&, bool) override {}
  bool GetVisible(const std::string&, const std::string&) override { return false; }
  void SetVisible(const std::string&, const std::string&, bool) override {}
  plat::Colour GetTextColour(const std::string&, const std::string&) override { return 0; }
  void SetTextColour(const std::string&, const std::string&, plat::Colour) override {}
  std::string GetPicture(const std::string&, const std::string&) override { return ""; }
  void SetPicture(const std::string&, const std::string&, const std::string&) override {}
  int GetPage(const std::string&, const std::string&) override { return 0; }
  void SetPage(const std::string&, const std::string&, int) override {}
  int GetTimerInterval(const std::string&, const std::string&) override { return 0; }
  void SetTimerInterval(const std::string&, const std::string&, int) override {}
  int ListCount(const std::string&, const std::string&) override { return 0; }
  std::string ListItem(const std::string&, const std::string&, int) override { return ""; }
  int ListAdd(const std::string&, const std::string&, const std::string&) override { return -1; }
  void ListInsert(const std::string&, const std::string&, int, const std::string&) override {}
  void ListSetItem(const std::string&, const std::string&, int, const std::string&) override {}
  void ListRemove(const std::string&, const std::string&, int) override {}
  void ListClear(const std::string&, const std::string&) override {}
  int GetListSel(const std::string&, const std::string&) override { return -1; }
  void SetListSel(const std::string&, const std::string&, int) override {}
  bool GetListChecked(const std::string&, const std::string&, int) override { return false; }
  void SetListChecked(const std::string&, const std::string&, int, bool) override {}
  void PostCall(std::function<void()>) override {}
  void RunMessageLoop() override {}
  void SetExitRoutine(std::function<void()>) override {}
  [[noreturn]] void EndProgram(int code) override;
  int MessageBox(const std::string&, const std::string&, unsigned) override { return plat::kIdOk; }
  bool TrayAdd(const std::string&, const std::string&, const std::string&) override { return false; }
  void TrayRemove(const std::string&) override {}
  void PopupMenu(const std::string&, const std::string&, bool) override {}
  std::string GetMenuCaption(const std::string&, const std::string&, int) override { return ""; }
  void SetMenuCaption(const std::string&, const std::string&, int, const std::string&) override {}
  void SetFocus(const std::string&, const std::string&) override {}
  void SetSelStart(const std::string&, const std::string&, int) override {}
  void SetProgressMax(const std::string&, const std::string&, int) override {}
  void ShowDropDown(const std::string&, const std::string&, bool) override {}
  bool ShowFileDialog(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  int ShowBalloon(const std::string&, const std::string&, const std::string&, int, int, int, bool) override { return 0; }
  bool ControlBounds(const std::string&, const std::string&, int&, int&, int&, int&) override { return false; }
  void SetMouseCapture(const std::string&, const std::string&) override {}
  bool HasMouseCapture(const std::string&, const std::string&) override { return false; }
  void ReleaseMouseCapture() override {}
  bool PostToControl(const std::string&, const std::string&, uint32_t) override { return false; }
};

// Pumps the thread's own messages, so the real network and automation services can wait.
class PumpingGui : public NullGui {
 public:
  void ProcessMessages() override {
    ++pumpCount;
    for (auto& hook : std::vector<std::function<void()>>(pumpHooks)) hook();
    PumpThreadMessages();
  }
  int pumpCount = 0;
  std::vector<std::function<void()>> pumpHooks;
};

class FileSystem : public plat::System {
 public:
  std::string ProgramFolder() override { return ""; }
  std::string ProgramFileName() override { return ""; }
  void SetCurrentFolder(const std::string&) override {}
  std::string GetEnv(const std::string& name) override;
  std::string ProfileGet(const std::string&, const std::string&, const std::string&, const std::string& def) override {
    return def;
  }
  bool ProfileSet(const std::string&, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
  bool ProfileDelete(const std::string&, const std::string&, const std::string&) override { return false; }
  std::vector<std::string> ProfileSections(const std::string&) override { return {}; }
  bool FindFile(const std::string& path) override;
  bool ReadWholeFile(const std::string& path, std::string& bytes) override;
  bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
  bool DeleteFile(const std::string& path) override;
  std::string ShellFolderPath(int) override { return ""; }
  int64_t NowMicros() override { return SteadyMicros(); }
  bool TimerCycle(int64_t) override { return false; }
  uint32_t CurrentThreadId() override { return 0; }
  uint32_t RegisterMessage(const std::string&) override { return 0; }
  bool StartThread(std::function<void()>) override { return false; }
  void Sleep(int) override {}
  bool PostThreadMessage(uint32_t, uint32_t, uint64_t, int64_t) override { return false; }
  bool PeekMessage(plat::ThreadMsg&) override { return false; }
  bool GetMessage(plat::ThreadMsg&) override { return false; }
  void DispatchMessage(const plat::ThreadMsg&) override {}
  std::string UserRegistryText(const std::string&, const std::string&) override { return ""; }
  bool NativeSystemIs64Bit() override { return false; }
  bool AttachSkin(const std::string&, const std::string&, const std::string&) override { return false; }
};
