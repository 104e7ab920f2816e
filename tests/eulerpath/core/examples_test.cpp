// The catalog of classic graphs: their order, degrees and verdicts, that their pictures on the
// circle show the shapes, and that the search walks every edge of the Eulerian ones.
#include "eulerpath/core/examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eulerpath/core/explanation.h"
#include "tests/support/euler_oracle.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using V = Explanation::Verdict;

// How many pairs of edges cross when the vertices stand on a circle in the order of their
// numbers, as the picture puts them: two edges without a common end cross when exactly one end of
// the second lies strictly between the ends of the first.
int Crossings(const Graph& graph) {
  int count = 0;
  for (std::size_t i = 0; i < graph.edges.size(); ++i) {
    for (std::size_t j = i + 1; j < graph.edges.size(); ++j) {
      const auto [a, b] = graph.edges[i];
      const auto [c, d] = graph.edges[j];
      if (a == c || a == d || b == c || b == d) continue;
      if ((a < c && c < b) != (a < d && d < b)) ++count;
    }
  }
  return count;
}

// The edges as InputWindow::Enter takes them: "1-2 2-3".
std::string Clicks(const Graph& graph) {
  std::string text;
  for (const auto& [a, b] : graph.edges) text += std::to_string(a) + "-" + std::to_string(b) + " ";
  return text;
}

TEST(Examples, HaveTheirDegreesVerdictsAndShapes) {
  const struct {
    const char* name;
    std::vector<int> degree;  // of vertices 1..n
    V verdict;
    int crossings;
  } cases[] = {
      {"Домик", {2, 3, 2, 2, 3}, V::kTheorem2, 0},
      {"Конверт", {2, 4, 3, 3, 4}, V::kTheorem2, 1},  // the diagonals of the square
      {"Бабочка", {2, 2, 4, 2, 2}, V::kTheorem1, 0},
      {"Полный граф K4", {3, 3, 3, 3}, V::kNotEulerian, 1},
      {"Полный граф K5", {4, 4, 4, 4, 4}, V::kTheorem1, 5},
      {"Звезда", {2, 2, 2, 2, 2}, V::kTheorem1, 5},  // each ray crosses two others
      {"Два треугольника", {2, 2, 2, 2, 2, 2}, V::kNotEulerian, 0},
      {"Кёнигсбергские мосты", {5, 2, 3, 3, 3, 2}, V::kNotEulerian, 0},
  };
  const std::vector<Example>& examples = Examples();
  ASSERT_EQ(examples.size(), std::size(cases));
  for (std::size_t i = 0; i < examples.size(); ++i) {
    const Example& example = examples[i];
    SCOPED_TRACE(example.name);
    EXPECT_EQ(example.name, cases[i].name);
    EXPECT_EQ(std::vector<int>(example.graph.degree.begin() + 1, example.graph.degree.end()),
              cases[i].degree);
    EXPECT_EQ(Explain(example.graph).verdict, cases[i].verdict);
    EXPECT_EQ(Crossings(example.graph), cases[i].crossings);
    EXPECT_EQ(MatrixFault(MatrixOf(example.graph)), "");
    EXPECT_EQ(Judge(GraphOfMatrix(MatrixOf(example.graph))).Message(),
              Explain(example.graph).message);
    ASSERT_FALSE(example.description.empty());
    EXPECT_EQ(example.description.back(), '.');
  }
}

// The butterfly as the main window's picture draws it: vertex 3 in the middle, the wings 1-2-3 to
// its left and 3-4-5 to its right, and its search stuck back at 1 with the right wing spliced in
// at 3.
TEST(Examples, TheButterflyIsABowTieWhoseSearchSplicesItsSecondWing) {
  ASSERT_EQ(Examples().at(2).name, "Бабочка");
  const Example& butterfly = Examples().at(2);
  ASSERT_EQ(butterfly.places.size(), 6u);
  const std::vector<Spot>& at = butterfly.places;
  EXPECT_EQ(at[3].x, 0);
  EXPECT_EQ(at[3].y, 0);
  for (int v : {1, 2}) EXPECT_LT(at[v].x, 0) << v;
  for (int v : {4, 5}) EXPECT_GT(at[v].x, 0) << v;
  EXPECT_LT(at[1].y, at[2].y);
  EXPECT_LT(at[4].y, at[5].y);
  for (int v = 1; v <= 5; ++v) EXPECT_LE(std::hypot(at[v].x, at[v].y), 1.1) << v;
  EXPECT_EQ(ExamplePlaces(butterfly.graph), &butterfly.places);
  // Only the examples that no circle shows have places.
  for (const Example& example : Examples()) {
    if (&example != &butterfly) {
      EXPECT_EQ(ExamplePlaces(example.graph), nullptr) << example.name;
    }
  }

  InputWindow w;
  w.Enter(5, Clicks(butterfly.graph));
  w.ops.Button2Click();
  w.ops.Button3Click();
  using K = SearchStep::Kind;
  const std::vector<SearchStep>& steps = w.controls.state.SearchSteps();
  // Stuck at 1 with the right wing left, then on from 3.
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps[3], (SearchStep{K::kFinish, 1, 0, -1}));
  EXPECT_EQ(steps[4], (SearchStep{K::kGo, 3, 4, -1}));
  EXPECT_EQ(w.controls.answer(),
            (std::vector<std::string>{"1-3", "3-5", "5-4", "4-3", "3-2", "2-1"}));
}

TEST(Examples, TwoTrianglesFailOnlyForBeingInTwoPieces) {
  ASSERT_EQ(Examples().at(6).name, "Два треугольника");
  const Explanation e = Explain(Examples().at(6).graph);
  EXPECT_TRUE(e.odd.empty());
  EXPECT_TRUE(e.isolated.empty());
  EXPECT_EQ(e.pieces, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
}

TEST(Examples, TheSearchWalksEveryEdgeOfTheEulerianOnes) {
  int eulerian = 0;
  for (const Example& example : Examples()) {
    SCOPED_TRACE(example.name);
    const Explanation e = Explain(example.graph);
    InputWindow w;
    w.Enter(example.graph.n, Clicks(example.graph));
    ASSERT_EQ(w.Matrix(example.graph.n), MatrixOf(example.graph));
    w.ops.Button2Click();
    EXPECT_EQ(w.LastMessage(), e.message);
    EXPECT_EQ(w.controls.solve(), e.verdict != V::kNotEulerian);
    if (!w.controls.solve()) continue;
    ++eulerian;
    w.ops.Button3Click();
    EXPECT_EQ(w.controls.answer().size(), example.graph.edges.size());
    EXPECT_EQ(TrailFault(GraphOfMatrix(MatrixOf(example.graph)), w.controls.answer()), "");
  }
  EXPECT_EQ(eulerian, 5);
}

}  // namespace
}  // namespace eulerpath::testing
