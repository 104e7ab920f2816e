// The input window's state and its one change notice.
#include "eulerpath/core/input_state.h"

#include <algorithm>

#include "platform/core/wording.h"

namespace eulerpath {

InputState::InputState() { matrix_.AddObserver(this); }

InputState::~InputState() { matrix_.RemoveObserver(this); }

void InputState::SetSolve(bool on) {
  if (solve_ == on) return;
  solve_ = on;
  Changed(kSolve);
}

void InputState::ClearAnswer() {
  edges_.clear();
  lines_.clear();
  steps_.clear();
  unclaimedLine_ = -1;
  // The search never changes the matrix it is written for.
  answered_ = Snapshot();
  Changed(fits_ ? kAnswer : kAnswer | kFit);
  fits_ = true;
}

void InputState::AddAnswerLine(int from, int to) {
  edges_.push_back({from, to});
  lines_.push_back(platform::EdgeText(from, to));
  unclaimedLine_ = static_cast<int>(lines_.size()) - 1;
  Changed(kAnswer);
}

void InputState::RecordGo(int from, int to) {
  steps_.push_back({SearchStep::Kind::kGo, from, to, -1});
}

void InputState::RecordFinish(int vertex) {
  steps_.push_back({SearchStep::Kind::kFinish, vertex, 0, unclaimedLine_});
  unclaimedLine_ = -1;
}

void InputState::SetChecked() {
  if (checked_) return;
  checked_ = true;
  Changed(kChecked);
}

void InputState::AddObserver(Observer* observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void InputState::RemoveObserver(Observer* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// Headers are written only with the matrix they label, so any cell counts as the matrix.
void InputState::CellChanged(int, int) { MatrixChanged(); }

void InputState::ShapeChanged() {
  // A move of the current cell changes nothing that is held here.
  if (matrix_.ColCount() == colCount_ && matrix_.RowCount() == rowCount_) return;
  colCount_ = matrix_.ColCount();
  rowCount_ = matrix_.RowCount();
  MatrixChanged();
}

void InputState::MatrixChanged() {
  Changes changes = kMatrix;
  const bool fits = answered_ && *answered_ == Snapshot();
  if (fits_ != fits) {
    fits_ = fits;
    changes |= kFit;
  }
  if (checked_) {
    checked_ = false;
    changes |= kChecked;
  }
  Changed(changes);
}

void InputState::Changed(Changes changes) {
  pending_ |= changes;
  if (batches_ == 0) Flush();
}

void InputState::Record() {
  Graph now = Snapshot();
  if (now == history_[position_]) return;
  history_.resize(position_ + 1);  // what was undone cannot be redone after a new change
  history_.push_back(std::move(now));
  ++position_;
  pending_ |= kHistory;
}

void InputState::AsOneStep(const std::function<void()>& change) {
  // The record, like the notices, waits for the end of the outermost batch: whatever `change` did,
  // also where it raised halfway, is one step.
  Batch batch(*this);
  change();
}

void InputState::Undo(const Enter& enter) {
  if (CanUndo()) Restore(position_ - 1, enter);
}

void InputState::Redo(const Enter& enter) {
  if (CanRedo()) Restore(position_ + 1, enter);
}

void InputState::Restore(std::size_t target, const Enter& enter) {
  const Graph wanted = history_[target];  // a copy: entering it may record
  AsOneStep([&] {
    enter(wanted);
    // Entered as it was: the history stands at that step. Otherwise (entering failed halfway)
    // what was entered is recorded as a new step once AsOneStep ends.
    if (Snapshot() == wanted) {
      position_ = target;
      Changed(kHistory);
    }
  });
}

void InputState::Flush() {
  if (pending_ & kMatrix) Record();
  const Changes changes = pending_;
  pending_ = 0;
  if (changes == 0) return;
  // Over a copy, since a view told of the change may add or remove views; one removed meanwhile
  // is not told, as it may be gone.
  const std::vector<Observer*> observers = observers_;
  for (Observer* observer : observers) {
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
      observer->InputChanged(changes);
  }
}

}  // namespace eulerpath
