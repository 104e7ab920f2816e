// PicturePainter: draws a PictureScene with a QPainter, and measures the scene's texts.
//
// It draws only what it is given: the scene (paper, edges, vertices, walk markers, texts) and, over
// it, the gesture a drag or the mouse shows (GestureOverlay). What the drawing marks is decided in
// the scene's plain data (PictureScene::PiecesShown, OddShown, the layout): a further mark, such as
// edges or vertices lit for a step of the search, is one more field there and one more pass in
// Paint. It keeps the texts it laid out and the step markers it drew, to draw them again quickly;
// one painter serves one drawing size at a time.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QRegion>
#include <QStaticText>
#include <QString>

#include "eulerpath/core/picture_scene.h"

class QColor;
class QFont;
class QPainter;
class QPen;

namespace eulerpath {

// What the release of a drag would do, or the vertex under the mouse, in the scene's pixels.
struct GestureOverlay {
  int ringed = 0;       // the vertex with a ring round it, 0 for none
  int from = 0;         // the vertex a drag would change, 0 when no drag shows
  int to = 0;           // the vertex the dashed edge runs to, 0 when the drag moves `from`
  bool joined = false;  // from-to is an edge now: the release takes it away
  Point spot;           // where `from` would stand after the move (to == 0)
};

class PicturePainter : public TextMeasure {
 public:
  // What lies under the drawing: the window's paper, or nothing (a white page once printed).
  enum class Backdrop { kPaper, kNone };

  // The scene at its geometry's size, into `painter` from (0, 0); with `only`, within that region
  // alone, drawing just what reaches into it.
  void Paint(QPainter& painter, const PictureScene& scene, Backdrop backdrop,
             const QRegion* only = nullptr);
  void PaintGesture(QPainter& painter, const PictureScene& scene, const GestureOverlay& gesture);
  // The graph alone, for a task on paper: its edges and numbered vertices, without degrees, the
  // walk or any text (odd vertices and pieces unmarked where the scene holds the answer back).
  void PaintGraph(QPainter& painter, const PictureScene& scene);

  // Drops every text laid out, when the size and with it the letters change.
  void ForgetTexts();

  Point ParagraphSize(Paragraph p, const std::string& text, double pixels, double width) override;
  double Advance(const std::string& text, double pixels, bool bold) override;
  double CapHeight(double pixels, bool bold) override;
  Point LabelSize(const std::string& text, double pixels) override;

 private:
  void drawPaper(QPainter& painter, const PictureGeometry& geometry);
  void drawEdges(QPainter& painter, const PictureScene& scene);
  void drawVertices(QPainter& painter, const PictureScene& scene);
  // The step markers, with PictureScene::MarkerNumbers.
  void drawWalk(QPainter& painter, const PictureScene& scene);
  void drawTexts(QPainter& painter, const PictureScene& scene);
  // A step marker pointing at `angle` (radians, y downwards), drawn for `ratio` device pixels a
  // pixel; kept for each direction while the marker's size stays.
  const QPixmap& markerPin(double r, double halo, qreal ratio, double angle);
  // Paragraph `p` of `text` laid out in `width`, with a character height of `font`.
  const QStaticText& paragraph(Paragraph p, const QString& text, double font, double width);
  // `text` laid out once in `font`.
  const QStaticText& label(const QString& text, const QFont& font);
  // `text` in the painter's font and pen, centred on `centre`.
  void drawLabel(QPainter& painter, QPointF centre, const QString& text);

  QHash<QString, QStaticText> labels_;  // laid out labels, by text and font
  // Laid out texts, by paragraph, font, width and text: those of the last few changes, so that a
  // step of a mode lays out only the line it changed.
  QHash<QString, QStaticText> paragraphs_;
  QHash<int, QPixmap> pins_;       // step markers drawn once, by direction
  QHash<QString, QPixmap> discs_;  // vertices drawn once, by their looks
  // Vertex v's disc with its number, drawn once for its looks.
  const QPixmap& vertexDisc(const QPen& pen, const QColor& fill, double r, const QColor& ink,
                            const QFont& number, int v, qreal ratio);
  const QRegion* only_ = nullptr;  // while painting a part: where
  // Whether a thing within `box` reaches into the part painted.
  bool wanted(const QRectF& box) const;
  bool degrees_ = true;  // the vertices' degree labels are drawn
  double pinRadius_ = 0;
  qreal pinRatio_ = 0;
};

}  // namespace eulerpath
