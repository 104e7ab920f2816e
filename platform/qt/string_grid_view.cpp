#include "platform/qt/string_grid_view.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "platform/qt/dispatcher.h"

namespace platform::qt {

// Presents a TStringGrid to Qt's item views. Its row and column counts follow the grid's only when
// told (syncShape), so that Qt always hears of a change with matching insert and remove calls.
// The header data of row r is the text of Cells[0, r], of column c that of Cells[c, 0]: Qt's own
// header views stay hidden, but accessibility tools read each cell's row and column headers there.
class StringGridModel : public QAbstractTableModel {
 public:
  StringGridModel(const TStringGrid& grid, QObject* parent)
      : QAbstractTableModel(parent), grid_(grid), cols_(grid.ColCount()), rows_(grid.RowCount()) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : cols_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    switch (role) {
      case Qt::DisplayRole:
        return QString::fromStdString(grid_.Cells(index.column(), index.row()));
      case Qt::BackgroundRole:
        if (isHeader(index)) return QGuiApplication::palette().brush(QPalette::Button);
        return {};
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || section < 0) return {};
    const std::string& text =
        orientation == Qt::Horizontal ? grid_.Cells(section, 0) : grid_.Cells(0, section);
    return QString::fromStdString(text);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return isHeader(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }

  void cellChanged(int col, int row) {
    if (col >= cols_ || row >= rows_) return;  // kept by the grid, not shown
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
    if (row == 0) emit headerDataChanged(Qt::Horizontal, col, col);
    if (col == 0) emit headerDataChanged(Qt::Vertical, row, row);
  }

  void syncShape() {
    const int rows = grid_.RowCount();
    const int cols = grid_.ColCount();
    if (rows > rows_) {
      beginInsertRows({}, rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    } else if (rows < rows_) {
      beginRemoveRows({}, rows, rows_ - 1);
      rows_ = rows;
      endRemoveRows();
    }
    if (cols > cols_) {
      beginInsertColumns({}, cols_, cols - 1);
      cols_ = cols;
      endInsertColumns();
    } else if (cols < cols_) {
      beginRemoveColumns({}, cols, cols_ - 1);
      cols_ = cols;
      endRemoveColumns();
    }
  }

 private:
  static bool isHeader(const QModelIndex& index) { return index.row() == 0 || index.column() == 0; }

  const TStringGrid& grid_;
  int cols_;
  int rows_;
};

namespace {

// Draws cells without the style's focus rectangle, a faint dotted line inside the highlight: the
// view frames the focused cell itself.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
  }
};

}  // namespace

StringGridView::StringGridView(Dispatcher& dispatcher, int colCount, int rowCount, QWidget* parent)
    : StringGridView(dispatcher, std::make_unique<TStringGrid>(colCount, rowCount), nullptr,
                     parent) {}

StringGridView::StringGridView(Dispatcher& dispatcher, TStringGrid& grid, QWidget* parent)
    : StringGridView(dispatcher, nullptr, &grid, parent) {}

StringGridView::StringGridView(Dispatcher& dispatcher, std::unique_ptr<TStringGrid> owned,
                               TStringGrid* shown, QWidget* parent)
    : QTableView(parent),
      dispatcher_(dispatcher),
      owned_(std::move(owned)),
      grid_(shown ? *shown : *owned_),
      model_(new StringGridModel(grid_, this)) {
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);  // Qt's default minimum is wider than our cells
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  setDefaultColWidth(64);
  setDefaultRowHeight(24);
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectItems);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  setShowGrid(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setAutoScroll(false);
  grid_.AddObserver(this);
  showSelection();
}

StringGridView::~StringGridView() {
  grid_.RemoveObserver(this);
  setModel(nullptr);
}

void StringGridView::setRangeSelect(bool on) {
  rangeSelect_ = on;
  setSelectionMode(on ? ContiguousSelection : SingleSelection);
  rangeEnd_ = {grid_.Col(), grid_.Row()};
  showSelection();
}

void StringGridView::setDefaultColWidth(int pixels) {
  horizontalHeader()->setDefaultSectionSize(pixels + 1);
}

void StringGridView::setDefaultRowHeight(int pixels) {
  verticalHeader()->setDefaultSectionSize(pixels + 1);
}

QRect StringGridView::selectedRange() const {
  const QPoint current(grid_.Col(), grid_.Row());
  if (!rangeSelect_) return QRect(current, current);
  return QRect(QPoint(std::min(current.x(), rangeEnd_.x()), std::min(current.y(), rangeEnd_.y())),
               QPoint(std::max(current.x(), rangeEnd_.x()), std::max(current.y(), rangeEnd_.y())));
}

void StringGridView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const QPoint cell = dataCellAt(event->position().toPoint());
  if (cell.x() < 0) return;
  dragging_ = true;
  lastDragCell_ = cell;
  if (rangeSelect_ && (event->modifiers() & Qt::ShiftModifier)) {
    extendRange(cell);
  } else {
    select(cell);
  }
}

void StringGridView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
    dragging_ = false;  // the release may have gone to a box opened meanwhile
    return;
  }
  const QPoint cell = dataCellAt(event->position().toPoint());
  if (cell.x() < 0 || cell == lastDragCell_) return;
  lastDragCell_ = cell;
  if (rangeSelect_) {
    extendRange(cell);
  } else if (cell != QPoint(grid_.Col(), grid_.Row())) {
    select(cell);
  }
}

void StringGridView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  dragging_ = false;
}

void StringGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click: the first press has already selected the cell.
  event->accept();
}

void StringGridView::keyPressEvent(QKeyEvent* event) {
  const QPoint current(grid_.Col(), grid_.Row());
  const bool extend = rangeSelect_ && (event->modifiers() & Qt::ShiftModifier);
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);
  QPoint to = extend ? rangeEnd_ : current;
  switch (event->key()) {
    case Qt::Key_Left:
      to.rx() -= 1;
      break;
    case Qt::Key_Right:
      to.rx() += 1;
      break;
    case Qt::Key_Up:
      to.ry() -= 1;
      break;
    case Qt::Key_Down:
      to.ry() += 1;
      break;
    case Qt::Key_PageUp:
      to.ry() -= page;
      break;
    case Qt::Key_PageDown:
      to.ry() += page;
      break;
    case Qt::Key_Home:
      to.setX(1);
      if (ctrl) to.setY(1);
      break;
    case Qt::Key_End:
      to.setX(grid_.ColCount() - 1);
      if (ctrl) to.setY(grid_.RowCount() - 1);
      break;
    default:
      QWidget::keyPressEvent(event);  // not ours: let the window have it
      return;
  }
  event->accept();
  to = clampToData(to);
  if (extend) {
    extendRange(to);
  } else if (to != current) {
    select(to);
  } else if (rangeEnd_ != current) {
    extendRange(current);  // a move that stays put still collapses the range
  }
}

void StringGridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!hasFocus()) return;
  const QRect cell = visualRect(currentIndex());
  if (!cell.isValid()) return;
  // A frame two pixels wide in the text colour over the cell's edge and its grid lines, and a line
  // in the highlighted text colour inside it, so that it stands out from the highlight and from
  // the cells around.
  QPainter painter(viewport());
  const QPalette& colours = palette();
  const QRect outer = cell.adjusted(-1, -1, 1, 1);
  for (const auto& [ring, role] :
       {std::pair{outer, QPalette::Text}, std::pair{outer.adjusted(1, 1, -1, -1), QPalette::Text},
        std::pair{outer.adjusted(2, 2, -2, -2), QPalette::HighlightedText}}) {
    painter.setPen(colours.color(role));
    painter.drawRect(ring.adjusted(0, 0, -1, -1));
  }
}

void StringGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();  // the frame reaches over the grid lines, outside the cell Qt repaints
}

void StringGridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

void StringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  viewport()->update();
}

void StringGridView::CellChanged(int ACol, int ARow) { model_->cellChanged(ACol, ARow); }

void StringGridView::ShapeChanged() {
  model_->syncShape();
  rangeEnd_ = {grid_.Col(), grid_.Row()};
  showSelection();
}

QPoint StringGridView::dataCellAt(const QPoint& pos) const {
  const QModelIndex index = indexAt(pos);
  if (!index.isValid() || index.row() == 0 || index.column() == 0) return {-1, -1};
  return {index.column(), index.row()};
}

QPoint StringGridView::clampToData(QPoint cell) const {
  return {std::clamp(cell.x(), 1, grid_.ColCount() - 1),
          std::clamp(cell.y(), 1, grid_.RowCount() - 1)};
}

void StringGridView::select(QPoint cell) {
  bool selected = false;
  dispatcher_.Run([&] { selected = grid_.SelectCell(cell.x(), cell.y()); });
  if (selected) extendRange({grid_.Col(), grid_.Row()});
}

void StringGridView::extendRange(QPoint cell) {
  rangeEnd_ = cell;
  showSelection();
}

void StringGridView::showSelection() {
  const QModelIndex current = model_->index(grid_.Row(), grid_.Col());
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  const QRect range = selectedRange();
  selectionModel()->select(QItemSelection(model_->index(range.top(), range.left()),
                                          model_->index(range.bottom(), range.right())),
                           QItemSelectionModel::ClearAndSelect);
  scrollTo(model_->index(rangeEnd_.y(), rangeEnd_.x()));
}

}  // namespace platform::qt
