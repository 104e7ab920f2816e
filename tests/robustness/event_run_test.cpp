// The run support: the same seed gives the same events on every machine, so that a run replays,
// and events are picked by their weights.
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

TEST(RunOneOfTest, PicksByWeightAndNeverAWeightOfZero) {
  Random random(7);
  int runs[3] = {};
  const std::vector<Choice> choices = {
      {1, [&] { ++runs[0]; }}, {0, [&] { ++runs[1]; }}, {3, [&] { ++runs[2]; }}};
  for (int i = 0; i < 4000; ++i) RunOneOf(random, choices);
  EXPECT_EQ(runs[0] + runs[1] + runs[2], 4000);
  EXPECT_EQ(runs[1], 0);
  // Three times as often, within a wide margin.
  EXPECT_GT(runs[2], 2 * runs[0]);
  EXPECT_LT(runs[2], 4 * runs[0]);
}

}  // namespace
}  // namespace robustness
