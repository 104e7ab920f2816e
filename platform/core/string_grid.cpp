// TStringGrid: the cells, the counts, the current cell and the select-cell event.
#include "platform/core/string_grid.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/conversions.h"

namespace platform {

namespace {

void CheckCount(int count) {
  if (count < 2) throw Error("A grid needs a header and at least one more column and row");
}

// Negative indices must stop here: cast to an unsigned size, -1 would pass SetCell's growth test
// and resize the table to 0 columns. There is no upper limit, since cells outside the counts are
// allowed.
void CheckIndex(int col, int row) {
  if (col < 0 || row < 0) throw std::out_of_range("Grid cell index out of range");
}

// Cell returns a reference, so an unwritten cell needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

TStringGrid::TStringGrid(int colCount, int rowCount) : colCount_(colCount), rowCount_(rowCount) {
  CheckCount(colCount);
  CheckCount(rowCount);
}

// The new count is stored before anyone is told, so observers read a matching count and cell. With
// column 5 current, a count of 4 makes column 3 current; as counts are at least 2, the result is
// never header column 0.
void TStringGrid::SetColCount(int count) {
  CheckCount(count);
  colCount_ = count;
  if (col_ >= count) {
    PullBack(count - 1, row_);
  } else {
    NotifyShape();
  }
}

void TStringGrid::SetRowCount(int count) {
  CheckCount(count);
  rowCount_ = count;
  if (row_ >= count) {
    PullBack(col_, count - 1);
  } else {
    NotifyShape();
  }
}

// Unlike SelectCell, moves first and raises the event afterwards, so the handler already finds the
// new cell in Col() and Row().
void TStringGrid::PullBack(int col, int row) {
  col_ = col;
  row_ = row;
  NotifyShape();
  bool canSelect = true;  // not consulted: the cell must stay inside the grid
  if (OnSelectCell) OnSelectCell(col, row, canSelect);
}

bool TStringGrid::SelectCell(int ACol, int ARow) {
  if (ACol < 1 || ARow < 1 || ACol >= colCount_ || ARow >= rowCount_)
    throw std::out_of_range("Only a non-header cell inside the grid can be selected");
  bool canSelect = true;
  // The handler runs while Col() and Row() still give the previous cell. Without a handler, or
  // with one that leaves canSelect alone, the selection goes ahead.
  if (OnSelectCell) OnSelectCell(ACol, ARow, canSelect);
  if (!canSelect) return false;
  // Selecting the current cell again raises the event but sends no ShapeChanged.
  if (ACol != col_ || ARow != row_) {
    col_ = ACol;
    row_ = ARow;
    NotifyShape();
  }
  return true;
}

const std::string& TStringGrid::Cell(int col, int row) const {
  CheckIndex(col, row);
  if (static_cast<std::size_t>(col) >= columns_.size()) return kEmpty;
  const auto& column = columns_[col];
  if (static_cast<std::size_t>(row) >= column.size()) return kEmpty;
  return column[row];
}

void TStringGrid::SetCell(int col, int row, std::string_view text) {
  CheckIndex(col, row);
  // Columns grow separately: writing (3, 5) into an empty table makes four columns, of which only
  // column 3 gets rows, six of them.
  if (static_cast<std::size_t>(col) >= columns_.size()) columns_.resize(col + 1);
  auto& column = columns_[col];
  if (static_cast<std::size_t>(row) >= column.size()) column.resize(row + 1);
  column[row] = text;
  Notify([col, row](Observer& observer) { observer.CellChanged(col, row); });
}

void TStringGrid::NotifyShape() {
  Notify([](Observer& observer) { observer.ShapeChanged(); });
}

void TStringGrid::Notify(const std::function<void(Observer&)>& tell) {
  // Over a copy, since an observer told of the change may add or remove observers; one removed
  // meanwhile is not told, as it may be gone.
  const std::vector<Observer*> observers = observers_;
  for (Observer* observer : observers) {
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
      tell(*observer);
  }
}

void TStringGrid::AddObserver(Observer* observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void TStringGrid::RemoveObserver(Observer* observer) {
  // The others keep their order; an unknown observer changes nothing.
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace platform
