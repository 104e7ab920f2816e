// GraphCanvas: the widget of the graph picture. It watches the input state and shows the graph of
// its matrix, the check's verdict with the reason and the walk of the answer while it fits the
// matrix, scaled to its size: its PictureScene (eulerpath/core/picture_scene.h) is derived again
// whenever the state, a switch, the size or a vertex's place changes, and its PicturePainter
// draws it. The widget keeps the drawing for repaints, handles the gestures and tells screen
// readers what changed.
//
// Gestures: a drag from one vertex that ends on another is a select-cell on their matrix cell (the
// edge appears or goes); a drag from a vertex that ends anywhere else moves that vertex there, and
// only moves it. While the drag goes on, the drawing shows which of the two the release will do.
// Any change of the matrix ends a drag in progress without effect.
//
// While a mode of the picture runs (picture_mode.h: the student's own walk, a riddle), the gestures
// and keys in the drawing are the mode's: a press and release on a vertex or near an edge picks
// it, and a drag edits nothing (one ending on empty paper still moves its vertex).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "eulerpath/core/input_state.h"
#include "eulerpath/core/picture_layout.h"
#include "eulerpath/core/picture_scene.h"
#include "eulerpath/picture/picture_mode.h"
#include "eulerpath/picture/picture_painter.h"

class QPainter;

namespace platform::qt {
class Dispatcher;
}  // namespace platform::qt

namespace eulerpath {

class GraphCanvas : public QWidget, private InputState::Observer {
  Q_OBJECT

 public:
  // What lies under the drawing: the window's paper, or nothing (a white page once printed).
  using Backdrop = PicturePainter::Backdrop;

  // Shows `state`, which must outlive the canvas.
  GraphCanvas(platform::qt::Dispatcher& dispatcher, InputState& state, QWidget* parent);
  ~GraphCanvas() override;

  // Whether the answer window shows a list that no longer fits the matrix: the drawing says so.
  void SetEarlierAnswerShown(bool shown);

  QString VerdictText() const { return text(Paragraph::kVerdict); }
  // The pixel height of the verdict's text at the canvas's size now.
  double VerdictTextHeight() const { return scene_.geometry().font; }
  QString ReasonText() const { return text(Paragraph::kReason); }
  QString WalkLine() const { return text(Paragraph::kWalk); }
  // The line under the texts while the answer window shows an earlier graph's list, else "".
  QString EarlierAnswerLine() const { return text(Paragraph::kEarlierAnswer); }
  // The line above the drawing until the first edge is drawn in it, else "".
  QString HintLine() const { return text(Paragraph::kHint); }
  const std::vector<int>& Walk() const { return scene_.walk(); }

  // Draws everything into `size` of `painter`: on screen, into an image or onto a PDF page.
  void Render(QPainter& painter, QSizeF size, Backdrop backdrop = Backdrop::kPaper) const;
  // The picture at the canvas's size, `scale` times as many pixels each way.
  QImage Image(qreal scale) const;

  // The vertices drawn now: their count, the centre and the disc of vertex v (1..n) in the
  // canvas's pixels, and what a screen reader says of it.
  int VertexCount() const { return scene_.VertexCount(); }
  QPointF VertexCentre(int v) const;
  QRectF VertexDisc(int v) const;
  QString VertexName(int v) const;
  // The vertex a press at `point` takes hold of, 0 for none.
  int VertexAt(QPointF point) const;
  // Where everything stands at the canvas's size now.
  const PictureLayout& Layout() const { return scene_.layout(); }
  // The number in each of the layout's step markers, 0 where none is drawn.
  std::vector<int> MarkerNumbers() const { return scene_.MarkerNumbers(); }
  // The vertex under the mouse, 0 for none.
  int Hovered() const { return hovered_; }

  // While on, what the check would say (the verdict, its reason, which vertices have an odd
  // degree, which piece each edge is in) is held back until "Проверка" ran for the matrix as it
  // stands: the verdict reads kAnswerHiddenText, the reason asks the student to decide, odd
  // vertices look like even ones and every piece is drawn in one colour. The degrees stay. Off at
  // first.
  void SetAnswerHiddenUntilChecked(bool hide);
  // Held back now.
  bool AnswerHidden() const {
    return (hideUntilChecked_ && !state_.Checked()) ||
           (scene_.modeMarks() && scene_.modeMarks()->degreesHidden);
  }

  // Forgets the drawing kept for repaints, so that the next paint draws everything again.
  void Redraw();

  // The mode the gestures and keys go to, none (nullptr) for editing the graph. The mode must
  // outlive its time here.
  void SetMode(PictureMode* mode);
  PictureMode* Mode() const { return mode_; }
  // What a mode shows (an empty view: the picture as it stands): its marks with the walk numbered
  // on the edges, or a step of the search played back (playback_drawing.h), the finished walk's
  // markers on the edges walked so far numbered in the order walked; and its sentence, the start
  // of the drawing's accessible description, followed by a played step's open calls.
  void ShowMode(ModeView view);
  QString ModeSentence() const { return view_.sentence; }
  const std::optional<ModeMarks>& ShownModeMarks() const { return scene_.modeMarks(); }
  const std::optional<PlaybackFrame>& ShownPlaybackFrame() const { return scene_.playback(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void InputChanged(InputState::Changes changes) override;
  QString text(Paragraph p) const { return QString::fromStdString(scene_.Text(p)); }
  // Places the scene at the canvas's size again.
  void layOut();
  // Draws again, into the drawing kept, the places that differ from `before`; everything where
  // the drawing under the overlays changed.
  void redrawSince(const SceneShot& before);
  // The matrix changed: a drag from a vertex of before is dropped, and so is the vertex under the
  // mouse where it is gone.
  void cancelDrag();
  // Gives the verdict as the accessible name, the reason and the walk as the description, and
  // tells screen readers of the vertices that came, went or changed degree.
  void tellAccessibility();
  void setHovered(int v);
  // What the release of the drag now would do: the dashed edge to the vertex under the mouse, or
  // the vertex where it would be moved to; and the ring round the vertex under the mouse.
  GestureOverlay gesture() const;

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  bool hideUntilChecked_ = false;

  PictureScene scene_;              // at the canvas's size, on screen
  PicturePainter painter_;          // of scene_
  QPixmap drawn_;                   // the picture as last drawn, for repaints while nothing changed
  int toldVertices_ = 0;            // the vertices screen readers were last told of
  std::vector<QString> toldNames_;  // and their names

  int dragFrom_ = 0;  // the vertex a drag started on
  bool dragging_ = false;
  QPointF pressedAt_;
  QPointF dragAt_;
  int hovered_ = 0;

  PictureMode* mode_ = nullptr;
  ModeView view_;                // what the mode shows now
  bool hintBeforeMode_ = false;  // whether the hint showed when the mode began
};

}  // namespace eulerpath
