// Graph: made from the grid's matrix or from a list of edges.
#include "eulerpath/core/graph.h"

#include <algorithm>

namespace eulerpath {

// Brings a matrix or a loose edge list to one normal form, so that equal graphs compare equal with
// ==: the grid's loops meet the pairs already in order, while the list must be turned, filtered
// and sorted first.
Graph GraphOfGrid(const platform::TStringGrid& grid) {
  Graph graph;
  graph.n = grid.ColCount() - 1;
  graph.degree.assign(graph.n + 1, 0);
  for (int u = 1; u <= graph.n; ++u) {
    for (int v = u + 1; v <= graph.n; ++v) {
      if (grid.Cells(u, v) != "1") continue;
      graph.edges.push_back({u, v});
      ++graph.degree[u];
      ++graph.degree[v];
    }
  }
  return graph;
}

Graph GraphOfEdges(int n, std::vector<std::pair<int, int>> edges) {
  Graph graph;
  graph.n = std::max(n, 0);
  graph.degree.assign(graph.n + 1, 0);
  for (auto& [u, v] : edges) {
    if (u > v) std::swap(u, v);
  }
  // With u <= v by now, testing the smaller end against 1 and the larger against n covers both
  // ends.
  std::erase_if(edges,
                [&](const auto& e) { return e.first < 1 || e.second > n || e.first == e.second; });
  std::sort(edges.begin(), edges.end());
  // unique drops only neighbouring repeats, hence the sort before it: 2-1 and 1-2 both became 1-2,
  // and one stays.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (const auto& [u, v] : edges) {
    ++graph.degree[u];
    ++graph.degree[v];
  }
  graph.edges = std::move(edges);
  return graph;
}

}  // namespace eulerpath
