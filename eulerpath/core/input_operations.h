// The operations of the input window, free of any toolkit: the adjacency matrix in the grid, its
// reset and click-to-toggle editing, the Euler check and the Euler path search.
//
// Data flows one way: the operations change the input state (the matrix, the Solve flag, the
// answer list), which tells the windows; the count text is read afresh from the count box by every
// operation, and the search's working state (start, prev, adj) lives here. The same operations run
// against the real window and against the in-memory stand-in the tests use.
#pragma once

#include <string>

#include "eulerpath/core/input_state.h"
#include "platform/core/boxes.h"
#include "platform/core/string_grid.h"

namespace eulerpath {

// What the operations touch: the input state, and of the windows the count box, the answer
// window and the boxes.
class InputControls {
 public:
  virtual ~InputControls() = default;

  // The matrix, the Solve flag and the answer list.
  virtual InputState& State() = 0;
  // The count box's text, as it stands now.
  virtual std::string ComboBox1Text() const = 0;
  virtual void ShowAnswerWindow() = 0;
  virtual platform::Boxes& Boxes() = 0;
};

class InputOperations {
 public:
  static constexpr int kMaxVertices = 10;

  explicit InputOperations(InputControls& controls) : controls_(controls) {}

  // Relabels the headers, switches Solve off and zeroes the matrix; `count` is n + 1.
  void resizesg(int count);
  // The count changed: resize the grid to it and reset the matrix.
  void ComboBox1Change();
  // The input window is shown: the same, columns first.
  void FormShow();
  // Toggles the mirror pair of an off-diagonal matrix cell.
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
  // Discards every typed character (sets Key to the null character).
  void ComboBox1KeyPress(char32_t& Key);
  // "Проверка": the Euler check.
  void Button2Click();
  // "Решить задачу": the search, into the answer list.
  void Button3Click();
  // The recursive search from vertex a in a graph of n vertices.
  void poisk(int a, int n);

  int start = 0;  // where the search begins; 0 for none
  int prev = 0;   // the vertex the search finished last; 0 for none
  bool adj[kMaxVertices + 1][kMaxVertices + 1] = {};  // 1-based: adj[c][r]

 private:
  platform::TStringGrid& StringGrid1() { return controls_.State().Matrix(); }
  // The grid resized to the count shown, its columns first or its rows, and reset.
  void resetToCount(bool columnsFirst);

  InputControls& controls_;
};

}  // namespace eulerpath
