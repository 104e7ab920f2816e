// The error box texts the random event runs expect for a count text: every bad one named exactly.
#include "tests/support/eulerpath_texts.h"

#include <gtest/gtest.h>

namespace eulerpath::testing {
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

}  // namespace
}  // namespace eulerpath::testing
