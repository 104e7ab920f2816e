// The search played back: the steps the search records as it runs, and what each frame shows.
#include "eulerpath/core/search_playback.h"

#include <gtest/gtest.h>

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
    const char* text;
  } cases[] = {
      {0, 1, {1}, {}, 0, -1, "Шаг 0 из 13: поиск начинается в вершине 1"},
      {2,
       3,
       {1, 2, 3},
       {{1, 2}, {2, 3}},
       0,
       -1,
       "Шаг 2 из 13: из вершины 2 по ребру 2-3 в вершину 3"},
      {4,
       3,
       {1, 2, 3},
       {{1, 2}, {2, 3}, {1, 3}},
       0,
       -1,
       "Шаг 4 из 13: у вершины 1 не осталось рёбер: здесь маршрут кончается, строка в список не "
       "добавляется"},
      {8,
       5,
       {1, 2, 3, 4, 5},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       1,
       0,
       "Шаг 8 из 13: у вершины 3 не осталось рёбер, в список добавлена строка 1-3"},
      {13,
       1,
       {},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       6,
       5,
       "Шаг 13 из 13: у вершины 1 не осталось рёбер, в список добавлена строка 2-1"},
      {99,
       1,
       {},
       {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}},
       6,
       5,
       "Шаг 13 из 13: у вершины 1 не осталось рёбер, в список добавлена строка 2-1"},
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
    EXPECT_EQ(frame.text, c.text);
  }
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
