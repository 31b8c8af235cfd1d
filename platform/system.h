#pragma once
// Clock, waits, threads and thread messages, files, profile (INI) files, shell folders,
// optional libraries.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/gbk_text.h"

namespace plat {

// A thread message as the message functions see it; raw keeps the backend's own record.
struct ThreadMsg {
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
  uint64_t window = 0;  // 0 = a thread message
  std::array<unsigned char, 64> raw{};
};

enum : uint32_t { kWmClose = 0x0010, kWmQuit = 0x0012 };

// The longest path, in characters, that the file and profile functions take (the system's
// path limit less its terminator); a longer one does not name the file it spells.
inline constexpr size_t kPathCharsMax = 259;
// Whether a path (GBK text) followed by `extra` more characters stays within that limit.
inline bool PathFits(const std::string& path, size_t extra = 0) { return gbk::CharCount(path) + extra <= kPathCharsMax; }

class System {
 public:
  virtual ~System() = default;

  // Program location: the folder of the program file, without a trailing backslash.
  virtual std::string ProgramFolder() = 0;
  virtual std::string ProgramFileName() = 0;
  virtual void SetCurrentFolder(const std::string& path) = 0;
  virtual std::string GetEnv(const std::string& name) = 0;  // "" when unset

  // Profile files with the Windows rules (GetPrivateProfileStringA and friends).
  virtual std::string ProfileGet(const std::string& file, const std::string& section,
                                 const std::string& key, const std::string& def) = 0;
  virtual bool ProfileSet(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& value) = 0;
  // key "" deletes the whole section.
  virtual bool ProfileDelete(const std::string& file, const std::string& section, const std::string& key) = 0;
  virtual std::vector<std::string> ProfileSections(const std::string& file) = 0;

  // Files.
  virtual bool FindFile(const std::string& path) = 0;  // any attributes; handle released
  virtual bool ReadWholeFile(const std::string& path, std::string& bytes) = 0;
  virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
  // Puts the file `from` in the place of `to` (which may exist) in one step where the
  // file system allows; `from` is gone afterwards. False leaves `to` as it was.
  virtual bool RenameOver(const std::string& from, const std::string& to);
  // Path of a shell special folder by CSIDL number, without creating it; "" when none.
  virtual std::string ShellFolderPath(int csidl) = 0;

  // Clock: monotonic microseconds.
  virtual int64_t NowMicros() = 0;
  // One waitable-timer cycle: relative due time in 100-ns steps (negative = relative);
  // pending window messages are processed whenever input arrives. False when the timer
  // could not be created or set.
  virtual bool TimerCycle(int64_t due100ns) = 0;

  // Threads and thread messages.
  virtual uint32_t CurrentThreadId() = 0;
  virtual uint32_t RegisterMessage(const std::string& name) = 0;
  virtual bool StartThread(std::function<void()> body) = 0;
  virtual void Sleep(int ms) = 0;  // blocks the calling thread; messages wait
  virtual bool PostThreadMessage(uint32_t thread, uint32_t message, uint64_t wParam, int64_t lParam) = 0;
  virtual bool PeekMessage(ThreadMsg& msg) = 0;  // looks without removing
  virtual bool GetMessage(ThreadMsg& msg) = 0;   // blocks until one arrives
  virtual void DispatchMessage(const ThreadMsg& msg) = 0;  // translate and dispatch

  // The local date and time as an automation date (days from 1899-12-30 00:00).
  virtual double LocalDateNow();

  // A text value under HKEY_CURRENT_USER ("" when the key or value is missing or no text).
  virtual std::string UserRegistryText(const std::string& key, const std::string& value) = 0;

  // Whether the operating system itself is 64-bit, whatever this program's build is.
  virtual bool NativeSystemIs64Bit() = 0;

  // The optional skin engine: loaded by full path only; false when absent.
  virtual bool AttachSkin(const std::string& dllPath, const std::string& skinFile,
                          const std::string& password) = 0;
};

}  // namespace plat
