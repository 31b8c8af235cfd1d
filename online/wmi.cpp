#include "online/wmi.h"

#include "online/online_context.h"

std::string QueryWmiProperty(OnlineContext& prog, const std::string& name, const std::string& wmiNamespace,
                             const std::string& query) {
  if (!prog.platform.com) return "";
  plat::Com& com = *prog.platform.com;
  plat::ComRef locator(com, com.CreateObject("WbemScripting.SWbemLocator"));
  if (!locator) return "";
  plat::ComRef services(com, com.CallObject(locator.Get(), "ConnectServer", {".", wmiNamespace}));
  if (!services) return "";
  plat::ComRef items(com, com.CallObject(services.Get(), "ExecQuery", {query}));
  if (!items) return "";
  plat::ComRef walk(com, com.Enumerate(items.Get()));
  if (!walk) return "";

  std::string result;
  plat::ComObject element = 0;
  while (com.Next(walk.Get(), element)) {
    plat::ComRef item(com, element);
    if (!item) continue;
    plat::ComRef properties(com, com.CallObject(item.Get(), "Properties_"));
    if (!properties) continue;
    plat::ComRef propertyWalk(com, com.Enumerate(properties.Get()));
    if (!propertyWalk) continue;
    plat::ComObject p = 0;
    while (com.Next(propertyWalk.Get(), p)) {
      plat::ComRef property(com, p);
      prog.gui.ProcessMessages();
      if (!property) continue;
      // Read the names and compare them here: the objects' own look-up ignores case.
      std::string propertyName, value;
      com.GetText(property.Get(), "Name", propertyName);
      com.GetText(property.Get(), "Value", value);
      if (propertyName == name && !value.empty()) {
        result = value;
        break;
      }
    }
  }
  return result;
}
