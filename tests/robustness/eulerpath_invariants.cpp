// The invariants of the eulerpath windows checked after every event, and the run's tally.
#include "tests/robustness/eulerpath_invariants.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <vector>

#include "platform/qt/string_grid_view.h"
#include "tests/robustness/eulerpath_dialogs.h"
#include "tests/robustness/event_run.h"
#include "tests/support/euler_oracle.h"
#include "tests/support/eulerpath_texts.h"

namespace robustness {

using eulerpath::testing::CountErrorBox;
using eulerpath::testing::ProgramUnderTest;

namespace {

// Gives the UTF-8 bytes of a Qt string, so that view texts and answer lines compare directly with
// the std::string texts of the grid and the oracle, Cyrillic ones included.
std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

// The steps run in order and the first broken one ends the check, so the window and grid checks
// come before those that judge boxes and answers. `model` must have followed the event already,
// because checkSolveFlag compares the button with the permission left after it. Of checkBoxes and
// checkOutcome, one does the work for a given event: the former takes kAny, the latter every other
// kind.
void EulerpathInvariants::Check(ProgramUnderTest& program, const Model& model,
                                const std::string& event, const Outcome& due,
                                const Snapshot& before, const Snapshot& after) {
  const Boxes& boxes = program.boxes.shown;
  Outcome outcome = due;
  // An answer that may be refused is settled by what was seen: with an error box it must meet the
  // rules of a refusal, otherwise it is checked like an ordinary event, whose matrix may change.
  if (due.kind == Outcome::kMayRefuse)
    outcome.kind = AnErrorShown(boxes) ? Outcome::kRefused : Outcome::kAny;
  checkWindows(program);
  checkGridAndView(program, model, after);
  checkBoxes(boxes, outcome, before, after);
  checkOutcome(boxes, outcome, before, after);
  checkSolveFlag(model, boxes, before, after);
  checkAnswer(program, event, AnErrorShown(boxes), before, after);
}

void EulerpathInvariants::checkWindows(ProgramUnderTest& program) {
  // Each visible window adds 1, so both 0 and 2 are breaks. The answer window, form4, is left out
  // of the sum, since it may stand beside the input window.
  const int shown = int(program.form1.isVisible()) + int(program.form2.isVisible()) +
                    int(program.form3.isVisible());
  Expect(shown == 1, std::to_string(shown) +
                         " of the main window, input window and confirmation are on screen");
  // A dialog that the run answers by later events may stay open between events; any other modal
  // window would block the input of the events to come.
  Expect(QApplication::activeModalWidget() == nullptr ||
             AnsweredByTheRun(QApplication::activeModalWidget()),
         "a modal window is still open");
}

void EulerpathInvariants::checkGridAndView(ProgramUnderTest& program, const Model& model,
                                           const Snapshot& s) {
  const platform::qt::StringGridView& grid = *program.form2.StringGrid1;
  const platform::TStringGrid& cells = grid.grid();
  const QAbstractItemModel& view = *grid.model();
  Expect(s.colCount == s.rowCount, "the grid is not square");
  Expect(view.columnCount() == s.colCount && view.rowCount() == s.rowCount,
         "the view's shape differs from the grid's");
  // The model index takes the row first and Cells takes the column first, so view.index(2, 1) is
  // compared with Cells(1, 2). Swapping one pair alone would go unnoticed in a symmetric matrix.
  for (int r = 0; r < s.rowCount; ++r)
    for (int c = 0; c < s.colCount; ++c)
      Expect(Text(view.index(r, c).data().toString()) == cells.Cells(c, r),
             "the view shows cell " + std::to_string(c) + "," + std::to_string(r) +
                 " differently from the grid");
  // Row 0 and column 0 hold the headers, so the current cell starts at 1,1.
  Expect(
      cells.Col() >= 1 && cells.Col() < s.colCount && cells.Row() >= 1 && cells.Row() < s.rowCount,
      "the current cell is not a matrix cell");
  Expect(grid.currentIndex() == view.index(cells.Row(), cells.Col()),
         "the view's current cell differs from the grid's");

  // The flag stays set once the input window has been shown, so the checks below go on after it is
  // hidden again.
  if (!model.inputShown) return;
  // One column is the header: a grid of 4 columns holds a matrix of 3 vertices.
  const int n = s.colCount - 1;
  Expect(n >= 1 && n <= 10, "the matrix has " + std::to_string(n) + " vertices");
  Expect(cells.Cells(0, 0) == "М", "the corner is not М");
  for (int k = 1; k <= n; ++k)
    Expect(cells.Cells(0, k) == std::to_string(k) && cells.Cells(k, 0) == std::to_string(k),
           "the headers of vertex " + std::to_string(k) + " are wrong");
  const std::string fault = eulerpath::testing::MatrixFault(s.matrix);
  Expect(fault.empty(), "matrix " + s.matrix + ": " + fault);
  // The guard also protects std::stoi, which throws on a text without a leading number. While the
  // count text is bad, the matrix need not agree with it.
  if (CountErrorBox(s.countText, 10).empty())
    Expect(std::to_string(n) == std::to_string(std::stoi(s.countText)),
           "the count text is " + s.countText + " but the matrix has " + std::to_string(n) +
               " vertices");
}

void EulerpathInvariants::checkBoxes(const Boxes& boxes, const Outcome& outcome,
                                     const Snapshot& before, const Snapshot& after) {
  // A dialog's error box is checked by its outcome.
  if (outcome.kind != Outcome::kAny) return;
  bool error = false;
  int verdictsShown = 0;
  for (const auto& box : boxes) {
    // Under kAny a box that is not an error is taken for a verdict, so any other message fails the
    // comparison with the oracle.
    if (box.kind == testing_support::ShownBox::kError) {
      error = true;
      ++errorBoxes_;
      const std::string expected = CountErrorBox(after.countText, 10);
      Expect(!expected.empty(),
             "error box \"" + box.text + "\" for the good count text \"" + after.countText + "\"");
      Expect(box.text == expected,
             "error box \"" + box.text + "\" where \"" + expected + "\" was due");
    } else {
      ++verdictsShown;
      ++verdicts_;
      // The verdict is judged on the matrix from before the event, the one the check was given;
      // the last test of this branch then demands that it is still the same.
      const std::string expected =
          eulerpath::testing::Judge(eulerpath::testing::GraphOfMatrix(before.matrix)).Message();
      Expect(box.text == expected,
             "verdict \"" + box.text + "\" for " + before.matrix + ", not \"" + expected + "\"");
      Expect(after.matrix == before.matrix, "the check changed the matrix");
    }
  }
  Expect(verdictsShown <= 1, "more than one verdict for one event");
  // This works in both directions: a bad new text without an error box is a break, and so is a
  // good one with a box. Both snapshots must show the input window, so a text set while it opens
  // or closes is exempt.
  if (after.countText != before.countText && before.inputVisible && after.inputVisible)
    Expect(error == !CountErrorBox(after.countText, 10).empty(),
           "the count text became \"" + after.countText + "\" and " +
               (error ? "an error box was shown" : "no error box was shown"));
}

void EulerpathInvariants::checkOutcome(const Boxes& boxes, const Outcome& outcome,
                                       const Snapshot& before, const Snapshot& after) {
  if (outcome.kind == Outcome::kAny) return;
  const bool error = AnErrorShown(boxes);
  if (outcome.kind == Outcome::kRefused) {
    // Counted here because checkBoxes returns early for a refusal, so no error box is counted
    // twice.
    ++errorBoxes_;
    Expect(boxes.size() == 1 && error,
           std::to_string(boxes.size()) + " boxes for a bad answer, where one error box was due");
  } else {
    // The message is built even when the check holds, hence the test for empty before front().
    Expect(boxes.empty(), "a box \"" + (boxes.empty() ? "" : boxes.front().text) +
                              "\" for an answer that was due none");
  }
  // An entered graph may change the count text, the flag and the answer, so it returns before the
  // comparison that demands an unchanged window.
  if (outcome.kind == Outcome::kEnters) {
    Expect(after.matrix == outcome.matrix,
           "the graph " + outcome.matrix + " went in as " + after.matrix);
    return;
  }
  Expect(after.matrix == before.matrix && after.countText == before.countText &&
             after.solveEnabled == before.solveEnabled && after.answer == before.answer,
         "the input window changed from " + before.matrix + " to " + after.matrix);
}

void EulerpathInvariants::checkSolveFlag(const Model& model, const Boxes& boxes,
                                         const Snapshot& before, const Snapshot& after) {
  // The verdict is tested first, in the same order as Model::Follow; the two must agree on which
  // one wins.
  if (AnEulerianVerdictShown(boxes)) {
    Expect(after.solveEnabled, "Решить задачу is off right after an Eulerian verdict");
  } else if (MatrixChanged(before, after, AnErrorShown(boxes))) {
    Expect(!after.solveEnabled, "Решить задачу is on after the matrix changed");
  }
  // One-way rule: the button may be off while a solve is allowed, but not on while it isn't.
  Expect(!after.solveEnabled || model.solveAllowed,
         "Решить задачу is on without an Eulerian verdict since the last change");
}

void EulerpathInvariants::checkAnswer(ProgramUnderTest& program, const std::string& event,
                                      bool errorShown, const Snapshot& before,
                                      const Snapshot& after) {
  // Solving the same matrix twice can leave the same text, so a click counts as a solve even when
  // the answer did not change.
  const bool solveClicked = event == "Решить задачу" && before.solveEnabled && !errorShown;
  if (after.answer == before.answer && !solveClicked) return;
  Expect(before.solveEnabled, "the answer list changed without a solve");
  ++solves_;
  Expect(program.form4.isVisible(), "the answer window is not on screen after a solve");
  std::vector<std::string> lines;
  // Splitting an empty QString gives one empty line, which would reach the trail check as a line
  // of the answer.
  if (!after.answer.isEmpty())
    for (const QString& line : after.answer.split('\n')) lines.push_back(Text(line));
  const std::string fault =
      eulerpath::testing::TrailFault(eulerpath::testing::GraphOfMatrix(after.matrix), lines);
  Expect(fault.empty(), "answer for " + after.matrix + ": " + fault);
}

void CheckCountPicked(ProgramUnderTest& program, int count) {
  const Snapshot after = TakeSnapshot(program);
  Expect(!program.form2.ComboBox1->view()->isVisible(), "the count list stayed open");
  Expect(after.countText == std::to_string(count), "the pick did not set the count");
  // The matrix text of a reset grid has no "1", as in "000/000/000".
  Expect(after.matrix.find('1') == std::string::npos && !after.solveEnabled,
         "the pick did not reset the matrix");
}

// `before` must be taken while the box lacks the focus. The focus is tested too, because a Qt
// combo box by default accepts it from the wheel.
void CheckWheelChangedNothing(ProgramUnderTest& program, const Snapshot& before) {
  const Snapshot after = TakeSnapshot(program);
  Expect(after.countText == before.countText && after.matrix == before.matrix &&
             after.solveEnabled == before.solveEnabled && !program.form2.ComboBox1->hasFocus(),
         "the wheel changed the count box without the focus");
}

}  // namespace robustness
