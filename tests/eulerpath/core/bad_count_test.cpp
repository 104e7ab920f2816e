// A count text that is not a whole number from 1 to 10 stops every operation that reads it, at the
// step where it is read, and changes nothing that step has not already changed.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/conversions.h"
#include "tests/support/eulerpath_texts.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

// Count texts and the error each raises; "" for a good count text.
const struct CountText {
  std::string text;
  // Sorts the rows between two tests: the first skips a row whose error is empty, the last runs
  // nothing else.
  std::string error;
} kCountTexts[] = {
    {"", NotAnInteger("")},
    {"abc", NotAnInteger("abc")},
    {" 3", NotAnInteger(" 3")},
    {"3 ", NotAnInteger("3 ")},
    {"12345678901234567890", NotAnInteger("12345678901234567890")},
    {"0", kCountOutOfRange},
    {"11", kCountOutOfRange},
    {"-1", kCountOutOfRange},
    {"-0", kCountOutOfRange},
    {"2147483647", kCountOutOfRange},
    // The bounds, with a sign and a leading zero.
    {"1", ""},
    {"10", ""},
    {"+10", ""},
    {"01", ""},
};

// Everything an operation may change, to compare before and after.
struct WindowState {
  // Capture fills these fields by position, so a new or moved field has to change there too.
  int colCount, rowCount, col, row;
  std::vector<std::string> cells;  // 12 by 12, headers and cells beyond the counts included
  bool solve;
  std::vector<std::string> answer;
  bool answerShown;
  std::size_t boxes;
  int start;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// GoogleTest prints both states with this when they differ; an empty cell becomes "_" so that the
// places in the list can still be counted.
std::ostream& operator<<(std::ostream& out, const WindowState& s) {
  out << "grid " << s.colCount << "x" << s.rowCount << " at (" << s.col << ", " << s.row
      << "), cells";
  for (const auto& cell : s.cells) out << " " << (cell.empty() ? "_" : cell);
  out << "; solve " << s.solve << ", answer";
  for (const auto& line : s.answer) out << " " << line;
  return out << ", shown " << s.answerShown << ", boxes " << s.boxes << ", start " << s.start;
}

WindowState Capture(InputWindow& w) {
  auto& grid = w.controls.grid;
  WindowState s{grid.ColCount(),
                grid.RowCount(),
                grid.Col(),
                grid.Row(),
                {},
                w.controls.solve(),
                w.controls.answer(),
                w.controls.answerShown,
                w.controls.boxes.shown.size(),
                w.ops.start};
  // Column by column, so cell (c, r) is at index 12 * c + r: (3, 0) is the 37th written. A count
  // of 3 makes four columns, so a count of 10 needs eleven, and twelve reaches one past them.
  for (int c = 0; c < 12; ++c)
    for (int r = 0; r < 12; ++r) s.cells.push_back(grid.Cells(c, r));
  return s;
}

struct Operation {
  const char* name;
  std::function<void(InputOperations&)> run;
  // Set where the operation puts `start` back to 0 before it reads the count, so that this one
  // change remains after the error.
  bool resetsStartFirst;
};

TEST(BadCount, EveryOperationRaisesTheExactErrorAndChangesNothing) {
  const Operation operations[] = {
      {"ComboBox1Change", [](InputOperations& ops) { ops.ComboBox1Change(); }, false},
      {"FormShow", [](InputOperations& ops) { ops.FormShow(); }, false},
      {"resizesg", [](InputOperations& ops) { ops.resizesg(5); }, false},
      {"Button2Click", [](InputOperations& ops) { ops.Button2Click(); }, true},
      {"Button3Click", [](InputOperations& ops) { ops.Button3Click(); }, false},
  };
  for (const auto& op : operations) {
    for (const auto& t : kCountTexts) {
      if (t.error.empty()) continue;
      SCOPED_TRACE(std::string(op.name) + " with \"" + t.text + "\"");
      // A checked and solved 4-cycle, with the current cell away from (1, 1).
      InputWindow w;
      // All degrees are even, so the check leaves `start` at 1, and a reset to 0 can be told from
      // no change.
      w.Enter(4, "1-2 2-3 3-4 1-4");
      w.ops.Button2Click();
      w.ops.Button3Click();
      ASSERT_TRUE(w.controls.solve());
      // Turned off so that an operation showing the answer before it reads the count would be
      // noticed.
      w.controls.answerShown = false;
      // Set without ComboBox1Change: the grid keeps its size for 4 until the operation under test
      // reads the text.
      w.controls.count = t.text;
      WindowState expected = Capture(w);
      if (op.resetsStartFirst) expected.start = 0;
      try {
        op.run(w.ops);
        ADD_FAILURE() << "no error raised";
      } catch (const platform::Error& e) {
        EXPECT_EQ(e.what(), t.error);
      }
      // The number of boxes is compared too: the error must leave as an exception, with no message
      // shown on the way.
      EXPECT_EQ(Capture(w), expected);
    }
  }
}

TEST(BadCount, OutOfRangeIsNotAConversionError) {
  InputWindow w;
  w.controls.count = "11";
  EXPECT_THROW(
      {
        try {
          // EXPECT_THROW also accepts classes derived from platform::Error, so the inner catch is
          // what tells the two kinds apart; any other exception passes through it.
          w.ops.ComboBox1Change();
        } catch (const platform::ConversionError&) {
          FAIL() << "raised as a conversion error";
        }
      },
      platform::Error);
}

TEST(BadCount, PlusSignedCountIsAGoodCount) {
  InputWindow w;
  w.controls.count = "+3";
  w.ops.ComboBox1Change();
  EXPECT_EQ(w.controls.grid.ColCount(), 4);
  EXPECT_EQ(w.controls.grid.Cells(3, 0), "3");
  // The two cells join 1-2 and 2-3: a path with odd ends 1 and 3. The search starts at 3 and the
  // answer lists its last edge first, hence "1-2" before "2-3".
  w.controls.grid.SelectCell(2, 1);
  w.controls.grid.SelectCell(3, 2);
  w.ops.Button2Click();
  EXPECT_EQ(w.LastMessage(), kTheorem2);
  w.ops.Button3Click();
  EXPECT_EQ(w.controls.answer(), (std::vector<std::string>{"1-2", "2-3"}));
}

TEST(BadCount, BoundaryCountsOneAndTenAreGood) {
  for (const auto& t : kCountTexts) {
    if (!t.error.empty()) continue;
    SCOPED_TRACE(t.text);
    InputWindow w;
    w.controls.count = t.text;
    EXPECT_NO_THROW(w.ops.FormShow());
    EXPECT_NO_THROW(w.ops.Button2Click());
    // With no edges entered the check leaves Solve off, and solving must still return without an
    // error.
    EXPECT_NO_THROW(w.ops.Button3Click());
  }
}

}  // namespace
}  // namespace eulerpath::testing
