// The circle the vertices stand on.
#include "eulerpath/core/circle_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "eulerpath/core/input_operations.h"

namespace eulerpath::testing {
namespace {

TEST(CircleLayout, VertexOneOnTopThenClockwiseOnScreen) {
  const std::vector<Spot> four = CircleLayout(4);  // top, right, bottom, left
  const Spot expected[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  ASSERT_EQ(four.size(), 5u);
  for (int v = 1; v <= 4; ++v) {
    EXPECT_NEAR(four[v].x, expected[v - 1].x, 1e-12) << v;
    EXPECT_NEAR(four[v].y, expected[v - 1].y, 1e-12) << v;
  }
  const std::vector<Spot> one = CircleLayout(1);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_NEAR(one[1].x, 0, 1e-12);
  EXPECT_NEAR(one[1].y, -1, 1e-12);
  for (int n = 2; n <= InputOperations::kMaxVertices; ++n) {
    SCOPED_TRACE(n);
    const std::vector<Spot> spots = CircleLayout(n);
    ASSERT_EQ(spots.size(), static_cast<std::size_t>(n + 1));
    for (int v = 1; v <= n; ++v) {
      const Spot& a = spots[v];
      const Spot& b = spots[v % n + 1];
      EXPECT_NEAR(std::hypot(a.x, a.y), 1, 1e-12) << v;
      // Equal steps round the circle; with y downwards a positive cross product turns clockwise.
      EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 2 * std::sin(std::numbers::pi / n), 1e-12);
      if (n >= 3) {
        EXPECT_GT(a.x * b.y - a.y * b.x, 0) << v;
      }
    }
  }
}

}  // namespace
}  // namespace eulerpath::testing
