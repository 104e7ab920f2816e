// An in-memory input window for the operations, for tests and benchmarks: the input state (cell
// table, Solve flag, answer list), the count text and boxes that answer at once. The grid's
// select-cell event runs the operations' handler, as the real window binds it, and whole graphs go
// in through the program's own GraphEntry, its count picked here.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "eulerpath/core/graph_entry.h"
#include "eulerpath/core/input_operations.h"
#include "platform/core/string_grid.h"
#include "tests/support/grid_text.h"
#include "tests/support/recording_boxes.h"

namespace eulerpath::testing {

class FakeInputControls : public InputControls {
 public:
  InputState& State() override { return state; }
  std::string ComboBox1Text() const override { return count; }
  void ShowAnswerWindow() override { answerShown = true; }
  platform::Boxes& Boxes() override { return otherBoxes ? *otherBoxes : boxes; }

  // The Solve flag and the answer list, as the windows would show them.
  bool solve() const { return state.Solve(); }
  const std::vector<std::string>& answer() const { return state.AnswerLines(); }

  InputState state;  // as designed: one vertex
  platform::TStringGrid& grid = state.Matrix();
  std::string count = "1";
  bool answerShown = false;
  testing_support::RecordingBoxes boxes;
  platform::Boxes* otherBoxes = nullptr;  // answers instead of `boxes` when set
};

// The operations on a fake window, wired like the real one.
struct InputWindow : CountBox {
  InputWindow() {
    controls.grid.OnSelectCell = [this](int c, int r, bool& canSelect) {
      ops.StringGrid1SelectCell(c, r, canSelect);
    };
  }

  // Picks `n` as the count, then clicks the cell (b, a) of every edge "a-b" in `edges`, e.g.
  // "1-2 2-3 1-3".
  void Enter(int n, const std::string& edges) {
    PickCount(n);
    std::istringstream in(edges);
    for (std::string edge; in >> edge;) {
      const auto dash = edge.find('-');
      const int a = std::stoi(edge.substr(0, dash));
      const int b = std::stoi(edge.substr(dash + 1));
      controls.grid.SelectCell(b, a);
    }
  }

  // The count picked from the list: its text set, then the change event.
  void PickCount(int n) override {
    controls.count = std::to_string(n);
    ops.ComboBox1Change();
  }
  void Undo() { entry.Undo(); }
  void Redo() { entry.Redo(); }

  // The matrix cells of the first `n` vertices, rows joined by "/" (e.g. "01/10"), row by row.
  std::string Matrix(int n) const { return testing_support::MatrixText(controls.grid, n); }

  // The last box shown, or "" when none was.
  std::string LastMessage() const {
    return controls.boxes.shown.empty() ? "" : controls.boxes.shown.back().text;
  }

  FakeInputControls controls;
  InputOperations ops{controls};
  GraphEntry entry{controls.state, *this, 1};  // random graphs drawn the same every run
};

}  // namespace eulerpath::testing
