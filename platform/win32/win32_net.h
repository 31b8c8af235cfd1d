#pragma once
// WinINet. Every call that can block runs on a worker thread while the calling thread
// keeps handling its window messages; a call that outlives its time-outs is cut off by
// closing its handle.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net.h"

namespace win32 {

// Runs blocking calls on worker threads and waits for them with the message loop live.
class BlockingCalls {
 public:
  BlockingCalls();
  ~BlockingCalls();
  // False when the call returned false or had to be cut off after deadlineMs (by abort).
  // A call cut off is not waited for, so it must own (or share) everything it touches.
  bool Run(const std::function<bool()>& call, int deadlineMs, const plat::NetIdle& idle,
           const std::function<void()>& abort);

 private:
  struct Worker;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<Worker*> free_;      // a nested call (from the idle callback) takes another
  std::vector<Worker*> draining_;  // running a call that was cut off
};

class Net : public plat::Net {
 public:
  Net();
  ~Net() override;

  plat::NetHandle Open(const std::string& agent, int accessType, const std::string& proxy,
                       const std::string& bypass) override;
  bool SetTimeouts(plat::NetHandle internet, int connectMs, int sendMs, int receiveMs) override;
  bool SetDeadline(plat::NetHandle internet, int totalMs) override;
  plat::NetHandle Connect(plat::NetHandle internet, const std::string& host, int port) override;
  plat::NetHandle OpenRequest(plat::NetHandle connection, const std::string& method, const std::string& path,
                              uint32_t flags) override;
  bool SendRequest(plat::NetHandle request, const std::string& headers, const std::string& data,
                   const plat::NetIdle& idle) override;
  plat::NetHandle OpenUrl(plat::NetHandle internet, const std::string& url, const std::string& headers,
                          uint32_t flags, const plat::NetIdle& idle) override;
  bool ReadFile(plat::NetHandle request, size_t max, std::string& out, const plat::NetIdle& idle) override;
  bool QueryInfo(plat::NetHandle request, uint32_t level, std::string& out, size_t& size) override;
  bool Close(plat::NetHandle h) override;
  bool SetCookie(const std::string& url, const std::string& name, const std::string& data) override;
  bool GetCookie(const std::string& url, std::string& text) override;
  bool ConnectedState(uint32_t& flags, std::string& name) override;

 private:
  struct Entry {
    void* h = nullptr;  // HINTERNET; null once cut off
    plat::NetHandle parent = 0;
    int connectMs = 0, sendMs = 0, receiveMs = 0;
    unsigned long long deadline = 0;  // GetTickCount64 at which everything ends; 0 = none
  };
  // The bound for one blocking call: its own bound (0 = none) within what is left of the
  // deadline; -1 when the deadline has passed.
  int CallBound(const Entry& inet, int ownMs) const;
  Entry* Find(plat::NetHandle h);
  Entry* InternetOf(plat::NetHandle h);
  plat::NetHandle Add(void* h, plat::NetHandle parent);
  void ApplyTimeouts(void* h, const Entry& from);
  void CutOff(plat::NetHandle h);

  std::map<plat::NetHandle, Entry> handles_;
  plat::NetHandle next_ = 1;
  BlockingCalls calls_;
};

}  // namespace win32
