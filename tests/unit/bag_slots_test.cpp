#include "automation/bag_slots.h"

#include <gtest/gtest.h>

namespace {

TEST(BagSlots, NamesAndPoints) {
  const struct {
    const char* cell;
    bool suit, fashion;
    int code;
    SlotPos suitPoint, fashionPoint;
  } cases[] = {
      {"第1排第1格", true, true, 11, {348, 235}, {357, 284}},
      {"第1排第2格", true, true, 12, {388, 235}, {387, 284}},  // the one suit slot off the grid
      {"第1排第3格", true, true, 13, {408, 235}, {417, 284}},
      {"第2排第2格", true, true, 22, {378, 265}, {387, 314}},
      {"第4排第7格", true, true, 47, {528, 325}, {537, 374}},
      {"第4排第8格", true, false, 48, {558, 325}, {}},
      {"第5排第1格", false, false, 0, {}, {}},
      {"第1排第0格", false, false, 0, {}, {}},
      {"无", false, false, 0, {}, {}},
      {"", false, false, 0, {}, {}},
      {"第1排第1格 ", false, false, 0, {}, {}},
  };
  for (const auto& c : cases) {
    int r = 0, k = 0;
    EXPECT_EQ(ParseSlotName(c.cell, kSuitColumns, r, k), c.suit) << c.cell;
    if (c.suit) {
      EXPECT_EQ(SlotCode(r, k), c.code) << c.cell;
      EXPECT_EQ(SlotPoint(r, k), c.suitPoint) << c.cell;
      EXPECT_EQ(SlotPointOfCode(c.code), c.suitPoint) << c.cell;
    }
    EXPECT_EQ(ParseSlotName(c.cell, kFashionColumns, r, k), c.fashion) << c.cell;
    if (c.fashion) {
      EXPECT_EQ(FashionSlotPoint(r, k), c.fashionPoint) << c.cell;
    }
  }
  EXPECT_EQ(SlotNames(kSuitColumns).size(), 32u);
  EXPECT_EQ(SlotNames(kFashionColumns).size(), 28u);
  for (int code : {11, 18, 21, 48}) EXPECT_TRUE(IsSlotCode(code)) << code;
  for (int code : {0, 10, 19, 49, 51, 9}) EXPECT_FALSE(IsSlotCode(code)) << code;
}

}  // namespace
