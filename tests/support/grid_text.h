// Grids written as short strings, so that a test states a whole grid in one line:
//   matrix: the data cells (columns and rows from 1), rows joined by "/": "011/101/110";
//   table:  every cell, headers included, separated by " ", rows by "/", an empty cell written
//           as ".": ". A B/a 1 2/b 2 4".
#pragma once

#include <functional>
#include <string>

#include "platform/core/string_grid.h"

namespace testing_support {

// The text of cell (col, row).
using CellText = std::function<std::string(int col, int row)>;

// A grid of `colCount` columns by `rowCount` rows, headers included, whose cells `cell` gives.
std::string MatrixText(int colCount, int rowCount, const CellText& cell);
std::string TableText(int colCount, int rowCount, const CellText& cell);

// The matrix of vertices 1..n, whatever the grid's counts.
std::string MatrixText(const platform::TStringGrid& grid, int n);
std::string MatrixText(const platform::TStringGrid& grid);
std::string TableText(const platform::TStringGrid& grid);

}  // namespace testing_support
