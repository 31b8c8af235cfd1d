#pragma once
// Facts the machine's management service (WMI) gives, through its scripting objects.
#include <string>

struct OnlineContext;

// The value, as text, of the property called exactly `name` (letter case counts) of the
// last item of the query's result that has a non-empty value for it; "" when none has
// one or WMI cannot be reached. Processes window messages once per property examined.
std::string QueryWmiProperty(OnlineContext& prog, const std::string& name, const std::string& wmiNamespace,
                             const std::string& query);
