// The operations of the input window, free of any toolkit: the adjacency matrix in the grid, its
// reset and click-to-toggle editing, the Euler check and the Euler path search.
//
// Data flows one way: the window's controls (reached through InputControls) hold the program state,
// the count text is read afresh by every operation, and the search's working state (start, prev,
// adj) lives here. The same operations run against the real window and against the in-memory
// stand-in the tests use.
#pragma once

#include <string>

#include "platform/core/boxes.h"
#include "platform/core/string_grid.h"

namespace eulerpath {

// What the operations touch of the windows.
class InputControls {
 public:
  virtual ~InputControls() = default;

  virtual platform::TStringGrid& StringGrid1() = 0;
  // The count box's text, as it stands now.
  virtual std::string ComboBox1Text() const = 0;
  // The Solve flag: whether "Решить задачу" can be pressed.
  virtual void SetButton3Enabled(bool enabled) = 0;
  // The answer list of the answer window.
  virtual void ClearAnswer() = 0;
  virtual void AddAnswerLine(const std::string& line) = 0;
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
  InputControls& controls_;
};

}  // namespace eulerpath
