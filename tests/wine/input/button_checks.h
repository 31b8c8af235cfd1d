#pragma once
// Checks a sequence of button messages the fake game received against the expected one:
// the messages and points exactly, each gap to the message before never shorter than the
// wait and, on a busy machine, at most a generous while longer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/wine/input/fake_game_client.h"

namespace wine_test {

struct ExpectedButton {
  uint32_t message;
  int x, y;
  double after;  // ms after the message before
};

// A gap is measured between the times the messages were posted (the system's tick count, in
// whole milliseconds), so how late the game got to each one does not count. The program's
// waits never end early; a loaded machine may make them end late by a lot.
constexpr double kEarlySlackMs = 2.0;   // the whole-millisecond times at both ends
constexpr double kLateSlackMs = 400.0;  // a busy machine: only a wait that never ends shows

inline void CheckButtonSequence(const std::vector<ButtonMessage>& got, const std::vector<ExpectedButton>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].message, want[i].message);
    EXPECT_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].y, want[i].y);
    if (i > 0) {
      const double gap = got[i].posted - got[i - 1].posted;
      EXPECT_GE(gap, want[i].after - kEarlySlackMs);
      EXPECT_LE(gap, want[i].after + kLateSlackMs);
    }
  }
}

}  // namespace wine_test
