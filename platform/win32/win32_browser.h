#pragma once
// The embedded web browser: the system's browser control in a small OLE container of our
// own where the system has a browser engine; otherwise a place that shows the address.
#include "platform/win32/win32_api.h"

#include <memory>
#include <string>

namespace win32 {

class Browser {
 public:
  static std::unique_ptr<Browser> Create(HWND host, const std::string& url);
  ~Browser();
  void Navigate(const std::string& url);
  void Resize(int w, int h);
  bool Live() const { return site_ != nullptr; }

 private:
  struct Site;
  explicit Browser(HWND host) : host_(host) {}
  HWND host_;
  Site* site_ = nullptr;  // the OLE container, when the engine is there
};

}  // namespace win32
