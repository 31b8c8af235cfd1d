#include "platform/win32/win32_system.h"

#include "platform/win32/win32_api.h"
#include <shlobj.h>

#include <cstring>
#include <deque>
#include <memory>

#include "platform/win32/win32_gbk.h"
#include "platform/win32/win32_library.h"
#include "platform/win32/win32_handles.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace win32 {

static_assert(sizeof(MSG) <= sizeof(plat::ThreadMsg::raw), "a MSG must fit the raw record");

namespace {

std::wstring ModulePath() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) {
      buf.resize(n);
      return buf;
    }
    buf.resize(buf.size() * 2);
  }
}

bool IsAscii(const std::string& s) {
  for (unsigned char ch : s)
    if (ch >= 0x80) return false;
  return true;
}

bool FileExists(const std::wstring& path) {
  DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// The profile functions are used in their ANSI form so that section, key and value bytes
// pass unchanged; only the file name has to reach them in the system's ANSI code page.
// A GBK name the ANSI code page cannot spell goes through the file's short name.
bool AnsiPath(const std::string& gbkPath, bool forWriting, std::string& out) {
  if (IsAscii(gbkPath) || GetACP() == 936) {
    out = gbkPath;
    return true;
  }
  std::wstring wide = Wide(gbkPath);
  auto toAnsi = [](const std::wstring& w, std::string& a) {
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.c_str(), int(w.size()), nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy) return false;
    a.assign(size_t(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.c_str(), int(w.size()), a.data(), n, nullptr, nullptr);
    return true;
  };
  if (toAnsi(wide, out)) return true;
  if (!FileExists(wide)) {
    if (!forWriting) return false;
    Kernel h(CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h) return false;
  }
  wchar_t shortName[MAX_PATH * 2];
  DWORD n = GetShortPathNameW(wide.c_str(), shortName, DWORD(std::size(shortName)));
  if (n == 0 || n >= std::size(shortName)) return false;
  return toAnsi(std::wstring(shortName, n), out);
}

// Workers that have run their body wait a while for the next one: starting a thread costs
// more than a millisecond under Wine, which would stretch the precise delay's 3 ms hold.
// A body always runs at once on a thread of its own; only the thread may be an earlier one.
struct WorkerPool {
  CRITICAL_SECTION lock;
  HANDLE ready;  // one count per body handed to a parked worker
  std::deque<std::function<void()>> bodies;
  int parked = 0;  // waiting workers no body has been handed to yet
  bool spareMade = false;
  WorkerPool() {
    InitializeCriticalSection(&lock);
    ready = CreateSemaphoreW(nullptr, 0, 0x7FFFFFFF, nullptr);
  }
};

constexpr DWORD kParkMs = 10000;

WorkerPool& Pool() {
  static WorkerPool* pool = new WorkerPool();  // never destroyed: workers may outlive static objects
  return *pool;
}

DWORD WINAPI ThreadMain(LPVOID param) {
  std::unique_ptr<std::function<void()>> first(static_cast<std::function<void()>*>(param));
  (*first)();
  first.reset();
  WorkerPool& pool = Pool();
  for (;;) {
    EnterCriticalSection(&pool.lock);
    ++pool.parked;
    LeaveCriticalSection(&pool.lock);
    if (WaitForSingleObject(pool.ready, kParkMs) == WAIT_TIMEOUT) {
      EnterCriticalSection(&pool.lock);
      bool leave = pool.parked > 0;  // else a body was handed over meanwhile: take it
      if (leave) --pool.parked;
      LeaveCriticalSection(&pool.lock);
      if (leave) return 0;
      WaitForSingleObject(pool.ready, INFINITE);
    }
    EnterCriticalSection(&pool.lock);
    std::function<void()> body = std::move(pool.bodies.front());
    pool.bodies.pop_front();
    LeaveCriticalSection(&pool.lock);
    body();
  }
}

void FillMsg(const MSG& m, plat::ThreadMsg& out) {
  out.message = m.message;
  out.wParam = m.wParam;
  out.lParam = m.lParam;
  out.window = reinterpret_cast<uint64_t>(m.hwnd);
  out.raw.fill(0);
  std::memcpy(out.raw.data(), &m, sizeof m);
}

}  // namespace

std::string System::ProgramFolder() {
  std::wstring path = ModulePath();
  size_t slash = path.find_last_of(L"\\/");
  return Gbk(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash));
}

std::string System::ProgramFileName() {
  std::wstring path = ModulePath();
  size_t slash = path.find_last_of(L"\\/");
  return Gbk(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

void System::SetCurrentFolder(const std::string& path) {
  std::wstring w = Wide(path);
  if (!w.empty() && w.back() == L':') w += L'\\';  // "C:" alone would mean that drive's current folder
  SetCurrentDirectoryW(w.c_str());
}

std::string System::GetEnv(const std::string& name) {
  std::wstring w = Wide(name);
  DWORD n = GetEnvironmentVariableW(w.c_str(), nullptr, 0);
  if (n == 0) return "";
  std::wstring value(n, L'\0');
  n = GetEnvironmentVariableW(w.c_str(), value.data(), n);
  value.resize(n);
  return Gbk(value);
}

std::string System::ProfileGet(const std::string& file, const std::string& section, const std::string& key,
                               const std::string& def) {
  std::string path;
  if (!AnsiPath(file, false, path)) return def;
  std::string buf(10240, '\0');
  DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), def.c_str(), buf.data(), DWORD(buf.size()),
                                     path.c_str());
  buf.resize(n);
  return buf;
}

bool System::ProfileSet(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  std::string path;
  if (!AnsiPath(file, true, path)) return false;
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()) != FALSE;
}

bool System::ProfileDelete(const std::string& file, const std::string& section, const std::string& key) {
  if (!FileExists(Wide(file))) return false;
  std::string path;
  if (!AnsiPath(file, false, path)) return false;
  return WritePrivateProfileStringA(section.c_str(), key.empty() ? nullptr : key.c_str(), nullptr,
                                    path.c_str()) != FALSE;
}

std::vector<std::string> System::ProfileSections(const std::string& file) {
  std::string path;
  if (!AnsiPath(file, false, path)) return {};
  std::string buf(1 << 16, '\0');
  DWORD n;
  for (;;) {
    n = GetPrivateProfileSectionNamesA(buf.data(), DWORD(buf.size()), path.c_str());
    if (n + 2 < buf.size()) break;  // a full buffer means the list was cut
    buf.assign(buf.size() * 2, '\0');
  }
  std::vector<std::string> names;
  for (size_t i = 0; i < n;) {
    size_t len = std::strlen(buf.c_str() + i);
    if (len == 0) break;
    names.emplace_back(buf.c_str() + i, len);
    i += len + 1;
  }
  return names;
}

bool System::FindFile(const std::string& path) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(Wide(path).c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return false;
  FindClose(h);
  return true;
}

bool System::ReadWholeFile(const std::string& path, std::string& bytes) {
  Kernel h(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) return false;
  LARGE_INTEGER size;
  bool ok = GetFileSizeEx(h.get(), &size) && size.QuadPart < (int64_t(1) << 31);
  std::string data;
  if (ok) {
    data.resize(size_t(size.QuadPart));
    DWORD got = 0;
    size_t at = 0;
    while (ok && at < data.size()) {
      ok = ReadFile(h.get(), data.data() + at, DWORD(data.size() - at), &got, nullptr) && got > 0;
      at += got;
    }
  }
  if (ok) bytes = std::move(data);
  return ok;
}

bool System::WriteWholeFile(const std::string& path, const std::string& bytes) {
  Kernel h(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) return false;
  bool ok = true;
  size_t at = 0;
  while (ok && at < bytes.size()) {
    DWORD put = 0;
    ok = WriteFile(h.get(), bytes.data() + at, DWORD(bytes.size() - at), &put, nullptr) && put > 0;
    at += put;
  }
  // On the disk before it counts as written: a file put in another's place must not be
  // found empty after a crash.
  return ok && FlushFileBuffers(h.get());
}

bool System::DeleteFile(const std::string& path) { return DeleteFileW(Wide(path).c_str()) != FALSE; }

bool System::RenameOver(const std::string& from, const std::string& to) {
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

std::string System::ShellFolderPath(int csidl) {
  wchar_t buf[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(nullptr, buf, csidl, FALSE)) return "";
  return Gbk(buf);
}

int64_t System::NowMicros() {
  static const int64_t freq = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return int64_t(f.QuadPart);
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return (c.QuadPart / freq) * 1000000 + (c.QuadPart % freq) * 1000000 / freq;
}

bool System::TimerCycle(int64_t due100ns) {
  Kernel owner(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS));
  if (!owner) owner.reset(CreateWaitableTimerW(nullptr, FALSE, nullptr));
  if (!owner) return false;
  HANDLE timer = owner.get();
  LARGE_INTEGER due;
  due.QuadPart = due100ns;
  bool ok = SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) != FALSE;
  while (ok) {
    DWORD r = MsgWaitForMultipleObjects(1, &timer, FALSE, INFINITE, 0xFF);
    if (r == WAIT_OBJECT_0) break;
    if (r == WAIT_OBJECT_0 + 1)
      gui_.ProcessMessages();
    else
      ok = false;
  }
  return ok;
}

uint32_t System::CurrentThreadId() { return GetCurrentThreadId(); }

uint32_t System::RegisterMessage(const std::string& name) { return RegisterWindowMessageA(name.c_str()); }

bool System::StartThread(std::function<void()> body) {
  WorkerPool& pool = Pool();
  EnterCriticalSection(&pool.lock);
  if (pool.parked > 0) {
    --pool.parked;
    pool.bodies.push_back(std::move(body));
    LeaveCriticalSection(&pool.lock);
    ReleaseSemaphore(pool.ready, 1, nullptr);
    return true;
  }
  // The first start also leaves a spare: a worker is still on its way back to the pool
  // when the message it posted brings the next start.
  bool spare = !pool.spareMade;
  pool.spareMade = true;
  LeaveCriticalSection(&pool.lock);
  if (spare) {
    auto* idle = new std::function<void()>([] {});
    if (!Kernel(CreateThread(nullptr, 0, ThreadMain, idle, 0, nullptr))) delete idle;
  }
  auto* param = new std::function<void()>(std::move(body));
  DWORD id = 0;
  // The thread runs on by itself: its handle is not needed.
  if (!Kernel(CreateThread(nullptr, 0, ThreadMain, param, 0, &id))) {
    delete param;
    return false;
  }
  return true;
}

void System::Sleep(int ms) { ::Sleep(ms < 0 ? 0 : DWORD(ms)); }

bool System::PostThreadMessage(uint32_t thread, uint32_t message, uint64_t wParam, int64_t lParam) {
  return PostThreadMessageA(thread, message, WPARAM(wParam), LPARAM(lParam)) != FALSE;
}

bool System::PeekMessage(plat::ThreadMsg& msg) {
  MSG m;
  if (!PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) return false;
  FillMsg(m, msg);
  return true;
}

bool System::GetMessage(plat::ThreadMsg& msg) {
  MSG m;
  BOOL r = GetMessageA(&m, nullptr, 0, 0);
  if (r == -1) return false;
  FillMsg(m, msg);
  return r != 0;
}

void System::DispatchMessage(const plat::ThreadMsg& msg) {
  MSG m;
  std::memcpy(&m, msg.raw.data(), sizeof m);
  TranslateMessage(&m);
  DispatchMessageA(&m);
}

bool System::AttachSkin(const std::string& dllPath, const std::string& skinFile, const std::string& password) {
  HMODULE lib = LoadLibraryByFullPath(Wide(dllPath));
  if (!lib) return false;
  using AttachFn = int(WINAPI*)(const char*, const char*);
  auto attach = reinterpret_cast<AttachFn>(reinterpret_cast<void*>(GetProcAddress(lib, "SkinH_Attach_Ex")));
  if (!attach) {
    FreeLibrary(lib);
    return false;
  }
  attach(skinFile.c_str(), password.c_str());
  return true;  // the library stays: the skin lives as long as the program
}

}  // namespace win32
