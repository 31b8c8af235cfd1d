#pragma once
// Values the maker decides (hosts, mail domains, keys, the About text): defaults here,
// overridable at run time from an INI file without rebuilding.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class System;
}

inline constexpr const char* kImplSettingsFileName = "zelqa-settings.ini";

struct ImplSettings {
  // Hosts may carry ":port"; "https://" in front asks for a secure connection.
  std::string productHost = "www.zelqa.com";
  std::string gameZoneHost = "dnf.zelqa.com";
  std::string registrationHost = "reg.zelqa.com";
  std::string toolsHost = "tools.zelqa.com";
  std::string passportHost = "passport.zelqa.com";
  std::string updateHost = "update.zelqa.com";
  std::vector<std::string> mailDomains = {"@zelqa.com", "@qq.com",    "@163.com",  "@126.com",
                                          "@sina.com",  "@yahoo.com", "@hotmail.com"};
  std::string registrationAddress = "http://reg.zelqa.com/register";
  std::string checkSuffix = "zQ7rKv2mX9pL4w";  // 14 printable ASCII characters
  std::string passwordKey = "80426wqmzrlvpex";
  std::string aboutAuthor = "Zelqa";
  // The access argument each of the maker's helper programs expects on its command line.
  std::string dualInstanceAccess = "Zq7dBl4x2K";  // 10 characters
  std::string syncToolAccess = "Zq9sYn3kv8T";     // 11 characters
  int requestTimeoutMs = 15000;
  // The largest reply body a request takes (far above the largest scheme file).
  uint64_t maxReplyBytes = 16u << 20;

  // Reads overrides from the file named by ZELQA_SETTINGS, else from
  // "zelqa-settings.ini" in the program folder, section [settings].
  void Load(plat::System& sys);
};

struct TemplateValues;
// The values the window templates take from these settings.
TemplateValues TemplateValuesOf(const ImplSettings& settings);
