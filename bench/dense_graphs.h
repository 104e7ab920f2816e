// The dense Eulerian graphs on 10 vertices the benchmarks enter, as their edges (a, b), a < b:
//   0: the complete graph less the matching 1-2, 3-4, ..., 9-10: 40 edges, every degree 8, so the
//      answer is an Euler circuit through all 40;
//   1: the complete graph on 1..9 with vertex 10 joined to 1 and 2: 38 edges, vertices 1 and 2
//      odd, an Euler path.
#pragma once

#include <utility>
#include <vector>

namespace bench {

inline std::vector<std::pair<int, int>> DenseGraph(int which) {
  std::vector<std::pair<int, int>> edges;
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      if (which == 0 ? !(a % 2 == 1 && b == a + 1) : (b < 10 || a <= 2)) edges.emplace_back(a, b);
  return edges;
}

}  // namespace bench
