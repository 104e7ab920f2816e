// GraphCanvas: the drawing of the graph picture. It watches the input state and draws the graph of
// its matrix, the check's verdict with the reason and the walk of the answer while it fits the
// matrix, scaled to its size, where eulerpath/core/picture_layout.h places the parts.
//
// Gestures: a drag from one vertex that ends on another is a select-cell on their matrix cell (the
// edge appears or goes); a drag from a vertex that ends anywhere else moves that vertex there, and
// only moves it. While the drag goes on, the drawing shows which of the two the release will do.
// Any change of the matrix ends a drag in progress without effect.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "eulerpath/core/graph_picture.h"
#include "eulerpath/core/input_state.h"
#include "eulerpath/core/picture_layout.h"
#include "eulerpath/core/search_playback.h"

class QPainter;

namespace platform::qt {
class Dispatcher;
}  // namespace platform::qt

namespace eulerpath {

class GraphCanvas : public QWidget, private InputState::Observer {
  Q_OBJECT

 public:
  // What lies under the drawing: the window's paper, or nothing (a white page once printed).
  enum class Backdrop { kPaper, kNone };

  // Shows `state`, which must outlive the canvas.
  GraphCanvas(platform::qt::Dispatcher& dispatcher, InputState& state, QWidget* parent);
  ~GraphCanvas() override;

  // Whether the answer window shows a list that no longer fits the matrix: the drawing says so.
  void SetEarlierAnswerShown(bool shown);

  QString VerdictText() const;
  QString ReasonText() const;
  QString WalkLine() const;
  // The line under the texts while the answer window shows an earlier graph's list, else "".
  QString EarlierAnswerLine() const;
  // The line above the drawing until the first edge is drawn in it, else "".
  QString HintLine() const;
  const std::vector<int>& Walk() const { return walk_; }

  // Draws everything into `size` of `painter`: on screen, into an image or onto a PDF page.
  void Render(QPainter& painter, QSizeF size, Backdrop backdrop = Backdrop::kPaper) const;
  // The picture at the canvas's size, `scale` times as many pixels each way.
  QImage Image(qreal scale) const;

  // The vertices drawn now: their count, the centre and the disc of vertex v (1..n) in the
  // canvas's pixels, and what a screen reader says of it.
  int VertexCount() const;
  QPointF VertexCentre(int v) const;
  QRectF VertexDisc(int v) const;
  QString VertexName(int v) const;
  // The vertex a press at `point` takes hold of, 0 for none.
  int VertexAt(QPointF point) const;
  // Where everything stands at the canvas's size now.
  const PictureLayout& Layout() const;
  // The vertex under the mouse, 0 for none.
  int Hovered() const { return hovered_; }

  // While on, what the check would say (the verdict, its reason, which vertices have an odd
  // degree, which piece each edge is in) is held back until "Проверка" ran for the matrix as it
  // stands: the verdict reads kAnswerHidden, the reason asks the student to decide, odd vertices
  // look like even ones and every piece is drawn in one colour. The degrees stay. Off at first.
  void SetAnswerHiddenUntilChecked(bool hide);
  // Held back now.
  bool AnswerHidden() const { return hideUntilChecked_ && !state_.Checked(); }
  static const char kAnswerHidden[];

  // A step of the search played back, drawn over the graph (playback_drawing.h) in place of the
  // finished walk's markers, its sentence first in the accessible description; none for the
  // picture as it stands.
  void SetPlaybackFrame(std::optional<PlaybackFrame> frame);
  const std::optional<PlaybackFrame>& ShownPlaybackFrame() const { return frame_; }

  // Forgets the drawing kept for repaints, so that the next paint draws everything again.
  void Redraw();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  struct Geometry;

  void InputChanged(InputState::Changes changes) override;
  // The matrix changed: a drag from a vertex of before is dropped, and so is the vertex under the
  // mouse where it is gone.
  void cancelDrag();
  // Derives graph and verdict again if the matrix changed since.
  void refresh() const;
  // Gives the verdict as the accessible name, the reason and the walk as the description, and
  // tells screen readers of the vertices that came, went or changed degree.
  void tellAccessibility();
  // On screen the hint and the line on the answer window are drawn too; in a copy they are not.
  Geometry geometryFor(QSizeF size, bool screen = true) const;
  void render(QPainter& painter, QSizeF size, Backdrop backdrop, bool screen) const;
  QPointF centreOf(int v, const Geometry& geometry) const;
  const PictureLayout& layoutFor(const Geometry& geometry) const;
  void setHovered(int v);
  void drawEdges(QPainter& painter, const Geometry& geometry) const;
  void drawWalk(QPainter& painter, const Geometry& geometry) const;
  // A step marker pointing at `angle` (radians, y downwards), drawn for `ratio` device pixels a
  // pixel; kept for each direction while the marker's size stays.
  const QPixmap& markerPin(double r, double halo, qreal ratio, double angle) const;
  void drawVertices(QPainter& painter, const Geometry& geometry) const;
  void drawTexts(QPainter& painter, const Geometry& geometry) const;
  // What the release of the drag now would do: the dashed edge to the vertex under the mouse, or
  // the vertex where it would be moved to; and the ring round the vertex under the mouse.
  void drawGesture(QPainter& painter) const;
  // The verdict (0), the reason (1), the walk (2), the line on an earlier answer (3) or the hint
  // (4) laid out in `width`, with a character height of `font`; null for an empty text.
  const QStaticText* paragraph(int i, double font, double width) const;
  // `text` laid out once in `font`.
  const QStaticText& label(const QString& text, const QFont& font) const;
  // `text` in the painter's font and pen, centred on `centre`.
  void drawLabel(QPainter& painter, QPointF centre, const QString& text) const;

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  bool hideUntilChecked_ = false;

  mutable bool stale_ = true;
  mutable Graph graph_;
  mutable Explanation explanation_;
  std::vector<int> walk_;
  std::optional<PlaybackFrame> frame_;
  bool earlierAnswer_ = false;
  bool edited_ = false;  // an edge was drawn in the picture: the hint has done its work
  mutable QHash<QString, QStaticText> labels_;      // laid out labels, by text and font
  mutable QHash<QString, QStaticText> paragraphs_;  // laid out texts, by text, font and width
  QPixmap drawn_;  // the picture as last drawn, for repaints while nothing changed
  mutable QHash<int, QPixmap> pins_;  // step markers drawn once, by direction
  mutable double pinRadius_ = 0;
  mutable qreal pinRatio_ = 0;
  mutable std::map<int, Spot> moved_;  // vertices the user placed, in circle units
  mutable int laidOutFor_ = 0;         // the vertex count the moves belong to
  // The layout for the drawing area it was made for; dropped when the graph, the walk or a
  // vertex's place changes.
  mutable std::optional<PictureLayout> layout_;
  mutable QRectF layoutArea_;
  int toldVertices_ = 0;            // the vertices screen readers were last told of
  std::vector<QString> toldNames_;  // and their names

  int dragFrom_ = 0;  // the vertex a drag started on
  bool dragging_ = false;
  QPointF pressedAt_;
  QPointF dragAt_;
  int hovered_ = 0;
};

}  // namespace eulerpath
