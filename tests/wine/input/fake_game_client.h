#pragma once
// Starts the fake game (DNF.exe) and reads what it logged. Every wait is a bounded poll
// for a line that must come.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wine_test {

// A path the test got from CTest (a Unix path under Wine) as Windows sees it.
std::string WindowsPath(const std::string& path);
std::string TempDir();
std::string EnvOr(const char* name, const std::string& fallback);

struct LogLine {
  std::map<std::string, std::string> f;
  std::string Get(const std::string& k) const {
    auto it = f.find(k);
    return it == f.end() ? "" : it->second;
  }
  uint64_t Num(const std::string& k) const { return strtoull(Get(k).c_str(), nullptr, 0); }
  double Time() const { return atof(Get("t").c_str()); }
};

class FakeGame {
 public:
  ~FakeGame() { Stop(); }
  // Starts DNF.exe with these options and waits for its windows.
  bool Start(const std::string& options = "", const std::string& name = "game");
  void Stop();
  std::vector<LogLine> Lines(const std::string& suffix = "") const;
  // Waits until some line satisfies pred; false after timeoutMs.
  bool WaitFor(const std::function<bool(const LogLine&)>& pred, int timeoutMs = 10000,
               const std::string& suffix = "") const;
  void Command(const std::string& line) const;  // appends to the command file and asks it to read

  HWND main = nullptr, chat = nullptr;
  DWORD pid = 0;
  HANDLE process = nullptr;
  std::string logPath, commandPath;
};

// A mouse button message posted to the game's main window, as the game logged it.
struct ButtonMessage {
  double t;       // when the game got it (its log's clock)
  double posted;  // when it was posted (the message's own time, the system's tick count)
  uint32_t message;
  int x, y;
};
// The left and right button downs and ups posted to the main window, in order, from log
// line `from` on.
std::vector<ButtonMessage> ButtonMessages(const FakeGame& game, size_t from = 0);

// The command line of the key-pressing helper with these arguments.
std::string PressKeyCommand(const std::string& arguments);
// Runs a program and waits for it to end (bounded).
bool RunAndWait(const std::string& commandLine, int timeoutMs = 15000);

// Puts the cursor in the screen's far corner, away from every window a test opens, so
// that no window gets mouse input of its own (the pointer starts mid-screen).
void ParkCursor();

// Pumps this thread's messages for a while.
void PumpFor(int ms);
// Pumps until pred holds; false after timeoutMs.
bool PumpUntil(const std::function<bool()>& pred, int timeoutMs = 10000);
// Asks for w in front until it is (the system may refuse a first request); false after
// timeoutMs.
bool BringToFront(HWND w, int timeoutMs = 10000);

}  // namespace wine_test
