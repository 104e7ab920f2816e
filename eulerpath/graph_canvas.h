// GraphCanvas: the drawing of the graph picture. It watches the input state and draws the graph of
// its matrix, the check's verdict with the reason and the walk of the answer while it fits the
// matrix, scaled to its size, and turns drags into edges (a select-cell on the matrix cell) or
// vertex moves.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QStaticText>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

#include "eulerpath/core/graph_picture.h"
#include "eulerpath/core/input_state.h"

class QPainter;

namespace platform::qt {
class Dispatcher;
}  // namespace platform::qt

namespace eulerpath {

class GraphCanvas : public QWidget, private InputState::Observer {
  Q_OBJECT

 public:
  // Shows `state`, which must outlive the canvas.
  GraphCanvas(platform::qt::Dispatcher& dispatcher, InputState& state, QWidget* parent);
  ~GraphCanvas() override;

  QString VerdictText() const;
  QString ReasonText() const;
  QString WalkLine() const;
  const std::vector<int>& Walk() const { return walk_; }

  // Draws everything into `size` of `painter`: on screen, into an image or onto a PDF page.
  void Render(QPainter& painter, QSizeF size) const;
  // The picture at the canvas's size, `scale` times as many pixels each way.
  QImage Image(qreal scale) const;

  // The centre of vertex v (1..n) as drawn now, in the canvas's pixels.
  QPointF VertexCentre(int v) const;

  // While on, what the check would say (the verdict, its reason, which vertices have an odd
  // degree, which piece each edge is in) is held back until "Проверка" ran for the matrix as it
  // stands: the verdict reads kAnswerHidden, the reason asks the student to decide, odd vertices
  // look like even ones and every piece is drawn in one colour. The degrees stay. Off at first.
  void SetAnswerHiddenUntilChecked(bool hide);
  // Held back now.
  bool AnswerHidden() const { return hideUntilChecked_ && !state_.Checked(); }
  static const char kAnswerHidden[];

  // Forgets the drawing kept for repaints, so that the next paint draws everything again.
  void Redraw();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Geometry;

  void InputChanged(InputState::Changes changes) override;
  // Derives graph and verdict again if the matrix changed since.
  void refresh() const;
  // Gives the verdict as the accessible name, the reason and the walk as the description.
  void tellAccessibility();
  Geometry geometryFor(QSizeF size) const;
  QPointF centreOf(int v, const Geometry& geometry) const;
  // The vertex drawn under `point`, 0 for none.
  int vertexAt(QPointF point) const;
  void drawEdges(QPainter& painter, const Geometry& geometry) const;
  void drawWalk(QPainter& painter, const Geometry& geometry) const;
  void drawVertices(QPainter& painter, const Geometry& geometry) const;
  void drawTexts(QPainter& painter, const Geometry& geometry) const;
  // The verdict (0), the reason (1) or the walk (2) laid out in `width`, with a character height
  // of `font`; null for an empty text.
  const QStaticText* paragraph(int i, double font, double width) const;
  // `text` in the painter's font and pen, centred on `centre`.
  void drawLabel(QPainter& painter, QPointF centre, const QString& text) const;

  platform::qt::Dispatcher& dispatcher_;
  InputState& state_;
  bool hideUntilChecked_ = false;

  mutable bool stale_ = true;
  mutable Graph graph_;
  mutable Explanation explanation_;
  std::vector<int> walk_;
  mutable QHash<QString, QStaticText> labels_;      // laid out labels, by text and font
  mutable QHash<QString, QStaticText> paragraphs_;  // laid out texts, by text, font and width
  QPixmap drawn_;  // the picture as last drawn, for repaints while nothing changed
  mutable std::map<int, Spot> moved_;  // vertices the user placed, in circle units
  mutable int laidOutFor_ = 0;         // the vertex count the moves belong to

  int dragFrom_ = 0;  // the vertex a drag started on
  bool dragging_ = false;
  QPointF pressedAt_;
  QPointF dragAt_;
};

}  // namespace eulerpath
