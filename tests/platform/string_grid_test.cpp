// The grid cell table: its shape, cells, select-cell event and observers.
#include "platform/core/string_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/conversions.h"

namespace platform {
namespace {

// The defaulted comparison is what lets whole vectors of events be compared, order and repeats
// included.
struct Selected {
  int col;
  int row;
  friend bool operator==(const Selected&, const Selected&) = default;
};

// GoogleTest uses this for its failure messages, so a mismatch reads as (column, row) pairs.
std::ostream& operator<<(std::ostream& out, const Selected& s) {
  return out << "(" << s.col << ", " << s.row << ")";
}

// A grid whose select-cell handler records each event and answers with `allow`.
struct RecordingGrid : ::testing::Test {
  // The handler reads `allow` when the event is raised, not when it is installed, so a test can
  // move the current cell first and begin refusing afterwards.
  RecordingGrid() {
    grid.OnSelectCell = [this](int c, int r, bool& canSelect) {
      events.push_back({c, r});
      canSelect = allow;
    };
  }
  Selected current() const { return {grid.Col(), grid.Row()}; }

  TStringGrid grid{6, 6};
  std::vector<Selected> events;
  bool allow = true;
};

// Column 0 and row 0 are headers, which is why the first current cell is 1, 1 and not 0, 0.
TEST(StringGrid, StartsWithItsCountsEmptyCellsAndTheFirstDataCellCurrent) {
  const TStringGrid grid(3, 4);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.Cells(c, r), "");
}

// Two different texts at mirrored positions, so swapped indices cannot pass unnoticed.
TEST(StringGrid, CellsAreAddressedColumnFirst) {
  TStringGrid grid(3, 3);
  grid.Cells(2, 1) = "a";
  grid.Cells(1, 2) = "b";
  grid.Cells(0, 0) = "М";
  EXPECT_EQ(grid.Cells(2, 1), "a");
  EXPECT_EQ(grid.Cells(1, 2), "b");
  // std::as_const selects the const overload, which must read the same cell as the writable one.
  EXPECT_EQ(std::as_const(grid).Cells(0, 0), "М");
  // Assigning one cell to another has to copy the text, not make the target refer to the source.
  grid.Cells(1, 1) = grid.Cells(2, 1);
  EXPECT_EQ(grid.Cells(1, 1), "a");
}

// The counts limit what belongs to the grid, not what is stored. Column 7 is written while there
// are 5 columns, and appears once the count reaches 8.
TEST(StringGrid, KeepsCellsOutsideTheCountsAndShowsThemAgainWhenTheCountsGrow) {
  TStringGrid grid(5, 5);
  grid.Cells(4, 4) = "kept";
  grid.Cells(7, 2) = "beyond";
  grid.SetColCount(3);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Cells(4, 4), "kept");
  grid.SetColCount(8);
  grid.SetRowCount(8);
  EXPECT_EQ(grid.Cells(4, 4), "kept");
  EXPECT_EQ(grid.Cells(7, 2), "beyond");
}

// Two kinds of failure: a negative index is std::out_of_range, a count below two, meaning no data
// cell beside the header, is the platform's Error. A refused count leaves the old one in place.
TEST(StringGrid, RefusesNegativeIndicesAndCountsBelowTwo) {
  TStringGrid grid(3, 3);
  EXPECT_THROW(grid.Cells(-1, 0) = "x", std::out_of_range);
  EXPECT_THROW((void)std::as_const(grid).Cells(0, -1), std::out_of_range);
  EXPECT_THROW(grid.SetColCount(1), Error);
  EXPECT_THROW(grid.SetRowCount(0), Error);
  EXPECT_THROW(TStringGrid(1, 3), Error);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(RecordingGrid, SelectingACellRaisesTheEventAndMakesItCurrent) {
  EXPECT_TRUE(grid.SelectCell(3, 2));
  EXPECT_EQ(events, (std::vector<Selected>{{3, 2}}));
  EXPECT_EQ(current(), (Selected{3, 2}));
}

TEST_F(RecordingGrid, SelectingTheCurrentCellRaisesTheEventAgain) {
  grid.SelectCell(1, 1);
  grid.SelectCell(1, 1);
  EXPECT_EQ(events, (std::vector<Selected>{{1, 1}, {1, 1}}));
}

// The event still reports the cell asked for, 4, 5; the refusal shows in the return value and in
// the current cell.
TEST_F(RecordingGrid, AHandlerThatRefusesKeepsTheCurrentCell) {
  allow = false;
  EXPECT_FALSE(grid.SelectCell(4, 5));
  EXPECT_EQ(events, (std::vector<Selected>{{4, 5}}));
  EXPECT_EQ(current(), (Selected{1, 1}));
}

// The current cell may change only after the handler has returned, otherwise an exception would
// leave the grid on a cell that was not accepted.
TEST_F(RecordingGrid, AHandlerThatRaisesKeepsTheCurrentCellAndTheErrorGoesOn) {
  grid.OnSelectCell = [](int, int, bool&) { throw Error("no"); };
  EXPECT_THROW(grid.SelectCell(2, 2), Error);
  EXPECT_EQ(current(), (Selected{1, 1}));
}

// Indices are checked before the event is raised, so a handler does not see a header or a cell
// outside. In a 6 by 6 grid, 6 is the first index outside.
TEST_F(RecordingGrid, HeaderCellsAndCellsOutsideCannotBeSelected) {
  for (Selected cell :
       {Selected{0, 1}, Selected{1, 0}, Selected{0, 0}, Selected{6, 1}, Selected{1, 6}}) {
    EXPECT_THROW(grid.SelectCell(cell.col, cell.row), std::out_of_range) << cell;
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(current(), (Selected{1, 1}));
}

// Lowering a count below the current cell pulls it back to the last column or row inside and raises
// the event for it; anything else leaves the current cell alone and raises nothing.
struct PullBackCase {
  const char* name;
  Selected from;
  int colCount;  // set first
  int rowCount;  // then this
  std::vector<Selected> events;
  Selected to;
  // Without it GoogleTest would describe a failing parameter by its bytes.
  friend void PrintTo(const PullBackCase& c, std::ostream* out) { *out << c.name; }
};

class PullBack : public ::testing::TestWithParam<PullBackCase> {};

// The recording handler is installed after the starting selection, so that the move to `from` is
// not counted among the events.
TEST_P(PullBack, MovesCurrentCellInsideWithEvent) {
  const PullBackCase& c = GetParam();
  TStringGrid grid(8, 8);
  grid.SelectCell(c.from.col, c.from.row);
  std::vector<Selected> events;
  grid.OnSelectCell = [&](int col, int row, bool&) { events.push_back({col, row}); };
  grid.SetColCount(c.colCount);
  grid.SetRowCount(c.rowCount);
  EXPECT_EQ(events, c.events);
  EXPECT_EQ((Selected{grid.Col(), grid.Row()}), c.to);
}

// The columns are lowered first, so two pull-backs can follow each other: from 7, 7, three columns
// give 2, 7 and then two rows give 2, 1. A count of 4 still contains index 3, so a current cell
// there stays.
INSTANTIATE_TEST_SUITE_P(
    Table, PullBack,
    ::testing::Values(PullBackCase{"ColumnsBelowCurrent", {6, 2}, 4, 8, {{3, 2}}, {3, 2}},
                      PullBackCase{"RowsBelowCurrent", {2, 6}, 8, 4, {{2, 3}}, {2, 3}},
                      PullBackCase{"BothBelowCurrent", {7, 7}, 3, 2, {{2, 7}, {2, 1}}, {2, 1}},
                      PullBackCase{"CurrentInLastColumnKept", {3, 3}, 4, 8, {}, {3, 3}},
                      PullBackCase{"CurrentStillInside", {2, 2}, 3, 3, {}, {2, 2}},
                      PullBackCase{"CountsRaised", {7, 7}, 11, 11, {}, {7, 7}},
                      PullBackCase{"DownToOneDataCell", {5, 4}, 2, 2, {{1, 4}, {1, 1}}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The event is raised, but its answer is ignored: keeping row 5 in a grid of 3 rows would leave
// the current cell outside.
TEST_F(RecordingGrid, APullBackCannotBeRefused) {
  grid.SelectCell(5, 5);
  allow = false;
  grid.SetRowCount(3);
  EXPECT_EQ(current(), (Selected{5, 2}));
}

// The handler runs with the new count already in force. It is told of 5, 3, and its mirrored write
// goes to column 3, row 5, which must be stored without an error.
TEST_F(RecordingGrid, APullBackHandlerMayWriteCellsAnywhere) {
  grid.SelectCell(5, 5);
  grid.OnSelectCell = [this](int c, int r, bool&) {
    grid.Cells(c, r) = "1";
    grid.Cells(r, c) = "1";  // row 5 is outside the grid by now
  };
  grid.SetRowCount(4);
  EXPECT_EQ(grid.Cells(5, 3), "1");
  EXPECT_EQ(grid.Cells(3, 5), "1");
}

struct ChangeLog : TStringGrid::Observer {
  void CellChanged(int c, int r) override { cells.push_back({c, r}); }
  void ShapeChanged() override { ++shapes; }
  std::vector<Selected> cells;
  int shapes = 0;
};

// Three shape changes are due: the move to 3, 3, the drop to 3 columns together with the pull-back
// it causes, and the rise to 5 rows. Selecting the same cell again adds none.
TEST(StringGrid, TellsEachObserverOfEveryCellAndShapeChange) {
  ChangeLog first;
  ChangeLog second;
  TStringGrid grid(4, 4);
  grid.AddObserver(&first);
  grid.AddObserver(&second);
  // If a second registration counted, `first` would hear of the write twice and its log would
  // differ from that of `second`.
  grid.AddObserver(&first);  // once only
  grid.Cells(2, 3) = "x";
  grid.SelectCell(3, 3);  // current moves
  grid.SelectCell(3, 3);  // stays
  grid.SetColCount(3);    // pull-back
  grid.SetRowCount(5);
  for (const ChangeLog* log : {&first, &second}) {
    EXPECT_EQ(log->cells, (std::vector<Selected>{{2, 3}}));
    EXPECT_EQ(log->shapes, 3);
  }
}

TEST(StringGrid, AnObserverRemovedWhileBeingToldHearsNoMore) {
  // The first observer removes the second one as it hears of a change: the second, which might be
  // gone by then, hears nothing.
  ChangeLog second;
  TStringGrid grid(3, 3);
  struct Remover : TStringGrid::Observer {
    Remover(TStringGrid& g, Observer* o) : grid(g), other(o) {}
    void CellChanged(int, int) override { grid.RemoveObserver(other); }
    void ShapeChanged() override {}
    TStringGrid& grid;
    Observer* other;
  } remover(grid, &second);
  grid.AddObserver(&remover);
  grid.AddObserver(&second);
  grid.Cells(1, 2) = "1";
  // The second write makes the observer remove one that is already gone, which must do no harm.
  grid.Cells(2, 1) = "1";
  EXPECT_TRUE(second.cells.empty());
}

}  // namespace
}  // namespace platform
