// «Пройти самому»: the student walks the graph of the input window in the picture, checked at every
// step (eulerpath/core/walk_trace.h). The bar below the drawing holds the button that starts and
// ends the walk and, while it runs, the sentence of the last step and «Шаг назад» and «Вернуться к
// шагу N».
//
// While the walk runs it is the canvas's mode: a click on a vertex or near an edge, or a vertex's
// number typed in the drawing (1..9, 0 for 10), is the next step; Backspace, Ctrl+Z and «Шаг назад»
// take the last one back; Enter goes back to the step that went wrong; Escape or the button ends
// the walk. Any change of the matrix ends it.
//
// Data flows one way: picks and keys -> WalkTrace -> the canvas's marks and the sentence.
#pragma once

#include <QWidget>
#include <memory>

#include "eulerpath/core/input_state.h"
#include "eulerpath/core/walk_trace.h"
#include "eulerpath/picture/graph_canvas.h"

class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class TraceBar : public QWidget, public CanvasMode, private InputState::Observer {
  Q_OBJECT

 public:
  // Walks the graph of `state` in `canvas`; both must outlive the bar.
  TraceBar(platform::qt::Dispatcher& dispatcher, InputState& state, GraphCanvas& canvas,
           QWidget* parent);
  ~TraceBar() override;

  // Starts the walk on the graph as it stands. A graph without a walk of all edges raises an error
  // that says why, and nothing starts.
  void Start();
  // Ends the walk; the picture shows the graph as it stands again.
  void End();
  bool Running() const { return trace_ != nullptr; }
  // The walk while it runs, else nullptr.
  const WalkTrace* Trace() const { return trace_.get(); }

  // The steps, as the keys and buttons take them.
  void Choose(int v);
  void TakeBack();
  void BackToWrongStep();

  void VertexPicked(int v) override { Choose(v); }
  void EdgePicked(int a, int b) override;
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers) override;
  bool TakesKey(int key, Qt::KeyboardModifiers modifiers) const override;

  QLabel* StepLabel = nullptr;  // the sentence of the last step
  QPushButton* StartButton = nullptr;  // «Пройти самому», «Закончить» while the walk runs
  QPushButton* BackButton = nullptr;   // «Шаг назад»
  QPushButton* WrongButton = nullptr;  // «Вернуться к шагу N», while stuck

 signals:
  // The walk started or ended.
  void RunningChanged(bool running);

 private:
  void InputChanged(InputState::Changes changes) override;
  // Shows the walk as it stands: the canvas's marks, the sentence, the buttons.
  void updateInterface();

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  GraphCanvas& canvas_;
  std::unique_ptr<WalkTrace> trace_;
};

}  // namespace eulerpath
