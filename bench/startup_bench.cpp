// Start-up: process start -> the main window's pixels on screen, measured beside a minimal
// Win32 window program started the same way in the same run. Each start copies the program
// into a fresh folder and starts it with CreateProcess; from then on the screen area of its
// top-level window is read as often as the screen can be read. The window has painted at the
// first reading in which nearly all sampled pixels already show what the window shows once it
// has settled. Reported: the median and the range of each, and the ratio of the medians.
#include "platform/win32/win32_api.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/win32_dib.h"
#include "platform/win32/win32_handles.h"
#include "bench/bench_clock.h"

namespace {

using win32::Bitmap;
using win32::Kernel;
using win32::MemoryDc;
using win32::Selected;
using win32::WindowDc;

constexpr int kSampleStep = 5;         // every fifth pixel in both directions
constexpr double kSettleMs = 2500;     // a window looks as it will once this long visible
constexpr double kSameShare = 0.97;    // share of sampled pixels that must already be final
constexpr double kGiveUpMs = 60000;

std::wstring Folder(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/")); }

std::wstring FreshFolder() {
  static int serial = 0;
  wchar_t base[MAX_PATH + 1];
  DWORD n = GetTempPathW(MAX_PATH, base);
  std::wstring root(base, n);
  for (;;) {
    std::wstring path = root + L"zelqa-startup-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    if (CreateDirectoryW(path.c_str(), nullptr)) return path;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  }
}

void PutFile(const std::wstring& path, const std::string& bytes) {
  Kernel h(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD put = 0;
  if (h) WriteFile(h.get(), bytes.data(), DWORD(bytes.size()), &put, nullptr);
}

void RemoveFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW fd;
  HANDLE f = FindFirstFileW((folder + L"\\*").c_str(), &fd);
  if (f != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveFolder(folder + L"\\" + name);
      else
        DeleteFileW((folder + L"\\" + name).c_str());
    } while (FindNextFileW(f, &fd));
    FindClose(f);
  }
  RemoveDirectoryW(folder.c_str());
}

struct Target {
  const char* name;
  std::wstring exe;
  std::wstring cls, title;
  std::vector<std::pair<std::wstring, std::string>> files;  // written beside the copy
};

HWND TopWindowOf(DWORD pid, const Target& t) {
  struct Find {
    DWORD pid;
    const Target* t;
    HWND found;
  } f{pid, &t, nullptr};
  EnumWindows(
      [](HWND h, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<Find*>(p);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t cls[64] = {}, title[64] = {};
        GetClassNameW(h, cls, 64);
        GetWindowTextW(h, title, 64);
        if (owner == f->pid && f->t->cls == cls && f->t->title == title && IsWindowVisible(h)) {
          f->found = h;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&f));
  return f.found;
}

// The window's screen area, every kSampleStep-th pixel.
std::vector<uint32_t> Grab(HWND h) {
  RECT r;
  if (!GetWindowRect(h, &r)) return {};
  const int w = r.right - r.left, ht = r.bottom - r.top;
  if (w <= 0 || ht <= 0) return {};
  WindowDc screen(nullptr);
  MemoryDc mem(CreateCompatibleDC(screen.get()));
  uint32_t* px = nullptr;
  Bitmap bmp = win32::TopDownDib(w, ht, &px);
  if (!bmp) return {};
  Selected sel(mem.get(), bmp.get());
  if (!BitBlt(mem.get(), 0, 0, w, ht, screen.get(), r.left, r.top, SRCCOPY)) return {};
  GdiFlush();
  std::vector<uint32_t> out;
  for (int y = 0; y < ht; y += kSampleStep)
    for (int x = 0; x < w; x += kSampleStep) out.push_back(px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF);
  return out;
}

// Milliseconds from the process start until its window has painted; negative when it never did.
double MeasureOnce(const Target& t) {
  const std::wstring folder = FreshFolder();
  const std::wstring exe = folder + L"\\" + t.exe.substr(t.exe.find_last_of(L"\\/") + 1);
  if (folder.empty() || !CopyFileW(t.exe.c_str(), exe.c_str(), FALSE)) return -1;
  for (const auto& [name, bytes] : t.files) PutFile(folder + L"\\" + name, bytes);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring cmd = L"\"" + exe + L"\"";
  const double t0 = NowMs();
  if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) return -1;
  Kernel process(pi.hProcess), thread(pi.hThread);

  struct Frame {
    double at;
    std::vector<uint32_t> px;
  };
  std::vector<Frame> frames;
  HWND win = nullptr;
  double shownAt = 0;
  while (NowMs() - t0 < kGiveUpMs && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT) {
    if (!win) {
      win = TopWindowOf(pi.dwProcessId, t);
      if (!win) {
        Sleep(1);
        continue;
      }
      shownAt = NowMs();
    }
    const double at = NowMs();
    std::vector<uint32_t> px = Grab(win);
    if (!px.empty()) frames.push_back({at, std::move(px)});
    if (at - shownAt > kSettleMs) break;
  }
  double painted = -1;
  if (!frames.empty()) {
    const std::vector<uint32_t>& last = frames.back().px;
    for (const Frame& f : frames) {
      if (f.px.size() != last.size()) continue;
      size_t same = 0;
      for (size_t i = 0; i < last.size(); ++i) same += f.px[i] == last[i];
      if (double(same) >= kSameShare * double(last.size())) {
        painted = f.at - t0;
        break;
      }
    }
  }
  TerminateProcess(process.get(), 0);
  WaitForSingleObject(process.get(), 10000);
  RemoveFolder(folder);
  return painted;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void Report(const char* what, const std::vector<double>& v) {
  if (v.empty()) {
    std::printf("%-26s no run painted\n", what);
    return;
  }
  std::printf("%-26s n=%zu median %.0f ms  (%.0f .. %.0f):", what, v.size(), Median(v),
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
  for (double ms : v) std::printf(" %.0f", ms);
  std::printf("\n");
}

std::wstring Beside(const wchar_t* relative) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return Folder(self) + relative;
}

std::wstring FromEnvironment(const wchar_t* name, const std::wstring& fallback) {
  wchar_t buf[MAX_PATH * 2];
  DWORD n = GetEnvironmentVariableW(name, buf, DWORD(std::size(buf)));
  return n > 0 && n < std::size(buf) ? std::wstring(buf, n) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
  Target program{"ZelqaDNFRavik", FromEnvironment(L"ZELQA_EXE", Beside(L"\\..\\app\\ZelqaDNFRavik.exe")), L"ZelqaDNF",
                 L"ZelqaDNFRavik", {}};
  // No shortcut offer over the window; the maker's services at a closed local port.
  program.files = {
      {L"set.ini", "[useset]\r\nset3=0\r\n"},
      {L"zelqa-settings.ini",
       "[settings]\r\nproductHost=127.0.0.1:9\r\ngameZoneHost=127.0.0.1:9\r\ntoolsHost=127.0.0.1:9\r\n"
       "passportHost=127.0.0.1:9\r\nupdateHost=127.0.0.1:9\r\nregistrationHost=127.0.0.1:9\r\n"}};
  Target minimal{"minimal window", Beside(L"\\zelqa_minimal_window.exe"), L"ZelqaMinimal", L"ZelqaMinimal", {}};
  SetEnvironmentVariableW(L"ZELQA_SETTINGS", nullptr);

  // One start of each first: the first start after a build reads everything from disk.
  MeasureOnce(minimal);
  MeasureOnce(program);
  std::vector<double> minimalMs, programMs;
  for (int i = 0; i < runs; ++i) {
    // Alternating, so a busy spell of the machine falls on both.
    for (Target* t : {&minimal, &program}) {
      double ms = MeasureOnce(*t);
      if (ms < 0)
        std::printf("%s: the window did not paint\n", t->name);
      else
        (t == &minimal ? minimalMs : programMs).push_back(ms);
    }
  }
  Report("start -> minimal window", minimalMs);
  Report("start -> main window", programMs);
  if (!minimalMs.empty() && !programMs.empty())
    std::printf("start-up ratio (main / minimal, medians): %.2f\n", Median(programMs) / Median(minimalMs));
  return 0;
}
