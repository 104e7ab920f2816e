// What a cell of the multiplication table says in words, for its tooltip and for screen readers.
//
// A data cell reads as its product with the letters of its headers, column first: column 3, row 2
// is "C × b = 3 × 2 = 6". A blanked cell (one selected since the last rebuild, now showing "0")
// says what it held and how to get it back. No product is 0, so "0" always means blanked.
#pragma once

#include <string>

#include "platform/core/string_grid.h"

namespace timestable {

// The sentence for the data cell in column ACol, row ARow (both from 1), as UTF-8.
std::string ProductSentence(int ACol, int ARow, bool blanked);

// The sentence for the cell (ACol, ARow) of `grid` as it stands; empty for header cells.
std::string CellSentence(const platform::TStringGrid& grid, int ACol, int ARow);

}  // namespace timestable
