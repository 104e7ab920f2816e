/*
 * Builds the real window on a dispatcher that reports to recorded boxes, and works it through
 * simulated user actions. makeWindow has to run first, because the other steps use the pointers it
 * sets. A failed check returns only from the helper it stands in, so the calling test carries on.
 */
#include "tests/timestable/table_window_test.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "tests/support/user_actions.h"

void TableWindowTest::makeWindow() {
  boxes_ = std::make_unique<testing_support::RecordingBoxes>();
  dispatcher_ = std::make_unique<platform::qt::Dispatcher>(*boxes_);
  form_ = std::make_unique<timestable::TForm1>(*dispatcher_);
  grid_ = form_->StringGrid1;
  list_ = form_->ComboBox1;
}

void TableWindowTest::dropWindow() {
  QVERIFY(boxes_->shown.empty());
  // Reverse order of creation: the form was given the dispatcher, and the dispatcher the boxes.
  form_.reset();
  dispatcher_.reset();
  boxes_.reset();
}

void TableWindowTest::showAndActivate() {
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TableWindowTest::chooseSize(const QString& size) {
  const int row = list_->findText(size);
  QVERIFY2(row >= 0, qPrintable(size));
  testing_support::user::PickFromList(*list_, row);
  QCOMPARE(list_->currentText(), size);
}

void TableWindowTest::chooseInGridMenu(int col, int row, const QString& item) {
  testing_support::user::ClickCell(*grid_, col, row, Qt::RightButton);
  QMenu* menu = nullptr;
  // Looked up again on each try, since the menu may not exist yet.
  QTRY_VERIFY((menu = form_->findChild<QMenu*>(QStringLiteral("GridMenu"))) && menu->isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == item) chosen = action;
  }
  QVERIFY2(chosen && chosen->isEnabled(), qPrintable(item));
  const QPointer<QMenu> open = menu;  // the menu goes once an item is chosen
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
  QTRY_VERIFY(!open || !open->isVisible());
}
