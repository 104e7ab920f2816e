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

std::vector<std::vector<int>> Pieces(int n, const Adjacency& joined) {
  // A search from each vertex with an edge that no earlier search reached, in increasing order.
  std::vector<std::vector<int>> pieces;
  std::vector<bool> reached(std::max(n, 0) + 1, false);
  for (int first = 1; first <= n; ++first) {
    if (reached[first]) continue;
    std::vector<int> piece{first};
    reached[first] = true;
    for (std::size_t head = 0; head < piece.size(); ++head) {
      const int u = piece[head];
      for (int v = 1; v <= n; ++v) {
        if (u != v && !reached[v] && joined(u, v)) {
          reached[v] = true;
          piece.push_back(v);
        }
      }
    }
    if (piece.size() == 1) {
      reached[first] = false;  // no edge: in no piece
      continue;
    }
    std::sort(piece.begin(), piece.end());
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

bool Connected(int n, const Adjacency& joined) { return Pieces(n, joined).size() <= 1; }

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

int SearchStart(Verdict verdict, const std::vector<int>& odd) {
  if (verdict == Verdict::kTheorem1) return 1;
  if (verdict == Verdict::kTheorem2) return odd.back();
  return 0;
}

}  // namespace eulerpath
