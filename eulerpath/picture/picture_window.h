// PictureWindow, "Рисунок графа": the graph of the input window's matrix, drawn live, with the
// check's verdict and its reason, and the walk of the last solve as numbered arrows.
//
// Everything it shows is derived (eulerpath/core/explanation.h) from the input state it watches;
// its only state of its own is where the user dragged the vertices, and where the last save went.
// A drag from one vertex that ends on another is a select-cell on that matrix cell, exactly as a
// click on the cell would be; a drag from a vertex that ends anywhere else only moves the vertex.
// The picture is copied as an image and saved as a PNG or a PDF page (picture_file.h).
//
// Below the drawing stand the panels of the picture's modes (picture_mode.h; the list in
// modes/mode_list.h): the window makes them all, runs at most one and knows none by name. It is
// their host: a mode that starts ends the one running, a new graph ends it, and while none runs
// the modes that offer themselves (the playback of the last solve) show.
#pragma once

#include <QSizeF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <vector>

#include "eulerpath/core/input_state.h"
#include "eulerpath/picture/graph_canvas.h"
#include "eulerpath/picture/picture_file.h"
#include "eulerpath/picture/picture_mode.h"

class QAction;

namespace eulerpath {

class PictureWindow : public QWidget, public ModeHost, private InputState::Observer {
  Q_OBJECT

 public:
  // Shows `state` (what the input window holds) from now on.
  PictureWindow(platform::qt::Dispatcher& dispatcher, InputState& state);
  ~PictureWindow() override;

  // How a mode enters its graph in the input window: as one undo step, as any whole graph.
  using Enter = std::function<void(const Graph&)>;
  void SetGraphEntry(Enter enter) { enterGraph_ = std::move(enter); }

  // The modes, in the order of PictureModes(); Choose does what mode `index`'s menu entry does.
  const std::vector<PictureMode*>& Modes() const { return modes_; }
  void ChooseMode(int index);
  // The mode of type M (modes/), for those who know it.
  template <class M>
  M& Mode() const {
    for (PictureMode* mode : modes_) {
      if (auto* m = dynamic_cast<M*>(mode)) return *m;
    }
    throw std::logic_error("no such mode");
  }
  // The mode running, nullptr for none.
  PictureMode* RunningMode() const { return running_; }

  // Whether the answer window is on screen with a list of an earlier graph: the picture says so.
  void SetEarlierAnswerShown(bool shown);

  // What the window states now: the check's message, the reason, the walk ("" when none).
  QString VerdictText() const;
  QString ReasonText() const;
  QString WalkLine() const;

  // Draws the picture as the window shows it, into `size` pixels (or points) of `painter`.
  void Render(QPainter& painter, QSizeF size) const;

  // Writes the picture to `path` as a file of `type` (PictureFile), whole or not at all. A file
  // that cannot be written raises an error that names it and the reason; a file that was there
  // stays as it was, and nothing else changes.
  void SaveTo(const QString& path, PictureType type) const;

  GraphCanvas* Canvas = nullptr;
  QAction* CopyAction = nullptr;  // Ctrl+C: the picture to the clipboard as an image
  // Ctrl+Shift+S: "Сохранить рисунок…", the save dialog (Ctrl+S saves the graph, as everywhere)
  QAction* SaveAction = nullptr;
  // "Скрывать ответ до проверки", checkable, off at first: the canvas holds the verdict back
  // until the matrix as it stands was checked.
  QAction* HideAnswerAction = nullptr;
  // «Во весь экран» (F11), checkable: the drawing, its texts and the playback bar fill the
  // screen, the texts as large as the screen's height makes them; F11 or Escape brings the window
  // back as it was.
  QAction* FullScreenAction = nullptr;

  // The pixel height of the step sentence: that of the verdict's text at least (which the
  // drawing's height sets), and never below the window's own text at the zoom's step.
  int SentenceHeight() const;

  // ModeHost
  GraphCanvas& Drawing() override { return *Canvas; }
  void Started(PictureMode& mode) override;
  void Ended(PictureMode& mode) override;
  void Changed(PictureMode& mode) override;
  void EnterGraph(PictureMode& mode, const Graph& graph) override;
  bool FullScreen() const override { return isFullScreen(); }
  void ShowAnswerLines(int written, int appended) override {
    emit AnswerLinesShown(written, appended);
  }

 signals:
  // While the user plays the search and the picture is on screen: the answer lines written up to
  // the step shown (lines 0..written - 1; the others are not written yet) and the line this step
  // appended, -1 for none. Otherwise written is -1: the list as the solve left it.
  void AnswerLinesShown(int written, int appended);
  // The view shown asks the answer window out of sight (true), or lets it back (false).
  void AnswerWindowHeld(bool held);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void setupWindow();
  void setupActions();
  // A new graph ends the mode running, unless the mode entered it itself.
  void InputChanged(InputState::Changes changes) override;
  // Shows what stands below the drawing now and what the drawing shows over the graph: the panel
  // of the mode running, else those offered; the view of the one running, else of those offered.
  void showModes();
  // What stands below the drawing (the playback's bar, «Пройти самому», a riddle) came, went or
  // changed its height: the window grows or shrinks by as much, so that the drawing keeps its
  // size, as far as the screen has room.
  void fitRoomBelow();
  // The height of what stands below the drawing now, with the layout's spacing.
  int wantedRoomBelow() const;
  void copyPicture();
  void savePicture();
  void setFullScreen(bool on);
  // Leaving the full screen: the window where and as large as it was before it.
  void giveBackNormalPlace();
  // Sizes the playback's texts for the window's height.
  void sizeTexts();

  platform::qt::Dispatcher& dispatcher_;
  // Where the next save dialog opens, and with which type: the last choice, for this run only.
  QString saveFolder_;
  PictureType saveType_ = PictureType::kPng;
  int roomBelow_ = 0;  // what the window grew by for what stands below the drawing
  Enter enterGraph_;
  InputState& state_;
  std::vector<PictureMode*> modes_;        // their panels are the window's children
  PictureMode* running_ = nullptr;         // at most one mode runs
  const PictureMode* entering_ = nullptr;  // the mode whose graph is going in
  bool modesMade_ = false;
  bool answerHeld_ = false;  // as last told by AnswerWindowHeld
  // Where the window stood before the full screen (its frame's corner, its size and the room it
  // had grown by below the drawing): given back exactly when it leaves the full screen.
  QPoint normalCorner_;
  QSize normalSize_;
  int normalRoomBelow_ = 0;
};

}  // namespace eulerpath
