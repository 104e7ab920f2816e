// The fewest strokes: for every graph on up to 6 vertices as many as the pieces and their odd
// vertices demand, each a trail, every edge drawn once; the sentences for the named graphs; one
// stroke for a graph the check accepts, the walk the search writes. Also the program's search on
// added edges and the number agreement the sentences use.
#include "eulerpath/core/strokes.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/answer_check.h"
#include "eulerpath/core/explanation.h"
#include "eulerpath/core/walk_text.h"
#include "platform/core/wording.h"
#include "eulerpath/core/multigraph.h"
#include "eulerpath/core/route_words.h"
#include "eulerpath/core/walk_trace.h"
#include "tests/eulerpath/core/test_graphs.h"

namespace eulerpath::testing {
namespace {

// The fewest strokes by the theorem, counted without the program: pieces found by merging the
// ends of each edge; each piece with edges needs half its odd vertices, and at least one.
int StrokesNeeded(const Graph& graph) {
  std::vector<int> root(graph.n + 1);
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](int v) {
    while (root[v] != v) v = root[v];
    return v;
  };
  std::vector<int> degree(graph.n + 1, 0);
  for (const auto& [u, v] : graph.edges) {
    root[find(u)] = find(v);
    ++degree[u];
    ++degree[v];
  }
  std::map<int, int> oddOfPiece;
  for (int v = 1; v <= graph.n; ++v)
    if (degree[v] > 0) oddOfPiece[find(v)] += degree[v] % 2;
  int needed = 0;
  for (const auto& [piece, odd] : oddOfPiece) needed += std::max(1, odd / 2);
  return needed;
}

// Empty when `strokes` draw `graph`: each a walk along its edges, every edge in exactly one
// stroke once. Otherwise the first fault, in words.
std::string DrawingFault(const Graph& graph, const std::vector<std::vector<int>>& strokes) {
  std::map<std::pair<int, int>, int> drawn;
  for (const auto& stroke : strokes) {
    if (stroke.size() < 2) return "a stroke without an edge";
    for (std::size_t i = 1; i < stroke.size(); ++i)
      ++drawn[{std::min(stroke[i - 1], stroke[i]), std::max(stroke[i - 1], stroke[i])}];
  }
  for (const auto& [edge, times] : drawn) {
    if (std::find(graph.edges.begin(), graph.edges.end(), edge) == graph.edges.end())
      return "no edge " + platform::EdgeText(edge.first, edge.second);
    if (times > 1) return "edge " + platform::EdgeText(edge.first, edge.second) + " drawn twice";
  }
  if (drawn.size() != graph.edges.size()) return "an edge not drawn";
  return "";
}

TEST(Strokes, EveryGraphOnUpToSixVerticesIsDrawnInTheFewestStrokes) {
  int graphs = 0;
  ForEveryGraph(6, [&graphs](const Graph& graph) {
    ++graphs;
    const Strokes strokes = FewestStrokes(graph);
    const std::string name = EdgeListText(graph);
    ASSERT_EQ(static_cast<int>(strokes.strokes.size()), StrokesNeeded(graph)) << name;
    ASSERT_EQ(DrawingFault(graph, strokes.strokes), "") << name;
    ASSERT_EQ(strokes.lines.size(), strokes.strokes.size()) << name;
    for (std::size_t i = 0; i < strokes.lines.size(); ++i)
      ASSERT_EQ(strokes.lines[i],
                "Росчерк " + std::to_string(i + 1) + ": " + platform::ArrowsText(strokes.strokes[i]))
          << name;
  });
  EXPECT_EQ(graphs, 1 + 2 + 8 + 64 + 1024 + 32768);
}

TEST(Strokes, SayHowManyAndWhy) {
  const struct {
    const char* name;
    int n;
    const char* graph;
    const char* sentence;
    std::vector<const char*> lines;
  } cases[] = {
      // Vertex 5, joined to the odd vertices, begins the closed walk 5 1 2 3 1 4 2 5 3 4 5: cut
      // where it passes 5.
      {"K4",
       4,
       kK4,
       "Нужно 2 росчерка: нечётных вершин четыре, каждый росчерк начинается и кончается в "
       "нечётной вершине",
       {"Росчерк 1: 1 → 2 → 3 → 1 → 4 → 2", "Росчерк 2: 3 → 4"}},
      {"the house, from the higher odd vertex as the search",
       5,
       kHouse,
       "Нужен 1 росчерк: нечётных вершин две, росчерк начинается в одной из них и кончается в "
       "другой",
       {"Росчерк 1: 5 → 1 → 2 → 3 → 4 → 5 → 2"}},
      {"the bow-tie",
       5,
       kBowTie,
       "Нужен 1 росчерк: нечётных вершин нет, и росчерк кончается там, где начался",
       {"Росчерк 1: 1 → 2 → 3 → 4 → 5 → 3 → 1"}},
      {"two triangles",
       6,
       "1-2 2-3 1-3 4-5 5-6 4-6",
       "Нужно 2 росчерка: граф состоит из 2 частей, с одной на другую карандаш не перейдёт; часть "
       "{1, 2, 3}: 1 росчерк, нечётных вершин нет; часть {4, 5, 6}: 1 росчерк, нечётных вершин "
       "нет",
       {"Росчерк 1: 1 → 2 → 3 → 1", "Росчерк 2: 4 → 5 → 6 → 4"}},
      {"a triangle and a path in pieces",
       6,
       "1-2 2-3 1-3 4-5 5-6",
       "Нужно 2 росчерка: граф состоит из 2 частей, с одной на другую карандаш не перейдёт; часть "
       "{1, 2, 3}: 1 росчерк, нечётных вершин нет; часть {4, 5, 6}: 1 росчерк, нечётных вершин "
       "две",
       {"Росчерк 1: 1 → 2 → 3 → 1", "Росчерк 2: 6 → 5 → 4"}},
      {"a star of five rays",
       6,
       "1-2 1-3 1-4 1-5 1-6",
       "Нужно 3 росчерка: нечётных вершин шесть, каждый росчерк начинается и кончается в "
       "нечётной вершине",
       {"Росчерк 1: 1 → 2", "Росчерк 2: 3 → 1 → 4", "Росчерк 3: 5 → 1 → 6"}},
      // The check refuses it for the lone vertex; the drawing does not mind.
      {"a triangle and a vertex without edges",
       4,
       "1-2 2-3 1-3",
       "Нужен 1 росчерк: нечётных вершин нет, и росчерк кончается там, где начался",
       {"Росчерк 1: 1 → 2 → 3 → 1"}},
      {"no edges", 3, "", "В графе нет рёбер: рисовать нечего", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.graph);
    const Strokes strokes = FewestStrokes(GraphOfGrid(w.controls.grid));
    EXPECT_EQ(strokes.sentence, c.sentence);
    EXPECT_EQ(strokes.lines, std::vector<std::string>(c.lines.begin(), c.lines.end()));
  }
}

TEST(Strokes, AGraphTheCheckAcceptsIsOneStrokeTheWalkTheSearchWrites) {
  for (const auto& [n, edges] : std::vector<std::pair<int, const char*>>{
           {5, kHouse}, {5, kBowTie}, {5, kK5}, {3, "1-2 2-3"}}) {
    SCOPED_TRACE(edges);
    InputWindow w;
    w.Enter(n, edges);
    w.ops.Button2Click();
    ASSERT_TRUE(w.controls.solve());
    w.ops.Button3Click();
    const Strokes strokes = FewestStrokes(GraphOfGrid(w.controls.grid));
    ASSERT_EQ(strokes.strokes.size(), 1u);
    EXPECT_EQ(strokes.strokes[0], WalkOfAnswer(w.controls.state.AnswerEdges()));
  }
}

TEST(SearchWalk, IsTheProgramsWalkOnEveryGraphTheCheckAccepts) {
  ForEveryGraph(6, [](const Graph& graph) {
    const Explanation e = Explain(graph);
    if (e.verdict == Verdict::kNotEulerian) return;
    Multigraph edges(graph.n);
    for (const auto& [u, v] : graph.edges) edges.Add(u, v);
    ASSERT_EQ(SearchWalk(edges, e.start), ProgramWalk(graph)) << EdgeListText(graph);
  });
}

TEST(SearchWalk, TakesEveryEdgeOfAPairJoinedMoreThanOnce) {
  // A triangle with 1-2 three times and 2-3 twice: degrees 4, 5 and 3.
  Multigraph edges(3);
  edges.Add(1, 2, 3);
  edges.Add(2, 3, 2);
  edges.Add(1, 3);
  EXPECT_EQ(SearchWalk(edges, 3), (std::vector<int>{3, 1, 2, 1, 2, 3, 2}));
  EXPECT_EQ(edges.Edges(), 6);  // the search works on a copy
}

TEST(RouteWords, NumbersAgreeWithTheirNouns) {
  const struct {
    int k;
    const char* text;
  } cases[] = {{0, "0 росчерков"},   {1, "1 росчерк"},       {2, "2 росчерка"},
               {4, "4 росчерка"},    {5, "5 росчерков"},     {11, "11 росчерков"},
               {12, "12 росчерков"}, {14, "14 росчерков"},   {21, "21 росчерк"},
               {22, "22 росчерка"},  {111, "111 росчерков"}, {101, "101 росчерк"}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::Counted(c.k, platform::nouns::kStrokes), c.text) << c.k;
  EXPECT_EQ(words::VerticesWord(0), "нет");
  EXPECT_EQ(words::VerticesWord(4), "четыре");
  EXPECT_EQ(words::VerticesWord(12), "12");
  EXPECT_EQ(words::EdgeList({{1, 2}, {3, 4}, {4, 5}}), "1-2, 3-4 и 4-5");
  EXPECT_EQ(words::PieceText({4, 5, 6}), "{4, 5, 6}");
}

}  // namespace
}  // namespace eulerpath::testing
