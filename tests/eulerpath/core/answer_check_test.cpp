// A homework answer checked against the graph: right answers in both forms, the program's own and
// others, wrong ones with the first wrong line and why, and text that is no answer at all.
#include "eulerpath/core/answer_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "eulerpath/core/explanation.h"
#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/random_graph.h"
#include "eulerpath/core/walk_text.h"
#include "eulerpath/core/walk_trace.h"
#include "tests/eulerpath/core/test_graphs.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

struct Solved {
  explicit Solved(const char* edges) {
    std::string text(edges);
    for (char& c : text)
      if (c == ' ') c = '\n';
    graph = ParseGraph(text).graph;
    w.Enter(graph.n, edges);
    w.ops.Button2Click();
    w.ops.Button3Click();
  }
  // The answer list as the answer window shows it, one line an edge.
  std::string Lines() const {
    std::string text;
    for (const std::string& line : w.controls.answer()) text += line + "\n";
    return text;
  }
  Graph graph;
  InputWindow w;
};

TEST(CheckAnswer, TheProgramsOwnAnswerIsRightInEitherForm) {
  for (const char* edges : {kHouse, kK5, kBowTie, "1-2 2-3 3-4"}) {
    SCOPED_TRACE(edges);
    const Solved s(edges);
    const std::vector<int> walk = WalkOfAnswer(s.w.controls.state.AnswerEdges());
    std::string arrows, spaced;
    for (int v : walk) {
      arrows += (arrows.empty() ? "" : " → ") + std::to_string(v);
      spaced += (spaced.empty() ? "" : " ") + std::to_string(v);
    }
    for (const std::string& text : {s.Lines(), arrows, spaced}) {
      SCOPED_TRACE(text);
      const AnswerCheck check = CheckAnswer(s.graph, text);
      EXPECT_TRUE(check.right) << check.message;
      EXPECT_TRUE(check.sameAsProgram);
      EXPECT_EQ(check.line, 0);
      EXPECT_EQ(check.message.substr(0, 10), "Верно");
      EXPECT_NE(check.message.find(", как у программы"), std::string::npos);
    }
    EXPECT_EQ(ProgramWalk(s.graph), walk);
  }
}

TEST(CheckAnswer, TheProgramsListWrittenFromItsFirstEdgeIsRightInTheWalksOwnOrder) {
  for (const char* edges : {kHouse, kK5, kBowTie, "1-2 2-3 3-4"}) {
    SCOPED_TRACE(edges);
    const Solved s(edges);
    // The answer list's lines from the last one up: the walk from its start.
    std::string firstEdgeFirst;
    const auto& lines = s.w.controls.answer();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) firstEdgeFirst += *line + "\n";
    const AnswerCheck check = CheckAnswer(s.graph, firstEdgeFirst);
    EXPECT_TRUE(check.right) << check.message;
    EXPECT_TRUE(check.sameAsProgram);
    EXPECT_EQ(check.walk, ProgramWalk(s.graph));
    EXPECT_EQ(check.message, RightWalkText(check.walk) +
                                 ", как у программы, но в порядке самого пути: программа пишет "
                                 "рёбра от последнего к первому");
    // As the program writes it, nothing more is said.
    EXPECT_EQ(CheckAnswer(s.graph, s.Lines()).message,
              RightWalkText(ProgramWalk(s.graph)) + ", как у программы");
  }
}

TEST(CheckAnswer, AnotherWalkOfAllEdgesIsRightTooAndSaidToDiffer) {
  const struct {
    const char* name;
    const char* graph;
    const char* text;
    const char* message;
  } cases[] = {
      {"house, lines", kHouse, "2-1\n1-5\n5-2\n2-3\n3-4\n4-5",
       "Верно: эйлеров путь из 6 рёбер. Ответ отличается от ответа программы, но тоже верен: "
       "подходит любой путь по всем рёбрам, по одному разу"},
      {"house, edges turned and spaced, CRLF", kHouse, "1 - 2\r\n5-1\r\n\r\n2–5\r\n3-2\n4-3\n5-4",
       nullptr},
      {"K5, arrows", kK5, "1 -> 2 -> 3 -> 4 -> 5 -> 1 -> 3 -> 5 -> 2 -> 4 -> 1", nullptr},
      {"bow tie, from 3", kBowTie, "3, 4, 5, 3, 2, 1, 3", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Solved s(c.graph);
    const AnswerCheck check = CheckAnswer(s.graph, c.text);
    EXPECT_TRUE(check.right) << check.message;
    EXPECT_FALSE(check.sameAsProgram);
    if (c.message != nullptr) {
      EXPECT_EQ(check.message, c.message);
    }
  }
}

TEST(CheckAnswer, AWrongAnswerNamesItsFirstWrongLineAndWhy) {
  const struct {
    const char* name;
    const char* graph;
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"an edge not in the graph", kHouse, "5-1\n1-2\n2-4", 3,
       "Строка 3: вершины 2 и 4 не соединены ребром"},
      {"an edge twice", kHouse, "2-1\n1-5\n5-2\n2-1", 4, "Строка 4: ребро 2-1 уже было в строке 1"},
      {"a line not joined to the one before", kHouse, "2-1\n\n3-4", 3,
       "Строка 3: ребро 3-4 не продолжает путь: строка 1 кончается в вершине 1"},
      // The first wrong line is named, also where a later line breaks the path because of it.
      {"an edge twice, then a line not joined", kBowTie, "3-4\n4-5\n5-3\n3-2\n2-3\n1-2", 5,
       "Строка 5: ребро 2-3 уже было в строке 4"},
      {"an edge not in the graph, then a line not joined", kHouse, "2-1\n1-4\n3-5", 2,
       "Строка 2: вершины 1 и 4 не соединены ребром"},
      {"a path started at an even vertex, then a line not joined", kHouse, "1-2\n4-5", 1,
       "Строка 1: эйлеров путь начинается в вершине с нечётной степенью: 2 или 5"},
      {"a path started at an even vertex", kHouse, "1-2\n2-3", 1,
       "Строка 1: эйлеров путь начинается в вершине с нечётной степенью: 2 или 5"},
      {"a walk's step not joined", kHouse, "2 1 3", 1,
       "Строка 1, шаг 2: вершины 1 и 3 не соединены ребром"},
      {"a vertex beyond the graph", kK5, "1\n2\n7", 3,
       "Строка 3, шаг 2: вершины 7 нет: вершины от 1 до 5"},
      {"edges left out", kK5, "1 → 2 → 3 → 1", 0,
       "Не хватает рёбер: 1-4, 1-5, 2-4, 2-5, 3-4, 3-5, 4-5 — пройдено 3 из 10"},
      {"one edge left out", kBowTie, "1-2\n2-3\n3-4\n4-5\n5-3", 0,
       "Не хватает ребра 1-3 — пройдено 5 из 6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Solved s(c.graph);
    const AnswerCheck check = CheckAnswer(s.graph, c.text);
    EXPECT_FALSE(check.right);
    EXPECT_FALSE(check.textError);
    EXPECT_EQ(check.line, c.line);
    EXPECT_EQ(check.message, c.message);
  }
}

TEST(CheckAnswer, TextThatIsNoAnswerGetsAPastedGraphsKindOfMessage) {
  const struct {
    const char* name;
    const char* graph;
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"a word among edges", kHouse, "2-1\n1-x", 2,
       "Строка 2: «1-x» — не ребро: ребро пишется «a-b», например «1-2»"},
      {"a word among vertices", kHouse, "2 1 пять", 1, "Строка 1: «пять» — не номер вершины"},
      {"nothing but blanks", kHouse, " \n\t\n", 0,
       "Текст пуст: введите ответ — рёбра «a-b» по строкам или вершины пути через пробел"},
      {"a long word cut", kHouse, "\n1-абвгдеёжзийклмнопрстуф", 2,
       "Строка 2: «1-абвгдеёжзийклм…» — не ребро: ребро пишется «a-b», например «1-2»"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Solved s(c.graph);
    const AnswerCheck check = CheckAnswer(s.graph, c.text);
    EXPECT_FALSE(check.right);
    EXPECT_TRUE(check.textError);
    EXPECT_EQ(check.line, c.line);
    EXPECT_EQ(check.message, c.message);
  }
  // A NUL byte pasted into a word is named by its sign, and the rest of the message follows it.
  using namespace std::string_literals;
  const Solved house(kHouse);
  EXPECT_EQ(CheckAnswer(house.graph, "2-1\n1-\0x"s).message,
            "Строка 2: «1-␀x» — не ребро: ребро пишется «a-b», например «1-2»");
  const Solved star("1-2 1-3 1-4");
  EXPECT_EQ(CheckAnswer(star.graph, "1-2").message,
            "Граф не является Эйлеровым, у него нет эйлерова пути. " + Explain(star.graph).reason);
}

// No answer of a graph of 10 vertices is longer than 64 KiB or than 45 edges: a longer text is
// refused by its length before it is read, and a walk is judged by its first 47 pieces.
TEST(CheckAnswer, StopsWhereTheLengthSettlesIt) {
  const Solved house(kHouse);
  const AnswerCheck huge = CheckAnswer(house.graph, std::string(10 << 20, '1'));
  EXPECT_TRUE(huge.textError);
  EXPECT_EQ(huge.line, 0);
  EXPECT_EQ(huge.message,
            "Текст длиннее 64 КиБ (10240 КиБ), а ответ из 45 рёбер занимает меньше 1 КиБ: это не "
            "ответ");

  // The walk goes wrong at its 8th vertex; a word far past the 47th is not read.
  std::string walk = "2 1 5 4 3 2 5";
  for (int i = 0; i < 45; ++i) walk += " 2";
  const AnswerCheck wrong = CheckAnswer(house.graph, walk + "\nпять");
  EXPECT_FALSE(wrong.textError);
  EXPECT_EQ(wrong.message, "Строка 1, шаг 7: ребро 5-2 уже было в строке 1");

  // The longest walk on 10 vertices, 40 edges (every vertex but its partner), is read whole.
  std::string edges;
  for (int u = 1; u <= 10; ++u)
    for (int v = u + 1; v <= 10; ++v)
      if (!(u % 2 == 1 && v == u + 1)) edges += std::to_string(u) + "-" + std::to_string(v) + " ";
  const Solved dense(edges.c_str());
  ASSERT_EQ(dense.graph.edges.size(), 40u);
  const AnswerCheck right = CheckAnswer(dense.graph, dense.Lines());
  EXPECT_TRUE(right.right) << right.message;
}

TEST(ProgramWalk, IsTheWalkTheSearchWritesForRandomGraphs) {
  std::mt19937 engine(5);
  for (int round = 0; round < 150; ++round) {
    const Graph graph = RandomGraph(kRandomKinds[round % 3], 2 + round % 9, engine);
    std::string edges;
    for (const auto& [u, v] : graph.edges)
      edges += std::to_string(u) + "-" + std::to_string(v) + " ";
    InputWindow w;
    w.Enter(graph.n, edges);
    w.ops.Button2Click();
    if (!w.controls.state.Solve()) {
      EXPECT_TRUE(ProgramWalk(graph).empty());
      continue;
    }
    w.ops.Button3Click();
    EXPECT_EQ(ProgramWalk(graph), WalkOfAnswer(w.controls.state.AnswerEdges()));
  }
}

}  // namespace
}  // namespace eulerpath::testing
