// What a cell of the multiplication table says in words.
#include "timestable/core/cell_sentence.h"

#include "platform/core/conversions.h"
#include "timestable/core/table_operations.h"

namespace timestable {

using platform::IntToStr;

// The sentence is built from the factors alone, so a blanked cell can still tell its product.
std::string ProductSentence(int ACol, int ARow, bool blanked) {
  const std::string times = " × ";
  std::string sentence = ColumnLetter(ACol) + times + RowLetter(ARow) + " = " + IntToStr(ACol) +
                         times + IntToStr(ARow) + " = " + IntToStr(ACol * ARow);
  if (blanked) sentence += " (скрыто, выберите другой размер, чтобы вернуть)";
  return sentence;
}

std::string CellSentence(const platform::TStringGrid& grid, int ACol, int ARow) {
  // The counts include the header line: a table of size 2 has ColCount() 3, so its last data
  // column is 2. Cells outside the grid give an empty text too.
  if (ACol < 1 || ARow < 1 || ACol >= grid.ColCount() || ARow >= grid.RowCount()) return "";
  return ProductSentence(ACol, ARow, grid.Cells(ACol, ARow) == "0");
}

}  // namespace timestable
