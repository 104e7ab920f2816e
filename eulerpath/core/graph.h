// Graph: a count of vertices and the edges between them, the one type in which eulerpath passes a
// whole graph: the matrix's history, the graph entered at once, the examples, random graphs,
// graphs as text and the picture. No toolkit.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/string_grid.h"

namespace eulerpath {

// Vertices 1..n and their edges.
struct Graph {
  int n = 0;
  std::vector<std::pair<int, int>> edges;  // u < v, by u then v
  std::vector<int> degree;                 // degree[v] for v = 1..n; degree[0] unused
  friend bool operator==(const Graph&, const Graph&) = default;
};

// The graph that the grid's matrix describes: vertices 1..n with n = ColCount - 1, an edge u-v
// wherever Cells[u, v] is "1" (u < v; the matrix is symmetric).
Graph GraphOfGrid(const platform::TStringGrid& grid);

// The graph on vertices 1..n with the given edges, each pair put as u < v, the list sorted and
// every edge once, degrees counted. A pair with an end outside 1..n, or a loop, is left out.
Graph GraphOfEdges(int n, std::vector<std::pair<int, int>> edges);

}  // namespace eulerpath
