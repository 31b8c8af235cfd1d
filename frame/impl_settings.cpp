#include "frame/impl_settings.h"

#include "base/number_text.h"
#include "platform/system.h"
#include "ui/templates.h"

void ImplSettings::Load(plat::System& sys) {
  std::string file = sys.GetEnv("ZELQA_SETTINGS");
  if (file.empty()) file = sys.ProgramFolder() + "\\zelqa-settings.ini";
  if (!sys.FindFile(file)) return;
  auto take = [&](const char* key, std::string& into) {
    std::string v = sys.ProfileGet(file, "settings", key, "");
    if (!v.empty()) into = v;
  };
  take("productHost", productHost);
  take("gameZoneHost", gameZoneHost);
  take("registrationHost", registrationHost);
  take("toolsHost", toolsHost);
  take("passportHost", passportHost);
  take("updateHost", updateHost);
  take("registrationAddress", registrationAddress);
  take("checkSuffix", checkSuffix);
  take("passwordKey", passwordKey);
  take("aboutAuthor", aboutAuthor);
  for (size_t i = 0; i < mailDomains.size(); ++i) take(("mailDomain" + std::to_string(i)).c_str(), mailDomains[i]);
  std::string t = sys.ProfileGet(file, "settings", "requestTimeoutMs", "");
  if (!t.empty()) requestTimeoutMs = IntegerOfText(t);
}

TemplateValues TemplateValuesOf(const ImplSettings& settings) {
  TemplateValues v;
  v.homePage = "http://" + settings.gameZoneHost + "/ravik";
  if (!settings.mailDomains.empty()) v.defaultMailDomain = settings.mailDomains.front();
  return v;
}
