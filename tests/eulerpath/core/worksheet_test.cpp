// The worksheet's tasks: the kinds and counts the teacher chose, the same sheet for the same
// variant, and a key that graph theory (the oracle) agrees with for every task.
#include "eulerpath/core/worksheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "tests/support/euler_oracle.h"

namespace eulerpath::testing {
namespace {

// Checks a drawn worksheet from several sides: the mix of kinds, the limits on vertices,
// repeatability by seed, the order of the tasks and the text of the key. A task's own verdict is
// turned into a kind and counted against what was asked, while the separate oracle judges the same
// graph anew and tries the stored answer on it. Differences come back as text, so that a failed
// check prints what went wrong. The key's sentences are checked on tasks filled in by hand, and
// the tests share no state.
RandomKind KindOf(const WorksheetTask& task) {
  if (task.explanation.verdict == eulerpath::Verdict::kTheorem1) return RandomKind::kEulerCircuit;
  if (task.explanation.verdict == eulerpath::Verdict::kTheorem2) return RandomKind::kEulerPath;
  return RandomKind::kNeither;
}

// Empty when the key of `task` is right by the oracle: the verdict, and the answer list an Euler
// trail of the graph.
std::string KeyFault(const WorksheetTask& task) {
  // The oracle gets its graph from the matrix text, not from the task's edge list, so it judges
  // what the matrix shows.
  const EulerGraph graph = GraphOfMatrix(MatrixOf(task.graph));
  const Judgement judgement = Judge(graph);
  if (judgement.Message() != task.explanation.message)
    return "verdict " + task.explanation.message + ", oracle " + judgement.Message();
  // Catches both mismatches: an Eulerian graph whose answer is empty, and an answer given for a
  // graph that has none. Past this line an Eulerian graph has an answer to try.
  if (judgement.Eulerian() != !task.answer.empty()) return "an answer where none is, or none";
  if (judgement.Eulerian()) return TrailFault(graph, task.answer);
  return "";
}

TEST(Worksheet, HasTheChosenCountsKindsAndVertices) {
  const struct {
    const char* name;
    // Filled by position: tasks, circuit, path, neither, fewest, most, seed, inputFirst. {5,
    // false, true, false, 6, 6, 99, false} asks for five path graphs on exactly six vertices with
    // seed 99.
    WorksheetChoices choices;
    std::map<RandomKind, int> kinds;
  } cases[] = {
      {"six of every kind",
       {6, true, true, true, 4, 7, 11, false},
       {{RandomKind::kEulerCircuit, 2}, {RandomKind::kEulerPath, 2}, {RandomKind::kNeither, 2}}},
      {"twelve circuits and paths",
       {12, true, true, false, 3, 10, 5, false},
       {{RandomKind::kEulerCircuit, 6}, {RandomKind::kEulerPath, 6}}},
      {"one without", {1, false, false, true, 10, 10, 3, false}, {{RandomKind::kNeither, 1}}},
      {"five paths on exactly 6",
       {5, false, true, false, 6, 6, 99, false},
       {{RandomKind::kEulerPath, 5}}},
  };
  for (const auto& c : cases) {
    const std::vector<WorksheetTask> tasks = MakeWorksheet(c.choices, Graph{});
    ASSERT_EQ(static_cast<int>(tasks.size()), c.choices.tasks) << c.name;
    // Holds an entry only for a kind that was met, so the comparison of whole maps below also
    // fails when a kind turns up that was not chosen.
    std::map<RandomKind, int> kinds;
    for (const WorksheetTask& task : tasks) {
      ++kinds[KindOf(task)];
      EXPECT_GE(task.graph.n, c.choices.fewest) << c.name;
      EXPECT_LE(task.graph.n, c.choices.most) << c.name;
      EXPECT_EQ(KeyFault(task), "") << c.name << ": " << MatrixOf(task.graph);
    }
    EXPECT_EQ(kinds, c.kinds) << c.name;
  }
}

TEST(Worksheet, TheSameVariantGivesTheSameSheetAndAnotherAnother) {
  WorksheetChoices choices;
  choices.tasks = 12;
  choices.fewest = 3;
  choices.most = 10;
  // Sets the seed in the shared choices before drawing, so the result does not depend on which
  // call of a comparison runs first. The order of the tasks counts too, since the matrices are
  // kept in sheet order.
  const auto matrices = [&](std::uint32_t seed) {
    choices.seed = seed;
    std::vector<std::string> all;
    for (const WorksheetTask& task : MakeWorksheet(choices, Graph{})) {
      all.push_back(MatrixOf(task.graph));
    }
    return all;
  };
  EXPECT_EQ(matrices(2024), matrices(2024));
  // One differing matrix is enough; the two sheets may still have some graphs in common.
  EXPECT_NE(matrices(2024), matrices(2025));
}

TEST(Worksheet, EveryKeyIsRightByTheOracleOverManyVariants) {
  // 200 seeds of 12 tasks make 2400 keys. The message names the seed, which is enough to draw the
  // failing sheet again.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    WorksheetChoices choices;
    choices.tasks = 12;
    choices.fewest = 3;
    choices.most = 10;
    choices.seed = seed;
    // Starts at zero for each sheet, so the first task passes whatever its size. Equal counts in a
    // row are allowed.
    std::size_t edges = 0;
    for (const WorksheetTask& task : MakeWorksheet(choices, Graph{})) {
      ASSERT_EQ(KeyFault(task), "") << "seed " << seed << ": " << MatrixOf(task.graph);
      // From fewer edges to more.
      ASSERT_GE(task.graph.edges.size(), edges) << "seed " << seed;
      edges = task.graph.edges.size();
    }
  }
}

TEST(Worksheet, TheInputWindowsGraphComesFirstWhenAsked) {
  // Five vertices and six edges, with vertices 2 and 5 of degree 3 and the rest of degree 2.
  const Graph house = ParseGraph("1-2, 2-3, 3-4, 4-5, 5-1, 2-5").graph;
  WorksheetChoices choices;
  choices.tasks = 3;
  choices.inputFirst = true;
  const std::vector<WorksheetTask> tasks = MakeWorksheet(choices, house);
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(MatrixOf(tasks[0].graph), MatrixOf(house));
  EXPECT_EQ(KeyFault(tasks[0]), "");
  // First whatever its edges; the drawn ones after it in their order.
  choices.tasks = 12;
  // Three vertices hold at most three edges, so the house with its six would come last if it were
  // sorted with the drawn graphs.
  choices.fewest = choices.most = 3;
  const std::vector<WorksheetTask> small = MakeWorksheet(choices, house);
  EXPECT_EQ(MatrixOf(small[0].graph), MatrixOf(house));
  // Starts with the pair 1 and 2, both drawn; the pair with the house would break the order.
  for (std::size_t k = 2; k < small.size(); ++k)
    EXPECT_LE(small[k - 1].graph.edges.size(), small[k].graph.edges.size()) << k;
  choices.inputFirst = false;
  // With all tasks on three vertices, no drawn matrix can equal the five-vertex house by chance.
  EXPECT_NE(MatrixOf(MakeWorksheet(choices, house)[0].graph), MatrixOf(house));
}

TEST(Worksheet, KeyLinesSayVerdictReasonWalkAndAnswer) {
  WorksheetTask triangle;
  triangle.graph = ParseGraph("1-2, 2-3, 3-1").graph;
  triangle.explanation = Explain(triangle.graph);
  triangle.answer = {"1-3", "3-2", "2-1"};
  // The answer's trail 1, 3, 2, 1 read backwards. The two differ so that the expected lines show
  // which field each is written from.
  triangle.walk = {1, 2, 3, 1};
  EXPECT_EQ(KeyLines(2, triangle),
            (std::vector<std::string>{
                "Задание 2. Граф является Эйлеровым по 1 теореме.",
                "Степени всех вершин чётны, и граф связен, поэтому по 1 теореме граф эйлеров: в "
                "нём есть эйлеров цикл.",
                "Эйлеров цикл: 1 → 2 → 3 → 1.", "Ответ программы: 1-3, 3-2, 2-1",
                "Засчитывается любой эйлеров цикл этого графа: с любой вершины, в любую "
                "сторону."}));
  WorksheetTask zigzag;
  zigzag.graph = ParseGraph("1-2, 2-3, 3-4").graph;
  zigzag.explanation = Explain(zigzag.graph);
  zigzag.answer = {"1-2", "2-3", "3-4"};
  // The walk starts at 4, yet the sentence expected below names the ends as 1 and 4.
  zigzag.walk = {4, 3, 2, 1};
  EXPECT_EQ(KeyLines(1, zigzag).back(),
            "Засчитывается любой эйлеров путь этого графа: из вершины 1 в 4 или обратно.");
  WorksheetTask lone;
  // Vertex 3 has no edges. Vertices 1 and 2 are the only odd ones, but the lone vertex leaves the
  // graph unconnected, so there is no path; answer and walk stay empty.
  lone.graph = ParseGraph("1-2, 3").graph;
  lone.explanation = Explain(lone.graph);
  const std::vector<std::string> lines = KeyLines(1, lone);
  // Two lines fewer than for the triangle: no program's answer and no note on what else is
  // accepted. The check also guards the indexing below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Задание 1. Граф не является Эйлеровым.");
  EXPECT_EQ(lines[2], "Эйлерова цикла и пути нет.");
  EXPECT_EQ(TaskQuestion(4),
            "Задание 4. Есть ли в графе эйлеров цикл или путь? Если есть, запишите его.");
}

TEST(Worksheet, ChoicesOutOfRangeAreBroughtIn) {
  // Fewest 12 and most 1 are both outside the range and the wrong way round; limiting each to
  // 3..10 alone would leave 10 and 3. With no kind chosen, all three are switched on.
  const WorksheetChoices in = Sanitized({40, false, false, false, 12, 1, 7, false});
  EXPECT_EQ(in.tasks, 12);
  EXPECT_EQ(in.fewest, 3);
  EXPECT_EQ(in.most, 10);
  EXPECT_TRUE(in.circuit && in.path && in.neither);
}

}  // namespace
}  // namespace eulerpath::testing
