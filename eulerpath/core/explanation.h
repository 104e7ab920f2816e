// The check's verdict for a graph, by the same rules as "Проверка", with the reason for it in a
// teacher's words: which vertices are odd or without edges and which pieces the graph falls into.
// No toolkit: the picture, the trace, the riddle and the worksheet show what this returns.
//
// Data flows one way: grid -> GraphOfGrid -> Explain (verdict, reason, marks).
#pragma once

#include <string>
#include <vector>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/verdict.h"

namespace eulerpath {

// What "Проверка" would say for the graph now, by the same rules, and why.
struct Explanation {
  using Verdict = eulerpath::Verdict;
  Verdict verdict = Verdict::kNotEulerian;
  // The message the check shows: "Граф является Эйлеровым по 1 теореме" and the others, exactly.
  std::string message;
  // Where the search would begin: 1 by theorem 1, the higher-numbered odd vertex by theorem 2, 0
  // when not Eulerian.
  int start = 0;
  std::vector<int> odd;       // vertices of odd degree, increasing
  std::vector<int> isolated;  // vertices without edges, increasing
  // The pieces of the graph among the vertices that have edges, each increasing, ordered by their
  // first vertex; piece[v] is the index of v's piece, -1 for a vertex without edges.
  std::vector<std::vector<int>> pieces;
  std::vector<int> piece;  // for v = 1..n; piece[0] unused
  // One or two sentences of Russian that say why, in the words a teacher would use.
  std::string reason;
};

Explanation Explain(const Graph& graph);

}  // namespace eulerpath
