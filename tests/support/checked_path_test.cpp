// The checked path every test of a whole graph entered starts from.
#include "tests/support/checked_path_test.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt/string_grid_view.h"
#include "tests/support/grid_text.h"
#include "tests/support/user_actions.h"

namespace eulerpath::testing {

// Puts each test on the same footing: the path 1-2-3 clicked in and checked, its boxes taken,
// Solve on. The base's init() runs because it is called here, and the clicks go in the order 2-1,
// 3-2, so one undo step takes away 2-3.
void CheckedPathTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  program_->enterGraph(3, {{2, 1}, {3, 2}});
  user::Click(*input().Button2);
  QVERIFY(input().Button3->isEnabled());
  program_->takeBoxes();
  QCOMPARE(shown(), kBefore);
}

QString CheckedPathTest::shown() {
  return input().ComboBox1->currentText() + QStringLiteral(": ") +
         testing_support::MatrixText(*input().StringGrid1);
}

void CheckedPathTest::press(QWidget& window, QWidget& focus, Qt::Key key,
                            Qt::KeyboardModifiers modifiers) {
  // Activation may arrive later through the event loop, so it is polled for before the focus is
  // set.
  window.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  focus.setFocus();
  QTest::keyClick(&focus, key, modifiers);
}

void CheckedPathTest::pressInGrid(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  press(input(), *input().StringGrid1, key, modifiers);
}

}  // namespace eulerpath::testing
