// The Euler check: verdict by degrees and connectivity, the start vertex and the Solve flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/eulerpath_texts.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

struct CheckCase {
  const char* name;
  int n;
  const char* edges;
  std::string message;
  int start;
  bool solve;
};

TEST(EulerCheck, VerdictStartAndSolveFlag) {
  const CheckCase cases[] = {
      {"one vertex", 1, "", kNotEulerian, 0, false},
      {"two vertices, no edge", 2, "", kNotEulerian, 0, false},
      {"single edge", 2, "1-2", kTheorem2, 2, true},
      {"triangle", 3, "1-2 2-3 1-3", kTheorem1, 1, true},
      {"path", 3, "1-2 2-3", kTheorem2, 3, true},
      {"path ending at vertex 1", 3, "3-2 2-1", kTheorem2, 3, true},
      {"star, four odd vertices", 4, "1-2 1-3 1-4", kNotEulerian, 4, false},
      {"complete on 4", 4, "1-2 1-3 1-4 2-3 2-4 3-4", kNotEulerian, 4, false},
      {"complete on 5", 5, "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5", kTheorem1, 1, true},
      {"triangles sharing vertex 3", 5, "1-2 2-3 1-3 3-4 4-5 3-5", kTheorem1, 1, true},
      {"odd vertices 2 and 4 inside", 5, "1-2 1-3 2-3 3-4 3-5 4-5 2-4", kTheorem2, 4, true},
      // The loop stops at the first vertex of degree 0, after two odd ones.
      {"isolated last vertex", 3, "1-2", kNotEulerian, 2, false},
      {"isolated vertex 1", 3, "2-3", kNotEulerian, 0, false},
      // Right degrees in more than one piece: no single trail covers every edge.
      {"two separate triangles", 6, "1-2 2-3 1-3 4-5 5-6 4-6", kNotEulerian, 0, false},
      {"path and a separate triangle", 6, "1-2 2-3 4-5 5-6 4-6", kNotEulerian, 3, false},
      {"two separate edges", 4, "1-2 3-4", kNotEulerian, 4, false},
      {"all ten vertices on a cycle", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-10 1-10", kTheorem1, 1,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(c.n, c.edges);
    w.ops.start = 7;  // a stale start from an earlier check
    w.ops.Button2Click();
    EXPECT_EQ(
        w.controls.boxes.shown,
        (std::vector<testing_support::ShownBox>{{testing_support::ShownBox::kMessage, c.message}}));
    EXPECT_EQ(w.ops.start, c.start);
    EXPECT_EQ(w.controls.solve(), c.solve);
  }
}

// Boxes that note the start vertex and the Solve flag while the verdict is on screen.
class WatchingBoxes : public platform::Boxes {
 public:
  WatchingBoxes(const InputOperations& ops, const FakeInputControls& controls)
      : ops_(ops), controls_(controls) {}
  void ShowMessage(const std::string&) override {
    startSeen = ops_.start;
    solveSeen = controls_.solve();
  }
  void ShowError(const std::string&) override {}

  int startSeen = -1;
  bool solveSeen = true;

 private:
  const InputOperations& ops_;
  const FakeInputControls& controls_;
};

TEST(EulerCheck, VerdictIsShownBeforeStartAndSolveAreSet) {
  const struct {
    const char* edges;
    int startDuring;
    int startAfter;
  } cases[] = {{"1-2 2-3 1-3", 0, 1}, {"1-2 2-3", 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edges);
    InputWindow w;
    WatchingBoxes boxes(w.ops, w.controls);
    w.controls.otherBoxes = &boxes;
    w.Enter(3, c.edges);
    w.ops.Button2Click();
    EXPECT_EQ(boxes.startSeen, c.startDuring);
    EXPECT_FALSE(boxes.solveSeen);
    EXPECT_EQ(w.ops.start, c.startAfter);
    EXPECT_TRUE(w.controls.solve());
  }
}

TEST(EulerCheck, NotEulerianLeavesTheSolveFlagAlone) {
  InputWindow w;
  w.Enter(4, "1-2 1-3 1-4");
  w.controls.state.SetSolve(true);  // however it came to be on
  w.ops.Button2Click();
  EXPECT_EQ(w.LastMessage(), kNotEulerian);
  EXPECT_TRUE(w.controls.solve());
}

TEST(EulerCheck, RepeatedCheckOfAnUnchangedMatrixGivesTheSameResult) {
  InputWindow w;
  w.Enter(4, "1-2 2-3 3-4");
  for (int i = 0; i < 2; ++i) {
    w.ops.Button2Click();
    EXPECT_EQ(w.LastMessage(), kTheorem2);
    EXPECT_EQ(w.ops.start, 4);
    EXPECT_TRUE(w.controls.solve());
  }
  EXPECT_EQ(w.Matrix(4), "0100/1010/0101/0010");
}

}  // namespace
}  // namespace eulerpath::testing
