// TForm4, the answer window: the edge list of the last solve, as the input state holds it. Hiding
// it keeps its lines. The list's context menu and F2 open the picture of the graph.
#pragma once

#include <QWidget>

#include "eulerpath/core/input_state.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class Forms;

class TForm4 : public QWidget, private InputState::Observer {
  Q_OBJECT

 public:
  // Shows the answer lines of `state`, which must outlive the window.
  TForm4(Forms& forms, platform::qt::Dispatcher& dispatcher, InputState& state);
  ~TForm4() override;

  // "Закрыть": hides the window.
  void Button1Click();
  // The list as the search played back in the picture has written it: lines 0..written - 1 as
  // they are, the lines after them greyed (their text whole and selectable still), and line
  // `appended` (0 the first; -1 for none) highlighted, the caret on it and in view. A `written`
  // below 0, or a new answer, gives back the list as it is.
  void ShowPlayedLines(int written, int appended);

  QLabel* Label6 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;  // the answer list, one edge a line
  QPushButton* Button1 = nullptr;
  QAction* PictureAction = nullptr;  // "Рисунок графа" (F2)

 private:
  void setupWindow();
  void setupMemo();
  void bindEvents();
  // Replaces the list with the state's answer lines, shown from the first line.
  void InputChanged(InputState::Changes changes) override;

  Forms& forms_;
  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;  // read only: the lines are the search's
};

}  // namespace eulerpath
