// The pages' scheme tables: every stored field and list has an order number of its own, so
// a new scheme's keys come out in one fixed order.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/scheme_fields.h"

namespace {

TEST(SchemeFields, EveryFieldAndListHasItsOwnOrderNumber) {
  std::map<int, std::string> taken;  // order number -> the control that holds it
  auto take = [&taken](int order, const char* control) {
    const auto [at, fresh] = taken.emplace(order, control);
    EXPECT_TRUE(fresh) << "order " << order << " is held by " << at->second << " and by " << control;
  };
  for (const SchemeField& f : AllSchemeFields()) take(f.order, f.control);
  for (const SchemeList& l : AllSchemeLists()) take(l.order, l.control);
  EXPECT_FALSE(taken.empty());
}

}  // namespace
