#pragma once
// The simulated system: virtual clock and waits, worker threads that run at once on
// virtual time, real files in a private folder, profile files with the Windows rules.
#include <map>
#include <string>

#include "platform/sim/sim_core.h"
#include "platform/system.h"

namespace sim {

class Gui;

class System : public plat::System {
 public:
  System(Core& core, Gui& gui);
  ~System() override;

  std::string ProgramFolder() override { return programFolder; }
  std::string ProgramFileName() override { return programFile; }
  void SetCurrentFolder(const std::string& path) override { currentFolder = path; }
  std::string GetEnv(const std::string& name) override {
    auto it = env.find(name);
    return it == env.end() ? "" : it->second;
  }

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

  int64_t NowMicros() override { return core_.nowUs + core_.threadOffsetUs; }
  bool TimerCycle(int64_t due100ns) override;

  uint32_t CurrentThreadId() override { return core_.currentThread; }
  uint32_t RegisterMessage(const std::string& name) override;
  bool StartThread(std::function<void()> body) override;
  void Sleep(int ms) override;
  bool PostThreadMessage(uint32_t thread, uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool PeekMessage(plat::ThreadMsg& msg) override;
  bool GetMessage(plat::ThreadMsg& msg) override;
  void DispatchMessage(const plat::ThreadMsg& msg) override;

  bool AttachSkin(const std::string& dllPath, const std::string& skinFile, const std::string& password) override;
  bool NativeSystemIs64Bit() override { return native64; }
  std::string UserRegistryText(const std::string& key, const std::string& value) override {
    auto it = userRegistry.find(key + "|" + value);
    return it == userRegistry.end() ? "" : it->second;
  }

  // The calendar runs with the virtual clock from calendarStart (local time = GMT here).
  double LocalDateNow() override { return calendarStart + double(NowMicros()) / 86400e6; }

  // Maps a program path ("C:\x\y" style or a POSIX path with backslashes) to the real file.
  std::string RealPath(const std::string& path) const;

  // --- for tests ---
  std::string root;           // private temporary folder, removed with the object
  std::string programFolder;  // root + "/prog"
  std::string programFile = "ZelqaDNFRavik.exe";
  std::string currentFolder;
  std::map<std::string, std::string> env;
  std::map<int, std::string> shellFolders;  // CSIDL -> path ("" = the shell gives none)
  double calendarStart = 45413.5;  // 2024-05-01 12:00:00
  bool failTimers = false;
  bool failThreads = false;
  int timerCycles = 0;
  bool native64 = true;
  std::map<std::string, std::string> userRegistry;  // "key|value" -> text under HKEY_CURRENT_USER
  bool skinPresent = false;
  std::vector<std::string> skinCalls;  // "dll|skin|password"
  std::vector<plat::ThreadMsg> dispatched;  // thread messages dispatched (no window)
  std::vector<std::string> readOnlyFiles;   // program paths whose writes fail, as a read-only file's do
  int64_t fileSizeLimit = -1;  // bytes a write may put into a file (a full disk, a size limit); -1: any
  int64_t bytesWritten = 0;    // bytes that writes have put on disk, all files together
  // Bytes that writes may still put on disk, all files together (a disk filling up; what a
  // write replaces or a delete removes is not given back); -1: any.
  int64_t diskBytesLeft = -1;

 private:
  bool Writable(const std::string& real) const;
  bool Spill(const std::string& real, const std::string& bytes, bool* opened = nullptr);

  Core& core_;
  Gui& gui_;
  std::map<std::string, uint32_t> registered_;
  uint32_t nextThread_ = 100;
  std::function<void()> pendingDispatch_;
};

}  // namespace sim
