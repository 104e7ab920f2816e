// «Пройти самому»: the student walks the graph of the input window in the picture, checked at every
// step (eulerpath/core/walk_trace.h). The bar below the drawing holds the button that starts and
// ends the walk and, while it runs, «Шаг назад» and «Вернуться к шагу N». The sentence of the last
// step stands in the drawing in place of the verdict's reason, in the verdict's letter; nothing
// on screen names the start, the end or the program's walk meanwhile: the answer window, if open,
// goes out of sight until the walk ends. The degree labels stay: they are the clue.
//
// While the walk runs it is the picture's mode: a click on a vertex or near an edge, or a vertex's
// number typed in the drawing (1..9, 0 for 10), is the next step; Backspace, Ctrl+Z and «Шаг назад»
// take the last one back; Enter goes back to the step that went wrong; Escape or the button ends
// the walk. Any change of the matrix ends it. While no mode runs, the bar offers its button beside
// the playback's (not on the full screen, where the class sees the playback alone).
//
// Data flows one way: picks and keys -> WalkTrace -> View() (the marks and the sentence).
#pragma once

#include <QWidget>
#include <memory>

#include "eulerpath/core/input_state.h"
#include "eulerpath/core/walk_trace.h"
#include "eulerpath/picture/picture_mode.h"

class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class TraceBar : public QWidget, public PictureMode {
  Q_OBJECT

 public:
  // Walks the graph of `state` in the picture of `host`; both must outlive the bar.
  TraceBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
           QWidget* parent);
  ~TraceBar() override;

  // Starts the walk on the graph as it stands. A graph without a walk of all edges raises an error
  // that says why, and nothing starts.
  void Start();
  // Ends the walk; the picture shows the graph as it stands again.
  void End() override;
  bool Running() const override { return trace_ != nullptr; }
  // The walk while it runs, else nullptr.
  const WalkTrace* Trace() const { return trace_.get(); }

  // The steps, as the keys and buttons take them.
  void Choose(int v);
  void TakeBack();
  void BackToWrongStep();

  // The mode: the menus' «Пройти самому» starts the walk, or ends it while it runs.
  QWidget& Panel() override { return *this; }
  bool Offered(bool fullScreen) const override;
  void Choose() override;
  ModeView View() const override;
  void VertexPicked(int v) override { Choose(v); }
  void EdgePicked(int a, int b) override;
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers) override;
  bool TakesKey(int key, Qt::KeyboardModifiers modifiers) const override;

  QPushButton* StartButton = nullptr;  // «Пройти самому», «Закончить» while the walk runs
  QPushButton* BackButton = nullptr;   // «Шаг назад»
  QPushButton* WrongButton = nullptr;  // «Вернуться к шагу N», while stuck

 private:
  // Shows the walk as it stands: the sentence and the buttons here, the marks in the drawing.
  void updateInterface();

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  ModeHost& host_;
  std::unique_ptr<WalkTrace> trace_;
};

}  // namespace eulerpath
