// The input window's operations. Each step runs in the order the window's behaviour depends on:
// conversions raise where they stand and leave whatever the steps before them changed; the
// verdict box is shown before `start` and the Solve flag are set. Each handler tells the windows
// what it changed once, when it ends (InputState::Batch), whether it ends normally or raises.
#include "eulerpath/core/input_operations.h"

#include "eulerpath/core/verdict.h"
#include "platform/core/conversions.h"

namespace eulerpath {

namespace {

// The vertex count as the count box shows it now. Raises ConversionError for a text that is not a
// decimal integer, and Error for a number outside 1..kMaxVertices (the search holds no more).
int ReadCount(const InputControls& controls) {
  const int n = platform::StrToInt(controls.ComboBox1Text());
  if (n < 1 || n > InputOperations::kMaxVertices)
    throw platform::Error("Количество вершин должно быть от 1 до 10");
  return n;
}

bool Joined(platform::TStringGrid& grid, int v, int r) { return grid.Cells(v, r) == "1"; }

// Whether the matrix's edges form one piece.
bool ConnectedGrid(platform::TStringGrid& grid, int n) {
  return Connected(n, [&grid](int u, int v) { return Joined(grid, u, v); });
}

}  // namespace

void InputOperations::resizesg(int count) {
  InputState::Batch batch(controls_.State());
  const int n = ReadCount(controls_);
  auto& grid = StringGrid1();
  for (int r = 0; r <= n; ++r) {
    grid.Cells(0, r) = platform::IntToStr(r);
    grid.Cells(r, 0) = platform::IntToStr(r);
  }
  grid.Cells(0, 0) = "М";
  controls_.State().SetSolve(false);
  for (int c = 1; c <= count - 1; ++c)
    for (int r = 1; r <= count - 1; ++r) grid.Cells(c, r) = "0";
}

void InputOperations::ComboBox1Change() { resetToCount(false); }

void InputOperations::FormShow() { resetToCount(true); }

void InputOperations::resetToCount(bool columnsFirst) {
  InputState::Batch batch(controls_.State());
  const int n = ReadCount(controls_);
  auto& grid = StringGrid1();
  // The order matters where the current cell is pulled back inside a smaller grid: each count
  // raises its own select-cell event.
  if (columnsFirst) grid.SetColCount(n + 1);
  grid.SetRowCount(n + 1);
  if (!columnsFirst) grid.SetColCount(n + 1);
  resizesg(n + 1);
}

void InputOperations::StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect) {
  (void)CanSelect;  // every selection proceeds
  if (ACol == ARow) return;
  InputState::Batch batch(controls_.State());
  controls_.State().SetSolve(false);
  auto& grid = StringGrid1();
  const char* const text = grid.Cells(ACol, ARow) == "0" ? "1" : "0";
  grid.Cells(ACol, ARow) = text;
  grid.Cells(ARow, ACol) = text;
}

void InputOperations::ComboBox1KeyPress(char32_t& Key) { Key = U'\0'; }

void InputOperations::Button2Click() {
  InputState::Batch batch(controls_.State());
  start = 0;
  int even = 0;
  int odd = 0;
  const int n = ReadCount(controls_);
  auto& grid = StringGrid1();
  int deg = 0;
  for (int v = 1; v <= n; ++v) {
    deg = 0;
    for (int r = 1; r <= n; ++r)
      if (r != v && Joined(grid, v, r)) ++deg;
    if (deg == 0) break;
    if (deg % 2 != 0) {
      start = v;
      ++odd;
    } else {
      ++even;
    }
  }
  // `deg` is read after the loop on purpose: it is 0 only when an isolated vertex ended the scan,
  // and then no theorem applies while `start` keeps the last odd vertex met before it.
  // A graph in more than one piece has no single trail through all its edges, whatever its degrees.
  if (even == n && odd == 0 && deg != 0 && ConnectedGrid(grid, n)) {
    controls_.Boxes().ShowMessage(kTheorem1Message);
    start = 1;
    controls_.State().SetSolve(true);
  } else if (odd == 2 && deg != 0 && ConnectedGrid(grid, n)) {
    controls_.Boxes().ShowMessage(kTheorem2Message);
    controls_.State().SetSolve(true);
  } else {
    controls_.Boxes().ShowMessage(kNotEulerianMessage);
  }
}

void InputOperations::Button3Click() {
  InputState::Batch batch(controls_.State());
  const int n = ReadCount(controls_);
  auto& grid = StringGrid1();
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r) adj[c][r] = platform::StrToBool(grid.Cells(c, r).str());
  controls_.State().ClearAnswer();
  prev = 0;
  poisk(start, n);
  controls_.ShowAnswerWindow();
}

void InputOperations::poisk(int a, int n) {
  // Each step is recorded as it runs, for the picture to play the search back.
  for (int i = 1; i <= n; ++i) {
    if (adj[a][i]) {
      adj[a][i] = false;
      adj[i][a] = false;
      controls_.State().RecordGo(a, i);
      poisk(i, n);
    }
  }
  if (prev != 0) controls_.State().AddAnswerLine(prev, a);
  controls_.State().RecordFinish(a);
  prev = a;
}

}  // namespace eulerpath
