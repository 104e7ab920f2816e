// Every graph on 1 to 7 vertices and seeded random graphs on 8 to 10, entered by clicking cells as
// a user would, checked and solved by the operations and compared with what graph theory says:
// the verdict, the start vertex, the Solve flag, and that the answer is one Euler trail.
#include "tests/support/euler_oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/explanation.h"
#include "eulerpath/core/walk_text.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

constexpr int kMax = InputOperations::kMaxVertices;

// The pairs a < b of n vertices, numbered; a graph is the set of its edges' numbers as bits.
struct Pairs {
  explicit Pairs(int n) {
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b) {
        index[a][b] = index[b][a] = static_cast<int>(ends.size());
        ends.push_back({a, b});
      }
  }
  int count() const { return static_cast<int>(ends.size()); }
  std::vector<std::array<int, 2>> ends;
  int index[kMax + 1][kMax + 1] = {};
};

// The graph whose edges are the pairs numbered by the bits of `graph`.
EulerGraph GraphOf(int n, std::uint64_t graph, const Pairs& pairs) {
  EulerGraph result(n);
  for (std::uint64_t rest = graph; rest != 0; rest &= rest - 1) {
    const auto [a, b] = pairs.ends[std::countr_zero(rest)];
    result.Join(a, b);
  }
  return result;
}

std::string DescribeGraph(int n, std::uint64_t graph, const Pairs& pairs) {
  std::string text = std::to_string(n) + " vertices, edges:";
  for (std::uint64_t rest = graph; rest != 0; rest &= rest - 1) {
    const auto [a, b] = pairs.ends[std::countr_zero(rest)];
    text += " " + std::to_string(a) + "-" + std::to_string(b);
  }
  return text;
}

// Drives one window through graphs and compares each with the oracle.
class OracleRun {
 public:
  // Picks the count n as the user would: the matrix is reset to no edges.
  void PickCount(int n) {
    pairs_ = &allPairs_[n];
    n_ = n;
    graph_ = 0;
    changed_ = true;
    w_.controls.count = std::to_string(n);
    w_.ops.ComboBox1Change();
  }

  // Clicks one cell of the pair, turning the edge on or off; `mirror` picks the cell below the
  // diagonal instead of the one above.
  void Toggle(int edge, bool mirror) {
    const auto [a, b] = pairs_->ends[edge];
    if (mirror) {
      w_.controls.grid.SelectCell(a, b);
    } else {
      w_.controls.grid.SelectCell(b, a);
    }
    graph_ ^= std::uint64_t{1} << edge;
    changed_ = true;
  }

  // Clicks the cells that turn the current graph into `graph`.
  void EnterGraph(std::uint64_t graph, bool mirror) {
    for (std::uint64_t diff = graph ^ graph_; diff != 0; diff &= diff - 1)
      Toggle(std::countr_zero(diff), mirror);
  }

  // "" when the grid shows the current graph, "Проверка" and "Решить задачу" agree with the
  // oracle; otherwise what went wrong.
  std::string CheckAndSolve(bool compareWholeMatrix) {
    auto& c = w_.controls;
    if (changed_ && c.solve()) return "Solve stayed on after the matrix changed";
    changed_ = false;
    if (compareWholeMatrix) {
      for (int col = 1; col <= n_; ++col)
        for (int row = 1; row <= n_; ++row) {
          const bool on = col != row && (graph_ >> pairs_->index[col][row] & 1);
          if (c.grid.Cells(col, row) != (on ? "1" : "0")) return "the matrix is not the graph";
        }
    }
    const EulerGraph graph = GraphOf(n_, graph_, *pairs_);
    const Judgement expected = Judge(graph);
    ++seen_[static_cast<int>(expected.verdict)];
    c.boxes.shown.clear();
    w_.ops.Button2Click();
    if (c.boxes.shown.size() != 1 || c.boxes.shown[0].kind != testing_support::ShownBox::kMessage ||
        c.boxes.shown[0].text != expected.Message())
      return "verdict " + (c.boxes.shown.empty() ? "none" : c.boxes.shown.back().text);
    if (w_.ops.start != expected.start) return "start " + std::to_string(w_.ops.start);
    if (c.solve() != expected.Eulerian()) return "Solve flag wrong after the check";
    if (!c.solve()) return "";
    c.answerShown = false;
    w_.ops.Button3Click();
    if (!c.answerShown) return "answer window not shown";
    if (std::string fault = StepsFault(graph, w_.ops.start, c.state.SearchSteps(), c.answer());
        !fault.empty())
      return "search steps: " + fault;
    return TrailFault(graph, c.answer());
  }

  std::string Describe() const { return DescribeGraph(n_, graph_, *pairs_); }
  InputWindow& window() { return w_; }
  int Seen(Verdict verdict) const { return seen_[static_cast<int>(verdict)]; }

 private:
  InputWindow w_;
  std::vector<Pairs> allPairs_ = [] {
    std::vector<Pairs> all;
    for (int n = 0; n <= kMax; ++n) all.emplace_back(n);
    return all;
  }();
  const Pairs* pairs_ = nullptr;
  int n_ = 0;
  std::uint64_t graph_ = 0;
  bool changed_ = false;  // since the last check
  int seen_[5] = {};
};

// "" when the graph picture states the verdict and start of the check just made and, after a
// solve, draws the answer list reversed as one walk over every edge; otherwise what differs.
std::string PictureFault(InputWindow& w) {
  const Graph graph = GraphOfGrid(w.controls.grid);
  const Explanation e = Explain(graph);
  if (e.message != w.LastMessage()) return "the picture says " + e.message;
  const bool eulerian = e.verdict != Explanation::Verdict::kNotEulerian;
  if (e.start != (eulerian ? w.ops.start : 0)) return "picture start " + std::to_string(e.start);
  if (!eulerian || e.pieces.size() != 1) return "";
  const std::vector<std::string>& lines = w.controls.answer();
  const std::vector<int> walk = WalkOfAnswer(w.controls.state.AnswerEdges());
  if (walk.size() != lines.size() + 1 || walk.front() != e.start)
    return "the walk does not begin at start";
  std::set<std::pair<int, int>> unwalked(graph.edges.begin(), graph.edges.end());
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    if (unwalked.erase(std::minmax(walk[i], walk[i + 1])) != 1) return "the walk repeats an edge";
    if (lines[lines.size() - 1 - i] != std::to_string(walk[i + 1]) + "-" + std::to_string(walk[i]))
      return "the walk is not the answer list reversed";
  }
  return unwalked.empty() ? "" : "the walk leaves edges out";
}

class EveryGraph : public ::testing::TestWithParam<int> {};

// Gray-code order: each graph differs from the one before by one edge, so one click enters it.
TEST_P(EveryGraph, AgreesWithTheOracle) {
  const int n = GetParam();
  OracleRun run;
  run.PickCount(n);
  const int edges = n * (n - 1) / 2;
  for (std::uint64_t k = 0; k < std::uint64_t{1} << edges; ++k) {
    if (k > 0) run.Toggle(std::countr_zero(k), k % 4 == 1);
    const std::string fault = run.CheckAndSolve(false);
    if (!fault.empty()) FAIL() << run.Describe() << ": " << fault;
    const std::string pictureFault = PictureFault(run.window());
    if (!pictureFault.empty()) FAIL() << run.Describe() << ": " << pictureFault;
  }
  if (n >= 5) {
    EXPECT_GT(run.Seen(Verdict::kTheorem1), 0);
    EXPECT_GT(run.Seen(Verdict::kTheorem2), 0);
    EXPECT_GT(run.Seen(Verdict::kDisconnected), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(UpToSevenVertices, EveryGraph, ::testing::Range(1, 8),
                         [](const auto& info) { return std::to_string(info.param) + "vertices"; });

// Random graphs of every density, many of them with their degrees made even (or all but two odd),
// and some split into two parts, so that every verdict comes up often.
TEST(RandomGraphs, EightToTenVerticesAgreeWithTheOracle) {
  std::mt19937_64 random(20240603);
  OracleRun run;
  int n = 0;
  for (int i = 0; i < 120'000; ++i) {
    const int pick = 8 + static_cast<int>(random() % 3);
    if (pick != n || random() % 64 == 0) run.PickCount(n = pick);
    const Pairs pairs(n);
    int part[kMax + 1] = {};
    const int kind = static_cast<int>(random() % 8);  // 0-2 plain, 3-5 even, 6 two odd, 7 split
    for (int v = 1; v <= n; ++v) part[v] = kind == 7 ? static_cast<int>(random() % 2) : 0;
    const double density = std::uniform_real_distribution<double>(0.05, 0.95)(random);
    std::uint64_t graph = 0;
    for (int e = 0; e < pairs.count(); ++e) {
      const auto [a, b] = pairs.ends[e];
      if (part[a] == part[b] && std::bernoulli_distribution(density)(random))
        graph |= std::uint64_t{1} << e;
    }
    if (kind >= 3) {
      // Joining two odd vertices of one part makes both even.
      int degree[kMax + 1] = {};
      for (std::uint64_t rest = graph; rest != 0; rest &= rest - 1) {
        const auto [a, b] = pairs.ends[std::countr_zero(rest)];
        ++degree[a];
        ++degree[b];
      }
      for (int a = 1; a <= n; ++a) {
        if (degree[a] % 2 == 0) continue;
        for (int b = a + 1; b <= n; ++b) {
          if (degree[b] % 2 != 0 && part[a] == part[b]) {
            graph ^= std::uint64_t{1} << pairs.index[a][b];
            ++degree[a];
            ++degree[b];
            break;
          }
        }
      }
      if (kind == 6) graph ^= std::uint64_t{1} << (random() % pairs.count());
    }
    run.EnterGraph(graph, i % 2 == 1);
    const std::string fault = run.CheckAndSolve(true);
    if (!fault.empty()) FAIL() << "graph " << i << ", " << run.Describe() << ": " << fault;
    const std::string pictureFault = PictureFault(run.window());
    if (!pictureFault.empty())
      FAIL() << "graph " << i << ", " << run.Describe() << ": " << pictureFault;
  }
  for (auto verdict : {Verdict::kTheorem1, Verdict::kTheorem2, Verdict::kIsolatedVertex,
                       Verdict::kWrongDegrees, Verdict::kDisconnected})
    EXPECT_GT(run.Seen(verdict), 1000) << static_cast<int>(verdict);
}

}  // namespace
}  // namespace eulerpath::testing
