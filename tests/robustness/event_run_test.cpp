// The run support: the count texts the error box must name, and runs that replay.
#include "tests/robustness/event_run.h"

#include <gtest/gtest.h>

namespace robustness {
namespace {

TEST(CountErrorBoxTest, NamesEveryBadCountText) {
  struct Case {
    const char* text;
    const char* box;
  };
  const char* const kRange = "Количество вершин должно быть от 1 до 10.";
  const Case cases[] = {
      {"1", ""},
      {"10", ""},
      {"+3", ""},
      {"007", ""},
      {"", "'''' is not a valid integer value."},
      {"abc", "''abc'' is not a valid integer value."},
      {" 4", "'' 4'' is not a valid integer value."},
      {"٣", "''٣'' is not a valid integer value."},
      {"2147483648", "''2147483648'' is not a valid integer value."},
      {"99999999999999999999999", "''99999999999999999999999'' is not a valid integer value."},
      {"-", "''-'' is not a valid integer value."},
      {"0", kRange},
      {"11", kRange},
      {"-2147483648", kRange},
      {"2147483647", kRange},
  };
  for (const Case& c : cases) EXPECT_EQ(CountErrorBox(c.text, 10), c.box) << c.text;
}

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
