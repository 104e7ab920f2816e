// What the eulerpath run sees of the program after each event, and what it knows of it from the
// events it gave and the boxes it saw.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tests/support/program_under_test.h"
#include "tests/support/recording_boxes.h"

namespace robustness {

using Boxes = std::vector<testing_support::ShownBox>;

// The state the invariants compare before and after an event.
struct Snapshot {
  std::string matrix;  // cells 1..n of the grid, "011/101/110"
  int colCount = 0;
  int rowCount = 0;
  std::string countText;
  bool inputVisible = false;
  bool solveEnabled = false;
  QString answer;
};

Snapshot TakeSnapshot(eulerpath::testing::ProgramUnderTest& program);

bool AnErrorShown(const Boxes& boxes);
// A verdict box by theorem 1 or 2.
bool AnEulerianVerdictShown(const Boxes& boxes);

// Whether an event reset the matrix or changed it: its cells, its size, or the count text without
// an error (a count text change resets the matrix), or the input window came on screen (its show
// resets it).
bool MatrixChanged(const Snapshot& before, const Snapshot& after, bool errorShown);

struct Model {
  bool inputShown = false;    // the input window has been on screen once
  bool solveAllowed = false;  // an Eulerian verdict, and no change since

  // Takes in one event, which went from `before` to `after` and showed `boxes`.
  void Follow(const Snapshot& before, const Snapshot& after, const Boxes& boxes);
};

}  // namespace robustness
