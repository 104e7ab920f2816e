// Setting up and editing the adjacency matrix: headers, reset, mirror toggling, the Solve flag.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

// Drives the matrix grid through its handlers and reads back headers, cells and the Solve flag.
// Small helpers write the expected headers and zero rows, so whole matrices are compared as text.
// The two ways of resetting, a count change and showing the window, run through the same
// parameterised tests, and a separate test covers the one place where their order of work differs.
// The rest covers clicks on mirrored and diagonal cells, the direct call of resizesg and the
// discarded key presses.
struct Headers {
  std::string corner;
  std::vector<std::string> across;
  std::vector<std::string> down;
  friend bool operator==(const Headers&, const Headers&) = default;
};

// Cells takes the column first and then the row, so (k, 0) runs along the top and (0, k) down the
// side.
Headers ReadHeaders(platform::TStringGrid& grid, int n) {
  Headers h{grid.Cells(0, 0), {}, {}};
  for (int k = 1; k <= n; ++k) {
    h.across.push_back(grid.Cells(k, 0));
    h.down.push_back(grid.Cells(0, k));
  }
  return h;
}

// Zeros(3) gives "000/000/000", the form in which Matrix writes its rows.
std::string Zeros(int n) {
  std::string rows;
  for (int r = 1; r <= n; ++r) rows += (r > 1 ? "/" : "") + std::string(n, '0');
  return rows;
}

std::vector<std::string> Numbers(int n) {
  std::vector<std::string> numbers;
  for (int k = 1; k <= n; ++k) numbers.push_back(std::to_string(k));
  return numbers;
}

enum class Reset { kComboBox1Change, kFormShow };

// Besides failure messages, this gives the parameterised tests their names, so it may print only
// letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, Reset reset) {
  return out << (reset == Reset::kFormShow ? "FormShow" : "ComboBox1Change");
}

void ResetBy(InputWindow& w, Reset reset) {
  if (reset == Reset::kFormShow) {
    w.ops.FormShow();
  } else {
    w.ops.ComboBox1Change();
  }
}

class ResetTest : public ::testing::TestWithParam<Reset> {};

TEST_P(ResetTest, ClearsMatrixAndSolveForEveryCount) {
  InputWindow w;
  // Covers growing, shrinking and the smallest count, each time starting from five vertices.
  for (int n : {1, 4, 10, 3, 1}) {
    w.Enter(5, "1-2 4-5 2-3");  // leave something to be reset
    // Set after the edges are entered, because entering them switches Solve off.
    w.controls.state.SetSolve(true);
    w.controls.count = std::to_string(n);
    ResetBy(w, GetParam());
    SCOPED_TRACE(n);
    // One more than the vertex count, for the header line.
    EXPECT_EQ(w.controls.grid.ColCount(), n + 1);
    EXPECT_EQ(w.controls.grid.RowCount(), n + 1);
    EXPECT_EQ(ReadHeaders(w.controls.grid, n), (Headers{"М", Numbers(n), Numbers(n)}));
    EXPECT_EQ(w.Matrix(n), Zeros(n));
    EXPECT_FALSE(w.controls.solve());
  }
}

TEST_P(ResetTest, RefillOverwritesPullBackToggle) {
  InputWindow w;
  w.Enter(5, "");
  w.controls.grid.SelectCell(4, 2);  // toggles 4-2 and makes (4, 2) current
  // Reads the mirror cell, column 2 and row 4, to see that the click wrote both halves.
  ASSERT_EQ(w.controls.grid.Cells(2, 4), "1");
  w.controls.grid.SelectCell(4, 2);
  ASSERT_EQ(w.Matrix(5), Zeros(5));
  // Three vertices pull the current cell back to (3, 2), whose pair the handler toggles on.
  std::vector<std::pair<int, int>> pulled;
  // Records the call and passes it on to the real handler, so the toggle caused by the resize
  // still happens.
  w.controls.grid.OnSelectCell = [&](int c, int r, bool& canSelect) {
    pulled.emplace_back(c, r);
    w.ops.StringGrid1SelectCell(c, r, canSelect);
  };
  w.controls.count = "3";
  ResetBy(w, GetParam());
  // Row 2 exists in the smaller grid, so only the column is pulled, from 4 to 3, and there is one
  // call whichever count is lowered first.
  EXPECT_EQ(pulled, (std::vector<std::pair<int, int>>{{3, 2}}));
  // The pull switched 3-2 on, so zeros here mean that the cells are filled after the resize.
  // Filling first would leave that edge behind.
  EXPECT_EQ(w.Matrix(3), Zeros(3));
}

INSTANTIATE_TEST_SUITE_P(BothResets, ResetTest,
                         ::testing::Values(Reset::kComboBox1Change, Reset::kFormShow),
                         ::testing::PrintToStringParamName());

TEST(MatrixEditing, FirstOpeningShowsOneVertexAndSolveOff) {
  InputWindow w;
  w.ops.FormShow();
  EXPECT_EQ(w.controls.grid.ColCount(), 2);
  EXPECT_EQ(w.controls.grid.RowCount(), 2);
  EXPECT_EQ(ReadHeaders(w.controls.grid, 1), (Headers{"М", {"1"}, {"1"}}));
  EXPECT_EQ(w.Matrix(1), "0");
  EXPECT_FALSE(w.controls.solve());
}

TEST(MatrixEditing, ComboBox1ChangeSetsRowsFirstAndFormShowColumnsFirst) {
  // From (5, 4) current, three vertices pull it back along the count lowered first.
  const struct {
    Reset reset;
    std::vector<std::pair<int, int>> pulled;
  } cases[] = {
      {Reset::kComboBox1Change, {{5, 3}, {3, 3}}},
      {Reset::kFormShow, {{3, 4}, {3, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reset);
    InputWindow w;
    w.Enter(5, "");
    w.controls.grid.SelectCell(5, 4);
    std::vector<std::pair<int, int>> pulled;
    // Only records: without toggling, the order of the pulls is all that is seen.
    w.controls.grid.OnSelectCell = [&](int col, int row, bool&) { pulled.emplace_back(col, row); };
    w.controls.count = "3";
    ResetBy(w, c.reset);
    // Lowering the rows first moves (5, 4) to (5, 3) and then (3, 3); lowering the columns first
    // goes by way of (3, 4).
    EXPECT_EQ(pulled, c.pulled);
  }
}

TEST(MatrixEditing, ClickTogglesTheMirrorPairAndSwitchesSolveOff) {
  InputWindow w;
  w.Enter(3, "");
  w.controls.state.SetSolve(true);
  w.controls.grid.SelectCell(3, 1);
  EXPECT_EQ(w.Matrix(3), "001/000/100");
  EXPECT_FALSE(w.controls.solve());
  w.controls.grid.SelectCell(3, 1);
  EXPECT_EQ(w.Matrix(3), "000/000/000");
  EXPECT_FALSE(w.controls.solve());
  // A click below the diagonal sets the same pair as one above it: column 1, row 3 also fills
  // column 3, row 1.
  w.controls.grid.SelectCell(1, 3);
  w.controls.grid.SelectCell(2, 3);
  EXPECT_EQ(w.Matrix(3), "001/001/110");
}

TEST(MatrixEditing, AnyTextOtherThanZeroTogglesToZero) {
  InputWindow w;
  w.Enter(2, "");
  w.controls.grid.Cells(2, 1) = "x";
  w.controls.grid.SelectCell(2, 1);
  // The clicked cell decides for both. The mirror was "0" and stays so; flipping each cell by its
  // own text would have made it "1".
  EXPECT_EQ(w.Matrix(2), "00/00");
}

TEST(MatrixEditing, DiagonalClickDoesNothingAtAll) {
  InputWindow w;
  w.Enter(3, "1-2 2-3 1-3");
  w.ops.Button2Click();
  ASSERT_TRUE(w.controls.solve());
  // Written straight into the grid, past the click handler, so Solve stays on.
  w.controls.grid.Cells(2, 2) = "x";  // not even an odd diagonal text is rewritten
  for (int v = 1; v <= 3; ++v) w.controls.grid.SelectCell(v, v);
  EXPECT_EQ(w.Matrix(3), "011/1x1/110");
  EXPECT_TRUE(w.controls.solve());

  InputWindow one;
  one.Enter(1, "");
  for (int i = 0; i < 3; ++i) one.controls.grid.SelectCell(1, 1);
  EXPECT_EQ(one.Matrix(1), "0");
}

TEST(MatrixEditing, CountChangeAndShowResetToAllZeros) {
  InputWindow w;
  w.Enter(5, "1-2 2-3 3-4 4-5 1-5");
  w.Enter(3, "");
  EXPECT_EQ(w.Matrix(3), Zeros(3));
  // Growing again shows that the edges of the first five-vertex graph have not survived in the
  // cells hidden meanwhile.
  w.Enter(5, "");
  EXPECT_EQ(w.Matrix(5), Zeros(5));
  w.Enter(5, "1-3");
  w.ops.FormShow();  // leaving the window and coming back keeps the count
  EXPECT_EQ(w.controls.grid.ColCount(), 6);
  EXPECT_EQ(w.Matrix(5), Zeros(5));
}

TEST(MatrixEditing, ResizesgLabelsByTheCountTextAndFillsByItsArgument) {
  InputWindow w;
  w.Enter(6, "5-6");
  // Only the text changes; no handler runs, so the grid keeps its six vertices and the two numbers
  // disagree.
  w.controls.count = "3";
  w.ops.resizesg(6);
  EXPECT_EQ(ReadHeaders(w.controls.grid, 3), (Headers{"М", Numbers(3), Numbers(3)}));
  EXPECT_EQ(w.controls.grid.Cells(4, 0), "4");  // the old header, not rewritten
  // The argument includes the header line: 6 clears vertices 1 to 5, and column 6 keeps its old
  // edge.
  EXPECT_EQ(w.Matrix(5), Zeros(5));
  EXPECT_EQ(w.controls.grid.Cells(6, 5), "1");  // beyond the argument
}

TEST(MatrixEditing, KeyPressDiscardsEveryCharacter) {
  InputWindow w;
  for (char32_t key : {U'5', U'a', U'\b', U'\r', U'ж', U' '}) {
    // The handler changes the key in place, so it gets a copy and the original is left for the
    // message.
    char32_t typed = key;
    w.ops.ComboBox1KeyPress(typed);
    EXPECT_EQ(typed, U'\0') << static_cast<unsigned>(key);
  }
}

}  // namespace
}  // namespace eulerpath::testing
