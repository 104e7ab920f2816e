// The catalog of classic graphs: their order, degrees and verdicts, that their pictures on the
// circle show the shapes, and that the search walks every edge of the Eulerian ones.
#include "eulerpath/core/examples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      {"Бабочка", {4, 2, 2, 2, 2}, V::kTheorem1, 0},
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
