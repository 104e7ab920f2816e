// Edges counted by pair, and the search without recursion: a stack of the calls still open.
#include "eulerpath/core/multigraph.h"

namespace eulerpath {

Multigraph::Multigraph(int vertices)
    : n_(vertices), count_(vertices + 1, std::vector<int>(vertices + 1, 0)) {}

void Multigraph::Add(int a, int b, int times) {
  count_[a][b] += times;
  count_[b][a] += times;
}

void Multigraph::Remove(int a, int b) {
  --count_[a][b];
  --count_[b][a];
}

int Multigraph::Degree(int v) const {
  int degree = 0;
  for (int w = 1; w <= n_; ++w) degree += count_[v][w];
  return degree;
}

int Multigraph::Edges() const {
  int edges = 0;
  for (int v = 1; v <= n_; ++v) edges += Degree(v);
  return edges / 2;
}

std::vector<int> SearchWalk(Multigraph graph, int start) {
  // The recursive search, unrolled: the top of `open` is the call running. It goes on along its
  // lowest edge left; with none left it is finished and returns to its caller. A second edge
  // between the same pair is taken when the call comes back to look again, as the recursion's
  // loop would see it if it asked again for the same neighbour.
  std::vector<int> open{start}, finished;
  while (!open.empty()) {
    const int a = open.back();
    int next = 0;
    for (int i = 1; i <= graph.Vertices() && next == 0; ++i)
      if (graph.Count(a, i) > 0) next = i;
    if (next == 0) {
      finished.push_back(a);
      open.pop_back();
      continue;
    }
    graph.Remove(a, next);
    open.push_back(next);
  }
  return {finished.rbegin(), finished.rend()};
}

}  // namespace eulerpath
