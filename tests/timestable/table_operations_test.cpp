// The table operations against an in-memory window: the table built for a size, cells blanked with
// their mirrors, rebuilds after the grid pulled its current cell back, activations after the first
// one, and the sentence each cell reads as.
#include "timestable/core/table_operations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/conversions.h"
#include "tests/support/grid_text.h"
#include "timestable/core/cell_sentence.h"

namespace {

using platform::TStringGrid;
using timestable::CellSentence;
using timestable::ProductSentence;
using timestable::TableControls;
using timestable::TableOperations;

// The window's controls in memory, bound to the operations as the real window binds them. Every
// select-cell event the grid raises is recorded as (column, row).
class TableWindow : public TableControls {
 public:
  // The handler goes in once every member exists. It captures this, so a copied window would still
  // report to the original. The event is recorded before the operations act on it, so selectEvents
  // keeps the order in which the grid raised them.
  TableWindow() {
    grid.OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
      selectEvents.emplace_back(ACol, ARow);
      operations.StringGrid1SelectCell(ACol, ARow, CanSelect);
    };
  }

  TStringGrid& StringGrid1() override { return grid; }
  std::string ComboBox1Text() const override { return sizeText; }

  // The user picks `text` in the size list.
  void ChooseSize(std::string text) {
    // The text is stored first because ComboBox1Text() hands it to the operations. If the handler
    // throws, as for "abc", sizeText keeps the new text.
    sizeText = std::move(text);
    operations.ComboBox1Change();
  }
  // The user clicks the data cell (col, row).
  void Click(int col, int row) { grid.SelectCell(col, row); }

  // What the grid shows, row by row: cells separated by " ", rows by "/", an empty cell as ".".
  std::string Shown() const { return testing_support::TableText(grid); }

  // Three columns and rows are size 2 plus the headers, matching sizeText below. The grid and the
  // text are declared before operations, so they are constructed before it and outlive it.
  TStringGrid grid{3, 3};  // as designed
  std::string sizeText = "2";
  TableOperations operations{*this};
  std::vector<std::pair<int, int>> selectEvents;
};

// The full table of size 5, as the tests below start from it.
constexpr const char* kSize5 =
    ". A B C D E/a 1 2 3 4 5/b 2 4 6 8 10/c 3 6 9 12 15/d 4 8 12 16 20/e 5 10 15 20 25";

TEST(TableBuild, FirstActivationShowsTheSize2Table) {
  TableWindow window;
  // No size is chosen here, so the table comes from the initial sizeText "2" alone.
  window.operations.FormActivate();
  EXPECT_EQ(window.grid.ColCount(), 3);
  EXPECT_EQ(window.grid.RowCount(), 3);
  EXPECT_EQ(window.Shown(), ". A B/a 1 2/b 2 4");
}

TEST(TableBuild, Size10HasProductsUpTo100AndLettersAToJ) {
  TableWindow window;
  window.ChooseSize("10");
  const TStringGrid& grid = window.grid;
  // Ten products plus the header give 11. The assertions end the test here if the grid is smaller,
  // before the loop reads cells up to index 10.
  ASSERT_EQ(grid.ColCount(), 11);
  ASSERT_EQ(grid.RowCount(), 11);
  std::string across, down;
  for (int k = 1; k <= 10; ++k) {
    across += grid.Cells(k, 0);
    down += grid.Cells(0, k);
  }
  EXPECT_EQ(across, "ABCDEFGHIJ");
  EXPECT_EQ(down, "abcdefghij");
  EXPECT_EQ(grid.Cells(0, 0), "");
  EXPECT_EQ(grid.Cells(10, 10), "100");
  // Cells takes the column first, so this is column J, row a, and the next line is its mirror.
  EXPECT_EQ(grid.Cells(10, 1), "10");
  EXPECT_EQ(grid.Cells(1, 10), "10");
  EXPECT_EQ(grid.Cells(7, 3), "21");
  EXPECT_EQ(grid.Cells(9, 8), "72");
}

TEST(TableBuild, ASizeTextThatIsNoNumberRaisesBeforeTheGridChanges) {
  TableWindow window;
  window.ChooseSize("5");
  // Blanks (2, 1) and (1, 2), so the text saved next differs from a full table. A refill before
  // the error would then show up in the last comparison, not just a resize.
  window.Click(2, 1);
  const std::string before = window.Shown();
  try {
    window.ChooseSize("abc");
    FAIL() << "no error raised";
  } catch (const platform::ConversionError& error) {
    // The whole message is compared, with the doubled quotes on both sides of the text. An
    // exception of another type isn't caught here and fails the test.
    EXPECT_STREQ(error.what(), "''abc'' is not a valid integer value");
  }
  EXPECT_EQ(window.Shown(), before);
}

struct BlankingCase {
  const char* name;
  // Must not be empty: the test reads back() for the expected current cell.
  std::vector<std::pair<int, int>> clicks;
  const char* shown;  // after the clicks, starting from the full size-5 table
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages,
// so it has to stay in the struct's namespace.
void PrintTo(const BlankingCase& blankingCase, std::ostream* out) { *out << blankingCase.name; }

class Blanking : public testing::TestWithParam<BlankingCase> {};

TEST_P(Blanking, ClicksBlankTheCellAndItsMirror) {
  TableWindow window;
  window.ChooseSize("5");
  // Makes sure that the zeros seen afterwards come from the clicks alone.
  ASSERT_EQ(window.Shown(), kSize5);
  for (auto [col, row] : GetParam().clicks) window.Click(col, row);
  EXPECT_EQ(window.Shown(), GetParam().shown);
  // Exactly one event per click: blanking the mirror raises none, and clicking the cell that is
  // already current still raises one.
  EXPECT_EQ(window.selectEvents, GetParam().clicks);
  // The selection is never refused: the last cell clicked is current.
  EXPECT_EQ(window.grid.Col(), GetParam().clicks.back().first);
  EXPECT_EQ(window.grid.Row(), GetParam().clicks.back().second);
}

// A blanked cell reads "0". Clicking (3, 2) clears the 6 there and the 6 at (2, 3); (4, 4) is its
// own mirror, so only the 16 goes. The last two cases click cells that are already blank, which
// stay at 0 rather than getting their product back.
INSTANTIATE_TEST_SUITE_P(
    Size5, Blanking,
    testing::Values(
        BlankingCase{"Column3Row2",
                     {{3, 2}},
                     ". A B C D E/a 1 2 3 4 5/b 2 4 0 8 10/c 3 0 9 12 15/d 4 8 12 16 20/"
                     "e 5 10 15 20 25"},
        BlankingCase{"DiagonalCell",
                     {{4, 4}},
                     ". A B C D E/a 1 2 3 4 5/b 2 4 6 8 10/c 3 6 9 12 15/d 4 8 12 0 20/"
                     "e 5 10 15 20 25"},
        BlankingCase{"CornerAndCurrentCellAgain",
                     {{5, 1}, {1, 1}, {1, 1}},
                     ". A B C D E/a 0 2 3 4 0/b 2 4 6 8 10/c 3 6 9 12 15/d 4 8 12 16 20/"
                     "e 0 10 15 20 25"},
        BlankingCase{"BothCellsOfAPair",
                     {{2, 5}, {5, 2}},
                     ". A B C D E/a 1 2 3 4 5/b 2 4 6 8 0/c 3 6 9 12 15/d 4 8 12 16 20/"
                     "e 5 0 15 20 25"}),
    [](const testing::TestParamInfo<BlankingCase>& info) { return info.param.name; });

TEST(Rebuild, ChoosingASizeAgainRefillsTheBlankedCells) {
  TableWindow window;
  window.ChooseSize("5");
  window.Click(3, 2);
  window.Click(4, 4);
  // The size is the same as before, so a rebuild skipped for an unchanged size would leave the
  // zeros standing.
  window.ChooseSize("5");
  EXPECT_EQ(window.Shown(), kSize5);
}

TEST(Rebuild, From7To3AndBackTo7ShowsFullTablesAlthoughThePullBackBlankedCells) {
  TableWindow window;
  window.ChooseSize("7");
  // Column 6 and row 5 both lie outside the 4 by 4 grid of size 3, so shrinking has to move the
  // current cell along both axes.
  window.Click(6, 5);

  window.ChooseSize("3");
  // Lowering the columns pulled the current cell back to (3, 5), lowering the rows to (3, 3); each
  // pull-back blanked cells before the refill.
  const std::vector<std::pair<int, int>> events{{6, 5}, {3, 5}, {3, 3}};
  EXPECT_EQ(window.selectEvents, events);
  // The pull-back to (3, 3) blanked a cell inside the small table. The 9 there shows that the
  // cells are filled after the resizing, not before it.
  EXPECT_EQ(window.Shown(), ". A B C/a 1 2 3/b 2 4 6/c 3 6 9");

  window.ChooseSize("7");
  EXPECT_EQ(window.selectEvents, events);  // growing pulls nothing back
  EXPECT_EQ(window.Shown(),
            ". A B C D E F G/a 1 2 3 4 5 6 7/b 2 4 6 8 10 12 14/c 3 6 9 12 15 18 21/"
            "d 4 8 12 16 20 24 28/e 5 10 15 20 25 30 35/f 6 12 18 24 30 36 42/"
            "g 7 14 21 28 35 42 49");
}

TEST(Activation, LaterActivationsLeaveBlankedCellsBlank) {
  TableWindow window;
  window.operations.FormActivate();
  // Blanks the 2 at (2, 1) and its mirror at (1, 2), leaving 1 and 4 on the diagonal.
  window.Click(2, 1);
  const std::string blanked = ". A B/a 1 0/b 0 4";
  ASSERT_EQ(window.Shown(), blanked);

  window.operations.FormActivate();  // back from another program
  EXPECT_EQ(window.Shown(), blanked);

  window.ChooseSize("4");
  window.Click(4, 3);
  const std::string size4 = ". A B C D/a 1 2 3 4/b 2 4 6 8/c 3 6 9 0/d 4 8 0 16";
  ASSERT_EQ(window.Shown(), size4);
  // A rebuild through the size list doesn't make the next activation build again: the 12s blanked
  // at (4, 3) and (3, 4) stay 0.
  window.operations.FormActivate();
  EXPECT_EQ(window.Shown(), size4);
}

struct SentenceCase {
  const char* name;
  int col, row;
  // Passed straight to ProductSentence, so these cases need no grid.
  bool blanked;
  const char* sentence;
};

void PrintTo(const SentenceCase& sentenceCase, std::ostream* out) { *out << sentenceCase.name; }

class Sentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(Sentence, NamesTheHeadersAndTheProduct) {
  const SentenceCase& cell = GetParam();
  EXPECT_EQ(ProductSentence(cell.col, cell.row, cell.blanked), cell.sentence);
}

// The column gives the capital letter and the first factor, the row the small letter and the
// second. So (3, 2) and (2, 3) share the product 6 but not the sentence. A blanked cell still
// names its product, followed by the note that it is hidden and that choosing another size brings
// it back.
INSTANTIATE_TEST_SUITE_P(
    Cells, Sentence,
    testing::Values(
        SentenceCase{"FirstCell", 1, 1, false, "A × a = 1 × 1 = 1"},
        SentenceCase{"Column3Row2", 3, 2, false, "C × b = 3 × 2 = 6"},
        SentenceCase{"ItsMirror", 2, 3, false, "B × c = 2 × 3 = 6"},
        SentenceCase{"Column10Row1", 10, 1, false, "J × a = 10 × 1 = 10"},
        SentenceCase{"LastCellOfSize10", 10, 10, false, "J × j = 10 × 10 = 100"},
        SentenceCase{"BlankedColumn3Row2", 3, 2, true,
                     "C × b = 3 × 2 = 6 (скрыто, выберите другой размер, чтобы вернуть)"},
        SentenceCase{"BlankedLastCell", 10, 10, true,
                     "J × j = 10 × 10 = 100 (скрыто, выберите другой размер, чтобы вернуть)"}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return info.param.name; });

TEST(CellSentences, UseTheLettersAndProductsTheTableShows) {
  TableWindow window;
  window.ChooseSize("10");
  const TStringGrid& grid = window.grid;
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      // Built from the grid's own headers, so the sentence can't drift from what the table shows.
      // For column 3, row 2 the start is "C × b = " and the end " = 6"; the factors between them
      // are left to the cases above.
      const std::string start = grid.Cells(c, 0) + " × " + grid.Cells(0, r) + " = ";
      const std::string end = " = " + grid.Cells(c, r);
      const std::string sentence = CellSentence(grid, c, r);
      EXPECT_EQ(sentence.substr(0, start.size()), start) << sentence;
      EXPECT_TRUE(sentence.ends_with(end)) << sentence;
    }
  }
}

TEST(CellSentences, SayWhichCellsAreBlankedUntilTheRebuild) {
  TableWindow window;
  window.ChooseSize("5");
  window.Click(3, 2);
  window.Click(4, 4);
  const std::string hidden = " (скрыто, выберите другой размер, чтобы вернуть)";
  EXPECT_EQ(CellSentence(window.grid, 3, 2), "C × b = 3 × 2 = 6" + hidden);
  // Never clicked, only blanked as the mirror of (3, 2). The cell now holds 0, so the 6 can't be
  // its text.
  EXPECT_EQ(CellSentence(window.grid, 2, 3), "B × c = 2 × 3 = 6" + hidden);
  EXPECT_EQ(CellSentence(window.grid, 4, 4), "D × d = 4 × 4 = 16" + hidden);
  EXPECT_EQ(CellSentence(window.grid, 3, 3), "C × c = 3 × 3 = 9");
  // The corner, a column header, a row header, and the first column and row past size 5, whose
  // last index is 5: none is a product cell, so each reads as an empty sentence.
  for (auto [col, row] : std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {0, 2}, {6, 1}, {1, 6}})
    EXPECT_EQ(CellSentence(window.grid, col, row), "") << col << "," << row;

  // The refill alone ends the hidden state, even at the same size.
  window.ChooseSize("5");
  EXPECT_EQ(CellSentence(window.grid, 3, 2), "C × b = 3 × 2 = 6");
  EXPECT_EQ(CellSentence(window.grid, 4, 4), "D × d = 4 × 4 = 16");
}

}  // namespace
