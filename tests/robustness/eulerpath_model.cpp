// What the eulerpath run sees after each event and what it expects from the events it gave.
#include "tests/robustness/eulerpath_model.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/string_grid_view.h"
#include "tests/support/eulerpath_texts.h"
#include "tests/support/grid_text.h"

namespace robustness {

// Reads the cells from the grid's own storage, not through the view, and the answer from form4
// whether or not that window is visible.
Snapshot TakeSnapshot(eulerpath::testing::ProgramUnderTest& program) {
  Snapshot s;
  eulerpath::TForm2& input = program.form2;
  const platform::TStringGrid& cells = input.StringGrid1->grid();
  s.colCount = cells.ColCount();
  s.rowCount = cells.RowCount();
  s.matrix = testing_support::MatrixText(cells);
  s.countText = input.ComboBox1->currentText().toStdString();
  s.inputVisible = input.isVisible();
  s.solveEnabled = input.Button3->isEnabled();
  s.answer = program.form4.Memo1->toPlainText();
  return s;
}

bool AnErrorShown(const Boxes& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const testing_support::ShownBox& box) {
    return box.kind == testing_support::ShownBox::kError;
  });
}

// The text must equal one of the two theorem messages exactly, so a verdict that the graph is not
// Eulerian doesn't count.
bool AnEulerianVerdictShown(const Boxes& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const testing_support::ShownBox& box) {
    return box.kind == testing_support::ShownBox::kMessage &&
           (box.text == eulerpath::testing::kTheorem1 || box.text == eulerpath::testing::kTheorem2);
  });
}

// Comparing cells alone would miss a reset of a matrix already all zeros: "000/000" style texts
// are equal before and after. The count text and the window's appearance reveal it instead. An
// error box cancels only this inference, not a difference seen in the cells or size.
bool MatrixChanged(const Snapshot& before, const Snapshot& after, bool errorShown) {
  const bool reset = !errorShown && ((!before.inputVisible && after.inputVisible) ||
                                     after.countText != before.countText);
  return after.matrix != before.matrix || after.colCount != before.colCount || reset;
}

// Runs after each event and before the invariants are checked. An event with neither a verdict nor
// a change leaves solveAllowed as it was, and inputShown is never cleared here.
void Model::Follow(const Snapshot& before, const Snapshot& after, const Boxes& boxes) {
  if (after.inputVisible) inputShown = true;
  if (AnEulerianVerdictShown(boxes)) {
    solveAllowed = true;
  } else if (MatrixChanged(before, after, AnErrorShown(boxes))) {
    solveAllowed = false;
  }
}

}  // namespace robustness
