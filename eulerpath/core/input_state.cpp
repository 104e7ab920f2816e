// The input window's state and its one change notice.
#include "eulerpath/core/input_state.h"

#include <algorithm>

#include "platform/core/conversions.h"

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
  // The search never changes the matrix it is written for.
  Changed(fits_ ? kAnswer : kAnswer | kFit);
  fits_ = true;
}

void InputState::AddAnswerLine(int from, int to) {
  edges_.push_back({from, to});
  lines_.push_back(platform::IntToStr(from) + "-" + platform::IntToStr(to));
  Changed(kAnswer);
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
  if (fits_) {
    fits_ = false;
    changes |= kFit;
  }
  Changed(changes);
}

void InputState::Changed(Changes changes) {
  pending_ |= changes;
  if (batches_ == 0) Flush();
}

void InputState::Flush() {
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
