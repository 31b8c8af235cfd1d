// The simulated late-bound automation objects.
#include "platform/sim/sim_com.h"

#include <algorithm>

#include "base/ascii.h"

namespace sim {

namespace {

std::string ArgText(const plat::ComArg& a) {
  switch (a.kind) {
    case plat::ComArg::Integer: return std::to_string(a.integer);
    case plat::ComArg::Boolean: return a.boolean ? "True" : "False";
    default: return a.text;
  }
}

std::shared_ptr<ComNode> Collection(std::vector<std::shared_ptr<ComNode>> items) {
  auto c = std::make_shared<ComNode>();
  c->collection = true;
  c->items = std::move(items);
  return c;
}

}  // namespace

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char x = AsciiLower(a[i]), y = AsciiLower(b[i]);
    if (x != y) return (unsigned char)x < (unsigned char)y;
  }
  return a.size() < b.size();
}

plat::ComObject Com::Add(std::shared_ptr<ComNode> node, bool enumerator) {
  if (!node) return 0;
  plat::ComObject h = nextHandle_++;
  handles_[h] = Handle{std::move(node), enumerator, 0};
  return h;
}

ComNode* Com::NodeOf(plat::ComObject obj) {
  auto it = handles_.find(obj);
  if (it == handles_.end() || it->second.enumerator) return nullptr;
  return it->second.node.get();
}

std::shared_ptr<ComNode> Com::MakeLocator() {
  auto locator = std::make_shared<ComNode>();
  locator->members["ConnectServer"] = [this](const std::vector<plat::ComArg>& args) -> std::shared_ptr<ComNode> {
    std::string server = args.empty() ? "" : ArgText(args[0]);
    std::string ns = args.size() > 1 ? ArgText(args[1]) : "root\\cimv2";
    if (!server.empty() && server != ".") return nullptr;
    if (!wmi.count(ns)) return nullptr;
    auto services = std::make_shared<ComNode>();
    services->members["ExecQuery"] = [this, ns](const std::vector<plat::ComArg>& q) -> std::shared_ptr<ComNode> {
      if (q.empty()) return nullptr;
      auto& queries = wmi[ns];
      auto found = queries.find(ArgText(q[0]));
      if (found == queries.end()) return nullptr;
      std::vector<std::shared_ptr<ComNode>> items;
      for (const WmiItem& item : found->second) {
        std::vector<std::shared_ptr<ComNode>> props;
        auto object = std::make_shared<ComNode>();
        for (const WmiProperty& p : item) {
          auto prop = std::make_shared<ComNode>();
          prop->texts["Name"] = p.name;
          if (p.value) {
            prop->texts["Value"] = *p.value;
            object->texts[p.name] = *p.value;
          }
          props.push_back(prop);
        }
        auto set = Collection(std::move(props));
        object->members["Properties_"] = [set](const std::vector<plat::ComArg>&) { return set; };
        items.push_back(object);
      }
      return Collection(std::move(items));
    };
    return services;
  };
  return locator;
}

plat::ComObject Com::CreateObject(const std::string& progId) {
  auto c = classes.find(progId);
  if (c != classes.end()) return Add(c->second());
  if (wmiPresent && EqualsNoCase(progId, "WbemScripting.SWbemLocator"))
    return Add(MakeLocator());
  return 0;
}

plat::ComObject Com::CallObject(plat::ComObject obj, const std::string& name, const std::vector<plat::ComArg>& args) {
  ComNode* n = NodeOf(obj);
  if (!n) return 0;
  auto m = n->members.find(name);
  if (m == n->members.end()) return 0;
  ++membersCalled_;
  return Add(m->second(args));
}

bool Com::GetText(plat::ComObject obj, const std::string& name, std::string& text) {
  text.clear();
  ComNode* n = NodeOf(obj);
  if (!n) return false;
  auto t = n->texts.find(name);
  if (t == n->texts.end()) return false;
  text = t->second;
  return true;
}

bool Com::PutProperty(plat::ComObject obj, const std::string& name, const plat::ComArg& value) {
  ComNode* n = NodeOf(obj);
  if (!n) return false;
  n->written.insert_or_assign(name, value);
  n->texts[name] = ArgText(value);
  return true;
}

bool Com::CallMethod(plat::ComObject obj, const std::string& name, const std::vector<plat::ComArg>& args) {
  ComNode* n = NodeOf(obj);
  if (!n) return false;
  auto m = n->members.find(name);
  if (m == n->members.end()) return false;
  std::string call = name;
  for (const auto& a : args) call += "|" + ArgText(a);
  n->called.push_back(call);
  ++membersCalled_;
  m->second(args);
  return true;
}

plat::ComObject Com::Enumerate(plat::ComObject collection) {
  ComNode* n = NodeOf(collection);
  if (!n || !n->collection) return 0;
  return Add(handles_[collection].node, true);
}

bool Com::Next(plat::ComObject enumerator, plat::ComObject& element) {
  element = 0;
  auto it = handles_.find(enumerator);
  if (it == handles_.end() || !it->second.enumerator) return false;
  Handle& h = it->second;
  if (h.next >= h.node->items.size()) return false;
  std::shared_ptr<ComNode> item = h.node->items[h.next++];
  element = Add(item);
  return true;
}

void Com::Release(plat::ComObject obj) { handles_.erase(obj); }

}  // namespace sim
