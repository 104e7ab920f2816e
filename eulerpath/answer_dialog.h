// «Проверить свой ответ»: a field where the student types or pastes a homework answer, as the
// program writes it (edges "a-b", one a line) or as a walk of vertices ("1 2 3 1", "1 → 2 → 3 →
// 1"), checked against the graph in the input window (eulerpath/core/answer_check.h).
//
// «Проверить» (or Ctrl+Enter) writes the verdict under the field, with the first wrong line
// selected in it; a text that is no answer at all raises the error box, as a pasted graph's does.
// Nothing in the input window changes. «Закрыть» or Escape closes it. The field, the keys and
// the closing are TextDialog's.
#pragma once

#include "eulerpath/core/input_state.h"
#include "eulerpath/text_dialog.h"

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class AnswerDialog : public TextDialog {
  Q_OBJECT

 public:
  // Opens over `parent` for the graph of `state`, which must outlive the dialog.
  AnswerDialog(platform::qt::Dispatcher& dispatcher, const InputState& state, QWidget& parent);

  // Checks the text in the field against the graph as it stands now.
  void Check();

  QLabel* Result = nullptr;            // the verdict, empty until checked
  QPushButton* CheckButton = nullptr;  // «Проверить»
  QPushButton* CloseButton = nullptr;

 private:
  const InputState& state_;
};

}  // namespace eulerpath
