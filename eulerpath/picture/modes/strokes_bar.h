// «Росчерки»: the fewest strokes that draw the graph of the input window, the pencil never going
// over an edge twice (eulerpath/core/strokes.h). Chosen from the menus, it draws each stroke over
// the faded graph in a colour and a dash of its own with its number on its edges, so that the
// strokes are told apart without colour too; the bar below the drawing says how many and why, the
// line under the drawing lists them, and the sentence leads the drawing's description.
//
// Escape, the bar's «Закончить» or the menu entry again end it; so does any change of the matrix.
// A graph without edges does not start it: an error box says why.
//
// Data flows one way: the matrix -> FewestStrokes -> View() (the marks and the sentence).
#pragma once

#include <QWidget>
#include <optional>

#include "eulerpath/core/graph.h"
#include "eulerpath/core/strokes.h"
#include "eulerpath/picture/picture_mode.h"
#include "eulerpath/picture/sentence_label.h"

class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class InputState;

class StrokesBar : public QWidget, public PictureMode {
  Q_OBJECT

 public:
  // Shows the strokes of `state`'s graph in the picture of `host`; both must outlive the bar.
  StrokesBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
             QWidget* parent);

  // Finds the strokes of the graph as it stands and shows them. A graph without edges raises an
  // error that says so, and nothing starts.
  void Start();
  void End() override;
  bool Running() const override { return strokes_.has_value(); }
  // The strokes shown, while the mode runs; else nullptr.
  const Strokes* Shown() const { return strokes_ ? &*strokes_ : nullptr; }

  QWidget& Panel() override { return *this; }
  // The menus' «Росчерки»: starts it, or ends it while it runs.
  void Choose() override;
  ModeView View() const override;
  // The sentence as large as the verdict, the buttons as the window says (larger on the full
  // screen).
  void SetTextHeights(int sentence, int buttons) override;
  bool TakesKey(int key, Qt::KeyboardModifiers modifiers) const override;
  bool KeyPressed(int key, Qt::KeyboardModifiers modifiers) override;

  eulerpath::SentenceLabel* SentenceLabel = nullptr;  // how many strokes and why
  QPushButton* EndButton = nullptr;                   // «Закончить»

 private:
  void updateInterface();

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  ModeHost& host_;
  Graph graph_;  // of the strokes shown
  std::optional<Strokes> strokes_;
};

}  // namespace eulerpath
