// What the picture of the graph shows, derived from the input window's state and nothing else:
// the graph of the matrix in the grid, the check's verdict with the reason for it, the walk of the
// last solve, and where the vertices stand. No toolkit: the window only draws what this returns.
//
// Data flows one way: grid -> GraphOfGrid -> Explain (verdict, reason, marks);
// answer edges -> WalkOfAnswer -> WalkText; vertex count -> CircleLayout.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/input_state.h"
#include "eulerpath/core/verdict.h"
#include "platform/core/string_grid.h"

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

// The walk of a solve, in the order it is walked, from the answer list's edges, which run from the
// walk's end back to its start, each beginning where the one before ended: the vertices of the
// walk, the first being the search's start. Empty for an empty list.
std::vector<int> WalkOfAnswer(const std::vector<AnswerEdge>& edges);

// "Эйлеров цикл: 1 → 3 → 2 → 1" for a walk that ends where it began, "Эйлеров путь: 5 → … → 2"
// otherwise (every vertex named), with a note that the answer list reads it from the end.
std::string WalkText(const std::vector<int>& walk);

// Where vertex v stands, for v = 1..n, on the circle of radius 1 about (0, 0): vertex 1 at the
// top, the others following clockwise, y growing downwards as on screen. Index 0 unused.
struct Spot {
  double x = 0;
  double y = 0;
};
std::vector<Spot> CircleLayout(int n);

// What a screen reader says of vertex v with `degree` edges: «Вершина 3, степень 3, нечётная»,
// «Вершина 2, степень 2, чётная», «Вершина 4, степень 0, без рёбер».
std::string VertexName(int v, int degree);

}  // namespace eulerpath
