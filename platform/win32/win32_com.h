#pragma once
// Automation objects: late-bound objects on the calling (GUI) thread, in the apartment the
// program initialised at start, held by handle; and the objects "msxml2.xmlhttp" and
// "WinHttp.WinHttpRequest.5.1", each used on a worker thread of its own (its own
// apartment) while the caller's window stays live.
#include <map>
#include <memory>

#include "platform/com.h"

struct IDispatch;

namespace win32 {

class Com : public plat::Com {
 public:
  Com();
  ~Com() override;

  plat::ComObject CreateObject(const std::string& progId) override;
  plat::ComObject CallObject(plat::ComObject obj, const std::string& name,
                             const std::vector<plat::ComArg>& args) override;
  bool GetText(plat::ComObject obj, const std::string& name, std::string& text) override;
  bool PutProperty(plat::ComObject obj, const std::string& name, const plat::ComArg& value) override;
  bool CallMethod(plat::ComObject obj, const std::string& name, const std::vector<plat::ComArg>& args) override;
  plat::ComObject Enumerate(plat::ComObject collection) override;
  bool Next(plat::ComObject enumerator, plat::ComObject& element) override;
  void Release(plat::ComObject obj) override;

  bool XmlHttp(const plat::XmlHttpCall& call, std::string& responseBody, const plat::NetIdle& idle) override;
  bool WinHttpHead(const plat::WinHttpHeadCall& call, bool& sent, std::string& value,
                   const plat::NetIdle& idle) override;

  // Handles not yet released.
  int LiveHandles() const { return int(entries_.size()); }

 private:
  struct Entry;
  plat::ComObject Add(std::unique_ptr<Entry> e);
  plat::ComObject AddObject(IDispatch* d);  // takes over the caller's reference
  IDispatch* ObjectOf(plat::ComObject h);

  std::map<plat::ComObject, std::unique_ptr<Entry>> entries_;
  plat::ComObject next_ = 0x5000;
};

}  // namespace win32
