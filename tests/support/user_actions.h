// A user at the Qt widgets, for widget tests, random event runs and benchmarks alike. Mouse input
// goes through the window, as the window system delivers it, so that Qt itself makes double clicks,
// drags and context menus of it; points are in the coordinates of the widget named.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>

class QAbstractItemView;
class QComboBox;
class QWidget;

namespace testing_support {

namespace user {

void ClickAt(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
void DoubleClickAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = {});
// Presses the left button at the first point, moves through the others, releases at the last.
void DragThrough(QWidget& widget, const QList<QPoint>& path, Qt::KeyboardModifiers modifiers = {});
// The parts of a drag, for what the user does between them (keys in another window, say): the
// left button pressed at `at`, the pointer moved there with the button held, the button released.
void PressAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = {});
void MoveTo(QWidget& widget, QPoint at);
void ReleaseAt(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = {});
// A left click in the middle of `widget`: a button, say.
void Click(QWidget& widget);
// Moves the pointer to `at` without a button held, as the window system delivers it (leaving the
// widget it was over, entering this one).
void PointAt(QWidget& widget, QPoint at);
// The pointer leaves the window of `widget`, onto another window or the desktop.
void PointAway(QWidget& widget);

// The middle of cell (col, row) of `grid`, in its viewport's coordinates.
QPoint CellCentre(const QAbstractItemView& grid, int col, int row);
void ClickCell(QAbstractItemView& grid, int col, int row, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
void DoubleClickCell(QAbstractItemView& grid, int col, int row);
void PointAtCell(QAbstractItemView& grid, int col, int row);
// Presses on the first of `cells` (column, row), moves over the others, releases on the last.
void DragOverCells(QAbstractItemView& grid, const QList<QPoint>& cells);

// Opens the list of `box` with a click on its arrow, and waits until it is on screen.
void OpenList(QComboBox& box);
// Opens the list of `box` and clicks its item `index`, once the list takes clicks: it ignores a
// release that comes within a double-click time of its opening.
void PickFromList(QComboBox& box, int index);

// Turns the wheel by `angle` units (120 a notch; positive away from the user, which moves a list
// up) with the pointer over the middle of `widget`, and delivers it before returning. QTest has no
// wheel; as the window system delivers it, Qt's rules for real input apply (a wheel may focus the
// control under the pointer before the control sees it).
void TurnWheel(QWidget& widget, int angle);

// Types `text` into `widget`, a key for each character, whatever its script (QTest's own typing
// takes Latin-1 only).
void TypeText(QWidget& widget, const QString& text);

// The window system's close, as from the title-bar close button.
void CloseByTitleBar(QWidget& window);

}  // namespace user

// What `grid` shows (its model's texts), written as grid_text.h writes a grid.
QString MatrixText(const QAbstractItemView& grid);
QString TableText(const QAbstractItemView& grid);

}  // namespace testing_support
