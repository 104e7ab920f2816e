// The input state's change notice: what each operation tells the windows, told once, and whether
// the answer still fits the matrix.
#include "eulerpath/core/input_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/eulerpath/core/test_graphs.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

// The notices a view receives, and what the state held when each came.
struct View : InputState::Observer {
  // Registers itself at once, so it hears only what happens after it is built. Tests build it
  // after their setup to keep the setup's notices out of the lists.
  explicit View(InputState& s) : state(s) { state.AddObserver(this); }
  // The state must outlive the view, which holds when the view is declared after the window or
  // state it watches.
  ~View() override { state.RemoveObserver(this); }
  void InputChanged(InputState::Changes changes) override {
    notices.push_back(changes);
    // Asks the state from inside the notice, so a test can tell whether the fit was already up to
    // date when the views were told. Entry i here belongs to entry i of the notices.
    fitted.push_back(state.AnswerFitsMatrix());
  }
  InputState& state;
  std::vector<InputState::Changes> notices;
  std::vector<bool> fitted;
};

// Short names for the flags. They are single bits joined with | when one operation changes several
// things, and a test for one of them uses &.
constexpr InputState::Changes kMatrix = InputState::kMatrix;
constexpr InputState::Changes kSolve = InputState::kSolve;
constexpr InputState::Changes kAnswer = InputState::kAnswer;
constexpr InputState::Changes kFit = InputState::kFit;
constexpr InputState::Changes kHistory = InputState::kHistory;
constexpr InputState::Changes kChecked = InputState::kChecked;

TEST(InputState, EachOperationTellsWhatItChangedOnce) {
  const struct {
    const char* name;
    std::function<void(InputWindow&)> act;
    // The whole expected sequence, in order: an extra, missing or split notice fails the row.
    std::vector<InputState::Changes> notices;
  } cases[] = {
      {"a click on a matrix cell with Solve on",
       [](InputWindow& w) { w.controls.grid.SelectCell(2, 1); },
       {kMatrix | kSolve | kHistory}},
      {"a click on a matrix cell with Solve off",
       [](InputWindow& w) {
         // The view is already listening here, so this switch gives the first notice. The click
         // after it has no Solve left to turn off and tells only of the matrix and the history.
         w.controls.state.SetSolve(false);
         w.controls.grid.SelectCell(2, 1);
       },
       {kSolve, kMatrix | kHistory}},
      {"a click on the diagonal", [](InputWindow& w) { w.controls.grid.SelectCell(2, 2); }, {}},
      {"a count change",
       [](InputWindow& w) {
         w.controls.count = "4";
         w.ops.ComboBox1Change();
       },
       {kMatrix | kSolve | kHistory}},
      {"the window shown anew",
       [](InputWindow& w) { w.ops.FormShow(); },
       {kMatrix | kSolve | kHistory}},
      {"a check that keeps Solve on", [](InputWindow& w) { w.ops.Button2Click(); }, {}},
      {"a solve", [](InputWindow& w) { w.ops.Button3Click(); }, {kAnswer | kFit}},
      {"a bad count",
       [](InputWindow& w) {
         w.controls.count = "x";
         // A throw must not end the test: the row's point is that the bad count has told the views
         // nothing by the time control comes back.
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
    // The check switches Solve on, which the rows expecting kSolve rely on: they see it go off
    // again.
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
  // Before the first solve there is no answer to fit, even though a graph is entered.
  EXPECT_FALSE(w.controls.state.AnswerFitsMatrix());
  w.ops.Button2Click();
  View view(w.controls.state);
  w.ops.Button3Click();
  // One notice for the solve, and the fit already holds while it is being delivered.
  EXPECT_EQ(view.fitted, std::vector<bool>{true});
  // The edges come in walking order, each in the direction walked: 1 to 3, 3 to 2, 2 to 1.
  EXPECT_EQ(w.controls.state.AnswerEdges(), (std::vector<AnswerEdge>{{1, 3}, {3, 2}, {2, 1}}));

  // A click on the diagonal changes nothing; a matrix cell drops the fit, the lines stay.
  w.controls.grid.SelectCell(3, 3);
  EXPECT_TRUE(w.controls.state.AnswerFitsMatrix());
  // Takes edge 1-3 out of the triangle, so the matrix is no longer the one solved.
  w.controls.grid.SelectCell(3, 1);
  EXPECT_FALSE(w.controls.state.AnswerFitsMatrix());
  // Solve was still on from the check, so it goes off in the same notice. kAnswer is missing
  // because the answer lines themselves stay.
  EXPECT_EQ(view.notices.back(), kMatrix | kSolve | kFit | kHistory);
  EXPECT_EQ(w.controls.answer(), (std::vector<std::string>{"1-3", "3-2", "2-1"}));

  // Only a change of the fit says so: another cell keeps it dropped, and the matrix clicked
  // back to the solved one has it again.
  w.controls.grid.SelectCell(2, 1);
  EXPECT_EQ(view.notices.back(), kMatrix | kHistory);
  // Puts edge 1-2 back, but 1-3 is still out, so the fit does not return yet.
  w.controls.grid.SelectCell(2, 1);
  EXPECT_EQ(view.notices.back(), kMatrix | kHistory);
  // The last missing edge comes back, and with it the solved matrix: the fit returns without a new
  // solve.
  w.controls.grid.SelectCell(3, 1);
  EXPECT_EQ(view.notices.back(), kMatrix | kFit | kHistory);
  EXPECT_TRUE(w.controls.state.AnswerFitsMatrix());
  // A solve again writes the lines anew.
  w.ops.Button2Click();
  w.ops.Button3Click();
  w.ops.Button3Click();
  // The answer already fitted before this solve, so kFit is absent, unlike the very first solve,
  // which told both.
  EXPECT_EQ(view.notices.back(), kAnswer);
  EXPECT_TRUE(w.controls.state.AnswerFitsMatrix());
}

// The answer fits while the count and the matrix are those it was written for, however they came
// back to them.
TEST(InputState, TheAnswerFitsWhereverTheMatrixIsTheSolvedOneAgain) {
  const struct {
    const char* name;
    std::function<void(InputWindow&)> change;
    bool fits;
  } cases[] = {
      {"nothing", [](InputWindow&) {}, true},
      {"a cell clicked", [](InputWindow& w) { w.controls.grid.SelectCell(2, 1); }, false},
      {"a cell clicked twice",
       [](InputWindow& w) {
         w.controls.grid.SelectCell(2, 1);
         w.controls.grid.SelectCell(2, 1);
       },
       true},
      {"undo, then redo",
       [](InputWindow& w) {
         // Undo takes out 1-3, the last edge entered, and redo puts it back.
         w.Undo();
         w.Redo();
       },
       true},
      {"undo", [](InputWindow& w) { w.Undo(); }, false},
      {"a count change and back",
       [](InputWindow& w) {
         w.controls.count = "4";
         w.ops.ComboBox1Change();
         // The count change wiped the matrix, yet a single undo brings back both the count 3 and
         // its edges.
         w.Undo();
       },
       true},
      {"the same count picked again, which wipes the matrix",
       [](InputWindow& w) { w.ops.ComboBox1Change(); }, false},
      {"the same graph entered anew",
       [](InputWindow& w) {
         // Going through four vertices first makes sure the triangle is really rebuilt, so the fit
         // must come from comparing contents and not from a mark left by the solve.
         w.controls.count = "4";
         w.ops.ComboBox1Change();
         w.Enter(3, "1-2 2-3 1-3");
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(3, "1-2 2-3 1-3");
    w.ops.Button2Click();
    w.ops.Button3Click();
    ASSERT_TRUE(w.controls.state.AnswerFitsMatrix());
    c.change(w);
    EXPECT_EQ(w.controls.state.AnswerFitsMatrix(), c.fits);
    // The lines stay in every row, also where the fit is lost: fitting is a separate fact from
    // what is written in the answer.
    EXPECT_EQ(w.controls.answer(), (std::vector<std::string>{"1-3", "3-2", "2-1"}));
  }
}

TEST(InputState, AMoveOfTheCurrentCellIsNoChange) {
  InputState state;
  View view(state);
  // Three vertices and the header line. The notices this growth may give are cleared below, so
  // only the move is measured.
  state.Matrix().SetColCount(4);
  state.Matrix().SetRowCount(4);
  view.notices.clear();
  // Stands in for the toggling handler, so that selecting (3, 2) moves the current cell and
  // touches no cell text.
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
  // The view registered itself when it was built. It is taken off and added again after the
  // remover, so that the remover is told first.
  state.RemoveObserver(&second);
  state.AddObserver(&remover);
  state.AddObserver(&second);
  // The remover takes the second view off while this notice is still going round, and the view
  // must not be reached by the rest of the round.
  state.SetSolve(true);
  // Now the remover asks again for a view that is already gone, which must do no harm.
  state.SetSolve(false);
  EXPECT_TRUE(second.notices.empty());
  // Unlike View, the remover has no destructor that takes it off the list, so this is done by hand
  // before it goes out of scope.
  state.RemoveObserver(&remover);
}

TEST(InputState, ACheckHoldsUntilTheMatrixChanges) {
  const struct {
    const char* name;
    std::function<void(InputWindow&)> act;
    bool checked;  // afterwards
  } cases[] = {
      {"a click on a matrix cell", [](InputWindow& w) { w.controls.grid.SelectCell(2, 1); }, false},
      {"a click on the diagonal", [](InputWindow& w) { w.controls.grid.SelectCell(2, 2); }, true},
      {"a pick of the count shown", [](InputWindow& w) { w.ops.ComboBox1Change(); }, false},
      {"the window shown anew", [](InputWindow& w) { w.ops.FormShow(); }, false},
      {"an undo", [](InputWindow& w) { w.Undo(); }, false},
      {"a solve", [](InputWindow& w) { w.ops.Button3Click(); }, true},
      {"the check again, told again",
       [](InputWindow& w) {
         w.ops.Button2Click();
         // Setting a flag that is already set is no change and gives no notice, so this row
         // expects a count of 0 below.
         w.controls.state.SetChecked();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    w.Enter(3, "1-2 2-3 1-3");
    EXPECT_FALSE(w.controls.state.Checked());
    w.ops.Button2Click();
    View view(w.controls.state);
    w.controls.state.SetChecked();
    ASSERT_TRUE(w.controls.state.Checked());
    // Button2Click alone had not set the flag: the notice comes from SetChecked and carries
    // nothing else.
    ASSERT_EQ(view.notices, std::vector<InputState::Changes>{kChecked});
    // Drops the notice of the check being made, so the count below sees only notices of its
    // ending.
    view.notices.clear();
    c.act(w);
    EXPECT_EQ(w.controls.state.Checked(), c.checked);
    // Told once, together with the change of the matrix that ended it.
    const auto told = std::count_if(view.notices.begin(), view.notices.end(),
                                    [](InputState::Changes n) { return (n & kChecked) != 0; });
    EXPECT_EQ(told, c.checked ? 0 : 1);
    for (InputState::Changes n : view.notices) {
      if (n & kChecked) {
        // The end of a check comes in the notice of the matrix change that caused it, so a view
        // never hears of it on its own.
        EXPECT_TRUE(n & kMatrix);
      }
    }
  }
}

TEST(InputStateHistory, EachKindOfChangeIsOneStepBackAndForth) {
  const struct {
    const char* name;
    std::function<void(InputWindow&)> change;
    const char* after;
  } cases[] = {
      {"a click on a cell", [](InputWindow& w) { w.controls.grid.SelectCell(1, 3); },
       "3: 011/101/110"},
      {"a count change",
       [](InputWindow& w) {
         w.controls.count = "4";
         w.ops.ComboBox1Change();
       },
       "4: 0000/0000/0000/0000"},
      {"a pick of the count shown", [](InputWindow& w) { w.ops.ComboBox1Change(); },
       "3: 000/000/000"},
      {"the window shown anew", [](InputWindow& w) { w.ops.FormShow(); }, "3: 000/000/000"},
      {"several changes as one step",
       [](InputWindow& w) {
         // Groups a count change and a click, two steps otherwise, so the one undo below goes
         // straight back to the three-vertex path.
         w.controls.state.AsOneStep([&] {
           w.controls.count = "2";
           w.ops.ComboBox1Change();
           w.controls.grid.SelectCell(2, 1);
         });
       },
       "2: 01/10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWindow w;
    // Three steps in all are recorded here: the count, then 1-2, then 2-3. The undos below count
    // on this.
    w.Enter(3, "1-2 2-3");  // the count is one step, each edge another
    w.ops.Button2Click();
    ASSERT_TRUE(w.controls.solve());
    c.change(w);
    ASSERT_EQ(Shown(w), c.after);
    w.Undo();
    // One undo is enough for every row, which is what makes each change a single step.
    EXPECT_EQ(Shown(w), "3: 010/101/010");
    // Solve was on when this matrix was last shown, but undo does not bring that back: a new check
    // is needed.
    EXPECT_FALSE(w.controls.solve());  // as after any change
    EXPECT_TRUE(w.controls.state.CanRedo());
    w.Redo();
    EXPECT_EQ(Shown(w), c.after);
    EXPECT_FALSE(w.controls.state.CanRedo());
    // Further back, one edge at a time, down to the one vertex of the start.
    w.Undo();
    // The undo before this one takes back the row's change again; this one removes 2-3.
    w.Undo();
    EXPECT_EQ(Shown(w), "3: 010/100/000");
    w.Undo();
    // The undo before this one removes 1-2, and this one takes back the count.
    w.Undo();
    EXPECT_EQ(Shown(w), "1: 0");
    EXPECT_FALSE(w.controls.state.CanUndo());
    w.Undo();  // nothing more to undo
    EXPECT_EQ(Shown(w), "1: 0");
  }
}

TEST(InputStateHistory, AChangeAfterAnUndoDropsWhatCouldBeRedone) {
  InputWindow w;
  w.Enter(3, "1-2 2-3");
  w.Undo();
  ASSERT_TRUE(w.controls.state.CanRedo());
  // Branches off after 2-3 was undone: the new edge 1-3 takes its place in the history.
  w.controls.grid.SelectCell(3, 1);
  EXPECT_FALSE(w.controls.state.CanRedo());
  EXPECT_EQ(Shown(w), "3: 011/100/100");
  w.Undo();
  // Back at the point of the branch, with 1-2 alone.
  EXPECT_EQ(Shown(w), "3: 010/100/000");
}

TEST(InputStateHistory, AChangeThatChangesNothingIsNoStep) {
  InputWindow w;
  w.Enter(2, "1-2");
  w.controls.grid.SelectCell(2, 2);  // the diagonal
  w.ops.Button2Click();
  w.ops.Button3Click();
  // A single undo must reach the edge itself. Had the diagonal click, the check or the solve been
  // recorded, 1-2 would still be there.
  w.Undo();
  EXPECT_EQ(Shown(w), "2: 00/00");
}

TEST(InputStateHistory, UndoAndRedoAreToldToTheViews) {
  InputWindow w;
  View view(w.controls.state);
  w.controls.grid.SelectCell(1, 1);  // one vertex: the diagonal only, no step
  EXPECT_TRUE(view.notices.empty());
  w.controls.count = "2";
  w.ops.ComboBox1Change();
  // No kSolve, since Solve was off from the start.
  EXPECT_EQ(view.notices.back(), kMatrix | kHistory);
  view.notices.clear();
  w.Undo();
  // One notice for the whole undo: the count picked and the cells entered.
  ASSERT_EQ(view.notices.size(), 1u);
  // Tested as a bit because the same notice also carries other changes.
  EXPECT_TRUE(view.notices[0] & kHistory);
  EXPECT_FALSE(w.controls.state.CanUndo());
}

}  // namespace
}  // namespace eulerpath::testing
