// PicturePainter: the picture of the graph drawn with a QPainter.
#include "eulerpath/picture/picture_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "eulerpath/picture/palette.h"
#include "eulerpath/picture/playback_drawing.h"
#include "eulerpath/qt_conversions.h"

namespace eulerpath {

namespace {

// The colours of the main window's picture, and one more for each further piece of a graph.
using namespace palette;

QFont PictureFont(double pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

// How far a step marker's arrowhead reaches from its centre, in marker radii.
const double kMarkerTip = MarkerTip(StepMarker{{0, 0}, {1, 0}}, 1).x;

// `ink` mostly given way to the paper: a line that is done with.
QColor Faded(const QColor& ink) {
  constexpr double kLeft = 0.2;  // of the ink
  return QColor::fromRgbF(kPaperTop.redF() + (ink.redF() - kPaperTop.redF()) * kLeft,
                          kPaperTop.greenF() + (ink.greenF() - kPaperTop.greenF()) * kLeft,
                          kPaperTop.blueF() + (ink.blueF() - kPaperTop.blueF()) * kLeft);
}

// A step marker at `centre` pointing along `heading` (a unit vector): the red disc of radius `r`
// with its arrowhead, on a pale halo `halo` wide that parts it from the edges it lies over.
void DrawPin(QPainter& painter, QPointF centre, QPointF heading, double r, double halo) {
  const auto turned = [&](double angle) {
    return QPointF(heading.x() * std::cos(angle) - heading.y() * std::sin(angle),
                   heading.x() * std::sin(angle) + heading.y() * std::cos(angle));
  };
  const QPointF tip = centre + heading * (r * kMarkerTip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPaperTop);
  painter.drawEllipse(centre, r + halo, r + halo);
  painter.drawPolygon(QPolygonF{tip + heading * (halo * 2), centre + turned(0.9) * (r + halo),
                                centre + turned(-0.9) * (r + halo)});
  painter.setBrush(kStroke);
  painter.drawEllipse(centre, r, r);
  painter.drawPolygon(QPolygonF{tip, centre + turned(0.9) * r, centre + turned(-0.9) * r});
}

// The part of `line` inside `box`, none where it passes outside (Liang and Barsky's clipping).
std::optional<QLineF> LineWithin(const QLineF& line, const QRectF& box) {
  const double dx = line.dx();
  const double dy = line.dy();
  double from = 0;
  double to = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                      box.bottom() - line.y1()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return std::nullopt;
  }
  return QLineF(line.pointAt(from), line.pointAt(to));
}

// A vertex's disc at `centre`, of radius `r`, with its outline `pen` and its `fill`.
void DrawVertexDisc(QPainter& painter, QPointF centre, const QPen& pen, const QColor& fill,
                    double r) {
  if (pen.style() == Qt::SolidLine) {
    // The outline as a disc under the vertex: filled, not stroked, which is much quicker.
    const double half = pen.widthF() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    painter.drawEllipse(centre, r + half, r + half);
    painter.setBrush(fill);
    painter.drawEllipse(centre, r - half, r - half);
  } else {
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, r, r);
  }
}

}  // namespace

const QPixmap& PicturePainter::vertexDisc(const QPen& pen, const QColor& fill, double r,
                                          const QColor& ink, const QFont& number, int v,
                                          qreal ratio) {
  const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                          .arg(pen.color().rgba())
                          .arg(pen.widthF())
                          .arg(static_cast<int>(pen.style()))
                          .arg(fill.rgba())
                          .arg(r)
                          .arg(ink.rgba())
                          .arg(v)
                          .arg(ratio);
  QPixmap& disc = discs_[key];
  if (disc.isNull()) {
    // A bound on what is kept: the looks of a few graphs.
    constexpr qsizetype kKept = 64;
    if (discs_.size() > kKept) {
      discs_.clear();
      return vertexDisc(pen, fill, r, ink, number, v, ratio);
    }
    const double side = 2 * std::ceil(r + pen.widthF()) + 2;
    disc = QPixmap((QSizeF(side, side) * ratio).toSize());
    disc.setDevicePixelRatio(ratio);
    disc.fill(Qt::transparent);
    QPainter into(&disc);
    into.setRenderHint(QPainter::Antialiasing);
    into.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre(side / 2, side / 2);
    DrawVertexDisc(into, centre, pen, fill, r);
    into.setPen(ink);
    into.setFont(number);
    drawLabel(into, centre, QString::number(v));
  }
  return disc;
}

void PicturePainter::ForgetTexts() {
  labels_.clear();
  paragraphs_.clear();
  discs_.clear();
}

bool PicturePainter::wanted(const QRectF& box) const {
  return only_ == nullptr || only_->intersects(box.toAlignedRect());
}

void PicturePainter::Paint(QPainter& painter, const PictureScene& scene, Backdrop backdrop,
                           const QRegion* only) {
  painter.save();
  only_ = only;
  if (only != nullptr) painter.setClipRegion(*only);
  if (backdrop == Backdrop::kPaper) drawPaper(painter, scene.geometry());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawEdges(painter, scene);
  // A step played back: its marks between the edges and the vertices, and no finished walk yet.
  if (scene.playback()) {
    DrawPlayback(painter, scene.layout(), scene.graph().edges, *scene.playback(),
                 std::max(2.0, scene.geometry().vertex / 6));
  }
  if (const auto& marks = scene.modeMarks()) {
    DrawModeMarks(painter, scene.layout(), scene.graph().edges, *marks,
                  std::max(2.0, scene.geometry().vertex / 6));
  }
  drawVertices(painter, scene);
  drawWalk(painter, scene);
  drawTexts(painter, scene);
  only_ = nullptr;
  painter.restore();
}

void PicturePainter::PaintGraph(QPainter& painter, const PictureScene& scene) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawEdges(painter, scene);
  degrees_ = false;
  drawVertices(painter, scene);
  degrees_ = true;
  painter.restore();
}

void PicturePainter::drawPaper(QPainter& painter, const PictureGeometry& geometry) {
  // The paper darkens downwards in bands too fine to see, much quicker to fill than a gradient.
  // Whole pixels and no antialiasing, so that no seam shows between them.
  constexpr int kBands = 48;
  const int height = static_cast<int>(std::ceil(geometry.height));
  for (int band = 0; band < kBands; ++band) {
    const int top = height * band / kBands;
    const int bottom = height * (band + 1) / kBands;
    const double f = (band + 0.5) / kBands;
    const QColor colour =
        QColor::fromRgbF(kPaperTop.redF() + (kPaperBottom.redF() - kPaperTop.redF()) * f,
                         kPaperTop.greenF() + (kPaperBottom.greenF() - kPaperTop.greenF()) * f,
                         kPaperTop.blueF() + (kPaperBottom.blueF() - kPaperTop.blueF()) * f);
    painter.fillRect(QRectF(0, top, std::ceil(geometry.width), bottom - top), colour);
  }
}

void PicturePainter::drawEdges(QPainter& painter, const PictureScene& scene) {
  const Graph& graph = scene.graph();
  const PictureLayout& layout = scene.layout();
  const bool pieces = scene.PiecesShown();
  const double width = std::max(2.0, scene.geometry().vertex / 6);
  // While the search is played back, the edges it has walked are drawn faded, nearly paper.
  std::vector<char> walked((graph.n + 1) * (graph.n + 1), 0);
  const auto fade = [&](const std::vector<std::pair<int, int>>& edges) {
    for (const auto& [u, v] : edges) {
      if (u >= 1 && v >= 1 && u <= graph.n && v <= graph.n) walked[u * (graph.n + 1) + v] = 1;
    }
  };
  if (const auto& frame = scene.playback()) fade(frame->consumed);
  if (const auto& marks = scene.modeMarks()) fade(marks->faded);
  painter.setBrush(Qt::NoBrush);
  // The straight edges of one colour in one call, the faded ones first so that the others lie on
  // top where they cross; a bent edge as a path of its own.
  std::vector<std::pair<QRgb, QList<QLineF>>> straight;
  const auto linesOf = [&](QRgb colour) -> QList<QLineF>& {
    for (auto& [c, lines] : straight) {
      if (c == colour) return lines;
    }
    return straight.emplace_back(colour, QList<QLineF>()).second;
  };
  for (std::size_t i = 0; i < graph.edges.size(); ++i) {
    const auto& [u, v] = graph.edges[i];
    const int piece = pieces ? scene.explanation().piece[u] : 0;
    const QColor ink = kPieces[std::max(0, piece) % std::size(kPieces)];
    const QColor colour = walked[u * (graph.n + 1) + v] ? Faded(ink) : ink;
    const EdgeRoute& route = layout.routes[i];
    if (only_ != nullptr && !wanted(ToQt(route.Hull()).adjusted(-width, -width, width, width)))
      continue;
    if (route.Straight()) {
      linesOf(colour.rgb()).append(QLineF(ToQt(route.from), ToQt(route.to)));
      continue;
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    QPainterPath path(ToQt(route.from));
    path.quadTo(ToQt(route.control), ToQt(route.to));
    painter.drawPath(path);
  }
  std::stable_partition(straight.begin(), straight.end(), [&](const auto& group) {
    for (const QColor& ink : kPieces) {
      if (group.first == Faded(ink).rgb()) return true;
    }
    return false;
  });
  if (only_ == nullptr) {
    for (const auto& [colour, lines] : straight) {
      painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap));
      painter.drawLines(lines);
    }
    return;
  }
  // A part: each of its rectangles on its own (they do not overlap), with the pieces of the lines
  // that reach into it. A long line costs as much to stroke as its length, not as the part it
  // shows; cut a width and a pixel beyond the rectangle, the piece draws the same pixels there.
  for (const QRect& rect : *only_) {
    painter.setClipRect(rect);
    const QRectF reach = QRectF(rect).adjusted(-width - 1, -width - 1, width + 1, width + 1);
    for (const auto& [colour, lines] : straight) {
      QList<QLineF> pieces;
      for (const QLineF& line : lines) {
        if (const std::optional<QLineF> piece = LineWithin(line, reach)) pieces.append(*piece);
      }
      if (pieces.isEmpty()) continue;
      painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::FlatCap));
      painter.drawLines(pieces);
    }
  }
  painter.setClipRegion(*only_);
}

void PicturePainter::drawWalk(QPainter& painter, const PictureScene& scene) {
  const PictureGeometry& geometry = scene.geometry();
  const PictureLayout& layout = scene.layout();
  const std::vector<int> numbers = scene.MarkerNumbers();
  const double r = geometry.marker;
  const double halo = std::max(1.5, r * 0.16);
  // On pixels each marker is stamped from one drawn once for its direction, which is much quicker
  // than drawing forty of them shape by shape; in a PDF they stay shapes.
  const bool pixels = painter.paintEngine()->type() == QPaintEngine::Raster;
  const qreal ratio = painter.device()->devicePixelRatioF();
  painter.setFont(PictureFont(geometry.markerFont, true));
  for (std::size_t i = 0; i < layout.markers.size(); ++i) {
    if (numbers[i] == 0) continue;
    const StepMarker& marker = layout.markers[i];
    const QPointF centre = ToQt(marker.centre);
    const double reach = r * kMarkerTip + 2 * halo + 1;
    if (!wanted(QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)))) continue;
    if (pixels) {
      const QPixmap& pin =
          markerPin(r, halo, ratio, std::atan2(marker.heading.y, marker.heading.x));
      const QSizeF size = pin.deviceIndependentSize();
      painter.drawPixmap(centre - QPointF(size.width(), size.height()) / 2, pin);
    } else {
      DrawPin(painter, centre, ToQt(marker.heading), r, halo);
    }
    painter.setPen(Qt::white);
    drawLabel(painter, centre, QString::number(numbers[i]));
  }
}

const QPixmap& PicturePainter::markerPin(double r, double halo, qreal ratio, double angle) {
  // Directions a degree apart: the arrowhead's tip then lies within a pixel of its edge.
  constexpr int kDirections = 360;
  if (pinRadius_ != r || pinRatio_ != ratio) {
    pins_.clear();
    pinRadius_ = r;
    pinRatio_ = ratio;
  }
  const int direction =
      static_cast<int>(std::lround(angle / (2 * std::numbers::pi) * kDirections) + kDirections) %
      kDirections;
  QPixmap& pin = pins_[direction];
  if (pin.isNull()) {
    const double side = 2 * std::ceil(r * kMarkerTip + 2 * halo) + 2;
    pin = QPixmap((QSizeF(side, side) * ratio).toSize());
    pin.setDevicePixelRatio(ratio);
    pin.fill(Qt::transparent);
    QPainter painter(&pin);
    painter.setRenderHint(QPainter::Antialiasing);
    const double a = 2 * std::numbers::pi * direction / kDirections;
    DrawPin(painter, QPointF(side / 2, side / 2), QPointF(std::cos(a), std::sin(a)), r, halo);
  }
  return pin;
}

void PicturePainter::drawVertices(QPainter& painter, const PictureScene& scene) {
  const Graph& graph = scene.graph();
  const PictureLayout& layout = scene.layout();
  const bool pieces = scene.PiecesShown();
  const double r = scene.geometry().vertex;
  const QFont number = PictureFont(r * 1.05, true);
  const QFont degree = PictureFont(scene.geometry().degreeFont);
  for (int v = 1; v <= graph.n; ++v) {
    const QPointF centre = ToQt(layout.centres[v]);
    if (only_ != nullptr &&
        !wanted(QRectF(centre - QPointF(r * 1.3, r * 1.3), QSizeF(r * 2.6, r * 2.6))) &&
        !wanted(ToQt(layout.degreeLabels[v])))
      continue;
    const int deg = graph.degree[v];
    const bool odd = deg % 2 == 1 && scene.OddShown();  // marked as odd
    QPen pen(kInk, std::max(1.5, r / 7));
    QBrush fill(kVertex);
    if (deg == 0) {
      pen = QPen(kIsolated, std::max(1.5, r / 7), Qt::DashLine);
      fill = kIsolatedFill;
    } else {
      if (pieces) pen.setColor(kPieces[scene.explanation().piece[v] % std::size(kPieces)]);
      if (odd) {
        fill = kOdd;
        pen = QPen(kStroke, std::max(2.0, r / 5));
      }
    }
    const QColor ink = deg == 0 ? kIsolated : kInk;
    if (painter.paintEngine()->type() == QPaintEngine::Raster) {
      // On pixels each vertex is stamped from one drawn once for its looks, which is much
      // quicker than filling its discs and laying out its number every time; in a PDF they stay
      // shapes.
      const QPixmap& disc =
          vertexDisc(pen, fill.color(), r, ink, number, v, painter.device()->devicePixelRatioF());
      const QSizeF size = disc.deviceIndependentSize();
      painter.drawPixmap(centre - QPointF(size.width(), size.height()) / 2, disc);
    } else {
      DrawVertexDisc(painter, centre, pen, fill.color(), r);
      painter.setPen(ink);
      painter.setFont(number);
      drawLabel(painter, centre, QString::number(v));
    }
    if (!degrees_ || !scene.DegreesShown()) continue;
    painter.setPen(odd ? kStroke : (deg == 0 ? kIsolated : kInk));
    painter.setFont(degree);
    drawLabel(painter, ToQt(layout.degreeLabels[v]).center(), ToQt(PictureScene::DegreeLabel(deg)));
  }
}

const QStaticText& PicturePainter::label(const QString& text, const QFont& font) {
  // Laid out once for each text and font: the same numbers are drawn at every redraw.
  QStaticText& laidOut = labels_[text + QLatin1Char('\n') + font.key()];
  if (laidOut.text().isEmpty()) {
    laidOut.setText(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare({}, font);
  }
  return laidOut;
}

void PicturePainter::drawLabel(QPainter& painter, QPointF centre, const QString& text) {
  const QStaticText& laidOut = label(text, painter.font());
  const QSizeF size = laidOut.size();
  painter.drawStaticText(centre - QPointF(size.width(), size.height()) / 2, laidOut);
}

const QStaticText& PicturePainter::paragraph(Paragraph p, const QString& text, double font,
                                             double width) {
  const int i = static_cast<int>(p);
  const QString key = QStringLiteral("%1 %2 %3\n").arg(i).arg(font).arg(width) + text;
  // A bound on what is kept: the texts of a long run of steps are not all needed again.
  constexpr qsizetype kKept = 48;
  if (paragraphs_.size() >= kKept && !paragraphs_.contains(key)) paragraphs_.clear();
  QStaticText& laidOut = paragraphs_[key];
  if (laidOut.text().isEmpty()) {
    laidOut.setText(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextWidth(width);
    laidOut.prepare({}, PictureFont(font, p == Paragraph::kVerdict));
  }
  return laidOut;
}

void PicturePainter::drawTexts(QPainter& painter, const PictureScene& scene) {
  const PictureGeometry& geometry = scene.geometry();
  if (!wanted(ToQt(geometry.texts)) && !wanted(ToQt(geometry.hint))) return;
  painter.save();
  if (geometry.HasHint()) {
    painter.setFont(PictureFont(geometry.hintFont));
    painter.setPen(kIsolated.darker(130));
    painter.drawStaticText(ToQt(geometry.hint).topLeft(),
                           paragraph(Paragraph::kHint, ToQt(scene.Text(Paragraph::kHint)),
                                     geometry.hintFont, geometry.hint.width));
  }
  const QRectF texts = ToQt(geometry.texts);
  painter.setClipRect(texts);  // a walk too long for its room is cut, not drawn over
  double top = texts.top();
  for (int i = 0; i < geometry.TextParagraphs(); ++i) {
    const auto p = static_cast<Paragraph>(i);
    if (scene.Text(p).empty()) continue;
    const double font = geometry.ParagraphFont(p);
    const QStaticText& text = paragraph(p, ToQt(scene.Text(p)), font, texts.width());
    painter.setFont(PictureFont(font, p == Paragraph::kVerdict));
    painter.setPen(p == Paragraph::kWalk || p == Paragraph::kEarlierAnswer ? kStroke : kInk);
    painter.drawStaticText(QPointF(texts.left(), top), text);
    top += text.size().height() + geometry.font * 0.3;
  }
  painter.restore();
}

void PicturePainter::PaintGesture(QPainter& painter, const PictureScene& scene,
                                  const GestureOverlay& gesture) {
  if (gesture.ringed == 0 && gesture.from == 0) return;
  const double r = scene.geometry().vertex;
  const double line = std::max(2.0, r / 6);
  painter.setRenderHint(QPainter::Antialiasing);
  if (gesture.ringed != 0) {
    painter.setPen(QPen(QColor(kStroke.red(), kStroke.green(), kStroke.blue(), 110), line * 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ToQt(scene.VertexCentre(gesture.ringed)), r * 1.35, r * 1.35);
  }
  if (gesture.from == 0) return;
  const QPointF from = ToQt(scene.VertexCentre(gesture.from));
  if (gesture.to != 0) {
    // The edge the release will draw or take away, with a sign saying which.
    const QPointF to = ToQt(scene.VertexCentre(gesture.to));
    painter.setPen(QPen(kStroke, line, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(from, to);
    const QPointF middle = (from + to) / 2;
    painter.setPen(QPen(kStroke, line));
    painter.setBrush(kPaperTop);
    painter.drawEllipse(middle, r * 0.6, r * 0.6);
    painter.setFont(PictureFont(r, true));
    drawLabel(painter, middle, gesture.joined ? QStringLiteral("−") : QStringLiteral("+"));
    return;
  }
  // Where the vertex will stand: its outline, dashed, with its number; the edges stay.
  const QPointF spot = ToQt(gesture.spot);
  painter.setPen(QPen(kInk, line / 2, Qt::DotLine));
  painter.drawLine(from, spot);
  painter.setPen(QPen(kInk, line, Qt::DashLine));
  painter.setBrush(QColor(kVertex.red(), kVertex.green(), kVertex.blue(), 200));
  painter.drawEllipse(spot, r, r);
  painter.setFont(PictureFont(r * 1.05, true));
  drawLabel(painter, spot, QString::number(gesture.from));
}

Point PicturePainter::ParagraphSize(Paragraph p, const std::string& text, double pixels,
                                    double width) {
  const QSizeF size = paragraph(p, ToQt(text), pixels, width).size();
  return {size.width(), size.height()};
}

double PicturePainter::Advance(const std::string& text, double pixels, bool bold) {
  return QFontMetricsF(PictureFont(pixels, bold)).horizontalAdvance(ToQt(text));
}

double PicturePainter::CapHeight(double pixels, bool bold) {
  return QFontMetricsF(PictureFont(pixels, bold)).capHeight();
}

Point PicturePainter::LabelSize(const std::string& text, double pixels) {
  const QSizeF size = label(ToQt(text), PictureFont(pixels)).size();
  return {size.width(), size.height()};
}

}  // namespace eulerpath
