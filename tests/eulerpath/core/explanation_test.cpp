// The graph of the grid and the reason for the check's verdict. That the stated verdict is the
// check's is shown for every small graph in euler_oracle_test.cpp.
#include "eulerpath/core/explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using Vertices = std::vector<int>;
using Edges = std::vector<std::pair<int, int>>;

// Going from six vertices to four leaves marks in cells the grid no longer shows, so the test
// fails if the graph is read by anything but the grid's present shape. A leftover 1-6, for
// instance, would raise the degree of vertex 1 from 2 to 3.
TEST(GraphOfGrid, FollowsTheGridShapeAndReadsEachPairOnce) {
  InputWindow w;
  w.Enter(6, "5-6 1-6");
  // The last pair is typed larger end first and the pairs are out of order, so the expected list
  // below also pins the form of the result: smaller end first, pairs ascending. Each edge fills
  // two mirrored cells but must be listed once.
  w.Enter(4, "3-4 1-3 2-1");  // cells of vertices 5 and 6 stay behind, outside the grid
  w.controls.count = "";      // a bad count text does not change the picture
  const Graph graph = GraphOfGrid(w.controls.grid);
  EXPECT_EQ(graph.n, 4);
  EXPECT_EQ(graph.edges, (Edges{{1, 2}, {1, 3}, {3, 4}}));
  // Indexed by vertex number, so entry 0 is a filler that stays 0. Vertex 1 has edges to 2 and 3,
  // hence 2; vertex 4 has only 3-4, hence 1.
  EXPECT_EQ(graph.degree, (Vertices{0, 2, 1, 2, 1}));
}

// Whether `text` has at most two sentences and ends one.
bool AtMostTwoSentences(const std::string& text) {
  // The empty check must come first, because back() on an empty string is undefined. Counting
  // bytes works on the Russian text too, since in UTF-8 no byte of a multi-byte letter equals '.'.
  // Every full stop counts as a sentence end, so an abbreviation or a decimal point in a reason
  // would use up the limit.
  return !text.empty() && text.back() == '.' && std::count(text.begin(), text.end(), '.') <= 2;
}

TEST(Explain, ReasonNamesOddAndIsolatedVerticesAndPieces) {
  const struct {
    const char* name;
    int n;
    const char* edges;
    // Compared as a whole vector, so the order matters: ascending vertex numbers.
    Vertices odd;
    Vertices isolated;
    // Only vertices with edges belong to a piece; a graph without edges has none. Pieces are
    // ordered by their smallest vertex, not by entry: the edges 1-2 5-6 3-4 give {1, 2}, {3, 4},
    // {5, 6}.
    std::vector<Vertices> pieces;
    // Null where only the fragments are compared.
    const char* reason;  // the whole text, where the wording itself is the point
    // Each must occur somewhere in the reason; their order is not checked.
    std::vector<std::string> fragments;
  } cases[] = {
      {"triangle",
       3,
       "1-2 2-3 1-3",
       {},
       {},
       {{1, 2, 3}},
       "Степени всех вершин чётны, и граф связен, поэтому по 1 теореме граф эйлеров: в нём есть "
       "эйлеров цикл. Цикл начинается и заканчивается в вершине 1.",
       {}},
      {"odd degrees at 2 and 5",
       5,
       "1-2 2-3 3-4 4-5 1-5 2-5",
       {2, 5},
       {},
       {{1, 2, 3, 4, 5}},
       "Нечётная степень ровно у двух вершин, 2 и 5, и граф связен, поэтому по 2 теореме граф "
       "полуэйлеров: в нём есть эйлеров путь, но нет цикла. Путь идёт из вершины 5 в вершину 2.",
       {}},
      {"complete on 4",
       4,
       "1-2 1-3 1-4 2-3 2-4 3-4",
       {1, 2, 3, 4},
       {},
       {{1, 2, 3, 4}},
       "У вершин 1, 2, 3 и 4 нечётная степень, а эйлеров цикл или путь возможен, только если "
       "таких вершин нет или их ровно две.",
       {}},
      // The program's rule refuses what graph theory accepts, and the reason says which is which.
      {"triangle beside vertex 3 without edges",
       4,
       "1-2 2-4 1-4",
       {},
       {3},
       {{1, 2, 4}},
       "У вершины 3 нет рёбер, а по правилу программы граф с вершиной без рёбер не считается "
       "эйлеровым. Без этого правила граф был бы эйлеровым: все его рёбра лежат в одной "
       "компоненте связности, и степени всех вершин чётны.",
       {}},
      {"vertices 3 and 5 without edges, two odd",
       5,
       "1-2 2-4",
       {1, 4},
       {3, 5},
       {{1, 2, 4}},
       "У вершин 3 и 5 нет рёбер, а по правилу программы граф с вершиной без рёбер не считается "
       "эйлеровым. Без этого правила граф был бы полуэйлеровым: все его рёбра лежат в одной "
       "компоненте связности, и нечётная степень ровно у двух вершин, 1 и 4.",
       {}},
      {"vertex 3 without edges between two edges",
       5,
       "1-2 4-5",
       {1, 2, 4, 5},
       {3},
       {{1, 2}, {4, 5}},
       "У вершины 3 нет рёбер, а по правилу программы граф с вершиной без рёбер не считается "
       "эйлеровым. Кроме того, у вершин 1, 2, 4 и 5 нечётная степень, а рёбра графа лежат в двух "
       "компонентах связности: {1, 2} и {4, 5}.",
       {}},
      // Two odd vertices are no fault of their own: only the split is named besides the rule.
      {"path and a triangle apart, vertex 7 without edges",
       7,
       "1-2 2-3 4-5 5-6 4-6",
       {1, 3},
       {7},
       {{1, 2, 3}, {4, 5, 6}},
       nullptr,
       {"эйлеровым. Кроме того, рёбра графа лежат в двух компонентах связности: {1, 2, 3} и "
        "{4, 5, 6}."}},
      {"two separate triangles",
       6,
       "1-2 2-3 1-3 4-5 5-6 4-6",
       {},
       {},
       {{1, 2, 3}, {4, 5, 6}},
       "Степени всех вершин чётны, но граф состоит из двух компонент связности: {1, 2, 3} и "
       "{4, 5, 6}. Поэтому нельзя обойти все рёбра одним циклом, и граф не является эйлеровым.",
       {}},
      {"path and a separate triangle",
       6,
       "1-2 2-3 4-5 5-6 4-6",
       {1, 3},
       {},
       {{1, 2, 3}, {4, 5, 6}},
       "Нечётная степень ровно у двух вершин, 1 и 3, но граф состоит из двух компонент связности: "
       "{1, 2, 3} и {4, 5, 6}. Поэтому нельзя обойти все рёбра одним путём, и граф не является "
       "эйлеровым.",
       {}},
      {"three separate edges",
       6,
       "1-2 5-6 3-4",
       {1, 2, 3, 4, 5, 6},
       {},
       {{1, 2}, {3, 4}, {5, 6}},
       nullptr,
       {"У вершин 1, 2, 3, 4, 5 и 6 нечётная степень, а ",
        " Кроме того, граф состоит из трёх компонент связности: {1, 2}, {3, 4} и {5, 6}."}},
      {"five separate edges",
       10,
       "1-2 3-4 5-6 7-8 9-10",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {},
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}},
       nullptr,
       {"граф состоит из пяти компонент связности: {1, 2}, {3, 4}, {5, 6}, {7, 8} и {9, 10}."}},
      {"four edges apart, vertices 7 and 10 without edges",
       10,
       "1-2 3-4 5-6 8-9",
       {1, 2, 3, 4, 5, 6, 8, 9},
       {7, 10},
       {{1, 2}, {3, 4}, {5, 6}, {8, 9}},
       nullptr,
       {"У вершин 7 и 10 нет рёбер",
        "рёбра графа лежат в четырёх компонентах связности: {1, 2}, "}},
      // Vertices 2 and 3 are reached from 1 only through 5: the piece is whole all the same.
      {"triangles sharing vertex 5",
       5,
       "1-4 1-5 4-5 2-3 2-5 3-5",
       {},
       {},
       {{1, 2, 3, 4, 5}},
       nullptr,
       {"по 1 теореме"}},
      {"one vertex",
       1,
       "",
       {},
       {1},
       {},
       "У единственной вершины графа нет рёбер, а по правилу программы граф с вершиной без рёбер "
       "не считается эйлеровым.",
       {}},
      {"no edges",
       3,
       "",
       {},
       {1, 2, 3},
       {},
       "В графе нет ни одного ребра, а по правилу программы граф с вершиной без рёбер не считается "
       "эйлеровым.",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.edges);
    // The check button is not clicked first: the explanation comes from the grid's graph alone.
    const Explanation e = Explain(GraphOfGrid(w.controls.grid));
    EXPECT_EQ(e.odd, c.odd);
    EXPECT_EQ(e.isolated, c.isolated);
    EXPECT_EQ(e.pieces, c.pieces);
    // One entry per vertex plus the unused entry 0. This is an ASSERT because the loop below
    // indexes up to n and would read past the end of a shorter vector.
    ASSERT_EQ(e.piece.size(), static_cast<std::size_t>(c.n + 1));
    for (int v = 1; v <= c.n; ++v) {
      const bool isolated = std::find(c.isolated.begin(), c.isolated.end(), v) != c.isolated.end();
      if (isolated) {
        // An isolated vertex is in no piece, so it has no index into the list.
        EXPECT_EQ(e.piece[v], -1) << v;
      } else {
        // Stops the test before a negative number is used as an index on the next line.
        ASSERT_GE(e.piece[v], 0) << v;
        // The entry is a position in the list of pieces. With edges 1-2 and 4-5, vertex 4 has
        // entry 1, which is {4, 5}.
        const Vertices& piece = c.pieces[e.piece[v]];
        EXPECT_NE(std::find(piece.begin(), piece.end(), v), piece.end()) << v;
      }
    }
    if (c.reason) {
      EXPECT_EQ(e.reason, c.reason);
    }
    for (const auto& fragment : c.fragments) EXPECT_NE(e.reason.find(fragment), e.reason.npos);
    // Holds for every case, including those whose full wording is not spelled out.
    EXPECT_TRUE(AtMostTwoSentences(e.reason)) << e.reason;
  }
}

// A graph put together by hand may have more pieces than the grid allows: the count is then in
// digits, and the noun agrees with its last digits.
TEST(Explain, CountsComponentsBeyondTenInDigits) {
  const struct {
    const char* name;
    int n;
    // With n = 2 * edges every vertex has an edge; one more, as in 43 for 21 edges, leaves the
    // last vertex isolated.
    int edges;  // 1-2, 3-4, ... each apart from the others
    // The noun follows the count and the case: 21 takes the singular, 11 and 12 the plural despite
    // their last digits. An isolated vertex changes the phrase to "лежат в", which needs the
    // prepositional instead of the genitive.
    const char* fragment;
  } cases[] = {
      {"11 edges apart", 22, 11, "граф состоит из 11 компонент связности: {1, 2}, "},
      {"21 edges apart", 42, 21, "граф состоит из 21 компоненты связности: {1, 2}, "},
      {"22 edges apart", 44, 22, "граф состоит из 22 компонент связности: {1, 2}, "},
      {"21 edges apart and a vertex without edges", 43, 21, "лежат в 21 компоненте связности: "},
      {"12 edges apart and a vertex without edges", 25, 12, "лежат в 12 компонентах связности: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled without a grid, with n and edges only; degree keeps its default value.
    Graph graph;
    graph.n = c.n;
    // Step i joins 2i+1 and 2i+2, so i = 0 gives 1-2 and i = 10 gives 21-22. No two edges share a
    // vertex, and the pairs come out ascending with the smaller end first, as from the grid.
    for (int i = 0; i < c.edges; ++i) graph.edges.push_back({2 * i + 1, 2 * i + 2});
    const Explanation e = Explain(graph);
    // Each edge is a piece of its own, and the isolated vertex adds none: 43 vertices with 21
    // edges give 21 pieces, not 22.
    EXPECT_EQ(e.pieces.size(), static_cast<std::size_t>(c.edges));
    EXPECT_NE(e.reason.find(c.fragment), e.reason.npos) << e.reason;
  }
}

}  // namespace
}  // namespace eulerpath::testing
