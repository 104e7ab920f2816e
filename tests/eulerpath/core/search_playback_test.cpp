// The search played back: the steps the search records as it runs, and what each frame shows.
#include "eulerpath/core/search_playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using Edges = std::vector<std::pair<int, int>>;

// The two triangles sharing vertex 3, solved from vertex 1: 1-2-3-1 is walked first, the search is
// stuck at 1 and finishes it, then 3-4-5-3 is spliced in on the way back.
struct BowTie : ::testing::Test {
  BowTie() {
    w.Enter(5, "1-2 2-3 1-3 3-4 4-5 3-5");
    w.ops.Button2Click();
    w.ops.Button3Click();
  }
  PlaybackFrame At(int step) { return FrameAt(w.controls.state.SearchSteps(), step); }
  InputWindow w;
};

TEST_F(BowTie, TheSearchRecordsEachGoAndFinishWithTheLineItWrote) {
  using K = SearchStep::Kind;
  EXPECT_EQ(w.controls.state.SearchSteps(), (std::vector<SearchStep>{{K::kGo, 1, 2, -1},
                                                                     {K::kGo, 2, 3, -1},
                                                                     {K::kGo, 3, 1, -1},
                                                                     {K::kFinish, 1, 0, -1},
                                                                     {K::kGo, 3, 4, -1},
                                                                     {K::kGo, 4, 5, -1},
                                                                     {K::kGo, 5, 3, -1},
                                                                     {K::kFinish, 3, 0, 0},
                                                                     {K::kFinish, 5, 0, 1},
                                                                     {K::kFinish, 4, 0, 2},
                                                                     {K::kFinish, 3, 0, 3},
                                                                     {K::kFinish, 2, 0, 4},
                                                                     {K::kFinish, 1, 0, 5}}));
  EXPECT_EQ(w.controls.answer(),
            (std::vector<std::string>{"1-3", "3-5", "5-4", "4-3", "3-2", "2-1"}));
}

TEST_F(BowTie, EachFrameShowsWhereTheSearchStandsAndWhatItWrote) {
  const struct {
    int step;
    int current;
    std::vector<int> open;
    Edges consumed;
    int lines;
    int appended;
    std::pair<int, int> written;
    std::pair<int, int> back;
    const char* text;
  } cases[] = {
      {0, 1, {1}, {}, 0, -1, {0, 0}, {0, 0}, "Шаг 0 из 13: поиск начинается в вершине 1"},
      {2,
       3,
       {1, 2, 3},
       {{1, 2}, {2, 3}},
       0,
       -1,
       {0, 0},
       {0, 0},
       "Шаг 2 из 13: из вершины 2 по ребру 2-3 в вершину 3"},
      // Stuck at 1 with 3-4, 4-5 and 3-5 left: 1 is finished, the route ends here only for now.
      {4,
       1,
       {1, 2, 3},
       {{1, 2}, {2, 3}, {1, 3}},
       0,
       -1,
       {0, 0},
       {1, 3},
       "Шаг 4 из 13: вершина 1 закончена: рёбер у неё не осталось, но пройдены не все, и маршрут "
       "кончается здесь только пока; строки нет. Поиск возвращается по ребру 1-3 к вершине 3, у "
       "которой ещё есть рёбра: обход из неё будет вклеен в маршрут в вершине 3"},
      {5,
       4,
       {1, 2, 3, 4},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}},
       0,
       -1,
       {0, 0},
       {0, 0},
       // Said once, at step 4: not again here.
       "Шаг 5 из 13: начинается новый обход: из вершины 3 по ребру 3-4 в вершину 4"},
      // The closed walk is back at 3 and spliced in: the line is 1-3, the edge gone back over 3-5,
      // the ring on 3.
      {8,
       3,
       {1, 2, 3, 4, 5},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       1,
       0,
       {1, 3},
       {3, 5},
       "Шаг 8 из 13: обход 3 → 4 → 5 → 3 вклеен в маршрут между 3 и 1. Вершина 3 закончена; "
       "перед ней закончилась вершина 1, поэтому в список добавлена строка 1-3"},
      {9,
       5,
       {1, 2, 3, 4},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       2,
       1,
       {3, 5},
       {5, 4},
       "Шаг 9 из 13: вершина 5 закончена; перед ней закончилась вершина 3, поэтому в список "
       "добавлена строка 3-5"},
      {13,
       1,
       {},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       6,
       5,
       {2, 1},
       {0, 0},
       "Шаг 13 из 13: вершина 1 закончена; перед ней закончилась вершина 2, поэтому в список "
       "добавлена строка 2-1"},
      {99,
       1,
       {},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       6,
       5,
       {2, 1},
       {0, 0},
       "Шаг 13 из 13: вершина 1 закончена; перед ней закончилась вершина 2, поэтому в список "
       "добавлена строка 2-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const PlaybackFrame frame = At(c.step);
    EXPECT_EQ(frame.total, 13);
    EXPECT_EQ(frame.current, c.current);
    EXPECT_EQ(frame.open, c.open);
    EXPECT_EQ(frame.consumed, c.consumed);
    EXPECT_EQ(frame.lines, c.lines);
    EXPECT_EQ(frame.appended, c.appended);
    EXPECT_EQ(frame.written, c.written);
    EXPECT_EQ(frame.back, c.back);
    EXPECT_EQ(frame.text, c.text);
  }
}

TEST_F(BowTie, TheOpenCallsReadAsALineOfVertices) {
  EXPECT_EQ(At(0).openCalls, "Ещё не закончены: 1");
  EXPECT_EQ(At(7).openCalls, "Ещё не закончены: 1 → 2 → 3 → 4 → 5 → 3");
  EXPECT_EQ(At(10).openCalls, "Ещё не закончены: 1 → 2 → 3");
  // At the end: what the numbers on the edges are from now on.
  EXPECT_EQ(At(13).openCalls, "Поиск окончен: числа на рёбрах — порядок маршрута");
}

// The edge a line "p-a" names.
std::pair<int, int> EdgeOfLine(const std::string& line) {
  const auto dash = line.find('-');
  return {std::stoi(line.substr(0, dash)), std::stoi(line.substr(dash + 1))};
}

// Every step of a solve, against the answer it wrote: a step that writes a line marks that line's
// edge and says why; the lines before it are written, the others not yet; a vertex finished with
// edges still to walk speaks of the splice, and so does the step that ends a closed walk.
TEST(SearchPlayback, EachLineWrittenIsMarkedAndASpliceIsTold) {
  const struct {
    const char* name;
    int n;
    const char* edges;
    int splices;  // closed walks spliced in
  } cases[] = {
      {"two triangles sharing 3", 5, "1-2 2-3 1-3 3-4 4-5 3-5", 1},
      {"two triangles sharing 2, the way back two vertices long", 5, "1-2 2-3 1-3 2-4 4-5 2-5", 1},
      {"house", 5, "1-2 1-5 2-3 3-4 4-5 2-5", 0},
      // 1-2-3-1-4-2-5-1, stuck at 1; 5-3-4-5 spliced in at 5.
      {"K5", 5, "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5", 1},
      {"a chain of three triangles, spliced twice", 7, "1-2 2-3 1-3 3-4 4-5 3-5 5-6 6-7 5-7", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.edges);
    w.ops.Button2Click();
    w.ops.Button3Click();
    const std::vector<SearchStep>& steps = w.controls.state.SearchSteps();
    const std::vector<std::string> lines = w.controls.answer();
    ASSERT_FALSE(lines.empty());
    int spliced = 0;
    for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
      SCOPED_TRACE(step);
      const PlaybackFrame frame = FrameAt(steps, step);
      const SearchStep& last = steps[step - 1];
      const bool edgesLeft =
          std::any_of(steps.begin() + step, steps.end(),
                      [](const SearchStep& s) { return s.kind == SearchStep::Kind::kGo; });
      if (last.kind == SearchStep::Kind::kGo) {
        EXPECT_EQ(frame.written, std::make_pair(0, 0));
        EXPECT_EQ(frame.back, std::make_pair(0, 0));
        continue;
      }
      // Gone back from the finished vertex to the call that is open now.
      if (!frame.open.empty()) {
        EXPECT_EQ(frame.back, std::make_pair(last.from, frame.open.back()));
      }
      if (last.line < 0) {
        EXPECT_EQ(frame.written, std::make_pair(0, 0));
        EXPECT_EQ(frame.lines, 0);
        EXPECT_EQ(frame.text.find("вклеен") != std::string::npos, edgesLeft) << frame.text;
        EXPECT_EQ(frame.text.find("только пока") != std::string::npos, edgesLeft) << frame.text;
        continue;
      }
      ASSERT_EQ(frame.appended, last.line);
      EXPECT_EQ(frame.lines, last.line + 1);  // the lines after it not yet written
      EXPECT_EQ(frame.written, EdgeOfLine(lines[last.line])) << frame.text;
      const auto [p, a] = frame.written;
      EXPECT_EQ(a, last.from);
      const std::pair<int, int> edge{std::min(p, a), std::max(p, a)};
      EXPECT_NE(std::find(frame.consumed.begin(), frame.consumed.end(), edge),
                frame.consumed.end());
      const std::string why = "ершина " + std::to_string(a) +
                              " закончена; перед ней закончилась вершина " + std::to_string(p) +
                              ", поэтому в список добавлена строка " + lines[last.line];
      EXPECT_TRUE(frame.text.ends_with(why)) << frame.text;
      if (frame.text.find(" вклеен в маршрут между " + std::to_string(a) + " и " +
                          std::to_string(p) + ". ") != std::string::npos) {
        ++spliced;
        EXPECT_NE(frame.written, frame.back);  // the line is not the edge just gone back over
      }
    }
    EXPECT_EQ(spliced, c.splices);
  }
}

// At every step the ring, the edge gone back over, the line written and the sentence speak of the
// same vertex: the one the search went to, or the one it finished, which the sentence says is
// finished. No two steps say the same, and the last one says what the numbers on the edges are now
// in the line of the vertices not finished yet.
TEST(SearchPlayback, EveryStepSpeaksOfTheVertexItRings) {
  const struct {
    const char* name;
    int n;
    const char* edges;
  } cases[] = {
      {"two triangles sharing 3", 5, "1-2 2-3 1-3 3-4 4-5 3-5"},
      {"two triangles sharing 2", 5, "1-2 2-3 1-3 2-4 4-5 2-5"},
      {"house", 5, "1-2 1-5 2-3 3-4 4-5 2-5"},
      {"K5", 5, "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5"},
      {"a chain of three triangles", 7, "1-2 2-3 1-3 3-4 4-5 3-5 5-6 6-7 5-7"},
      {"one edge", 2, "1-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.edges);
    w.ops.Button2Click();
    w.ops.Button3Click();
    const std::vector<SearchStep>& steps = w.controls.state.SearchSteps();
    const int total = static_cast<int>(steps.size());
    ASSERT_GT(total, 0);
    std::string before;
    for (int step = 1; step <= total; ++step) {
      SCOPED_TRACE(step);
      const PlaybackFrame frame = FrameAt(steps, step);
      const SearchStep& last = steps[step - 1];
      const std::string a = std::to_string(last.from);
      if (last.kind == SearchStep::Kind::kGo) {
        EXPECT_EQ(frame.current, last.to);
        EXPECT_NE(frame.text.find("по ребру " + a + "-" + std::to_string(last.to)),
                  std::string::npos)
            << frame.text;
      } else {
        EXPECT_EQ(frame.current, last.from);
        EXPECT_NE(frame.text.find("ершина " + a + " закончена"), std::string::npos) << frame.text;
        if (frame.back != std::make_pair(0, 0)) {
          EXPECT_EQ(frame.back.first, frame.current);
        }
        if (frame.appended >= 0) {
          EXPECT_EQ(frame.written.second, frame.current);
        }
      }
      EXPECT_EQ(frame.text.find("вернулся"), std::string::npos) << frame.text;
      const std::string said = frame.text.substr(frame.text.find(": ") + 2);
      EXPECT_NE(said, before);
      before = said;
      EXPECT_EQ(frame.openCalls.find("числа на рёбрах") != std::string::npos, step == total)
          << frame.openCalls;
      EXPECT_EQ(frame.openCalls.find("вызов"), std::string::npos) << frame.openCalls;
    }
  }
}

TEST(SearchPlayback, AReturnSeveralVerticesLongIsNamedWhereTheClosedWalkBegins) {
  InputWindow w;
  w.Enter(5, "1-2 2-3 1-3 2-4 4-5 2-5");
  w.ops.Button2Click();
  w.ops.Button3Click();
  const std::vector<SearchStep>& steps = w.controls.state.SearchSteps();
  const auto text = [&](int step) { return FrameAt(steps, step).text; };
  // 1-2-3-1, stuck at 1; 3 has no edge either; back at 2 the walk 2-4-5-2 begins.
  EXPECT_EQ(text(4),
            "Шаг 4 из 13: вершина 1 закончена: рёбер у неё не осталось, но пройдены не все, и "
            "маршрут кончается здесь только пока; строки нет. Поиск возвращается по ребру 1-3 и "
            "дальше, до вершины с рёбрами: обход из неё будет вклеен в маршрут в ней");
  EXPECT_EQ(text(5),
            "Шаг 5 из 13: вершина 3 закончена; перед ней закончилась вершина 1, поэтому в список "
            "добавлена строка 1-3");
  EXPECT_EQ(text(6),
            "Шаг 6 из 13: у вершины 2 ещё есть рёбра, и из неё начинается обход: из вершины 2 по "
            "ребру 2-4 в вершину 4");
  EXPECT_EQ(text(9),
            "Шаг 9 из 13: обход 2 → 4 → 5 → 2 вклеен в маршрут между 2 и 3. Вершина 2 закончена; "
            "перед ней закончилась вершина 3, поэтому в список добавлена строка 3-2");
}

TEST_F(BowTie, ASolveAgainRecordsTheStepsAnewAndAnEditKeepsThem) {
  const std::vector<SearchStep> first = w.controls.state.SearchSteps();
  w.ops.Button3Click();
  EXPECT_EQ(w.controls.state.SearchSteps(), first);
  // The steps stay with the answer they wrote; whether they fit the matrix is the answer's fit.
  w.controls.grid.SelectCell(5, 1);
  EXPECT_EQ(w.controls.state.SearchSteps(), first);
  EXPECT_FALSE(w.controls.state.AnswerFitsMatrix());
}

}  // namespace
}  // namespace eulerpath::testing
