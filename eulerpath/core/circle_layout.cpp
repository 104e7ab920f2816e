// The vertices evenly on the circle.
#include "eulerpath/core/circle_layout.h"

#include <cmath>
#include <numbers>

namespace eulerpath {

std::vector<Spot> CircleLayout(int n) {
  std::vector<Spot> spots(n > 0 ? n + 1 : 1);
  for (int v = 1; v <= n; ++v) {
    // Clockwise on screen is the angle growing from the top towards the right, with y downwards.
    const double angle = 2 * std::numbers::pi * (v - 1) / n;
    spots[v] = {std::sin(angle), -std::cos(angle)};
  }
  return spots;
}

}  // namespace eulerpath
