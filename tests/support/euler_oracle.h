// What graph theory says of a graph, computed independently of the program's operations, to judge
// the input window by: whether a matrix is an adjacency matrix, the verdict "Проверка" must give
// and the start it leaves, whether an answer list is an Euler trail, and whether the search's
// record of its steps is.
//
// A matrix is written as rows of "0"/"1" joined by "/", row r holding the cells of columns 1..n:
// "011/101/110" is the triangle. Vertices are numbered from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/input_state.h"

namespace eulerpath::testing {

// Vertices 1..n, n <= 10, and their edges.
struct EulerGraph {
  explicit EulerGraph(int vertices) : n(vertices) {}

  void Join(int a, int b) {
    neighbours[a] |= 1u << b;
    neighbours[b] |= 1u << a;
  }
  bool Joined(int a, int b) const { return (neighbours[a] >> b & 1u) != 0; }
  int Degree(int v) const;
  int EdgeCount() const;

  int n;
  std::uint32_t neighbours[11] = {};  // bit w of neighbours[v]: the edge v-w
};

// The first thing wrong with `matrix` as an adjacency matrix (not square, a cell other than "0" or
// "1", not symmetric, a "1" on the diagonal), or "" when it is one.
std::string MatrixFault(const std::string& matrix);

// The graph of a matrix that MatrixFault accepts.
EulerGraph GraphOfMatrix(const std::string& matrix);

// The matrix of a graph the program made, written the same way ("011/101/110"), to compare with a
// fixture or to judge through GraphOfMatrix. Only edges inside 1..n are written.
std::string MatrixOf(const Graph& graph);

enum class Verdict { kTheorem1, kTheorem2, kIsolatedVertex, kWrongDegrees, kDisconnected };

struct Judgement {
  Verdict verdict;
  // `start` as the check leaves it: 1 by theorem 1; otherwise the last odd vertex met when the
  // vertices are examined in order up to the first of degree 0 (0 when there is none).
  int start;

  bool Eulerian() const { return verdict == Verdict::kTheorem1 || verdict == Verdict::kTheorem2; }
  // The verdict message: theorem 1, theorem 2, or not Eulerian.
  const std::string& Message() const;
};

// An Euler circuit exists iff the graph is connected and every degree is even; an Euler path iff
// it is connected and exactly two degrees are odd. A vertex of degree 0 is refused first, then
// degrees other than these, then a graph in more than one piece.
Judgement Judge(const EulerGraph& graph);

// Empty when `lines` ("a-b", one edge each) name every edge of the Eulerian `graph` exactly once,
// each line beginning where the one before it ends, the first beginning at the lower odd vertex
// (1 when no degree is odd) and the last ending at the higher one (1 again for a circuit).
// Otherwise the first fault found, in words.
std::string TrailFault(const EulerGraph& graph, const std::vector<std::string>& lines);

// Empty when `steps`, the search's record of a solve of `graph` from `start`, replays as a depth
// first search: each go leaves the vertex the search stands at along an edge not walked before,
// each finish is of the vertex it stands at with no edge left there, every edge reachable from
// `start` is walked once, and the finishes write exactly `lines` in order (the first none).
// Otherwise the first fault found, in words.
std::string StepsFault(const EulerGraph& graph, int start, const std::vector<SearchStep>& steps,
                       const std::vector<std::string>& lines);

}  // namespace eulerpath::testing
