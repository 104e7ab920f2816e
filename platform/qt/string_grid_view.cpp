// StringGridView: the grid widget that shows a TStringGrid and raises its select-cell events.
#include "platform/qt/string_grid_view.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QColor>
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
#include "platform/qt/zoom.h"

namespace platform::qt {

// Presents a TStringGrid to Qt's item views. Its row and column counts follow the grid's only when
// told (syncShape), so that Qt always hears of a change with matching insert and remove calls.
// The header data of row r is the text of Cells[0, r], of column c that of Cells[c, 0]: Qt's own
// header views stay hidden, but accessibility tools read each cell's row and column headers there.
// A non-header cell's tooltip and accessible description are its description, if there is one.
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
        if (background_) {
          const QColor colour = background_(index.column(), index.row());
          if (colour.isValid()) return QBrush(colour);
        }
        return {};
      case Qt::ToolTipRole:
      case Qt::AccessibleDescriptionRole: {
        const QString text = description(index.column(), index.row());
        return text.isEmpty() ? QVariant() : text;
      }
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

  void setDescription(StringGridView::CellDescription describe) { describe_ = std::move(describe); }
  void setBackground(StringGridView::CellBackground background) {
    background_ = std::move(background);
  }

  // Empty for header cells, cells outside the counts and where there are no descriptions.
  QString description(int col, int row) const {
    if (!describe_ || col < 1 || row < 1 || col >= cols_ || row >= rows_) return {};
    return describe_(col, row);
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
  StringGridView::CellDescription describe_;
  StringGridView::CellBackground background_;
};

namespace {

// `share` of `b` mixed into `a`.
QColor Mix(const QColor& a, const QColor& b, double share) {
  const auto channel = [share](int from, int to) {
    return static_cast<int>(from + (to - from) * share + 0.5);
  };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()));
}

// Draws cells without the style's focus rectangle, a faint dotted line inside the highlight: the
// view frames the focused cell itself. The highlighted cell and its headers are tinted with the
// highlight colour, and each header carries a bar in that colour on its edge towards the table,
// so that the highlight does not rest on a tint alone.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(StringGridView& view) : QStyledItemDelegate(&view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const Part part = partOf(index);
    const QRect cell = option.rect;
    if (part == Part::Cell) {
      // A cell of a colour of its own keeps it; the highlight shows as a frame inside it.
      if (ownColour(index)) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
        painter->restore();
      }
      return;
    }
    if (part != Part::ColumnHeader && part != Part::RowHeader) return;
    const QRect bar = part == Part::ColumnHeader
                          ? QRect(cell.left(), cell.bottom() - 1, cell.width(), 2)
                          : QRect(cell.right() - 1, cell.top(), 2, cell.height());
    painter->fillRect(bar, option.palette.color(QPalette::Highlight));
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    // A colour of the program's own says what the cell is: the selection does not paint over it.
    if (ownColour(index)) option->state &= ~QStyle::State_Selected;
    const QPalette& colours = option->palette;
    switch (partOf(index)) {
      case Part::ColumnHeader:
      case Part::RowHeader:
        option->backgroundBrush =
            Mix(colours.color(QPalette::Button), colours.color(QPalette::Highlight), 0.4);
        break;
      case Part::Cell:
        // The tint would hide what a cell's own colour says (a mark of the program's).
        if (!ownColour(index))
          option->backgroundBrush =
              Mix(colours.color(QPalette::Base), colours.color(QPalette::Highlight), 0.25);
        break;
      case Part::None:
        break;
    }
  }

 private:
  // Whether the program gave the cell `index` a background colour of its own.
  static bool ownColour(const QModelIndex& index) {
    return index.data(Qt::BackgroundRole).isValid();
  }
  // What `index` is of the highlight.
  enum class Part { None, ColumnHeader, RowHeader, Cell };
  Part partOf(const QModelIndex& index) const {
    const QPoint cell = view_.highlightedCell();
    if (cell.x() < 0) return Part::None;
    const int col = index.column();
    const int row = index.row();
    if (row == 0 && col == cell.x()) return Part::ColumnHeader;
    if (col == 0 && row == cell.y()) return Part::RowHeader;
    if (col == cell.x() && row == cell.y()) return Part::Cell;
    return Part::None;
  }

  const StringGridView& view_;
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
  setItemDelegate(new CellDelegate(*this));
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);  // Qt's default minimum is wider than our cells
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  applyCellSizes();
  connect(&Zoom::Program(), &Zoom::Changed, this, [this] { applyCellSizes(); });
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
  colWidth_ = pixels;
  applyCellSizes();
}

void StringGridView::setDefaultRowHeight(int pixels) {
  rowHeight_ = pixels;
  applyCellSizes();
}

void StringGridView::applyCellSizes() {
  const Zoom& zoom = Zoom::Program();
  horizontalHeader()->setDefaultSectionSize(zoom.Scaled(colWidth_) + 1);
  verticalHeader()->setDefaultSectionSize(zoom.Scaled(rowHeight_) + 1);
}

QRect StringGridView::selectedRange() const {
  const QPoint current(grid_.Col(), grid_.Row());
  if (!rangeSelect_) return QRect(current, current);
  return QRect(QPoint(std::min(current.x(), rangeEnd_.x()), std::min(current.y(), rangeEnd_.y())),
               QPoint(std::max(current.x(), rangeEnd_.x()), std::max(current.y(), rangeEnd_.y())));
}

void StringGridView::setCellDescription(CellDescription describe) {
  model_->setDescription(std::move(describe));
  announced_ = model_->description(grid_.Col(), grid_.Row());
}

void StringGridView::setCellBackground(CellBackground background) {
  model_->setBackground(std::move(background));
  refreshCells();
}

void StringGridView::refreshCells() { viewport()->update(); }

void StringGridView::setHighlightPointedCell(bool on) {
  highlightPointed_ = on;
  viewport()->setMouseTracking(on);
  pointed_ = {-1, -1};
  updateHighlight();
}

QPoint StringGridView::highlightedCell() const {
  if (!highlightPointed_) return {-1, -1};
  if (pointed_.x() >= 0) return pointed_;
  if (hasFocus()) return {grid_.Col(), grid_.Row()};
  return {-1, -1};
}

void StringGridView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
  const QPoint cell = dataCellAt(event->position().toPoint());
  point(cell);
  if (event->button() != Qt::LeftButton) return;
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
  point(dataCellAt(event->position().toPoint()));
  // Without a drag under way (the pointer tracked for the highlight), nothing more.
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
  point({-1, -1});  // the highlight follows the keys until the pointer moves again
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
  updateHighlight();
  viewport()->update();  // the frame reaches over the grid lines, outside the cell Qt repaints
}

void StringGridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  updateHighlight();
  viewport()->update();
}

bool StringGridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) point({-1, -1});
  return QTableView::viewportEvent(event);
}

void StringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // Qt tells screen readers of the new current cell (while the view has the focus), which they
  // read with its description.
  QTableView::currentChanged(current, previous);
  announced_ = model_->description(current.column(), current.row());
  updateHighlight();
  viewport()->update();
}

void StringGridView::CellChanged(int ACol, int ARow) {
  model_->cellChanged(ACol, ARow);
  announceDescription();
}

void StringGridView::ShapeChanged() {
  model_->syncShape();
  rangeEnd_ = {grid_.Col(), grid_.Row()};
  if (pointed_.x() >= grid_.ColCount() || pointed_.y() >= grid_.RowCount()) pointed_ = {-1, -1};
  showSelection();
  updateHighlight();
  announceDescription();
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
  // What the handler writes is heard once the selection is over: as the new current cell, or as a
  // new description of the current one.
  selecting_ = true;
  dispatcher_.Run([&] { selected = grid_.SelectCell(cell.x(), cell.y()); });
  selecting_ = false;
  if (selected) extendRange({grid_.Col(), grid_.Row()});
  announceDescription();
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

void StringGridView::point(QPoint cell) {
  if (!highlightPointed_) return;
  pointed_ = cell;
  updateHighlight();
}

void StringGridView::updateHighlight() {
  const QPoint cell = highlightedCell();
  if (cell == highlighted_) return;
  highlighted_ = cell;
  viewport()->update();
}

void StringGridView::announceDescription() {
  if (selecting_) return;
  const int col = grid_.Col();
  const int row = grid_.Row();
  const QString description = model_->description(col, row);
  if (description == announced_) return;
  announced_ = description;
  if (!hasFocus() || !QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* cell =
      table && table->tableInterface() ? table->tableInterface()->cellAt(row, col) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace platform::qt
