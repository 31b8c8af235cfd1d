#pragma once
// The simulated automation objects: the two HTTP request objects over the simulated
// network.
#include "platform/com.h"

namespace sim {

class Net;

class Com : public plat::Com {
 public:
  explicit Com(Net& net) : net_(net) {}
  bool XmlHttp(const plat::XmlHttpCall& call, std::string& responseBody, const plat::NetIdle& idle) override;
  bool WinHttpHead(const plat::WinHttpHeadCall& call, bool& sent, std::string& value,
                   const plat::NetIdle& idle) override;

  // --- for tests ---
  bool xmlHttpPresent = true, winHttpPresent = true;
  std::vector<plat::XmlHttpCall> xmlCalls;

 private:
  Net& net_;
};

}  // namespace sim
