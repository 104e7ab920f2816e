// A graph whose pairs of vertices may be joined more than once, and the program's search on it: the
// construction of the fewest strokes and of the postman's route adds edges to the user's graph
// (a pair already joined may get a second edge) and then walks every edge once. No toolkit.
#pragma once

#include <vector>

namespace eulerpath {

// Vertices 1..n; Count(a, b) edges between a and b (a != b).
class Multigraph {
 public:
  explicit Multigraph(int vertices = 0);

  int Vertices() const { return n_; }
  int Count(int a, int b) const { return count_[a][b]; }
  void Add(int a, int b, int times = 1);
  // Takes one edge a-b away; there must be one.
  void Remove(int a, int b);
  int Degree(int v) const;
  int Edges() const;

 private:
  int n_;
  std::vector<std::vector<int>> count_;  // (n + 1) x (n + 1), symmetric
};

// The walk the program's search takes from `start` through the edges `graph` holds: always along
// the edge to the lowest-numbered neighbour still joined, each edge used once, each vertex finished
// when no edge is left at it; the finished vertices, read backwards. When every degree is even and
// the edges form one piece with `start`, this is an Euler circuit from `start` back to it; with
// exactly two odd vertices and `start` one of them, an Euler path. On a simple graph it is the
// walk the search of "Решить задачу" lists. The walk in the order walked, `start` first.
std::vector<int> SearchWalk(Multigraph graph, int start);

}  // namespace eulerpath
