#include "platform/win32/win32_net.h"

#include <windows.h>
#include <wininet.h>

#include "platform/win32/win32_handles.h"

namespace win32 {

// --- worker threads ---

struct BlockingCalls::Worker {
  std::thread thread;
  std::mutex mu;
  std::condition_variable cv;
  std::function<bool()> task;
  bool quit = false;
  Kernel done{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  bool result = false;

  Worker() {
    thread = std::thread([this] {
      for (;;) {
        std::function<bool()> t;
        {
          std::unique_lock<std::mutex> lock(mu);
          cv.wait(lock, [this] { return quit || task; });
          if (quit) return;
          t = std::move(task);
          task = nullptr;
        }
        result = t();
        SetEvent(done.get());
      }
    });
  }
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mu);
      quit = true;
    }
    cv.notify_one();
    thread.join();
  }
};

BlockingCalls::BlockingCalls() = default;

BlockingCalls::~BlockingCalls() {
  // A call cut off and still blocked keeps its thread to the end of the process.
  for (Worker* w : draining_) {
    if (WaitForSingleObject(w->done.get(), 0) == WAIT_OBJECT_0) continue;
    for (auto& owned : workers_)
      if (owned.get() == w) {
        owned->thread.detach();
        owned.release();
      }
  }
}

bool BlockingCalls::Run(const std::function<bool()>& call, int deadlineMs, const plat::NetIdle& idle,
                        const std::function<void()>& abort) {
  // Workers whose cut-off calls have come back since are free again.
  for (auto it = draining_.begin(); it != draining_.end();) {
    if (WaitForSingleObject((*it)->done.get(), 0) == WAIT_OBJECT_0) {
      free_.push_back(*it);
      it = draining_.erase(it);
    } else {
      ++it;
    }
  }
  Worker* w;
  if (free_.empty()) {
    workers_.push_back(std::make_unique<Worker>());
    w = workers_.back().get();
  } else {
    w = free_.back();
    free_.pop_back();
  }
  {
    std::lock_guard<std::mutex> lock(w->mu);
    w->task = call;
  }
  w->cv.notify_one();
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    HANDLE done = w->done.get();
    DWORD r = MsgWaitForMultipleObjects(1, &done, FALSE, 50, QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) break;
    if (idle) idle();
    if (deadlineMs > 0 && GetTickCount64() - start > ULONGLONG(deadlineMs)) {
      // Closing the handle ends most blocked calls, but not a read whose peer keeps
      // trickling bytes: the call is left to come back on its own.
      if (abort) abort();
      draining_.push_back(w);
      return false;
    }
  }
  bool result = w->result;
  free_.push_back(w);
  return result;
}

// --- WinINet ---

namespace {

const char* OrNull(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

// Slack beyond WinINet's own time-outs before a call is cut off.
const int kSlackMs = 2000;

}  // namespace

Net::Net() = default;

Net::~Net() {
  for (auto it = handles_.rbegin(); it != handles_.rend(); ++it)
    if (it->second.h) InternetCloseHandle(static_cast<HINTERNET>(it->second.h));
}

Net::Entry* Net::Find(plat::NetHandle h) {
  auto it = handles_.find(h);
  return it == handles_.end() || !it->second.h ? nullptr : &it->second;
}

Net::Entry* Net::InternetOf(plat::NetHandle h) {
  for (int depth = 0; depth < 4; ++depth) {
    auto it = handles_.find(h);
    if (it == handles_.end()) return nullptr;
    if (!it->second.parent) return &it->second;
    h = it->second.parent;
  }
  return nullptr;
}

plat::NetHandle Net::Add(void* h, plat::NetHandle parent) {
  plat::NetHandle id = next_++;
  Entry e;
  e.h = h;
  e.parent = parent;
  handles_[id] = e;
  return id;
}

void Net::ApplyTimeouts(void* h, const Entry& from) {
  // Wine keeps the time-outs per handle: set them on every one.
  DWORD c = DWORD(from.connectMs), s = DWORD(from.sendMs), r = DWORD(from.receiveMs);
  if (c) InternetSetOptionA(static_cast<HINTERNET>(h), INTERNET_OPTION_CONNECT_TIMEOUT, &c, sizeof c);
  if (s) InternetSetOptionA(static_cast<HINTERNET>(h), INTERNET_OPTION_SEND_TIMEOUT, &s, sizeof s);
  if (r) InternetSetOptionA(static_cast<HINTERNET>(h), INTERNET_OPTION_RECEIVE_TIMEOUT, &r, sizeof r);
}

void Net::CutOff(plat::NetHandle h) {
  auto it = handles_.find(h);
  if (it == handles_.end() || !it->second.h) return;
  InternetCloseHandle(static_cast<HINTERNET>(it->second.h));
  it->second.h = nullptr;
}

plat::NetHandle Net::Open(const std::string& agent, int accessType, const std::string& proxy,
                          const std::string& bypass) {
  HINTERNET h = InternetOpenA(agent.c_str(), DWORD(accessType), OrNull(proxy), OrNull(bypass), 0);
  return h ? Add(h, 0) : 0;
}

bool Net::SetTimeouts(plat::NetHandle internet, int connectMs, int sendMs, int receiveMs) {
  Entry* e = Find(internet);
  if (!e) return false;
  e->connectMs = connectMs;
  e->sendMs = sendMs;
  e->receiveMs = receiveMs;
  ApplyTimeouts(e->h, *e);
  return true;
}

bool Net::SetDeadline(plat::NetHandle internet, int totalMs) {
  Entry* e = Find(internet);
  if (!e) return false;
  e->deadline = totalMs > 0 ? GetTickCount64() + ULONGLONG(totalMs) : 0;
  return true;
}

int Net::CallBound(const Entry& inet, int ownMs) const {
  if (!inet.deadline) return ownMs;
  const ULONGLONG now = GetTickCount64();
  if (now >= inet.deadline) return -1;
  const int left = int(inet.deadline - now);
  return ownMs > 0 && ownMs < left ? ownMs : left;
}

plat::NetHandle Net::Connect(plat::NetHandle internet, const std::string& host, int port) {
  Entry* e = Find(internet);
  if (!e) return 0;
  HINTERNET h = InternetConnectA(static_cast<HINTERNET>(e->h), host.c_str(), INTERNET_PORT(port), nullptr, nullptr,
                                 INTERNET_SERVICE_HTTP, 0, 0);
  if (!h) return 0;
  ApplyTimeouts(h, *e);
  return Add(h, internet);
}

plat::NetHandle Net::OpenRequest(plat::NetHandle connection, const std::string& method, const std::string& path,
                                 uint32_t flags) {
  Entry* e = Find(connection);
  Entry* inet = InternetOf(connection);
  if (!e || !inet) return 0;
  HINTERNET h = HttpOpenRequestA(static_cast<HINTERNET>(e->h), OrNull(method), path.c_str(), "HTTP/1.1", nullptr,
                                 nullptr, flags, 0);
  if (!h) return 0;
  ApplyTimeouts(h, *inet);
  return Add(h, connection);
}

bool Net::SendRequest(plat::NetHandle request, const std::string& headers, const std::string& data,
                      const plat::NetIdle& idle) {
  Entry* e = Find(request);
  Entry* inet = InternetOf(request);
  if (!e || !inet) return false;
  HINTERNET h = static_cast<HINTERNET>(e->h);
  int own = inet->connectMs + inet->sendMs + inet->receiveMs;
  int deadline = CallBound(*inet, own ? own + kSlackMs : 0);
  if (deadline < 0) return false;
  // The call owns its texts: it may outlive this one when cut off.
  auto texts = std::make_shared<std::pair<std::string, std::string>>(headers, data);
  return calls_.Run(
      [h, texts] {
        return HttpSendRequestA(h, texts->first.c_str(), DWORD(texts->first.size()), texts->second.data(),
                                DWORD(texts->second.size())) != FALSE;
      },
      deadline, idle, [&] { CutOff(request); });
}

plat::NetHandle Net::OpenUrl(plat::NetHandle internet, const std::string& url, const std::string& headers,
                             uint32_t flags, const plat::NetIdle& idle) {
  Entry* e = Find(internet);
  if (!e) return 0;
  HINTERNET inet = static_cast<HINTERNET>(e->h);
  int own = e->connectMs + e->sendMs + e->receiveMs;
  int deadline = CallBound(*e, own ? own + kSlackMs : 0);
  if (deadline < 0) return 0;
  // Shared with the call, which may come back after this one gave up on it: the handle it
  // opens then is closed by whichever side comes last.
  struct Opening {
    std::mutex mu;
    std::string url, headers;
    HINTERNET h = nullptr;
    bool abandoned = false;
  };
  auto op = std::make_shared<Opening>();
  op->url = url;
  op->headers = headers;
  bool ok = calls_.Run(
      [inet, flags, op] {
        HINTERNET opened = InternetOpenUrlA(inet, op->url.c_str(), OrNull(op->headers),
                                            op->headers.empty() ? 0 : DWORD(op->headers.size()), flags, 0);
        std::lock_guard<std::mutex> lock(op->mu);
        if (op->abandoned) {
          if (opened) InternetCloseHandle(opened);
        } else {
          op->h = opened;
        }
        return opened != nullptr;
      },
      deadline, idle, [&] { CutOff(internet); });
  HINTERNET h = nullptr;
  {
    std::lock_guard<std::mutex> lock(op->mu);
    op->abandoned = true;
    h = op->h;
    op->h = nullptr;
  }
  if (!ok) {
    if (h) InternetCloseHandle(h);
    return 0;
  }
  Entry* again = Find(internet);
  if (again) ApplyTimeouts(h, *again);
  return Add(h, internet);
}

bool Net::ReadFile(plat::NetHandle request, size_t max, std::string& out, const plat::NetIdle& idle) {
  Entry* e = Find(request);
  Entry* inet = InternetOf(request);
  if (!e || !inet) return false;
  if (max == 0) return true;
  HINTERNET h = static_cast<HINTERNET>(e->h);
  int deadline = CallBound(*inet, inet->receiveMs ? inet->receiveMs + kSlackMs : 0);
  if (deadline < 0) return false;
  // The call owns its buffer: it may outlive this one when cut off.
  auto buf = std::make_shared<std::pair<std::string, DWORD>>(std::string(max, '\0'), 0);
  bool ok = calls_.Run(
      [h, buf] { return InternetReadFile(h, buf->first.data(), DWORD(buf->first.size()), &buf->second) != FALSE; },
      deadline, idle, [&] { CutOff(request); });
  if (!ok) return false;
  out.append(buf->first.data(), buf->second);
  return true;
}

bool Net::QueryInfo(plat::NetHandle request, uint32_t level, std::string& out, size_t& size) {
  Entry* e = Find(request);
  if (!e) {
    size = 0;
    return false;
  }
  std::string buf(size ? size : 1, '\0');
  DWORD len = DWORD(size);
  if (!HttpQueryInfoA(static_cast<HINTERNET>(e->h), level, buf.data(), &len, nullptr)) {
    size = GetLastError() == ERROR_INSUFFICIENT_BUFFER ? len : 0;
    return false;
  }
  out.assign(buf.data(), len);
  size = len;
  return true;
}

bool Net::Close(plat::NetHandle h) {
  auto it = handles_.find(h);
  if (it == handles_.end()) return false;
  bool ok = it->second.h ? InternetCloseHandle(static_cast<HINTERNET>(it->second.h)) != FALSE : true;
  handles_.erase(it);
  return ok;
}

bool Net::SetCookie(const std::string& url, const std::string& name, const std::string& data) {
  return InternetSetCookieA(url.c_str(), OrNull(name), data.c_str()) != FALSE;
}

bool Net::GetCookie(const std::string& url, std::string& text) {
  DWORD size = 0;
  if (!InternetGetCookieA(url.c_str(), nullptr, nullptr, &size) || size == 0) return false;
  std::string buf(size + 1, '\0');
  DWORD len = DWORD(buf.size());
  if (!InternetGetCookieA(url.c_str(), nullptr, buf.data(), &len)) return false;
  text.assign(buf.c_str());
  return true;
}

bool Net::ConnectedState(uint32_t& flags, std::string& name) {
  DWORD f = 0;
  char buf[512] = {};
  BOOL ok = InternetGetConnectedStateExA(&f, buf, sizeof buf, 0);
  flags = f;
  name = buf;
  return ok != FALSE;
}

}  // namespace win32
