// The input state's change notice: what each operation tells the windows, told once, and whether
// the answer still fits the matrix.
#include "eulerpath/core/input_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

// The notices a view receives, and what the state held when each came.
struct View : InputState::Observer {
  explicit View(InputState& s) : state(s) { state.AddObserver(this); }
  ~View() override { state.RemoveObserver(this); }
  void InputChanged(InputState::Changes changes) override {
    notices.push_back(changes);
    fitted.push_back(state.AnswerFitsMatrix());
  }
  InputState& state;
  std::vector<InputState::Changes> notices;
  std::vector<bool> fitted;
};

constexpr InputState::Changes kMatrix = InputState::kMatrix;
constexpr InputState::Changes kSolve = InputState::kSolve;
constexpr InputState::Changes kAnswer = InputState::kAnswer;
constexpr InputState::Changes kFit = InputState::kFit;

TEST(InputState, EachOperationTellsWhatItChangedOnce) {
  const struct {
    const char* name;
    std::function<void(InputWindow&)> act;
    std::vector<InputState::Changes> notices;
  } cases[] = {
      {"a click on a matrix cell with Solve on",
       [](InputWindow& w) { w.controls.grid.SelectCell(2, 1); },
       {kMatrix | kSolve}},
      {"a click on a matrix cell with Solve off",
       [](InputWindow& w) {
         w.controls.state.SetSolve(false);
         w.controls.grid.SelectCell(2, 1);
       },
       {kSolve, kMatrix}},
      {"a click on the diagonal", [](InputWindow& w) { w.controls.grid.SelectCell(2, 2); }, {}},
      {"a count change",
       [](InputWindow& w) {
         w.controls.count = "4";
         w.ops.ComboBox1Change();
       },
       {kMatrix | kSolve}},
      {"the window shown anew", [](InputWindow& w) { w.ops.FormShow(); }, {kMatrix | kSolve}},
      {"a check that keeps Solve on", [](InputWindow& w) { w.ops.Button2Click(); }, {}},
      {"a solve", [](InputWindow& w) { w.ops.Button3Click(); }, {kAnswer | kFit}},
      {"a bad count",
       [](InputWindow& w) {
         w.controls.count = "x";
         try {
           w.ops.ComboBox1Change();
         } catch (const std::exception&) {
         }
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The triangle, checked: Solve is on.
    InputWindow w;
    w.Enter(3, "1-2 2-3 1-3");
    w.ops.Button2Click();
    ASSERT_TRUE(w.controls.solve());
    View view(w.controls.state);
    c.act(w);
    EXPECT_EQ(view.notices, c.notices);
  }
}

TEST(InputState, TheAnswerFitsFromTheSolveUntilTheMatrixChanges) {
  InputWindow w;
  w.Enter(3, "1-2 2-3 1-3");
  EXPECT_FALSE(w.controls.state.AnswerFitsMatrix());
  w.ops.Button2Click();
  View view(w.controls.state);
  w.ops.Button3Click();
  EXPECT_EQ(view.fitted, std::vector<bool>{true});
  EXPECT_EQ(w.controls.state.AnswerEdges(), (std::vector<AnswerEdge>{{1, 3}, {3, 2}, {2, 1}}));

  // A click on the diagonal changes nothing; a matrix cell drops the fit, the lines stay.
  w.controls.grid.SelectCell(3, 3);
  EXPECT_TRUE(w.controls.state.AnswerFitsMatrix());
  w.controls.grid.SelectCell(3, 1);
  EXPECT_FALSE(w.controls.state.AnswerFitsMatrix());
  EXPECT_EQ(view.notices.back(), kMatrix | kSolve | kFit);
  EXPECT_EQ(w.controls.answer(), (std::vector<std::string>{"1-3", "3-2", "2-1"}));

  // Only the change that drops the fit says so; a solve again writes the lines anew.
  w.controls.grid.SelectCell(3, 1);
  EXPECT_EQ(view.notices.back(), kMatrix);
  w.ops.Button2Click();
  w.ops.Button3Click();
  w.ops.Button3Click();
  EXPECT_EQ(view.notices.back(), kAnswer);
  EXPECT_TRUE(w.controls.state.AnswerFitsMatrix());
}

TEST(InputState, AMoveOfTheCurrentCellIsNoChange) {
  InputState state;
  View view(state);
  state.Matrix().SetColCount(4);
  state.Matrix().SetRowCount(4);
  view.notices.clear();
  state.Matrix().OnSelectCell = [](int, int, bool&) {};
  state.Matrix().SelectCell(3, 2);
  EXPECT_TRUE(view.notices.empty());
}

TEST(InputState, AViewRemovedByAnotherIsNotToldAnyMore) {
  InputState state;
  View second(state);
  struct Remover : InputState::Observer {
    Remover(InputState& s, InputState::Observer* o) : state(s), other(o) {}
    void InputChanged(InputState::Changes) override { state.RemoveObserver(other); }
    InputState& state;
    InputState::Observer* other;
  } remover(state, &second);
  state.RemoveObserver(&second);
  state.AddObserver(&remover);
  state.AddObserver(&second);
  state.SetSolve(true);
  state.SetSolve(false);
  EXPECT_TRUE(second.notices.empty());
  state.RemoveObserver(&remover);
}

}  // namespace
}  // namespace eulerpath::testing
