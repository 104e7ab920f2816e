// The Shift+F10 check.
#include "tests/support/context_menu_check.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace testing_support {

// Drives the focused widget with real key events and judges the result by the application's active
// popup, first for Shift+F10, then for the two combinations that must do nothing.
void CheckShiftF10OpensMenu(QWidget& focus, const QString& menu) {
  focus.setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), &focus);

  QTest::keyClick(&focus, Qt::Key_F10, Qt::ShiftModifier);
  QMenu* opened = nullptr;
  // Polled, since the popup may come late; one that is not a QMenu casts to null and keeps the
  // wait going.
  QTRY_VERIFY((opened = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
  if (menu != QStringLiteral("standard")) QCOMPARE(opened->objectName(), menu);
  QVERIFY(!opened->actions().isEmpty());
  // Over the control that asked for it.
  QVERIFY2(focus.window()->frameGeometry().intersects(opened->geometry()),
           qPrintable(opened->objectName()));
  opened->close();
  // A menu still up here would make the checks below fail.
  QTRY_VERIFY(!QApplication::activePopupWidget());
  // F10 alone and Ctrl+Shift+F10 open none.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(), Qt::ControlModifier | Qt::ShiftModifier}) {
    QTest::keyClick(&focus, Qt::Key_F10, modifiers);
    QTest::qWait(20);
    QVERIFY(!QApplication::activePopupWidget());
  }
}

}  // namespace testing_support
