// The run support: the same seed gives the same events on every machine, so that a run replays.
#include "tests/robustness/event_run.h"

#include <gtest/gtest.h>

namespace robustness {
namespace {

TEST(RandomTest, SameSeedSameNumbersWithinBounds) {
  Random first(42);
  Random second(42);
  Random other(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int a = first.Between(-3, 3);
    EXPECT_EQ(a, second.Between(-3, 3));
    EXPECT_GE(a, -3);
    EXPECT_LE(a, 3);
    differs = differs || other.Between(-3, 3) != a;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace robustness
