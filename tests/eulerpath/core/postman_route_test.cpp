// The postman's route: for every graph on up to 6 vertices a closed walk from its start through
// every edge, as long as the edges and the best pairing of the odd vertices make it, the edges
// walked twice named; on up to 5 vertices no closed walk through every edge is shorter; the
// sentences for the named graphs and for a graph in pieces.
#include "eulerpath/core/postman_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/walk_trace.h"
#include "platform/core/wording.h"
#include "tests/eulerpath/core/test_graphs.h"

namespace eulerpath::testing {
namespace {

// Two of these add up without overflow, and a real distance is at most n - 1, so a value below
// kFar means that a path exists.
constexpr int kFar = 1000;  // no path

// Distances between all pairs, without the program: Floyd and Warshall's relaxation.
std::vector<std::vector<int>> Distances(const Graph& graph) {
  // Vertices are numbered from 1, so row and column 0 stay unused.
  std::vector<std::vector<int>> d(graph.n + 1, std::vector<int>(graph.n + 1, kFar));
  for (int v = 1; v <= graph.n; ++v) d[v][v] = 0;
  for (const auto& [u, v] : graph.edges) d[u][v] = d[v][u] = 1;
  // The middle vertex k must be the outermost loop: after round k, d[i][j] is the shortest path
  // whose inner vertices are all at most k. An unreachable pair stays at exactly kFar, since any
  // sum through a missing path is at least that.
  for (int k = 1; k <= graph.n; ++k)
    for (int i = 1; i <= graph.n; ++i)
      for (int j = 1; j <= graph.n; ++j) d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
  return d;
}

// The least total distance over every way of pairing `odd`.
int BestPairing(const std::vector<std::vector<int>>& d, std::vector<int> odd) {
  // The size of `odd` must be even, as the number of odd degrees in a graph always is. A single
  // vertex left over would return INT_MAX, and the caller's sum would overflow.
  if (odd.empty()) return 0;
  int best = INT_MAX;
  // The first vertex needs some partner, so trying each one and pairing the rest recursively meets
  // every pairing once: 3 pairings for four vertices, 5 * 3 = 15 for six.
  for (std::size_t j = 1; j < odd.size(); ++j) {
    std::vector<int> rest;
    for (std::size_t k = 1; k < odd.size(); ++k)
      if (k != j) rest.push_back(odd[k]);
    best = std::min(best, d[odd[0]][odd[j]] + BestPairing(d, rest));
  }
  return best;
}

// The length of the shortest closed walk from `start` through every edge, found by trying every
// walk in breadth: a state is where the walk stands and which edges it has passed.
int ShortestClosedWalk(const Graph& graph, int start) {
  const int m = static_cast<int>(graph.edges.size());
  // Bit i stands for graph.edges[i]. With 5 vertices there are at most 10 edges, hence 5 * 1024
  // states that can be reached.
  const std::uint32_t all = (1u << m) - 1;
  std::vector<std::vector<int>> seen(graph.n + 1, std::vector<int>(1u << m, -1));
  std::vector<std::pair<int, std::uint32_t>> queue{{start, 0}};
  // A state is marked when it is queued, not when it is taken out, so none enters the queue twice.
  seen[start][0] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    // A copy, not a reference: emplace_back below may move the queue's storage.
    const auto [v, passed] = queue[head];
    // States leave the queue in order of length, so the first one back at the start with every
    // edge passed is the shortest.
    if (v == start && passed == all) return seen[v][passed];
    for (int i = 0; i < m; ++i) {
      const auto [a, b] = graph.edges[i];
      if (a != v && b != v) continue;
      const int to = a == v ? b : a;
      // Walking an edge again leaves the mask as it was, which is how repeated edges are allowed;
      // only the length grows.
      const std::uint32_t next = passed | 1u << i;
      if (seen[to][next] >= 0) continue;
      seen[to][next] = seen[v][passed] + 1;
      queue.emplace_back(to, next);
    }
  }
  // The queue ran dry: some edge cannot be reached from `start`.
  return -1;
}

// Counts only pieces that have edges: a bare vertex is no piece, and a graph without edges gives
// 0.
int Pieces(const Graph& graph, const std::vector<std::vector<int>>& d) {
  int pieces = 0;
  std::vector<bool> counted(graph.n + 1, false);
  for (int v = 1; v <= graph.n; ++v) {
    if (counted[v] || graph.degree[v] == 0) continue;
    ++pieces;
    for (int w = 1; w <= graph.n; ++w)
      if (d[v][w] < kFar) counted[w] = true;
  }
  return pieces;
}

// Empty when `route` is a closed walk of `graph` from `start` through every edge, at most twice,
// the edges it walks twice being route.twice, and its pairs join every odd vertex once along a
// shortest path. Otherwise the first fault, in words.
std::string RouteFault(const Graph& graph, const PostmanRoute& route, int start,
                       const std::vector<std::vector<int>>& d) {
  const std::vector<int>& walk = route.walk;
  // The shortest closed walk over an edge, such as 1 → 2 → 1, lists three vertices. The size is
  // tested first, so front() and back() are never called on an empty walk.
  if (walk.size() < 3 || walk.front() != start || walk.back() != start)
    return "not closed at " + std::to_string(start) + ": " + platform::ArrowsText(walk);
  std::map<std::pair<int, int>, int> walked;
  // Both directions of an edge share one key, smaller end first, which is also how graph.edges
  // must hold it for the search below.
  for (std::size_t i = 1; i < walk.size(); ++i)
    ++walked[{std::min(walk[i - 1], walk[i]), std::max(walk[i - 1], walk[i])}];
  std::vector<std::pair<int, int>> twice;
  for (const auto& [edge, times] : walked) {
    if (std::find(graph.edges.begin(), graph.edges.end(), edge) == graph.edges.end())
      return "no edge " + platform::EdgeText(edge.first, edge.second);
    if (times > 2) return "edge " + platform::EdgeText(edge.first, edge.second) + " walked thrice";
    if (times == 2) twice.push_back(edge);
  }
  // Each walked edge was found in the graph above, so equal counts mean that none was left out.
  if (walked.size() != graph.edges.size()) return "an edge not walked";
  // The map yields its keys in ascending order, so route.twice has to be sorted the same way.
  if (twice != route.twice) return "the edges walked twice are not those named";
  std::vector<int> paired;
  if (route.paths.size() != route.pairs.size()) return "a pair without its path";
  for (std::size_t i = 0; i < route.pairs.size(); ++i) {
    const auto [a, b] = route.pairs[i];
    const std::vector<int>& path = route.paths[i];
    // A path lists its vertices, one more than its edges: 1 → 2 has two vertices and length 1.
    if (path.front() != a || path.back() != b || static_cast<int>(path.size()) - 1 != d[a][b])
      return "no shortest path between " + std::to_string(a) + " and " + std::to_string(b);
    paired.push_back(a);
    paired.push_back(b);
  }
  // Once sorted, a vertex paired twice, left out or of even degree shows up as a difference from
  // the ascending list `odd`.
  std::sort(paired.begin(), paired.end());
  std::vector<int> odd;
  for (int v = 1; v <= graph.n; ++v)
    if (graph.degree[v] % 2 != 0) odd.push_back(v);
  if (paired != odd) return "the pairs do not join each odd vertex once";
  return "";
}

TEST(PostmanRoute, EveryGraphOnUpToSixVerticesIsWalkedClosedWithTheBestPairing) {
  ForEveryGraph(6, [](const Graph& graph) {
    const PostmanRoute route = PostmanRouteOf(graph);
    const std::string name = EdgeListText(graph);
    const auto d = Distances(graph);
    // Covers both refusals: 0 pieces when there are no edges, 2 or more when the edges lie apart.
    if (Pieces(graph, d) != 1) {
      ASSERT_FALSE(route.exists) << name;
      ASSERT_TRUE(route.walk.empty()) << name;
      return;
    }
    ASSERT_TRUE(route.exists) << name;
    // The walk must start at vertex 1 unless it is bare, and then at the smaller end of the first
    // edge.
    const int start = graph.degree[1] > 0 ? 1 : graph.edges.front().first;
    ASSERT_EQ(RouteFault(graph, route, start, d), "") << name;
    std::vector<int> odd;
    for (int v = 1; v <= graph.n; ++v)
      if (graph.degree[v] % 2 != 0) odd.push_back(v);
    // For K4 this is 6 edges plus 2, as any pairing of its four odd vertices joins two pairs of
    // neighbours: 8.
    ASSERT_EQ(route.Length(), static_cast<int>(graph.edges.size()) + BestPairing(d, odd)) << name;
    ASSERT_EQ(route.sentence, "Маршрут: " + platform::ArrowsText(route.walk)) << name;
  });
}

// Checks the length without relying on the pairing argument. The search grows with two to the
// number of edges: 6 vertices would mean up to 15 edges and 6 * 32768 states for one graph,
// against 5 * 1024 here.
TEST(PostmanRoute, NoClosedWalkThroughEveryEdgeIsShorterOnUpToFiveVertices) {
  ForEveryGraph(5, [](const Graph& graph) {
    const PostmanRoute route = PostmanRouteOf(graph);
    if (!route.exists) return;
    ASSERT_EQ(route.Length(), ShortestClosedWalk(graph, route.walk.front())) << EdgeListText(graph);
  });
}

TEST(PostmanRoute, SaysTheRouteItsLengthAndWhy) {
  const struct {
    const char* name;
    // The count is given apart from the edges because a vertex without edges does not appear in
    // the edge list.
    int n;
    const char* graph;
    const char* sentence;
    std::vector<const char*> lines;
  } cases[] = {
      {"K4: two pairs of neighbours",
       4,
       kK4,
       "Маршрут: 1 → 2 → 1 → 3 → 2 → 4 → 3 → 4 → 1",
       {"Длина маршрута: 8 рёбер, в графе их 6; дважды пройдены рёбра 1-2 и 3-4",
        "Почему: нечётные вершины 1, 2, 3 и 4 разбиты на пары так, что пути между ними вместе "
        "кратчайшие: 1 → 2 и 3 → 4 (2 ребра); их почтальон проходит дважды"}},
      {"the house: its odd vertices are neighbours",
       5,
       kHouse,
       "Маршрут: 1 → 2 → 3 → 4 → 5 → 2 → 5 → 1",
       {"Длина маршрута: 7 рёбер, в графе их 6; дважды пройдено ребро 2-5",
        "Почему: нечётные вершины 2 и 5 соединяет кратчайший путь 2 → 5 (1 ребро), его почтальон "
        "проходит дважды"}},
      {"the bow-tie closed by 1-5: odd vertices 1 and 5",
       5,
       "1-2 2-3 1-3 3-4 4-5 3-5 1-5",
       "Маршрут: 1 → 2 → 3 → 1 → 5 → 3 → 4 → 5 → 1",
       {"Длина маршрута: 8 рёбер, в графе их 7; дважды пройдено ребро 1-5",
        "Почему: нечётные вершины 1 и 5 соединяет кратчайший путь 1 → 5 (1 ребро), его почтальон "
        "проходит дважды"}},
      {"the bow-tie: every degree even",
       5,
       kBowTie,
       "Маршрут: 1 → 2 → 3 → 4 → 5 → 3 → 1",
       {"Длина маршрута: 6 рёбер, как в графе: все степени чётны, и ни одно ребро не пройдено "
        "дважды"}},
      {"vertex 1 without edges",
       4,
       "2-3 3-4 2-4",
       "Маршрут: 2 → 3 → 4 → 2",
       {"Длина маршрута: 3 ребра, как в графе: все степени чётны, и ни одно ребро не пройдено "
        "дважды",
        "Маршрут начинается в вершине 2: у вершины 1 нет рёбер"}},
      {"two triangles",
       6,
       "1-2 2-3 1-3 4-5 5-6 4-6",
       "Маршрута нет: граф состоит из 2 частей, {1, 2, 3} и {4, 5, 6}, а замкнутый маршрут не "
       "может перейти с одной части на другую",
       {}},
      {"no edges", 2, "", "В графе нет рёбер: почтальону нечего обходить", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.graph);
    const PostmanRoute route = PostmanRouteOf(GraphOfGrid(w.controls.grid));
    EXPECT_EQ(route.sentence, c.sentence);
    // The expected lines become std::string first, so that text is compared and not pointers.
    EXPECT_EQ(route.lines, std::vector<std::string>(c.lines.begin(), c.lines.end()));
  }
}

TEST(RouteStep, PlaysTheRouteBackEdgeByEdgeSayingWhichAreWalkedAgain) {
  ForEveryGraph(5, [](const Graph& graph) {
    const PostmanRoute route = PostmanRouteOf(graph);
    if (!route.exists) return;
    const std::string name = EdgeListText(graph);
    std::map<std::pair<int, int>, int> walked;
    int again = 0;
    for (int k = 1; k <= route.Length(); ++k) {
      const RouteStep step = RouteStepAt(route, k);
      // For k = 1 this is step 0, where the postman stands at the start before any edge.
      const RouteStep before = RouteStepAt(route, k - 1);
      ASSERT_EQ(step.edge.first, before.at) << name << " step " << k;
      const auto [a, b] = step.edge;
      // The count is read before it is raised, so the first passage gives false and the second
      // true. step.edge runs in the walking direction, hence the min and max for the key.
      const bool seen = walked[{std::min(a, b), std::max(a, b)}]++ > 0;
      ASSERT_EQ(step.again, seen) << name << " step " << k;
      again += seen;
    }
    // No edge is walked more than twice, so each edge in route.twice accounts for exactly one
    // repeated step.
    ASSERT_EQ(again, static_cast<int>(route.twice.size())) << name;
    // A step past the end is taken as the last one, and the closed walk ends where it began.
    ASSERT_EQ(RouteStepAt(route, route.Length() + 3).at, route.walk.front()) << name;
  });

  InputWindow w;
  w.Enter(4, kK4);  // 1 → 2 → 1 → 3 → 2 → 4 → 3 → 4 → 1
  const PostmanRoute k4 = PostmanRouteOf(GraphOfGrid(w.controls.grid));
  // A negative step reads as step 0. Step 2 names its edge 2-1, as walked, and says that it is the
  // second time, since step 1 passed the same edge as 1-2.
  const struct {
    int step;
    const char* text;
  } cases[] = {
      {-1, "Шаг 0 из 8: почтальон выходит из вершины 1"},
      {1, "Шаг 1 из 8: из вершины 1 по ребру 1-2 в вершину 2"},
      {2, "Шаг 2 из 8: из вершины 2 по ребру 2-1 в вершину 1, второй раз"},
      {8,
       "Шаг 8 из 8: из вершины 4 по ребру 4-1 в вершину 1; почтальон вернулся, все рёбра "
       "пройдены"},
  };
  for (const auto& c : cases) EXPECT_EQ(RouteStepAt(k4, c.step).text, c.text) << c.step;
  // Two separate edges have no route, so there is no step to describe and the text is empty.
  EXPECT_EQ(RouteStepAt(PostmanRouteOf(G("1-2 3-4")), 1).text, "");
}

}  // namespace
}  // namespace eulerpath::testing
