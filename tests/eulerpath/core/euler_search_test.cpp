// The Euler path search: the answer lines in the search's order, and what it leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(EulerSearch, ListsTheEdgesFromTheFarEndBackToStart) {
  const struct {
    const char* name;
    int n;
    const char* edges;
    Lines lines;
  } cases[] = {
      {"triangle", 3, "1-2 2-3 1-3", {"1-3", "3-2", "2-1"}},
      {"path", 3, "1-2 2-3", {"1-2", "2-3"}},
      {"triangles sharing vertex 3",
       5,
       "1-2 2-3 1-3 3-4 4-5 3-5",
       {"1-3", "3-5", "5-4", "4-3", "3-2", "2-1"}},
      {"single edge", 2, "1-2", {"1-2"}},
      {"complete on 5",
       5,
       "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5",
       {"1-5", "5-4", "4-3", "3-5", "5-2", "2-4", "4-1", "1-3", "3-2", "2-1"}},
      // The walk 4-2-1-3-2 is stuck at 2 first; the cycle 3-4-5 is spliced in on the way back.
      {"odd vertices 2 and 4 inside",
       5,
       "1-2 1-3 2-3 3-4 3-5 4-5 2-4",
       {"2-3", "3-5", "5-4", "4-3", "3-1", "1-2", "2-4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.edges);
    w.ops.Button2Click();
    ASSERT_TRUE(w.controls.solve());
    const std::string matrix = w.Matrix(c.n);
    w.ops.Button3Click();
    EXPECT_EQ(w.controls.answer(), c.lines);
    EXPECT_TRUE(w.controls.answerShown);
    EXPECT_EQ(w.Matrix(c.n), matrix);  // edges are taken from a copy only
    EXPECT_TRUE(w.controls.solve());
    EXPECT_EQ(w.controls.boxes.shown.size(), 1u);  // the verdict, nothing more
  }
}

TEST(EulerSearch, RepeatedSolveReplacesTheListInsteadOfDoublingIt) {
  InputWindow w;
  w.Enter(3, "1-2 2-3 1-3");
  w.ops.Button2Click();
  w.controls.state.ClearAnswer();
  w.controls.state.AddAnswerLine(7, 8);  // from an earlier graph
  w.ops.Button3Click();
  w.ops.Button3Click();
  EXPECT_EQ(w.controls.answer(), (Lines{"1-3", "3-2", "2-1"}));
}

TEST(EulerSearch, SolveAfterSmallerCountIgnoresWhatALargerOneLeft) {
  InputWindow w;
  w.Enter(6, "1-2 2-3 3-4 4-5 5-6 1-6");
  w.ops.Button2Click();
  w.ops.Button3Click();
  ASSERT_EQ(w.controls.answer().size(), 6u);
  w.Enter(3, "1-2 2-3");
  w.ops.Button2Click();
  w.ops.Button3Click();
  EXPECT_EQ(w.controls.answer(), (Lines{"1-2", "2-3"}));
}

}  // namespace
}  // namespace eulerpath::testing
