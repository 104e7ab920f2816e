// The operations of the multiplication table window, free of any toolkit: building the table for
// the chosen size and blanking a cell with its mirror.
//
// The table lives only in the grid's cells; the size is the list's text, read afresh by every
// rebuild. The same operations run against the real window and against the in-memory stand-in the
// tests use. The window binds the grid's OnSelectCell to StringGrid1SelectCell, so a select-cell
// event the grid raises while a rebuild lowers its counts blanks cells too, before the refill.
#pragma once

#include <string>

#include "platform/core/string_grid.h"

namespace timestable {

// The header letter of column k ("A" for 1 up to "J" for 10) and of row k ("a" up to "j").
std::string ColumnLetter(int k);
std::string RowLetter(int k);

// What the operations touch of the window.
class TableControls {
 public:
  virtual ~TableControls() = default;

  virtual platform::TStringGrid& StringGrid1() = 0;
  // The size list's text, as it stands now: "2" to "10".
  virtual std::string ComboBox1Text() const = 0;
};

class TableOperations {
 public:
  explicit TableOperations(TableControls& controls) : controls_(controls) {}

  // The size changed: set both counts to size + 1, then write the products column by column and
  // the letter headers ("A".. across, "a".. down). The corner is never written. Raises
  // platform::ConversionError, with the grid untouched, when the text is not a number.
  void ComboBox1Change();
  // The window was activated: the first time, build the table as ComboBox1Change does; every later
  // activation changes nothing, so blanked cells stay blank.
  void FormActivate();
  // Blanks the cell and its mirror across the diagonal to "0" (a diagonal cell is written twice).
  // CanSelect is left as it is.
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);

 private:
  TableControls& controls_;
  bool activated_ = false;
};

}  // namespace timestable
