// The table's operations: the table built for a size, a selected cell blanked with its mirror.
#include "timestable/core/table_operations.h"

#include "platform/core/conversions.h"

namespace timestable {

using platform::IntToStr;
using platform::StrToInt;

std::string ColumnLetter(int k) { return std::string(1, static_cast<char>(64 + k)); }

std::string RowLetter(int k) { return std::string(1, static_cast<char>(96 + k)); }

void TableOperations::ComboBox1Change() {
  platform::TStringGrid& grid = controls_.StringGrid1();
  const int n = StrToInt(controls_.ComboBox1Text());
  // Both counts are set before anything is written: lowering them may pull the current cell back
  // and blank it through the select-cell event, and the refill below overwrites that at once.
  grid.SetColCount(n + 1);
  grid.SetRowCount(n + 1);
  for (int c = 1; c <= grid.ColCount() - 1; ++c) {
    for (int r = 1; r <= grid.RowCount() - 1; ++r) {
      grid.Cells(c, r) = IntToStr(c * r);
    }
  }
  for (int k = 1; k <= grid.ColCount() - 1; ++k) {
    grid.Cells(0, k) = RowLetter(k);
    grid.Cells(k, 0) = ColumnLetter(k);
  }
}

void TableOperations::FormActivate() {
  // Activations after the first one come from switching back from another program; they must not
  // rebuild the table.
  if (activated_) return;
  activated_ = true;
  ComboBox1Change();
}

void TableOperations::StringGrid1SelectCell(int ACol, int ARow, bool& /*CanSelect*/) {
  platform::TStringGrid& grid = controls_.StringGrid1();
  grid.Cells(ACol, ARow) = "0";
  grid.Cells(ARow, ACol) = "0";
}

}  // namespace timestable
