#include "tests/wine/input/fake_game_client.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace wine_test {

std::string WindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  std::string p = "Z:" + path;
  for (auto& ch : p)
    if (ch == '/') ch = '\\';
  return p;
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = getenv(name);
  return v && *v ? std::string(v) : fallback;
}

namespace {
// The test program's own folder, removed when the program ends (every game and program it
// started has ended by then).
struct TempFolder {
  TempFolder() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    path = std::string(base) + "zelqa-wine-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path.c_str(), nullptr);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};
}  // namespace

std::string TempDir() {
  static TempFolder folder;
  return folder.path;
}

void PumpFor(int ms) {
  const DWORD end = GetTickCount() + DWORD(ms);
  while (int(end - GetTickCount()) > 0) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

bool BringToFront(HWND w, int timeoutMs) {
  return PumpUntil(
      [w] {
        SetForegroundWindow(w);
        return GetForegroundWindow() == w;
      },
      timeoutMs);
}

void ParkCursor() {
  const int x = GetSystemMetrics(SM_CXSCREEN) - 2, y = GetSystemMetrics(SM_CYSCREEN) - 2;
  SetCursorPos(x, y);
  PumpUntil([&] {
    POINT p;
    GetCursorPos(&p);
    return p.x == x && p.y == y;
  }, 3000);
}

bool PumpUntil(const std::function<bool()>& pred, int timeoutMs) {
  const DWORD end = GetTickCount() + DWORD(timeoutMs);
  for (;;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    if (pred()) return true;
    if (int(end - GetTickCount()) <= 0) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

std::vector<ButtonMessage> ButtonMessages(const FakeGame& game, size_t from) {
  std::vector<ButtonMessage> out;
  const auto lines = game.Lines();
  for (size_t i = from; i < lines.size(); ++i) {
    const LogLine& l = lines[i];
    if (l.Get("kind") != "msg" || l.Get("win") != "main" || l.Get("via") != "post") continue;
    const uint32_t m = uint32_t(l.Num("m"));
    if (m != WM_LBUTTONDOWN && m != WM_LBUTTONUP && m != WM_RBUTTONDOWN && m != WM_RBUTTONUP) continue;
    const uint64_t lp = l.Num("l");
    out.push_back({l.Time(), double(l.Num("posted")), m, int(lp & 0xFFFF), int((lp >> 16) & 0xFFFF)});
  }
  return out;
}

std::string PressKeyCommand(const std::string& arguments) {
  std::string cmd = "\"";
  cmd += WindowsPath(EnvOr("ZELQA_PRESSKEY", "zelqa_presskey.exe"));
  cmd += "\" ";
  cmd += arguments;
  return cmd;
}

bool RunAndWait(const std::string& commandLine, int timeoutMs) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::string cmd = commandLine;
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  CloseHandle(pi.hThread);
  // Keep this thread's windows answering while the other program runs.
  const bool done = PumpUntil([&] { return WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, timeoutMs);
  CloseHandle(pi.hProcess);
  return done;
}

bool FakeGame::Start(const std::string& options, const std::string& name) {
  static int n = 0;
  const std::string base = TempDir() + "\\" + name + std::to_string(++n);
  logPath = base + ".log";
  commandPath = base + ".cmd";
  FILE* f = fopen(commandPath.c_str(), "wb");
  if (f) fclose(f);
  const std::string exe = WindowsPath(EnvOr("ZELQA_FAKEGAME", "DNF.exe"));
  std::string cmd = "\"" + exe + "\" --log \"" + logPath + "\" --commands \"" + commandPath + "\" " + options;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  CloseHandle(pi.hThread);
  process = pi.hProcess;
  pid = pi.dwProcessId;
  LogLine ready;
  if (!WaitFor([&](const LogLine& l) {
        if (l.Get("kind") != "ready") return false;
        ready = l;
        return true;
      }))
    return false;
  main = reinterpret_cast<HWND>(static_cast<uintptr_t>(ready.Num("main")));
  chat = reinterpret_cast<HWND>(static_cast<uintptr_t>(ready.Num("chat")));
  return true;
}

void FakeGame::Stop() {
  if (!process) return;
  if (main) PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
  CloseHandle(process);
  process = nullptr;
}

std::vector<LogLine> FakeGame::Lines(const std::string& suffix) const {
  std::vector<LogLine> out;
  FILE* f = fopen((logPath + suffix).c_str(), "rb");
  if (!f) return out;
  char buf[1400];
  while (fgets(buf, sizeof buf, f)) {
    std::string line = buf;
    if (line.empty() || line.back() != '\n') break;  // still being written
    LogLine l;
    std::istringstream in(line);
    std::string tok;
    while (in >> tok) {
      size_t eq = tok.find('=');
      if (eq != std::string::npos) l.f[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    out.push_back(std::move(l));
  }
  fclose(f);
  return out;
}

bool FakeGame::WaitFor(const std::function<bool(const LogLine&)>& pred, int timeoutMs, const std::string& suffix) const {
  return PumpUntil(
      [&] {
        for (const auto& l : Lines(suffix))
          if (pred(l)) return true;
        return false;
      },
      timeoutMs);
}

void FakeGame::Command(const std::string& line) const {
  FILE* f = fopen(commandPath.c_str(), "ab");
  if (!f) return;
  fprintf(f, "%s\n", line.c_str());
  fclose(f);
  PostMessageA(main, WM_APP + 2, 0, 0);
}

}  // namespace wine_test
