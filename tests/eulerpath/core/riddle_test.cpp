// Riddles: answers of each kind graded right and wrong with their reasons, the kinds drawn equally
// often, and the run's count.
#include "eulerpath/core/riddle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "tests/eulerpath/core/test_graphs.h"

namespace eulerpath::testing {
namespace {

using Claim = RiddleClaim;

// Each vertex has degree 2, so the parity answer "no odd vertices" is right while the circuit
// claim is still wrong: this graph separates the test for connectedness from the one for degrees.
constexpr char kTwoTriangles[] = "1-2 2-3 1-3 4-5 5-6 4-6";  // all even, in two pieces

// Each row fixes the three marks and the exact order of the lines: odd vertices, then the claim,
// then the start. A wrong odd set gets one line per misjudged vertex: {2, 4} on the house names 4,
// chosen though even, and 5, left out though odd, but not 2. The start is judged by the graph, not
// by the claim: the house wants one even when a circuit was claimed, while K5 claimed as a path
// with start 3 still has the start right and gets no line for it.
TEST(GradeRiddle, GradesEachQuestionWithItsReason) {
  const struct {
    const char* name;
    const char* graph;
    RiddleAnswer answer;
    bool odd, claim, start;
    std::vector<std::string> lines;  // the reason of the check stands for "…"
  } cases[] = {
      {"a path, all right",
       kHouse,
       {{5, 2}, Claim::kPath, 5},
       true,
       true,
       true,
       {"Верно: нечётные вершины — 2 и 5", "Верно: у графа есть эйлеров путь, но не цикл. …",
        "Верно: путь начинается в вершине 5 с нечётной степенью (или в другой нечётной: 2 или 5)"}},
      {"a path, odd vertices and start wrong",
       kHouse,
       {{2, 4}, Claim::kPath, 1},
       false,
       true,
       false,
       {"Вершина 4 чётная: степень 2", "Вершина 5 нечётная: степень 3",
        "Верно: у графа есть эйлеров путь, но не цикл. …",
        "Неверно: эйлеров путь начинается в вершине с нечётной степенью: 2 или 5"}},
      {"a path taken for a circuit, no start",
       kHouse,
       {{2, 5}, Claim::kCircuit, 0},
       true,
       false,
       false,
       {"Верно: нечётные вершины — 2 и 5", "Неверно: у графа есть эйлеров путь, но не цикл. …",
        "Не указано начало: эйлеров путь начинается в вершине с нечётной степенью: 2 или 5"}},
      {"a circuit, all right",
       kK5,
       {{}, Claim::kCircuit, 0},
       true,
       true,
       true,
       {"Верно: нечётных вершин нет", "Верно: у графа есть эйлеров цикл. …"}},
      {"a circuit taken for a path",
       kK5,
       {{3}, Claim::kPath, 3},
       false,
       false,
       true,
       {"Вершина 3 чётная: степень 4", "Неверно: у графа есть эйлеров цикл. …"}},
      {"neither, all right",
       kStar,
       {{1, 2, 3, 4}, Claim::kNeither, 0},
       true,
       true,
       true,
       {"Верно: нечётные вершины — 1, 2, 3 и 4",
        "Верно: у графа нет ни эйлерова цикла, ни эйлерова пути. …"}},
      {"two pieces taken for a circuit",
       kTwoTriangles,
       {{}, Claim::kCircuit, 0},
       true,
       false,
       true,
       {"Верно: нечётных вершин нет",
        "Неверно: у графа нет ни эйлерова цикла, ни эйлерова пути. …"}},
      {"not answered at all",
       kStar,
       {},
       false,
       false,
       true,
       {"Вершина 1 нечётная: степень 3", "Вершина 2 нечётная: степень 1",
        "Вершина 3 нечётная: степень 1", "Вершина 4 нечётная: степень 1",
        "Неверно: у графа нет ни эйлерова цикла, ни эйлерова пути. …"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Graph graph = G(c.graph);
    const RiddleGrade grade = GradeRiddle(graph, c.answer);
    EXPECT_EQ(grade.oddRight, c.odd);
    EXPECT_EQ(grade.claimRight, c.claim);
    EXPECT_EQ(grade.startRight, c.start);
    // The whole answer is right only when all three parts are, so one wrong part is enough to fail
    // it.
    EXPECT_EQ(grade.Right(), c.odd && c.claim && c.start);
    std::vector<std::string> lines = c.lines;
    // The mark "…" takes three bytes in UTF-8, hence the 3 cut off before the reason from Explain
    // is put in its place. The expected text thus follows the wording of the check.
    for (std::string& line : lines)
      if (line.ends_with("…")) line = line.substr(0, line.size() - 3) + Explain(graph).reason;
    EXPECT_EQ(grade.lines, lines);
  }
}

TEST(RandomRiddle, DrawsEachKindEquallyOftenOnFiveToEightVerticesAndFewEdges) {
  // A fixed seed gives the same engine output on each run, so the bounds below don't fail by
  // chance from one run to the next.
  std::mt19937 engine(2026);
  std::map<Claim, int> kinds;
  std::map<int, int> counts;
  for (int round = 0; round < 3000; ++round) {
    const Graph graph = RandomRiddle(engine);
    EXPECT_GE(graph.n, 5);
    EXPECT_LE(graph.n, 8);
    EXPECT_LE(graph.edges.size(), 12u) << EdgeListText(graph);
    // The kind is worked out from the finished graph, so the count tests what was really drawn.
    ++kinds[TrueClaim(graph)];
    ++counts[graph.n];
  }
  // The edge bound leaves the larger counts in the draw.
  for (int n = 5; n <= 8; ++n) EXPECT_GT(counts[n], 300) << n << " vertices";
  for (Claim claim : {Claim::kCircuit, Claim::kPath, Claim::kNeither}) {
    SCOPED_TRACE(RiddleClaimText(claim));
    // 3000 rounds over three kinds give about 1000 each, and a tenth either way is allowed. A kind
    // never drawn reads as 0 from the map and fails here.
    EXPECT_GT(kinds[claim], 900);
    EXPECT_LT(kinds[claim], 1100);
  }
}

// A forfeit raises the total and its own count but not the right answers: 4 of 5 becomes 4 of 6,
// then a second forfeit and a right answer make 5 of 8 with 2 forfeited. The forfeit clause is
// left out of the text while there are none.
TEST(RiddleScore, CountsTheRightAnswersOfTheRun) {
  RiddleScore score;
  EXPECT_EQ(score.Text(), "Загадок решено верно: 0 из 0");
  for (bool right : {true, true, false, true, true}) score.Count(right);
  EXPECT_EQ(score.Text(), "Загадок решено верно: 4 из 5");
  score.Forfeit();
  EXPECT_EQ(score.Text(), "Загадок решено верно: 4 из 6, не засчитано: 1");
  score.Forfeit();
  score.Count(true);
  EXPECT_EQ(score.Right(), 5);
  EXPECT_EQ(score.Text(), "Загадок решено верно: 5 из 8, не засчитано: 2");
}

}  // namespace
}  // namespace eulerpath::testing
