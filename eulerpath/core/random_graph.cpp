// Random exercise graphs. A graph with even degrees is drawn as a random graph whose odd vertices
// are then paired off, the edge of each pair switched (added or removed: either evens out both
// ends); a path graph switches one more pair. A draw that leaves the graph in pieces or a vertex
// bare is drawn again, judged by Explain itself; after many misses a cycle or a path stands in, so
// a draw always ends. Graphs without an Euler walk are put together from such parts.
#include "eulerpath/core/random_graph.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "eulerpath/core/explanation.h"
#include "eulerpath/core/graph_text.h"

namespace eulerpath {

namespace {

using Edges = std::vector<std::pair<int, int>>;
using Verdict = Explanation::Verdict;

// A number in [0, k), k >= 1, from the engine's 32-bit numbers without bias.
int Below(std::mt19937& engine, int k) {
  const std::uint64_t range = std::uint64_t{1} << 32;
  const std::uint64_t limit = range - range % static_cast<std::uint64_t>(k);
  for (;;) {
    const std::uint64_t x = engine() & 0xFFFFFFFFu;
    if (x < limit) return static_cast<int>(x % static_cast<std::uint64_t>(k));
  }
}

void Shuffle(std::mt19937& engine, std::vector<int>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
    std::swap(items[i], items[Below(engine, i + 1)]);
}

void Switch(std::vector<std::vector<bool>>& joined, int u, int v) {
  joined[u][v] = joined[v][u] = !joined[u][v];
}

// Vertices 1..k, each pair joined with a chance drawn between 1/4 and 3/4 for the whole graph,
// so that sparse and dense graphs both come.
std::vector<std::vector<bool>> RandomDraw(std::mt19937& engine, int k) {
  std::vector<std::vector<bool>> joined(k + 1, std::vector<bool>(k + 1, false));
  const int percent = 25 + Below(engine, 51);
  for (int u = 1; u <= k; ++u) {
    for (int v = u + 1; v <= k; ++v) {
      if (Below(engine, 100) < percent) Switch(joined, u, v);
    }
  }
  return joined;
}

// A random draw with its odd vertices paired off.
std::vector<std::vector<bool>> EvenDraw(std::mt19937& engine, int k) {
  std::vector<std::vector<bool>> joined = RandomDraw(engine, k);
  std::vector<int> odd;
  for (int u = 1; u <= k; ++u) {
    if (std::count(joined[u].begin(), joined[u].end(), true) % 2 != 0) odd.push_back(u);
  }
  Shuffle(engine, odd);
  for (std::size_t i = 0; i + 1 < odd.size(); i += 2) Switch(joined, odd[i], odd[i + 1]);
  return joined;
}

Edges EdgesOf(const std::vector<std::vector<bool>>& joined) {
  Edges edges;
  const int k = static_cast<int>(joined.size()) - 1;
  for (int u = 1; u <= k; ++u) {
    for (int v = u + 1; v <= k; ++v) {
      if (joined[u][v]) edges.push_back({u, v});
    }
  }
  return edges;
}

// A connected graph on 1..k without bare vertices: all degrees even (circuit, k >= 3) or exactly
// two odd (k >= 2).
Edges EulerianEdges(std::mt19937& engine, int k, bool circuit) {
  const Verdict wanted = circuit ? Verdict::kTheorem1 : Verdict::kTheorem2;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::vector<std::vector<bool>> joined = EvenDraw(engine, k);
    if (!circuit) {
      const int u = 1 + Below(engine, k);
      const int v = (u + Below(engine, k - 1)) % k + 1;  // any vertex but u
      Switch(joined, u, v);
    }
    Edges edges = EdgesOf(joined);
    if (Explain(GraphOfEdges(k, edges)).verdict == wanted) return edges;
  }
  Edges edges;  // the cycle or the path through 1..k in order
  for (int v = 1; v < k; ++v) edges.push_back({v, v + 1});
  if (circuit) edges.push_back({1, k});
  return edges;
}

// A graph on 1..k (k >= 4) without bare vertices and with four or more odd degrees, in one piece
// or more.
Edges ManyOddEdges(std::mt19937& engine, int k) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    Edges edges = EdgesOf(RandomDraw(engine, k));
    const Explanation e = Explain(GraphOfEdges(k, edges));
    if (e.isolated.empty() && e.odd.size() >= 4) return edges;
  }
  // A claw with a tail: 1 joined to 2, 3 and 4, the path 4..k on from it; 1, 2, 3 and k are odd.
  Edges edges = {{1, 2}, {1, 3}, {1, 4}};
  for (int v = 4; v < k; ++v) edges.push_back({v, v + 1});
  return edges;
}

// `edges` on 1..k moved to the vertices from + 1..from + k.
void Append(Edges& into, const Edges& edges, int from) {
  for (const auto& [u, v] : edges) into.push_back({u + from, v + from});
}

Edges NeitherEdges(std::mt19937& engine, int n) {
  enum Reason { kManyOdd, kEvenPieces, kTwoOddPieces, kBareVertex };
  std::vector<Reason> possible;
  // Twice as often as each other reason: on few vertices the pieces come in few shapes, and the
  // odd degrees in many.
  if (n >= 4) possible.insert(possible.end(), n >= 5 ? 2 : 1, kManyOdd);
  if (n >= 6) possible.push_back(kEvenPieces);
  if (n >= 5) possible.push_back(kTwoOddPieces);
  // A vertex without edges only where the count leaves no other way: on 3 vertices every graph
  // without one has a circuit or a path. Beside a graph with a walk it would teach that the bare
  // vertex alone spoils it.
  if (n == 3) possible.push_back(kBareVertex);
  if (possible.empty()) return {};
  Edges edges;
  switch (possible[Below(engine, static_cast<int>(possible.size()))]) {
    case kManyOdd:
      edges = ManyOddEdges(engine, n);
      break;
    case kEvenPieces: {
      const int a = 3 + Below(engine, n - 5);  // both pieces at least 3
      edges = EulerianEdges(engine, a, true);
      Append(edges, EulerianEdges(engine, n - a, true), a);
      break;
    }
    case kTwoOddPieces: {
      const int a = 3 + Below(engine, n - 4);  // a circuit piece of 3 or more, a path of 2 or more
      edges = EulerianEdges(engine, a, true);
      Append(edges, EulerianEdges(engine, n - a, false), a);
      break;
    }
    case kBareVertex:
      edges = EulerianEdges(engine, n - 1, n - 1 >= 3 && Below(engine, 2) == 0);
      break;
  }
  // Mix the pieces (and the bare vertex) among the numbers.
  std::vector<int> number(n);  // number[v - 1] is the number vertex v gets
  std::iota(number.begin(), number.end(), 1);
  Shuffle(engine, number);
  for (auto& [u, v] : edges) {
    u = number[u - 1];
    v = number[v - 1];
  }
  return edges;
}

}  // namespace

std::string RandomKindText(RandomKind kind) {
  switch (kind) {
    case RandomKind::kEulerCircuit:
      return "с эйлеровым циклом";
    case RandomKind::kEulerPath:
      return "с эйлеровым путём";
    case RandomKind::kNeither:
      break;
  }
  return "без эйлерова цикла и пути";
}

int MinimumCount(RandomKind kind) {
  switch (kind) {
    case RandomKind::kEulerCircuit:
      return 3;
    case RandomKind::kEulerPath:
      return 2;
    case RandomKind::kNeither:
      break;
  }
  return 1;
}

Graph RandomGraph(RandomKind kind, int n, std::mt19937& engine) {
  n = std::clamp(n, MinimumCount(kind), kMaxGraphVertices);
  switch (kind) {
    case RandomKind::kEulerCircuit:
      return GraphOfEdges(n, EulerianEdges(engine, n, true));
    case RandomKind::kEulerPath:
      return GraphOfEdges(n, EulerianEdges(engine, n, false));
    case RandomKind::kNeither:
      break;
  }
  return GraphOfEdges(n, NeitherEdges(engine, n));
}

Graph RandomGraph(RandomKind kind, int n, std::uint32_t seed) {
  std::mt19937 engine(seed);
  return RandomGraph(kind, n, engine);
}

}  // namespace eulerpath
