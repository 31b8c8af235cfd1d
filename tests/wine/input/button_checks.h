#pragma once
// Checks a sequence of button messages the fake game received against the expected one:
// the messages and points exactly, each gap to the message before within a tolerance.
#include <gtest/gtest.h>

#include <vector>

#include "tests/wine/input/fake_game_client.h"

namespace wine_test {

struct ExpectedButton {
  uint32_t message;
  int x, y;
  double after;  // ms after the message before
};

inline void CheckButtonSequence(const std::vector<ButtonMessage>& got, const std::vector<ExpectedButton>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].message, want[i].message);
    EXPECT_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].y, want[i].y);
    // Waits under Wine land within a few milliseconds; a loaded machine gets its slack.
    if (i > 0) {
      EXPECT_NEAR(got[i].t - got[i - 1].t, want[i].after, 60.0);
    }
  }
}

}  // namespace wine_test
