#pragma once
// The automation objects "msxml2.xmlhttp" and "WinHttp.WinHttpRequest.5.1", each used on
// a worker thread of its own (its own apartment) while the caller's window stays live.
#include "platform/com.h"

namespace win32 {

class Com : public plat::Com {
 public:
  bool XmlHttp(const plat::XmlHttpCall& call, std::string& responseBody, const plat::NetIdle& idle) override;
  bool WinHttpHead(const plat::WinHttpHeadCall& call, bool& sent, std::string& value,
                   const plat::NetIdle& idle) override;
};

}  // namespace win32
