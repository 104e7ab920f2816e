// StringGridView: a TStringGrid on screen.
//
// The view shows a TStringGrid, its own or one held elsewhere, cell for cell: row 0 and column 0 as
// headers on the button face colour, the other cells on the window colour, lines between all cells,
// no editing. It turns user input into select-cell events, each run through the dispatcher:
//   - a left press on a non-header cell, the current one included (with range selection on, a press
//     with Shift held only extends the highlighted range);
//   - not the second press of a double click, and nothing for presses on header cells;
//   - a keyboard move of the current cell (arrows, Home, End, Page Up, Page Down; with range
//     selection on, Shift with these extends the range instead);
//   - with range selection off, dragging with the left button held onto another cell; with it on,
//     dragging only extends the range.
// The current cell and the range are always those of the TStringGrid (the range starts there).
// While the view has the focus, the current cell is framed boldly, so that keyboard users see it.
//
// Two aids a program may turn on, both off by default (and a background colour for each cell):
//   - a description of each non-header cell in words, shown as the cell's tooltip and given to
//     screen readers as its accessible description;
//   - a highlight of one data cell and its two header cells: the cell under the pointer, else the
//     current cell while the view has the focus. The pointer is tracked for it, and a move without
//     a button held selects nothing; a keyboard move hands the highlight back to the current cell.
//     A cell with a background colour of its own keeps that colour, selected or not, and is framed
//     instead of tinted.
// Screen readers hear of every new current cell while the view has the focus, and of a new
// description of the current cell.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTableView>
#include <functional>
#include <memory>

#include "platform/core/string_grid.h"

namespace platform::qt {

class Dispatcher;
class StringGridModel;

class StringGridView : public QTableView, private TStringGrid::Observer {
  Q_OBJECT

 public:
  // A view of a table of its own, `colCount` by `rowCount`.
  StringGridView(Dispatcher& dispatcher, int colCount, int rowCount, QWidget* parent = nullptr);
  // A view of `grid`, which must outlive it.
  StringGridView(Dispatcher& dispatcher, TStringGrid& grid, QWidget* parent = nullptr);
  ~StringGridView() override;

  TStringGrid& grid() { return grid_; }
  const TStringGrid& grid() const { return grid_; }

  void setRangeSelect(bool on);
  bool rangeSelect() const { return rangeSelect_; }

  // Widths and heights of the cells, not counting the one-pixel grid line each one adds, as
  // designed: they grow with the program's zoom (zoom.h).
  void setDefaultColWidth(int pixels);
  void setDefaultRowHeight(int pixels);

  // The highlighted range in grid coordinates (x = column, y = row); the current cell alone when
  // range selection is off.
  QRect selectedRange() const;

  // What the non-header cell (ACol, ARow) says in words; an empty function for no descriptions.
  using CellDescription = std::function<QString(int ACol, int ARow)>;
  void setCellDescription(CellDescription describe);

  // The background colour of the non-header cell (ACol, ARow); an invalid colour, or an empty
  // function, for the window colour. Call refreshCells() when what it answers changes.
  using CellBackground = std::function<QColor(int ACol, int ARow)>;
  void setCellBackground(CellBackground background);
  void refreshCells();

  void setHighlightPointedCell(bool on);
  bool highlightPointedCell() const { return highlightPointed_; }
  // The data cell highlighted with its headers, or (-1, -1) for none.
  QPoint highlightedCell() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The cells, and the current one framed boldly while the grid has the focus.
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // The view's own cursor moves and type-to-search would change the current cell without an event.
  QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return currentIndex(); }
  void keyboardSearch(const QString&) override {}

 private:
  // `shown`, or the table `owned` where it is null.
  StringGridView(Dispatcher& dispatcher, std::unique_ptr<TStringGrid> owned, TStringGrid* shown,
                 QWidget* parent);
  void CellChanged(int ACol, int ARow) override;
  void ShapeChanged() override;

  // The non-header cell under `pos`, or (-1, -1).
  QPoint dataCellAt(const QPoint& pos) const;
  QPoint clampToData(QPoint cell) const;
  void select(QPoint cell);
  void extendRange(QPoint cell);
  void showSelection();
  // The cells' sizes at the program's zoom.
  void applyCellSizes();
  // Sets the cell under the pointer, (-1, -1) for none, and repaints if the highlight moved.
  void point(QPoint cell);
  void updateHighlight();
  // Tells screen readers when the current cell's description changed other than by a move.
  void announceDescription();

  Dispatcher& dispatcher_;
  std::unique_ptr<TStringGrid> owned_;  // null for a view of a table held elsewhere
  TStringGrid& grid_;
  StringGridModel* model_;
  bool rangeSelect_ = false;
  int colWidth_ = 64;  // as designed
  int rowHeight_ = 24;
  QPoint rangeEnd_{1, 1};  // the far corner of the range; its other corner is the current cell
  bool dragging_ = false;
  QPoint lastDragCell_{-1, -1};  // the cell the pointer was last dragged onto
  bool highlightPointed_ = false;
  QPoint pointed_{-1, -1};      // the data cell under the pointer since it last moved
  QPoint highlighted_{-1, -1};  // as last painted
  QString announced_;           // the current cell's description, as screen readers last heard it
  bool selecting_ = false;      // a select-cell event is running
};

}  // namespace platform::qt
