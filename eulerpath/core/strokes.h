// The fewest strokes that draw the graph, the pencil never going over an edge twice («Росчерки»):
// how many, why, and one way to draw it so. No toolkit: the picture draws and reads what this
// returns.
//
// Data flows one way: graph -> FewestStrokes -> the strokes, each a walk of vertices, and the
// sentences.
//
// A stroke begins and ends at a vertex of odd degree unless it closes on itself, and each piece of
// the graph needs a stroke of its own: a piece with edges needs half its odd vertices, and at least
// one. The construction finds that many: the odd vertices of a piece are joined in pairs by added
// edges (an added vertex joined to each of them plays their part), the program's search walks
// that piece as one closed walk, and the walk is cut where it takes an added edge. A graph the
// check accepts is drawn in one stroke, the program's own walk.
#pragma once

#include <string>
#include <vector>

#include "eulerpath/core/graph.h"

namespace eulerpath {

struct Strokes {
  // Each stroke the vertices it passes in the order drawn, the pieces in the order of their first
  // vertex; every edge of the graph is in exactly one stroke, once. Empty for a graph without
  // edges.
  std::vector<std::vector<int>> strokes;
  // The sentence that says how many and why: «Нужно 2 росчерка: нечётных вершин четыре, каждый
  // росчерк начинается и кончается в нечётной вершине».
  std::string sentence;
  // One line a stroke: «Росчерк 1: 1 → 2 → 3».
  std::vector<std::string> lines;
};

Strokes FewestStrokes(const Graph& graph);

}  // namespace eulerpath
