#include "ui/scheme_fields.h"

#include <algorithm>

#include "ui/outfit_pages.h"
#include "ui/page_autofire.h"
#include "ui/page_shout.h"
#include "ui/templates.h"

std::vector<SchemeField> AllSchemeFields() {
  std::vector<SchemeField> all;
  all.reserve(48);
  auto add = [&all](const auto& table) {
    for (const SchemeField& f : table) all.push_back(f);
  };
  add(main_window::kSchemeFields);
  add(autofire_page::kSchemeFields);
  add(shout_page::kSchemeFields);
  add(outfit_page::kSchemeFields);
  add(fashion_page::kSchemeFields);
  add(unequip_group::kSchemeFields);
  std::sort(all.begin(), all.end(), [](const SchemeField& a, const SchemeField& b) { return a.order < b.order; });
  return all;
}

std::vector<SchemeList> AllSchemeLists() {
  std::vector<SchemeList> all = {outfit_page::kSchemeList, autofire_page::kSchemeList, fashion_page::kSchemeList};
  std::sort(all.begin(), all.end(), [](const SchemeList& a, const SchemeList& b) { return a.order < b.order; });
  return all;
}
