// A stand-in for the game client: a main window of class "地下城与勇士" with a 640x480
// client area and a chat window of class "DNF_WND_CHAT". It logs what it receives to a
// file a test reads, one line per event, and paints what a test asks for.
//
//   DNF.exe --log PATH [--no-chat] [--chat-late MS] [--copies N] [--pos X Y]
//           [--chat-pos X Y] [--framed] [--commands PATH] [--log-all] [--front]
//
// Log lines: "t=<ms> pid=<id> kind=<kind> key=value ...", t from the performance counter.
//   kind=ready main=0x.. chat=0x..      the windows are up (chat=0x0 when there is none yet)
//   kind=chat chat=0x..                 a late chat window appeared
//   kind=msg win=main|chat m=0x.. w=0x.. l=0x.. via=post|send [posted=<ms>]
//                                       posted: the message's own time (when it was posted or the
//                                       key injected, the system's tick count), for a queued one
//   kind=key vk=0x.. down=0|1 scan=0x.. extra=0x.. [posted=<ms>]   a key message while the main
//                                       window is in front
//   kind=cmd line=...                   a command was carried out
//   kind=state win=main|chat left= top= right= bottom= cx= cy= style=0x.. visible= enabled= iconic=
//                                       a window's rectangle, client origin (cx, cy) and state
// Commands (lines of the command file, read as it grows):
//   pixel X Y COLOUR | rect X Y W H COLOUR | fill COLOUR | bmp X Y PATH
//   chat show|hide|create|destroy | quit | state (reports both windows)
//   on MSG X Y COMMAND...   run COMMAND when MSG arrives at the main window at client (X, Y)
//   onkey VK COMMAND...     run COMMAND when key VK goes down at the main window
// The windows get exactly what was posted or sent (no TranslateMessage); whatever the
// default window procedure sends in reply shows as via=send.
// Messages: WM_APP+1 paints one pixel (wParam x | y << 16, lParam colour 0x00BBGGRR);
// WM_APP+2 reads the command file now. Colours are 0x00BBGGRR throughout.
#include <windows.h>

#include "platform/win32/win32_dib.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kMainClass[] = "地下城与勇士";
const char kChatClass[] = "DNF_WND_CHAT";
constexpr int kWidth = 640, kHeight = 480;
constexpr UINT kPaintPixel = WM_APP + 1;
constexpr UINT kReadCommands = WM_APP + 2;
constexpr UINT_PTR kCommandTimer = 1, kLateChatTimer = 2;

struct Options {
  std::string log = "fakegame.log";
  std::string commands;
  bool chat = true;
  int chatLateMs = 0;
  int copies = 1;
  int x = 100, y = 100, chatX = 760, chatY = 100;
  bool framed = false, logAll = false, front = false;
};

struct Rule {
  bool key;
  UINT message;
  int x, y, vk;
  std::string command;
};

Options opt;
FILE* logFile = nullptr;
HWND mainWnd = nullptr, chatWnd = nullptr;
HDC canvasDc = nullptr;
uint32_t* canvas = nullptr;  // 640x480, top-down, 0x00RRGGBB
LARGE_INTEGER qpcFreq;
long commandOffset = 0;
std::vector<Rule> rules;
// The queued message being dispatched, and how deep in window procedures we are: a
// message is "post" only when it is that one, at the first level.
const MSG* dispatching = nullptr;
int depth = 0;

double NowMs() {
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return double(c.QuadPart) * 1000.0 / double(qpcFreq.QuadPart);
}

void Log(const char* fmt, ...) {
  if (!logFile) return;
  char line[1200];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  fprintf(logFile, "t=%.3f pid=%lu %s\n", NowMs(), GetCurrentProcessId(), line);
  fflush(logFile);
}

void Put(int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  // 0x00BBGGRR -> the DIB's 0x00RRGGBB.
  canvas[y * kWidth + x] = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

void Repaint() {
  if (!mainWnd) return;
  InvalidateRect(mainWnd, nullptr, FALSE);
  UpdateWindow(mainWnd);
}

bool BlitBmp(int x0, int y0, const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char> b;
  unsigned char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
  fclose(f);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  auto u32 = [&](size_t o) { return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24; };
  const uint32_t offset = u32(10);
  const int w = int32_t(u32(18));
  int h = int32_t(u32(22));
  const int bpp = b[28] | b[29] << 8;
  if (bpp != 24 || w <= 0) return false;
  const bool topDown = h < 0;
  if (topDown) h = -h;
  const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
  for (int row = 0; row < h; ++row) {
    const size_t src = offset + size_t(topDown ? row : h - 1 - row) * stride;
    for (int col = 0; col < w; ++col) {
      const size_t p = src + size_t(col) * 3;
      if (p + 2 >= b.size()) return false;
      Put(x0 + col, y0 + row, uint32_t(b[p + 2]) | uint32_t(b[p + 1]) << 8 | uint32_t(b[p]) << 16);
    }
  }
  return true;
}

void CreateChat();

void ReportState(const char* name, HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  POINT origin{0, 0};
  ClientToScreen(h, &origin);
  Log("kind=state win=%s left=%ld top=%ld right=%ld bottom=%ld cx=%ld cy=%ld style=0x%08lX visible=%d enabled=%d "
      "iconic=%d",
      name, r.left, r.top, r.right, r.bottom, origin.x, origin.y, (unsigned long)GetWindowLongA(h, GWL_STYLE),
      IsWindowVisible(h) ? 1 : 0, IsWindowEnabled(h) ? 1 : 0, IsIconic(h) ? 1 : 0);
}

uint32_t Num(const char* s) { return uint32_t(strtoul(s, nullptr, 0)); }

// Carries out one command line; false when it asks to quit.
bool Execute(const std::string& line) {
  char word[32] = {};
  if (sscanf(line.c_str(), "%31s", word) != 1) return true;
  const std::string w = word;
  const char* rest = line.c_str() + line.find(w) + w.size();
  char a[260] = {}, b[260] = {}, c[260] = {}, d[260] = {}, e[260] = {};
  int n = sscanf(rest, "%259s %259s %259s %259s %259s", a, b, c, d, e);
  bool painted = false;
  if (w == "pixel" && n >= 3) {
    Put(int(Num(a)), int(Num(b)), Num(c));
    painted = true;
  } else if (w == "rect" && n >= 5) {
    for (int y = 0; y < int(Num(d)); ++y)
      for (int x = 0; x < int(Num(c)); ++x) Put(int(Num(a)) + x, int(Num(b)) + y, Num(e));
    painted = true;
  } else if (w == "fill" && n >= 1) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) Put(x, y, Num(a));
    painted = true;
  } else if (w == "bmp" && n >= 3) {
    const char* path = strstr(rest, c);
    painted = BlitBmp(int(Num(a)), int(Num(b)), path ? std::string(path) : c);
  } else if (w == "chat" && n >= 1) {
    const std::string what = a;
    if (what == "create" && !chatWnd) CreateChat();
    if (what == "destroy" && chatWnd) DestroyWindow(chatWnd), chatWnd = nullptr;
    if (what == "show" && chatWnd) ShowWindow(chatWnd, SW_SHOWNOACTIVATE);
    if (what == "hide" && chatWnd) ShowWindow(chatWnd, SW_HIDE);
  } else if ((w == "on" && n >= 4) || (w == "onkey" && n >= 2)) {
    Rule r{};
    r.key = w == "onkey";
    std::string cmd = rest;
    // Skip the rule's own fields; what is left is its command.
    const int skip = r.key ? 1 : 3;
    size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
      pos = cmd.find_first_not_of(' ', pos);
      pos = cmd.find(' ', pos);
    }
    r.command = pos == std::string::npos ? "" : cmd.substr(cmd.find_first_not_of(' ', pos));
    if (r.key)
      r.vk = int(Num(a));
    else
      r.message = Num(a), r.x = int(Num(b)), r.y = int(Num(c));
    rules.push_back(r);
  } else if (w == "state") {
    if (mainWnd) ReportState("main", mainWnd);
    if (chatWnd) ReportState("chat", chatWnd);
  } else if (w == "quit") {
    Log("kind=cmd line=%s", line.c_str());
    return false;
  }
  Log("kind=cmd line=%s", line.c_str());
  if (painted) Repaint();
  return true;
}

void ReadCommands() {
  if (opt.commands.empty()) return;
  FILE* f = fopen(opt.commands.c_str(), "rb");
  if (!f) return;
  fseek(f, commandOffset, SEEK_SET);
  std::string chunk;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) chunk.append(buf, n);
  fclose(f);
  // Only whole lines; a line still being written waits for the next read.
  size_t end = chunk.rfind('\n');
  if (end == std::string::npos) return;
  commandOffset += long(end + 1);
  size_t start = 0;
  while (start <= end) {
    size_t nl = chunk.find('\n', start);
    std::string line = chunk.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = nl + 1;
    if (!Execute(line)) {
      PostQuitMessage(0);
      return;
    }
  }
}

bool Logged(UINT m) {
  if (opt.logAll) return true;
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         m == WM_CONTEXTMENU || m == WM_ENABLE || m == WM_HOTKEY || m >= WM_USER;
}

void Note(const char* win, HWND h, UINT m, WPARAM w, LPARAM l) {
  if (!Logged(m)) return;
  const bool posted = depth == 1 && dispatching && dispatching->hwnd == h && dispatching->message == m &&
                      dispatching->wParam == w && dispatching->lParam == l;
  const bool sent = !posted;
  char postedAt[32] = "";
  if (posted) snprintf(postedAt, sizeof postedAt, " posted=%lu", (unsigned long)dispatching->time);
  Log("kind=msg win=%s m=0x%04X w=0x%llX l=0x%llX via=%s%s", win, m, (unsigned long long)w, (unsigned long long)l,
      sent ? "send" : "post", postedAt);
  if (h == mainWnd && (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP) &&
      GetForegroundWindow() == mainWnd)
    Log("kind=key vk=0x%02llX down=%d scan=0x%02lX extra=0x%llX%s", (unsigned long long)w,
        (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) ? 1 : 0, (unsigned long)((l >> 16) & 0xFF),
        (unsigned long long)GetMessageExtraInfo(), postedAt);
}

void RunRules(UINT m, WPARAM w, LPARAM l) {
  for (const auto& r : std::vector<Rule>(rules)) {
    if (r.key) {
      if ((m == WM_KEYDOWN || m == WM_SYSKEYDOWN) && int(w) == r.vk) Execute(r.command);
    } else if (m == r.message && int(short(LOWORD(l))) == r.x && int(short(HIWORD(l))) == r.y) {
      Execute(r.command);
    }
  }
}

LRESULT MainProcBody(HWND h, UINT m, WPARAM w, LPARAM l);

struct Depth {
  Depth() { ++depth; }
  ~Depth() { --depth; }
};

LRESULT CALLBACK MainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  Depth d;
  Note("main", h, m, w, l);
  return MainProcBody(h, m, w, l);
}

LRESULT MainProcBody(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      BitBlt(dc, 0, 0, kWidth, kHeight, canvasDc, 0, 0, SRCCOPY);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_TIMER:
      if (w == kCommandTimer) ReadCommands();
      if (w == kLateChatTimer) {
        KillTimer(h, kLateChatTimer);
        CreateChat();
        Log("kind=chat chat=0x%llX", (unsigned long long)(uintptr_t)chatWnd);
      }
      return 0;
    case kPaintPixel:
      Put(int(LOWORD(w)), int(HIWORD(w)), uint32_t(l));
      Repaint();
      return 0;
    case kReadCommands:
      ReadCommands();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  RunRules(m, w, l);
  return DefWindowProcA(h, m, w, l);
}

LRESULT CALLBACK ChatProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  Depth d;
  Note("chat", h, m, w, l);
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    HBRUSH br = CreateSolidBrush(RGB(20, 20, 20));
    FillRect(dc, &rc, br);
    DeleteObject(br);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProcA(h, m, w, l);
}

void CreateChat() {
  chatWnd = CreateWindowExA(WS_EX_TOOLWINDOW, kChatClass, "", WS_POPUP | WS_VISIBLE, opt.chatX, opt.chatY, 300, 200,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void ParseOptions() {
  int argc = __argc;
  char** argv = __argv;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](int k = 1) { return i + k < argc ? argv[i + k] : ""; };
    if (a == "--log") opt.log = next(), ++i;
    else if (a == "--commands") opt.commands = next(), ++i;
    else if (a == "--no-chat") opt.chat = false;
    else if (a == "--chat-late") opt.chatLateMs = atoi(next()), ++i;
    else if (a == "--copies") opt.copies = atoi(next()), ++i;
    else if (a == "--pos") opt.x = atoi(next()), opt.y = atoi(next(2)), i += 2;
    else if (a == "--chat-pos") opt.chatX = atoi(next()), opt.chatY = atoi(next(2)), i += 2;
    else if (a == "--framed") opt.framed = true;
    else if (a == "--log-all") opt.logAll = true;
    else if (a == "--front") opt.front = true;
  }
}

// Further instances: the same options, each with its own log (PATH.2, PATH.3, ...) and place.
void StartCopies() {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  for (int k = 2; k <= opt.copies; ++k) {
    std::string cmd = std::string("\"") + self + "\" --log \"" + opt.log + "." + std::to_string(k) + "\"";
    cmd += " --pos " + std::to_string(opt.x + 30 * (k - 1)) + " " + std::to_string(opt.y + 30 * (k - 1));
    cmd += " --chat-pos " + std::to_string(opt.chatX + 30 * (k - 1)) + " " + std::to_string(opt.chatY + 30 * (k - 1));
    if (!opt.chat) cmd += " --no-chat";
    if (opt.chatLateMs) cmd += " --chat-late " + std::to_string(opt.chatLateMs);
    if (opt.framed) cmd += " --framed";
    if (opt.logAll) cmd += " --log-all";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE inst, HINSTANCE, LPSTR, int) {
  QueryPerformanceFrequency(&qpcFreq);
  ParseOptions();
  logFile = fopen(opt.log.c_str(), "ab");
  StartCopies();

  // The canvas lives as long as the process.
  HBITMAP dib = win32::TopDownDib(kWidth, kHeight, &canvas).release();
  canvasDc = CreateCompatibleDC(nullptr);
  SelectObject(canvasDc, dib);
  for (int i = 0; i < kWidth * kHeight; ++i) canvas[i] = 0x00203040;

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = MainProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kMainClass;
  RegisterClassExA(&wc);
  wc.lpfnWndProc = ChatProc;
  wc.lpszClassName = kChatClass;
  RegisterClassExA(&wc);

  const DWORD style = opt.framed ? (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE)
                                 : (WS_POPUP | WS_VISIBLE);
  RECT rc{0, 0, kWidth, kHeight};
  AdjustWindowRectEx(&rc, style, FALSE, 0);
  mainWnd = CreateWindowExA(0, kMainClass, kMainClass, style, opt.x, opt.y, rc.right - rc.left, rc.bottom - rc.top,
                            nullptr, nullptr, inst, nullptr);
  if (!mainWnd) return 1;
  if (opt.chat && opt.chatLateMs <= 0) CreateChat();
  if (opt.chat && opt.chatLateMs > 0) SetTimer(mainWnd, kLateChatTimer, UINT(opt.chatLateMs), nullptr);
  if (!opt.commands.empty()) SetTimer(mainWnd, kCommandTimer, 20, nullptr);
  UpdateWindow(mainWnd);
  if (opt.front) SetForegroundWindow(mainWnd);
  Log("kind=ready main=0x%llX chat=0x%llX", (unsigned long long)(uintptr_t)mainWnd,
      (unsigned long long)(uintptr_t)chatWnd);

  // No TranslateMessage: the windows get exactly the messages that were posted to them,
  // and no character messages of their own making.
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    dispatching = &msg;
    DispatchMessageA(&msg);
    dispatching = nullptr;
  }
  Log("kind=exit");
  if (logFile) fclose(logFile);
  return 0;
}
