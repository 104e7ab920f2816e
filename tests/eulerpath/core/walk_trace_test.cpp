// The student's walk checked at every step: each refusal, the bridge warning, the stuck report with
// the step that went wrong, taking steps back, and success for the program's own walk and others.
#include "eulerpath/core/walk_trace.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/random_graph.h"
#include "eulerpath/core/walk_text.h"
#include "platform/core/wording.h"
#include "tests/eulerpath/core/test_graphs.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using Edges = std::vector<std::pair<int, int>>;
using Outcome = WalkTrace::Outcome;
using platform::ArrowsText;
using platform::EdgeText;

// Further graphs the tests walk, as edge lists.
constexpr char kPath[] = "1-2 2-3 3-4";                     // a path graph: 1 and 4 odd
constexpr char kBridged[] = "1-2 2-3 1-3 3-4 4-5 5-6 4-6";  // two triangles and the bridge 3-4

// Chooses each vertex of `walk` in turn; the outcome of the last.
Outcome Walk(WalkTrace& trace, const std::vector<int>& walk) {
  for (int v : walk) trace.Choose(v);
  return trace.Last();
}

TEST(WalkTrace, RefusesAStepThatCannotBeTakenAndChangesNothing) {
  const struct {
    const char* name;
    const char* graph;
    std::vector<int> walk;  // taken before
    int choose;             // a vertex, or the edge choose / 100 - choose % 100 when above 100
    const char* sentence;
  } cases[] = {
      {"a path's start at an even vertex",
       kHouse,
       {},
       1,
       "Вершина 1 не подходит для начала: её степень 2 чётная, а эйлеров путь начинается в "
       "вершине с нечётной степенью"},
      {"a vertex not joined", kHouse, {2}, 4, "Вершины 2 и 4 не соединены ребром"},
      {"an edge already walked", kBowTie, {1, 3}, 1, "Ребро 3-1 уже пройдено"},
      {"the same vertex again", kPath, {1}, 1, "Вы уже в вершине 1"},
      {"a number beyond the graph", kK5, {1}, 10, "Вершины 10 нет: вершины от 1 до 5"},
      {"an edge away from the walk", kHouse, {2}, 304, "Ребро 3-4 не выходит из вершины 2"},
      {"an edge before the start", kK5, {}, 102, "Сначала выберите начальную вершину"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WalkTrace trace(G(c.graph));
    Walk(trace, c.walk);
    const auto left = trace.Left();
    const Outcome outcome =
        c.choose > 100 ? trace.ChooseEdge(c.choose / 100, c.choose % 100) : trace.Choose(c.choose);
    EXPECT_EQ(outcome, Outcome::kRefused);
    EXPECT_EQ(trace.Sentence(), c.sentence);
    EXPECT_EQ(trace.Walk(), c.walk);
    EXPECT_EQ(trace.Left(), left);
  }
}

TEST(WalkTrace, AGraphWithoutAWalkSaysWhyAndDoesNotStart) {
  for (const char* graph : {kStar, "1-2 2-3 1-3 4-5 5-6 4-6"}) {
    SCOPED_TRACE(graph);
    WalkTrace trace(G(graph));
    EXPECT_FALSE(trace.CanStart());
    EXPECT_EQ(trace.Sentence(), "Граф не является Эйлеровым. " + Explain(G(graph)).reason);
    trace.Choose(1);
    EXPECT_TRUE(trace.Walk().empty());
  }
}

TEST(WalkTrace, EachStepAndTheStartSayWhereTheWalkStands) {
  WalkTrace trace(G(kHouse));
  // The start is asked for without naming the odd vertices: the degrees are the clue.
  EXPECT_EQ(trace.Sentence(),
            "Выберите начало: эйлеров путь начинается в вершине с нечётной степенью");
  EXPECT_EQ(trace.Choose(5), Outcome::kStep);
  EXPECT_EQ(trace.Sentence(), "Начало в вершине 5. Выберите соседнюю вершину");
  EXPECT_EQ(trace.ChooseEdge(1, 5), Outcome::kStep);  // an edge, either way round
  EXPECT_EQ(trace.Sentence(), "Шаг 1: 5-1, вы в вершине 1. Осталось рёбер: 5");
  EXPECT_EQ(trace.Walk(), (std::vector<int>{5, 1}));
  EXPECT_EQ(trace.Left(), (Edges{{1, 2}, {2, 3}, {2, 5}, {3, 4}, {4, 5}}));
  EXPECT_EQ(WalkTrace(G(kK5)).Sentence(),
            "Выберите начало: все степени чётные, эйлеров цикл можно начать в любой вершине");
}

TEST(WalkTrace, ABridgeTakenWhileAnotherEdgeWasFreeIsTakenWithAWarning) {
  const struct {
    const char* name;
    const char* graph;
    std::vector<int> walk;
    const char* warning;
    int step;
  } cases[] = {
      {"from the bridge's end into the other cycle",
       kBridged,
       {4, 3},
       "4-3 — мост: рёбра 4-5, 4-6, 5-6 после него станут недоступны",
       1},
      {"a bridge that is the only way on",
       kPath,
       {1, 2, 3},  // no bridge: the path has no other way
       nullptr,
       0},
      {"from the bridge's other end",
       kBridged,
       {3, 4},
       "3-4 — мост: рёбра 1-2, 1-3, 2-3 после него станут недоступны",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WalkTrace trace(G(c.graph));
    const Outcome outcome = Walk(trace, c.walk);
    EXPECT_EQ(trace.Walk(), c.walk);
    if (c.warning == nullptr) {
      EXPECT_EQ(outcome, Outcome::kStep);
      EXPECT_TRUE(trace.BridgeSteps().empty());
      continue;
    }
    EXPECT_EQ(outcome, Outcome::kBridge);
    EXPECT_EQ(trace.BridgeSteps(), std::vector<int>{c.step});
    EXPECT_EQ(trace.Sentence().substr(0, std::string(c.warning).size()), c.warning);
  }
  WalkTrace single(G("1-2 2-3 3-4 4-1 4-5"));  // the bridge's end has no other edge: no warning
  EXPECT_EQ(Walk(single, {5, 4}), Outcome::kStep);
  EXPECT_TRUE(single.BridgeSteps().empty());
}

// The word «мост» is explained where a walk first meets it: at its first bridge, or where the walk
// is stuck at the bridge's own step; later mentions leave it out.
TEST(WalkTrace, ABridgeIsExplainedWhereTheWordFirstComes) {
  const std::string meaning = "(мост — ребро, без которого граф распадается на части)";
  WalkTrace trace(G(kBridged));
  EXPECT_EQ(Walk(trace, {4, 3}), Outcome::kBridge);
  EXPECT_EQ(trace.Sentence(), "4-3 — мост: рёбра 4-5, 4-6, 5-6 после него станут недоступны " +
                                  meaning + ". Шаг 1: 4-3, вы в вершине 3. Осталось рёбер: 6");
  // Stuck later, the step is named a bridge without the meaning again.
  Walk(trace, {1, 2, 3});
  ASSERT_TRUE(trace.Stuck());
  EXPECT_EQ(trace.Sentence().find(meaning), std::string::npos);
  EXPECT_NE(trace.Sentence().find("4-3 — мост."), std::string::npos);
  // Taken back and taken again, the walk meets it again as new.
  trace.BackTo(1);
  EXPECT_EQ(Walk(trace, {3}), Outcome::kBridge);
  EXPECT_NE(trace.Sentence().find(meaning), std::string::npos);

  WalkTrace tail(G("1-2 2-3 3-1 3-4"));  // 3-4 from 3 leads to a dead end at once
  EXPECT_EQ(Walk(tail, {3, 4}), Outcome::kStuck);
  EXPECT_EQ(tail.Sentence(),
            "Тупик в вершине 4: не пройдены рёбра 1-2, 1-3, 2-3. Ошибка — шаг 1: 3-4 — мост " +
                meaning + ". Enter — вернуться к этому шагу");
}

TEST(WalkTrace, StuckWithEdgesLeftNamesThemAndTheStepThatWentWrong) {
  const struct {
    const char* name;
    const char* graph;
    std::vector<int> walk;
    int wrong;
    const char* sentence;
  } cases[] = {
      {"the bridge taken first",
       kBridged,
       {4, 3, 1, 2, 3},
       1,
       "Тупик в вершине 3: не пройдены рёбра 4-5, 4-6, 5-6. Ошибка — шаг 1: 4-3 — мост. Enter — "
       "вернуться к этому шагу"},
      {"K5 back at its start too early",
       kK5,
       {1, 2, 3, 1, 4, 2, 5, 1},
       7,
       // Stuck at the bridge's own step: the word is explained here.
       "Тупик в вершине 1: не пройдены рёбра 3-4, 3-5, 4-5. Ошибка — шаг 7: 5-1 — мост (мост — "
       "ребро, без которого граф распадается на части). Enter — вернуться к этому шагу"},
      {"one edge left",
       "1-2 2-3 3-4 4-1 4-5 5-6 6-4 1-7 7-8 8-1",
       {1, 2, 3, 4, 1, 7, 8, 1},
       4,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WalkTrace trace(G(c.graph));
    EXPECT_EQ(Walk(trace, c.walk), Outcome::kStuck);
    EXPECT_TRUE(trace.Stuck());
    EXPECT_EQ(trace.WrongStep(), c.wrong);
    if (c.sentence != nullptr) {
      EXPECT_EQ(trace.Sentence(), c.sentence);
    }
    // Going back to the wrong step leaves the walk just before it, with a walk of all edges open.
    trace.BackTo(c.wrong);
    EXPECT_EQ(trace.Steps(), c.wrong - 1);
    EXPECT_EQ(trace.Walk(), std::vector<int>(c.walk.begin(), c.walk.begin() + c.wrong));
    EXPECT_TRUE(EdgeSet::Of([&] {
                  Graph left = G(c.graph);
                  left.edges = trace.Left();
                  return left;
                }())
                    .WalkFrom(trace.Current()));
  }
}

TEST(WalkTrace, TakingStepsBackRestoresTheEdgesAndTheBridgeMarks) {
  WalkTrace trace(G(kBridged));
  Walk(trace, {4, 3, 1});
  EXPECT_TRUE(trace.TakeBack());
  EXPECT_EQ(trace.Sentence(), "Шаг 2 отменён. Шаг 1: 4-3, вы в вершине 3. Осталось рёбер: 6");
  EXPECT_TRUE(trace.TakeBack());
  EXPECT_TRUE(trace.BridgeSteps().empty());
  EXPECT_EQ(trace.Left().size(), 7u);
  EXPECT_TRUE(trace.TakeBack());  // the start itself
  EXPECT_TRUE(trace.Walk().empty());
  EXPECT_FALSE(trace.TakeBack());
  EXPECT_EQ(trace.Choose(3), Outcome::kStep);  // started again
}

// The program's own walk: the search's answer, as the picture reads it.
std::vector<int> SearchedWalk(const Graph& graph) {
  InputWindow w;
  std::string edges;
  for (const auto& [u, v] : graph.edges) edges += EdgeText(u, v) + " ";
  w.Enter(graph.n, edges);
  w.ops.Button2Click();
  w.ops.Button3Click();
  return WalkOfAnswer(w.controls.state.AnswerEdges());
}

TEST(WalkTrace, AnyWalkOfAllEdgesIsRightTheProgramsOwnAndOthers) {
  const struct {
    const char* name;
    const char* graph;
    std::vector<int> other;  // a walk of all edges the program does not take
    const char* verdict;
  } cases[] = {
      {"house", kHouse, {2, 1, 5, 2, 3, 4, 5}, "Верно: эйлеров путь из 6 рёбер"},
      {"bow tie", kBowTie, {3, 4, 5, 3, 2, 1, 3}, "Верно: эйлеров цикл из 6 рёбер"},
      {"K5", kK5, {1, 2, 3, 4, 5, 1, 3, 5, 2, 4, 1}, "Верно: эйлеров цикл из 10 рёбер"},
      {"path", kPath, {1, 2, 3, 4}, "Верно: эйлеров путь из 3 рёбер"},
      {"bridged cycles", kBridged, {3, 1, 2, 3, 4, 5, 6, 4}, "Верно: эйлеров путь из 7 рёбер"},
      {"one edge", "1-2", {1, 2}, "Верно: эйлеров путь из 1 ребра"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Graph graph = G(c.graph);
    const std::vector<int> own = SearchedWalk(graph);
    for (const std::vector<int>& walk : {own, c.other}) {
      SCOPED_TRACE(ArrowsText(walk));
      WalkTrace trace(graph);
      EXPECT_EQ(Walk(trace, walk), Outcome::kDone);
      EXPECT_EQ(trace.Sentence(), std::string(c.verdict) + ": " + ArrowsText(walk));
      EXPECT_TRUE(trace.BridgeSteps().empty());
      EXPECT_TRUE(trace.Left().empty());
      trace.Choose(walk.back() == 1 ? 2 : 1);  // nothing more to do once done
      EXPECT_EQ(trace.Last(), Outcome::kDone);
    }
  }
}

TEST(WalkTrace, RandomGraphsTheProgramsWalkNeverTakesABridgeAndAlwaysEnds) {
  std::mt19937 engine(24);
  for (int round = 0; round < 200; ++round) {
    const RandomKind kind = round % 2 == 0 ? RandomKind::kEulerCircuit : RandomKind::kEulerPath;
    const Graph graph = RandomGraph(kind, 3 + round % 8, engine);
    const std::vector<int> own = SearchedWalk(graph);
    WalkTrace trace(graph);
    for (int v : own) {
      const Outcome outcome = trace.Choose(v);
      ASSERT_NE(outcome, Outcome::kRefused) << trace.Sentence();
      ASSERT_NE(outcome, Outcome::kBridge) << trace.Sentence();
      ASSERT_NE(outcome, Outcome::kStuck) << trace.Sentence();
    }
    EXPECT_TRUE(trace.Done()) << round;
  }
}

TEST(EdgeSet, TheBridgeTestAgreesWithRemovingTheEdgeAndSearching) {
  std::mt19937 engine(7);
  for (int round = 0; round < 300; ++round) {
    EdgeSet set(10);
    for (int u = 1; u <= 10; ++u)
      for (int v = u + 1; v <= 10; ++v)
        if (engine() % 4 == 0) set.Add(u, v);
    for (const auto& [u, v] : set.Edges()) {
      // Without u-v, a walk of the component from v: u reached or not.
      EdgeSet without = set;
      without.Remove(u, v);
      std::vector<bool> seen(11, false);
      std::vector<int> stack{v};
      seen[v] = true;
      while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        for (int b = 1; b <= 10; ++b)
          if (without.Has(a, b) && !seen[b]) seen[b] = true, stack.push_back(b);
      }
      EXPECT_EQ(set.IsBridge(u, v), !seen[u]);
      EXPECT_EQ(set.CutOffBy(u, v).empty(), seen[u] || without.Degree(u) == 0);
    }
  }
}

}  // namespace
}  // namespace eulerpath::testing
