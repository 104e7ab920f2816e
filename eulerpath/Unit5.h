// TForm5, "Рисунок графа": the graph of the input window's matrix, drawn live, with the check's
// verdict and its reason, and the walk of the last solve as numbered arrows.
//
// Everything it shows is derived (eulerpath/core/graph_picture.h) from the matrix grid it watches
// and the answer lines Forms hands it; its only state of its own is where the user dragged the
// vertices. A drag from one vertex onto another is a select-cell on that matrix cell, exactly as a
// click on the cell would be; a drag onto empty space moves the vertex.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

#include "eulerpath/core/graph_picture.h"

class QAction;
class QPainter;

namespace platform::qt {
class Dispatcher;
class StringGridView;
}  // namespace platform::qt

namespace eulerpath {

// The drawing itself: the graph, the verdict with its reason and the walk, scaled to its size.
class GraphCanvas : public QWidget {
  Q_OBJECT

 public:
  GraphCanvas(platform::qt::Dispatcher& dispatcher, platform::qt::StringGridView& matrix,
              QWidget* parent);

  void SetWalk(const QStringList& answerLines);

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

  void matrixChanged();
  // Derives graph and verdict again if the matrix changed since.
  void refresh() const;
  Geometry geometryFor(QSizeF size) const;
  QPointF centreOf(int v, const Geometry& geometry) const;
  // The vertex drawn under `point`, 0 for none.
  int vertexAt(QPointF point) const;
  void drawEdges(QPainter& painter, const Geometry& geometry) const;
  void drawWalk(QPainter& painter, const Geometry& geometry) const;
  void drawVertices(QPainter& painter, const Geometry& geometry) const;
  void drawTexts(QPainter& painter, const Geometry& geometry) const;

  platform::qt::Dispatcher& dispatcher_;
  platform::qt::StringGridView& matrix_;

  mutable bool stale_ = true;
  bool refreshPosted_ = false;
  mutable Graph graph_;
  mutable Explanation explanation_;
  std::vector<int> walk_;
  QPixmap drawn_;  // the picture as last drawn, for repaints while nothing changed
  mutable std::map<int, Spot> moved_;  // vertices the user placed, in circle units
  mutable int laidOutFor_ = 0;         // the vertex count the moves belong to

  int dragFrom_ = 0;  // the vertex a drag started on
  bool dragging_ = false;
  QPointF pressedAt_;
  QPointF dragAt_;
};

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  // Watches the matrix of `matrix` (the input window's grid) from now on.
  TForm5(platform::qt::Dispatcher& dispatcher, platform::qt::StringGridView& matrix);

  // The walk of a solve, from the answer list's lines; an empty list removes it.
  void SetWalk(const QStringList& answerLines);

  // What the window states now: the check's message, the reason, the walk ("" when none).
  QString VerdictText() const;
  QString ReasonText() const;
  QString WalkLine() const;

  // Draws the picture as the window shows it, into `size` pixels (or points) of `painter`.
  void Render(QPainter& painter, QSizeF size) const;

  // Writes the picture to `path`: a PDF (vector) when the name ends in ".pdf", else a PNG. A file
  // that cannot be written raises an error that names it and the reason; nothing else changes.
  void SaveTo(const QString& path) const;

  GraphCanvas* Canvas = nullptr;
  QAction* CopyAction = nullptr;  // Ctrl+C: the picture to the clipboard as an image
  QAction* SaveAction = nullptr;  // Ctrl+S: "Сохранить рисунок…"

 private:
  void setupWindow();
  void setupActions();
  void copyPicture();
  void savePicture();

  platform::qt::Dispatcher& dispatcher_;
};

}  // namespace eulerpath
