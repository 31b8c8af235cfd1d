#pragma once
// The simulated automation objects: late-bound objects of an in-memory model (the WMI
// scripting objects over a table a test fills, and any class a test adds), and the two
// HTTP request objects over the simulated network.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com.h"

namespace sim {

class Net;

// Member names compare as automation compares them: ASCII letters without regard to case.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

// One simulated automation object.
struct ComNode {
  std::map<std::string, std::string, NoCaseLess> texts;  // properties that read as text
  // Methods and object properties by name, given their arguments; one that gives no
  // object returns null. A test's own classes fill them.
  std::map<std::string, std::function<std::shared_ptr<ComNode>(const std::vector<plat::ComArg>&)>, NoCaseLess>
      members;
  // A collection: "_NewEnum" walks these in order.
  bool collection = false;
  std::vector<std::shared_ptr<ComNode>> items;
  // What the program did to it.
  std::map<std::string, plat::ComArg, NoCaseLess> written;
  std::vector<std::string> called;  // each CallMethod: the name and the arguments' texts, joined by "|"
};

// WMI as the locator shows it: namespace -> query -> result items in enumeration order,
// each item a list of properties (a property without a value reads as null).
struct WmiProperty {
  std::string name;
  std::optional<std::string> value;
};
using WmiItem = std::vector<WmiProperty>;
using WmiTable = std::map<std::string, std::map<std::string, std::vector<WmiItem>, NoCaseLess>, NoCaseLess>;

class Com : public plat::Com {
 public:
  explicit Com(Net& net) : net_(net) {}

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

  // --- for tests ---
  bool xmlHttpPresent = true, winHttpPresent = true;
  std::vector<plat::XmlHttpCall> xmlCalls;
  // "WbemScripting.SWbemLocator" over this table while wmiPresent; its ConnectServer
  // reaches only the local computer ("." or "").
  bool wmiPresent = true;
  WmiTable wmi;
  // Further classes by programmatic id.
  std::map<std::string, std::function<std::shared_ptr<ComNode>()>, NoCaseLess> classes;
  // Handles not yet released, objects and enumerators alike.
  int LiveHandles() const { return int(handles_.size()); }
  int MembersCalled() const { return membersCalled_; }

 private:
  struct Handle {
    std::shared_ptr<ComNode> node;
    bool enumerator = false;
    size_t next = 0;
  };
  plat::ComObject Add(std::shared_ptr<ComNode> node, bool enumerator = false);
  ComNode* NodeOf(plat::ComObject obj);
  std::shared_ptr<ComNode> MakeLocator();

  Net& net_;
  std::map<plat::ComObject, Handle> handles_;
  plat::ComObject nextHandle_ = 0x5000;
  int membersCalled_ = 0;
};

}  // namespace sim
