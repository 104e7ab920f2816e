// Where the vertices of a graph stand before the user moves them: evenly on a circle. No toolkit.
#pragma once

#include <vector>

namespace eulerpath {

// Where vertex v stands, for v = 1..n, on the circle of radius 1 about (0, 0): vertex 1 at the
// top, the others following clockwise, y growing downwards as on screen. Index 0 unused.
struct Spot {
  double x = 0;
  double y = 0;
};
std::vector<Spot> CircleLayout(int n);

}  // namespace eulerpath
