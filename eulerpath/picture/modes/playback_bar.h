// The search of the last solve played back in the picture of the graph: «В начало», «Шаг назад»,
// «Шаг вперёд», «В конец» and «Воспроизвести» (reading «Пауза» while it plays) below the drawing,
// with the step's sentence and the open calls above them; Left, Right, Home, End and Space in the
// drawing do the same, and «Медленнее» and «Быстрее» (for the drawing's context menu) set the pace
// of playing.
//
// Data flows one way: InputState::SearchSteps + the step shown -> FrameAt -> View() (the frame
// drawn over the graph), the sentence, the open calls, and ModeHost::ShowAnswerLines for the
// answer window.
//
// A mode of the picture that never runs but offers itself: the bar shows while the answer fits the
// matrix, the search left steps to show and no other mode runs; a solve puts it at the end, where
// the picture is the finished walk exactly as without it, and a change of the matrix or of the
// answer, or another mode starting, ends the playback.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

#include "eulerpath/core/input_state.h"
#include "eulerpath/core/search_playback.h"
#include "eulerpath/picture/picture_mode.h"

class QAction;
class QLabel;
class QPushButton;

namespace platform::qt {
class Dispatcher;
}

namespace eulerpath {

class PlaybackBar : public QWidget, public PictureMode, private InputState::Observer {
  Q_OBJECT

 public:
  // Plays the steps of `state` in the picture of `host`; both must outlive the bar. The keys are
  // the drawing's.
  PlaybackBar(platform::qt::Dispatcher& dispatcher, InputState& state, ModeHost& host,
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

  // The mode: never running, offered while there is a walk to play; its end is the finished walk.
  QWidget& Panel() override { return *this; }
  bool Running() const override { return false; }
  bool Offered(bool) const override { return HasWalk(); }
  void End() override;
  ModeView View() const override;
  QList<QAction*> MenuActions() override { return {SlowerAction, FasterAction}; }
  void SetTextHeights(int sentence, int buttons) override;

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
  // «Ещё не закончены: 1 → 2 → 3» on one line, its start left out where the line is too long for
  // it; whole in its tooltip and for screen readers.
  QLabel* OpenCallsLabel = nullptr;
  QPushButton* FirstButton = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* ForwardButton = nullptr;
  QPushButton* LastButton = nullptr;
  QPushButton* PlayButton = nullptr;
  QAction* SlowerAction = nullptr;  // shown while there is a walk to play
  QAction* FasterAction = nullptr;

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
  // Tells the answer window what the step shown wrote, where that changed: while the user plays
  // the search and the bar is on screen, the lines written up to the step shown and the line this
  // step appended; else the list as the solve left it.
  void tellLines();
  // The sentence's height: that of the longest of the whole playback at the width it has, so
  // that the drawing keeps its size from step to step. The window hears of a new height through
  // its layout.
  void fitTexts();
  // The open calls of the step shown, on the one line the label has.
  void elideOpenCalls();

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  ModeHost& host_;
  QTimer timer_;
  int pace_ = 0;  // an index into the paces
  int total_ = 0;
  bool played_ = false;
  PlaybackFrame frame_;
  std::vector<QString> sentences_;         // of the whole playback, for the sentence's height
  std::pair<int, int> toldLines_{-1, -1};  // what the answer window was last told
};

}  // namespace eulerpath
