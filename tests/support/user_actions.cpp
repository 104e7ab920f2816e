// A user at the Qt widgets: the mouse through the window, the wheel, lists, typing, closing.
#include "tests/support/user_actions.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include "tests/support/grid_text.h"

namespace testing_support {

namespace user {

namespace {

// The native window exists only once the widget's window has been created, normally by showing it;
// before that this is null and no event can be sent.
QWindow* WindowOf(QWidget& widget) { return widget.window()->windowHandle(); }

// Events go to the native window, so a point in the widget's own coordinates is shifted by the
// widget's place in it: (5, 5) in a child at (20, 30) becomes (25, 35).
QPoint InWindow(QWidget& widget, QPoint at) { return widget.mapTo(widget.window(), at); }

}  // namespace

void ClickAt(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(WindowOf(widget), button, modifiers, InWindow(widget, at));
}

void DoubleClickAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, modifiers, InWindow(widget, at));
}

// `path` must hold at least one point. With three points the button goes down at the first, the
// pointer moves to the second and third, and the button comes up at the third; with one point
// there is no move at all.
void DragThrough(QWidget& widget, const QList<QPoint>& path, Qt::KeyboardModifiers modifiers) {
  PressAt(widget, path.front(), modifiers);
  for (qsizetype i = 1; i < path.size(); ++i) MoveTo(widget, path[i]);
  ReleaseAt(widget, path.back(), modifiers);
}

void PressAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(WindowOf(widget), Qt::LeftButton, modifiers, InWindow(widget, at));
}

void MoveTo(QWidget& widget, QPoint at) {
  QTest::mouseMove(WindowOf(widget), InWindow(widget, at));
}

void ReleaseAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mouseRelease(WindowOf(widget), Qt::LeftButton, modifiers, InWindow(widget, at));
}

void Click(QWidget& widget) { ClickAt(widget, widget.rect().center()); }

void PointAt(QWidget& widget, QPoint at) {
  QTest::mouseMove(WindowOf(widget), InWindow(widget, at));
}

void PointAway(QWidget& widget) {
  // Synchronous delivery means the leave event has been handled when this returns.
  QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(
      WindowOf(widget));
}

// The model takes row before column, the reverse of the parameters here. The result is in viewport
// coordinates, which is why the cell functions aim at `viewport()` and not at the view; nothing is
// scrolled into sight first.
QPoint CellCentre(const QAbstractItemView& grid, int col, int row) {
  return grid.visualRect(grid.model()->index(row, col)).center();
}

void ClickCell(QAbstractItemView& grid, int col, int row, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
  ClickAt(*grid.viewport(), CellCentre(grid, col, row), button, modifiers);
}

void DoubleClickCell(QAbstractItemView& grid, int col, int row) {
  DoubleClickAt(*grid.viewport(), CellCentre(grid, col, row));
}

void PointAtCell(QAbstractItemView& grid, int col, int row) {
  PointAt(*grid.viewport(), CellCentre(grid, col, row));
}

void DragOverCells(QAbstractItemView& grid, const QList<QPoint>& cells) {
  QList<QPoint> path;
  // Each point is a cell, x its column and y its row. An empty list would break DragThrough's need
  // for a first point.
  for (const QPoint& cell : cells) path << CellCentre(grid, cell.x(), cell.y());
  DragThrough(*grid.viewport(), path);
}

void OpenList(QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.subControls = QStyle::SC_All;
  // The style is asked where it draws the arrow, since in an editable box a click at the centre
  // would land in the edit field and open nothing.
  const QRect arrow =
      box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
  ClickAt(box, arrow.center());
  QAbstractItemView& list = *box.view();
  QVERIFY(QTest::qWaitForWindowExposed(list.window()));
  QTRY_VERIFY(list.isVisible());
}

void PickFromList(QComboBox& box, int index) {
  OpenList(box);
  QAbstractItemView& list = *box.view();
  // The open list takes no release within the double-click interval of the press that opened it,
  // unless the pointer has moved on from there, as a user's does on its way to the item.
  PointAtCell(list, 0, index);
  ClickCell(list, 0, index);
  // The list must be gone before the next action, or a click meant for the window could still meet
  // the popup.
  QTRY_VERIFY(!list.window()->isVisible());
}

void TurnWheel(QWidget& widget, int angle) {
  const QPoint centre = widget.rect().center();
  // The turn is vertical only and in eighths of a degree, so 120 is one notch of a common wheel.
  // The pixel delta stays empty.
  QWindowSystemInterface::handleWheelEvent(WindowOf(widget), InWindow(widget, centre),
                                           widget.mapToGlobal(centre), QPoint(), QPoint(0, angle));
  // The wheel event may only have been queued; flushing handles it before the caller looks at the
  // result.
  QWindowSystemInterface::flushWindowSystemEvents();
}

void TypeText(QWidget& widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character beyond the basic plane comes as one key, as from an input method.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text.mid(i, length), {});
    // Together with the loop's own step this passes both halves of a pair: a pair at 2 moves `i`
    // to 3, then to 4.
    i += length - 1;
  }
}

// Unlike WindowOf, this does not look up the enclosing window, so `window` must be a top-level
// widget that already has its native window.
void CloseByTitleBar(QWidget& window) { window.windowHandle()->close(); }

}  // namespace user

namespace {

// Reads the model's display text, with a missing value giving "". The view is held by reference
// and must outlive the function returned.
CellText ShownCell(const QAbstractItemView& grid) {
  return [&grid](int col, int row) {
    return grid.model()->index(row, col).data().toString().toStdString();
  };
}

}  // namespace

// The model's counts are passed on unchanged, so its row 0 and column 0 are taken for headers and
// left out.
QString MatrixText(const QAbstractItemView& grid) {
  const QAbstractItemModel& model = *grid.model();
  return QString::fromStdString(
      testing_support::MatrixText(model.columnCount(), model.rowCount(), ShownCell(grid)));
}

QString TableText(const QAbstractItemView& grid) {
  const QAbstractItemModel& model = *grid.model();
  return QString::fromStdString(
      testing_support::TableText(model.columnCount(), model.rowCount(), ShownCell(grid)));
}

}  // namespace testing_support
