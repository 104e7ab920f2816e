// Grids written as short strings: a whole matrix or table in one line.
#include "tests/support/grid_text.h"

namespace testing_support {

namespace {

// Every function below ends up here. `first` is both the first column and the first row, so 1
// skips the headers and 0 keeps them, while the counts are exclusive ends that include the
// headers. A row count not above `first` gives "".
std::string Write(int first, int colCount, int rowCount, const CellText& cell,
                  const std::string& between, const std::string& empty) {
  std::string text;
  for (int r = first; r < rowCount; ++r) {
    if (r > first) text += '/';
    for (int c = first; c < colCount; ++c) {
      if (c > first) text += between;
      const std::string cellText = cell(c, r);
      text += cellText.empty() ? empty : cellText;
    }
  }
  return text;
}

// The function returned keeps a reference to `grid`, so it must not outlive it.
CellText CellOf(const platform::TStringGrid& grid) {
  return [&grid](int col, int row) { return grid.Cells(col, row); };
}

}  // namespace

std::string MatrixText(int colCount, int rowCount, const CellText& cell) {
  return Write(1, colCount, rowCount, cell, "", "");
}

std::string TableText(int colCount, int rowCount, const CellText& cell) {
  return Write(0, colCount, rowCount, cell, " ", ".");
}

std::string MatrixText(const platform::TStringGrid& grid, int n) {
  // The counts include the header row and column: n = 2 passes 3 and reads columns and rows 1 and
  // 2.
  return MatrixText(n + 1, n + 1, CellOf(grid));
}

std::string MatrixText(const platform::TStringGrid& grid) {
  return MatrixText(grid.ColCount(), grid.RowCount(), CellOf(grid));
}

std::string TableText(const platform::TStringGrid& grid) {
  return TableText(grid.ColCount(), grid.RowCount(), CellOf(grid));
}

}  // namespace testing_support
