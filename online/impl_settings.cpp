#include "online/impl_settings.h"

#include "base/number_text.h"
#include "platform/system.h"
#include "online/web_client.h"
#include "ui/templates.h"
#include "ui/web_windows.h"

void ImplSettings::Load(plat::System& sys) {
  std::string file = sys.GetEnv("ZELQA_SETTINGS");
  if (file.empty()) file = sys.ProgramFolder() + "\\" + kImplSettingsFileName;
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
  take("dualInstanceAccess", dualInstanceAccess);
  take("syncToolAccess", syncToolAccess);
  for (size_t i = 0; i < mailDomains.size(); ++i) take(("mailDomain" + std::to_string(i)).c_str(), mailDomains[i]);
  std::string t = sys.ProfileGet(file, "settings", "requestTimeoutMs", "");
  if (!t.empty()) requestTimeoutMs = IntegerOfText(t);
  std::string m = sys.ProfileGet(file, "settings", "maxReplyBytes", "");
  if (LeadingDigits(m) > 0) maxReplyBytes = LeadingDigits(m);
}

TemplateValues TemplateValuesOf(const ImplSettings& settings) {
  TemplateValues v;
  v.homePage = ServiceUrl(settings.gameZoneHost, main_window::kHomeTemplatePath);
  v.affinityQueryPage = ServiceUrl(settings.toolsHost, kAffinityQueryPath);
  v.skillBuildSimPage = ServiceUrl(settings.toolsHost, kSkillBuildSimPath);
  v.magicResistCalcPage = ServiceUrl(settings.toolsHost, kMagicResistCalcPath);
  if (!settings.mailDomains.empty()) v.defaultMailDomain = settings.mailDomains.front();
  return v;
}
