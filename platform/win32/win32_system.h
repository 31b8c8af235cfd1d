#pragma once
// The real system services: files and profile files, shell folders, the clock and
// waitable-timer waits, threads and thread messages, the optional skin engine.
#include <string>

#include "platform/gui.h"
#include "platform/system.h"

namespace win32 {

class System : public plat::System {
 public:
  // Pending window messages are handled through the GUI runtime during waits.
  explicit System(plat::Gui& gui) : gui_(gui) {}

  std::string ProgramFolder() override;
  std::string ProgramFileName() override;
  void SetCurrentFolder(const std::string& path) override;
  std::string GetEnv(const std::string& name) override;

  std::string ProfileGet(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& def) override;
  bool ProfileSet(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) override;
  bool ProfileDelete(const std::string& file, const std::string& section, const std::string& key) override;
  std::vector<std::string> ProfileSections(const std::string& file) override;

  bool FindFile(const std::string& path) override;
  bool ReadWholeFile(const std::string& path, std::string& bytes) override;
  bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
  bool DeleteFile(const std::string& path) override;
  bool RenameOver(const std::string& from, const std::string& to) override;
  std::string ShellFolderPath(int csidl) override;

  int64_t NowMicros() override;
  bool TimerCycle(int64_t due100ns) override;

  uint32_t CurrentThreadId() override;
  uint32_t RegisterMessage(const std::string& name) override;
  bool StartThread(std::function<void()> body) override;
  void Sleep(int ms) override;
  bool PostThreadMessage(uint32_t thread, uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool PeekMessage(plat::ThreadMsg& msg) override;
  bool GetMessage(plat::ThreadMsg& msg) override;
  void DispatchMessage(const plat::ThreadMsg& msg) override;

  bool AttachSkin(const std::string& dllPath, const std::string& skinFile, const std::string& password) override;
  bool NativeSystemIs64Bit() override;  // win32_machine.cpp
  std::string UserRegistryText(const std::string& key, const std::string& value) override;  // win32_machine.cpp

 private:
  plat::Gui& gui_;
};

}  // namespace win32
