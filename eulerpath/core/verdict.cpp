// The Euler check's rule: connectivity of the edges, the verdict from the degrees, its messages.
#include "eulerpath/core/verdict.h"

#include <algorithm>

namespace eulerpath {

const char* VerdictMessage(Verdict verdict) {
  switch (verdict) {
    case Verdict::kTheorem1:
      return kTheorem1Message;
    case Verdict::kTheorem2:
      return kTheorem2Message;
    case Verdict::kNotEulerian:
      break;
  }
  return kNotEulerianMessage;
}

bool Connected(int n, const std::function<bool(int, int)>& joined) {
  // A search from the first vertex with an edge; every vertex with an edge must be reached.
  std::vector<bool> hasEdge(std::max(n, 0) + 1, false);
  for (int u = 1; u <= n; ++u)
    for (int v = 1; v <= n; ++v)
      if (u != v && joined(u, v)) hasEdge[u] = true;
  const auto first = std::find(hasEdge.begin(), hasEdge.end(), true);
  if (first == hasEdge.end()) return true;
  std::vector<bool> reached(hasEdge.size(), false);
  std::vector<int> queue{static_cast<int>(first - hasEdge.begin())};
  reached[queue.front()] = true;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int u = queue[head];
    for (int v = 1; v <= n; ++v) {
      if (u != v && !reached[v] && joined(u, v)) {
        reached[v] = true;
        queue.push_back(v);
      }
    }
  }
  for (int v = 1; v <= n; ++v)
    if (hasEdge[v] && !reached[v]) return false;
  return true;
}

Verdict VerdictOf(const std::vector<int>& degree, bool connected) {
  const int n = static_cast<int>(degree.size()) - 1;
  if (n < 1 || !connected) return Verdict::kNotEulerian;
  int odd = 0;
  for (int v = 1; v <= n; ++v) {
    if (degree[v] == 0) return Verdict::kNotEulerian;
    if (degree[v] % 2 != 0) ++odd;
  }
  if (odd == 0) return Verdict::kTheorem1;
  if (odd == 2) return Verdict::kTheorem2;
  return Verdict::kNotEulerian;
}

}  // namespace eulerpath
