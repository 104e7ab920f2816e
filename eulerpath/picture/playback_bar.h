// The search of the last solve played back in the picture of the graph: «В начало», «Шаг назад»,
// «Шаг вперёд», «В конец» and «Воспроизвести» (reading «Пауза» while it plays) below the drawing,
// with the step's sentence and the open calls above them; Left, Right, Home, End and Space in the
// drawing do the same, and «Медленнее» and «Быстрее» (for the drawing's context menu) set the pace
// of playing.
//
// Data flows one way: InputState::SearchSteps + the step shown -> FrameAt -> the canvas
// (GraphCanvas::SetPlaybackFrame), the sentence, the open calls, and PlayedLinesShown for the
// answer window.
//
// The bar shows while the answer fits the matrix and the search left steps to show; a solve puts
// it at the end, where the picture is the finished walk exactly as without it, and a change of the
// matrix or of the answer ends the playback.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

#include "eulerpath/core/input_state.h"
#include "eulerpath/core/search_playback.h"

class QAction;
class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class GraphCanvas;

class PlaybackBar : public QWidget, private InputState::Observer {
  Q_OBJECT

 public:
  // Plays the steps of `state` in `canvas`; both must outlive the bar. The keys are the canvas's.
  PlaybackBar(platform::qt::Dispatcher& dispatcher, InputState& state, GraphCanvas& canvas,
              QWidget* parent);
  ~PlaybackBar() override;

  // The buttons' and keys' verbs. Each but PlayOrPause stops playing.
  void First();
  void Back();
  void Forward();
  void Last();
  // Plays from the step shown, from the first when at the end; pauses while playing.
  void PlayOrPause();
  // Shows step `step` (clamped to 0..Total), as a step of the user's.
  void GoTo(int step);
  // The pace: the time between two steps while playing, longer or shorter by one degree.
  void Slower();
  void Faster();

  // While another mode of the picture runs, the bar is hidden and its keys do nothing.
  void SetSuspended(bool suspended);

  bool HasWalk() const { return total_ > 0; }
  int Step() const { return frame_.step; }
  int Total() const { return total_; }
  bool Playing() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }
  const PlaybackFrame& Frame() const { return frame_; }

  QLabel* StepLabel = nullptr;  // the step's sentence

  // The sentence's characters, and those of the open calls below it, `pixels` high; the sentence
  // in two lines of them at least.
  void SetSentenceHeight(int pixels);
  // The buttons' characters `pixels` high; 0: the window's font, as the zoom sets it.
  void SetButtonTextHeight(int pixels);
  // «Открытые вызовы: 1 → 2 → 3» on one line, its start left out where the line is too long for
  // it; whole in its tooltip and for screen readers.
  QLabel* OpenCallsLabel = nullptr;
  QPushButton* FirstButton = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* ForwardButton = nullptr;
  QPushButton* LastButton = nullptr;
  QPushButton* PlayButton = nullptr;
  QAction* SlowerAction = nullptr;  // shown while there is a walk to play
  QAction* FasterAction = nullptr;

 signals:
  // While the user plays the search and the picture is on screen: the answer lines written up to
  // the step shown (lines 0..written - 1; the others are not written yet) and the line this step
  // appended, -1 for none. Otherwise written is -1: the list as the solve left it.
  void PlayedLinesShown(int written, int appended);
  // The bar came (there is a walk to play) or went.
  void Offered(bool shown);

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void setupControls();
  void setupKeys();
  void InputChanged(InputState::Changes changes) override;
  // Steps on while playing; stops at the end.
  void tick();
  void stop();
  // Shows `step`; `played` tells whether the user has moved away from the solve's end.
  void showStep(int step, bool played);
  // Decides what is visible, enabled and written, from the step and the pace.
  void updateInterface();
  // Tells the answer window what the step shown wrote, where that changed.
  void tellLines();
  // The sentence's height: that of the longest of the whole playback at the width it has, so
  // that the drawing keeps its size from step to step. The window hears of a new height through
  // its layout.
  void fitTexts();
  // The open calls of the step shown, on the one line the label has.
  void elideOpenCalls();

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  GraphCanvas& canvas_;
  QTimer timer_;
  int pace_ = 0;  // an index into the paces
  int total_ = 0;
  bool played_ = false;
  bool suspended_ = false;
  PlaybackFrame frame_;
  std::vector<QString> sentences_;         // of the whole playback, for the sentence's height
  std::pair<int, int> toldLines_{-1, -1};  // what the answer window was last told
};

}  // namespace eulerpath
