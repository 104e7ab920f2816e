// TStringGrid: the grid cell table as a model, without any toolkit.
//
// ColCount columns by RowCount rows, addressed Cells(ACol, ARow), column first, both from 0.
// Row 0 and column 0 are the fixed headers: they hold texts like any cell but never become the
// current cell. The current cell is a non-header cell, (1, 1) at first.
//
// OnSelectCell(ACol, ARow, CanSelect) is raised just before a non-header cell becomes current: by
// SelectCell (the view calls it for mouse presses, drags and keyboard moves) and by a lowered count
// that pulls the current cell back inside the grid. Views and states watch the table through
// Observer; every observer hears every change, in the order they were added.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TStringGrid {
 public:
  using SelectCellEvent = std::function<void(int ACol, int ARow, bool& CanSelect)>;

  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void CellChanged(int ACol, int ARow) = 0;
    // ColCount, RowCount or the current cell changed.
    virtual void ShapeChanged() = 0;
  };

  // A writable reference to one cell: `grid.Cells(c, r) = "1"`, `grid.Cells(c, r) == "0"`.
  class CellRef {
   public:
    CellRef& operator=(std::string_view text) {
      grid_.SetCell(col_, row_, text);
      return *this;
    }
    CellRef(const CellRef&) = default;
    CellRef& operator=(const CellRef& other) { return *this = std::string_view(other.str()); }
    operator const std::string&() const { return grid_.Cell(col_, row_); }
    const std::string& str() const { return grid_.Cell(col_, row_); }
    friend bool operator==(const CellRef& cell, std::string_view text) {
      return cell.str() == text;
    }

   private:
    friend class TStringGrid;
    CellRef(TStringGrid& grid, int col, int row) : grid_(grid), col_(col), row_(row) {}
    TStringGrid& grid_;
    int col_;
    int row_;
  };

  // Counts include the header row and column, so both must be at least 2.
  TStringGrid(int colCount, int rowCount);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Lowering a count below the current cell moves the current cell to the last column (row) inside
  // and then raises OnSelectCell for it. That cell stays current whatever the handler answers,
  // since no cell outside the grid can be current. Cell texts are kept: raising the count again
  // shows them. Raises Error for a count below 2.
  void SetColCount(int count);
  void SetRowCount(int count);

  // Any cell with both indices >= 0 may be read and written, inside the counts or not; a cell never
  // written reads as "". Negative indices raise std::out_of_range.
  CellRef Cells(int ACol, int ARow) { return CellRef(*this, ACol, ARow); }
  const std::string& Cells(int ACol, int ARow) const { return Cell(ACol, ARow); }

  int Col() const { return col_; }
  int Row() const { return row_; }

  // Raises OnSelectCell for the non-header cell (ACol, ARow), the current one included, and makes
  // it current unless the handler set CanSelect to false. Returns whether it is current now. Raises
  // std::out_of_range for a header cell or a cell outside the counts.
  bool SelectCell(int ACol, int ARow);

  SelectCellEvent OnSelectCell;

  // `observer` hears of every change from now on, until it is removed; adding one twice adds it
  // once. Observers may be added or removed while they are being told of a change: one removed
  // then is not told of it.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

 private:
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);
  void PullBack(int col, int row);
  void NotifyShape();
  void Notify(const std::function<void(Observer&)>& tell);

  int colCount_;
  int rowCount_;
  int col_ = 1;
  int row_ = 1;
  std::vector<std::vector<std::string>> columns_;  // grows on write, independent of the counts
  std::vector<Observer*> observers_;
};

}  // namespace platform
