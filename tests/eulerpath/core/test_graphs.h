// The graphs the core tests walk, grade and check, as edge lists, and what reads them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {

inline constexpr char kHouse[] = "1-2 1-5 2-3 3-4 4-5 2-5";   // path: 2 and 5 odd
inline constexpr char kBowTie[] = "1-2 2-3 1-3 3-4 4-5 3-5";  // two triangles sharing 3
inline constexpr char kK5[] = "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5";
inline constexpr char kStar[] = "1-2 1-3 1-4";            // four odd degrees: no walk
inline constexpr char kK4[] = "1-2 1-3 1-4 2-3 2-4 3-4";  // four odd degrees, all neighbours

// The graph of an edge list such as "1-2 2-3".
inline Graph G(const char* edges) {
  std::string text(edges);
  for (char& c : text)
    if (c == ' ') c = '\n';
  const ParsedGraph parsed = ParseGraph(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.graph;
}

// Calls `visit` with every graph on 1..`most` vertices: each count, each set of edges.
template <typename Visit>
void ForEveryGraph(int most, Visit visit) {
  for (int n = 1; n <= most; ++n) {
    std::vector<std::pair<int, int>> pairs;
    for (int u = 1; u <= n; ++u)
      for (int v = u + 1; v <= n; ++v) pairs.emplace_back(u, v);
    for (std::uint32_t bits = 0; bits < (1u << pairs.size()); ++bits) {
      std::vector<std::pair<int, int>> edges;
      for (std::size_t i = 0; i < pairs.size(); ++i)
        if (bits >> i & 1u) edges.push_back(pairs[i]);
      visit(GraphOfEdges(n, std::move(edges)));
    }
  }
}

// The count and the matrix of the input window, as "3: 011/101/110".
inline std::string Shown(const InputWindow& w) {
  const int n = w.controls.grid.ColCount() - 1;
  return std::to_string(n) + ": " + w.Matrix(n);
}

}  // namespace eulerpath::testing
