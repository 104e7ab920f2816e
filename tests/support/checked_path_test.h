// The base of the window tests that put a whole graph in at once (typed, pasted, an example, a
// file): each test function begins with the path 1-2-3 clicked into the grid and checked, so that
// Solve is on and the graph in has something to replace, one undo step behind it.
#pragma once

#include <QString>

#include "tests/support/program_test.h"

namespace eulerpath::testing {

class CheckedPathTest : public ProgramTest {
  Q_OBJECT

 protected slots:
  void init();

 protected:
  // What init() leaves: the path 1-2-3, checked, so that Solve is on.
  static inline const QString kBefore = QStringLiteral("3: 010/101/010");
  // One undo step further back: the path's last click undone.
  static inline const QString kBeforeThat = QStringLiteral("3: 010/100/000");

  // The count shown and the matrix, as "3: 010/101/010".
  QString shown();
  // `key` pressed in `window` with the focus on `focus`, the window active first, as a user does.
  static void press(QWidget& window, QWidget& focus, Qt::Key key,
                    Qt::KeyboardModifiers modifiers = {});
  void pressInGrid(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
};

}  // namespace eulerpath::testing
