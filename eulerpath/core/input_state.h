// InputState: what the input window holds, in one place and without any toolkit: the adjacency
// matrix (the grid cell table), the Solve flag, the answer of the last search, and whether that
// answer still fits the matrix. The operations change it; every window is a view of it.
//
// Data flows one way: operations -> InputState -> Observer::InputChanged(changes) -> views. The
// changes made inside one Batch are told once, when the outermost batch ends, so that a reset of
// a hundred cells reaches the views as one change.
//
// It also keeps the history of the matrix for undo and redo: the count and the matrix after every
// change, for the run. Undo and redo do not write cells themselves: they hand the matrix to restore
// to a function that enters it through the operations, as the user's own actions would.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/search_record.h"
#include "platform/core/string_grid.h"

namespace eulerpath {

class InputState : private platform::TStringGrid::Observer {
 public:
  // What a change notice says changed; several may come together.
  enum Change : unsigned {
    kMatrix = 1u << 0,   // a matrix cell or the vertex count (not the current cell)
    kSolve = 1u << 1,    // the Solve flag
    kAnswer = 1u << 2,   // the answer list's lines
    kFit = 1u << 3,      // whether the answer fits the matrix
    kHistory = 1u << 4,  // what undo and redo would do
    kChecked = 1u << 5,  // whether the matrix as it stands was checked
  };
  using Changes = unsigned;

  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void InputChanged(Changes changes) = 0;
  };

  // Holds the notices back while it lives; the outermost one tells what changed meanwhile, once.
  class Batch {
   public:
    explicit Batch(InputState& state) : state_(state) { ++state_.batches_; }
    ~Batch() {
      if (--state_.batches_ == 0) state_.Flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    InputState& state_;
  };

  // One vertex, as the input window is designed: a 2 by 2 grid, Solve off, no answer.
  InputState();
  ~InputState() override;
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  platform::TStringGrid& Matrix() { return matrix_; }
  const platform::TStringGrid& Matrix() const { return matrix_; }

  // Whether "Решить задачу" can be pressed.
  bool Solve() const { return solve_; }
  void SetSolve(bool on);

  // The answer list, as the search writes it: cleared as a whole for the matrix as it stands, then
  // one line an edge.
  void ClearAnswer();
  void AddAnswerLine(int from, int to);
  // The search's events, as it runs them, for playing it back: recorded with the answer they
  // write, and cleared with it.
  void RecordGo(int from, int to);
  void RecordFinish(int vertex);
  const std::vector<SearchStep>& SearchSteps() const { return steps_; }
  const std::vector<AnswerEdge>& AnswerEdges() const { return edges_; }
  const std::vector<std::string>& AnswerLines() const { return lines_; }
  // Whether the answer was written for the matrix as it stands: from ClearAnswer while the count
  // and the matrix are those it was written for (again, after an undo and a redo, or a cell
  // clicked twice). The lines stay either way.
  bool AnswerFitsMatrix() const { return fits_; }

  // Whether "Проверка" ran to its end for the matrix as it stands: from SetChecked until the next
  // change of the matrix. The check itself does not know of it: the window that runs the check
  // tells the state afterwards.
  bool Checked() const { return checked_; }
  void SetChecked();

  // The count and the matrix as they stand: the edges of the upper triangle.
  Graph Snapshot() const { return GraphOfGrid(matrix_); }

  // Undo and redo. Each change of the matrix made by one operation (the outermost batch) is one
  // step, as are all the changes made inside one call of AsOneStep; a change that leaves the count
  // and the matrix as they were is none.
  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < history_.size(); }
  // Hands the count and matrix before the last step to `enter`, which enters them; the history
  // then stands one step back, and redo can go forward again. Nothing when there is nothing to
  // undo. What `enter` changes is not a step of its own, unless it fails to enter them: then what
  // it did is recorded as a new step.
  using Enter = std::function<void(const Graph&)>;
  void Undo(const Enter& enter);
  void Redo(const Enter& enter);
  // Runs `change`; whatever it changes is one step. Undoing it restores what stood before.
  void AsOneStep(const std::function<void()>& change);

  // `observer` is told of every change from now on, until it is removed; it is never told of a
  // change while a batch is open.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

 private:
  void CellChanged(int ACol, int ARow) override;
  void ShapeChanged() override;
  void MatrixChanged();
  void Changed(Changes changes);
  void Flush();
  // Records the matrix as a step where it differs from the one recorded last.
  void Record();
  void Restore(std::size_t target, const Enter& enter);

  platform::TStringGrid matrix_{2, 2};
  int colCount_ = 2;  // the counts last seen, to tell a new count from a move of the current cell
  int rowCount_ = 2;
  bool solve_ = false;
  std::vector<AnswerEdge> edges_;
  std::vector<std::string> lines_;
  std::vector<SearchStep> steps_;
  int unclaimedLine_ = -1;  // the answer line appended since the last finish recorded, if any
  bool fits_ = false;
  std::optional<Graph> answered_;  // the count and matrix the answer was written for
  bool checked_ = false;
  std::vector<Observer*> observers_;
  int batches_ = 0;
  Changes pending_ = 0;
  std::vector<Graph> history_{GraphOfGrid(matrix_)};
  std::size_t position_ = 0;  // the step that stands now
};

}  // namespace eulerpath
