// Draws the main window's picture: two graphs that can be drawn in one stroke, with numbered
// vertices and the order of the stroke in markers on the edges, and writes it as a PNG of 577 by
// 337 pixels, the size the window draws it at (the build turns it into the raw pixels the program
// shows as they are).
//
//   eulerpath_picture OUTPUT.png
//
// Everything is laid out in those window pixels, drawn at 1000 by 984 and scaled down smoothly:
// the lines and letters get the soft, even weight of a picture drawn large and shown small.
// Only fonts-dejavu-core's DejaVu Sans is used, so the same Qt and fonts give the same file.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "eulerpath/core/picture_layout.h"
#include "eulerpath/picture/palette.h"

namespace {

constexpr int kDrawnWidth = 1000;  // drawn this large, then scaled down
constexpr int kDrawnHeight = 984;
constexpr int kShownWidth = 577;  // the size the window draws it at
constexpr int kShownHeight = 337;
constexpr double kRadius = 12;
constexpr double kMarker = 8.5;  // a step marker's radius

using namespace eulerpath::palette;
const QColor kPaper = kPaperTop;

QFont Font(double pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(pixels));
  font.setBold(bold);
  return font;
}

// The step's marker as the picture of the graph draws it: a red disc with the number and an
// arrowhead on its front, on its own edge, with a pale halo.
void DrawMarker(QPainter& painter, const eulerpath::StepMarker& marker, int step) {
  const QPointF centre(marker.centre.x, marker.centre.y);
  const QPointF heading(marker.heading.x, marker.heading.y);
  const auto turned = [&](double angle) {
    return QPointF(heading.x() * std::cos(angle) - heading.y() * std::sin(angle),
                   heading.x() * std::sin(angle) + heading.y() * std::cos(angle));
  };
  const eulerpath::Point tip = eulerpath::MarkerTip(marker, kMarker);
  const QPolygonF head{QPointF(tip.x, tip.y), centre + turned(0.9) * kMarker,
                       centre + turned(-0.9) * kMarker};
  painter.setPen(QPen(kPaper, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kPaper);
  painter.drawEllipse(centre, kMarker, kMarker);
  painter.drawPolygon(head);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kStroke);
  painter.drawEllipse(centre, kMarker, kMarker);
  painter.drawPolygon(head);
  painter.setPen(Qt::white);
  painter.setFont(Font(11, true));
  painter.drawText(QRectF(centre.x() - kMarker, centre.y() - kMarker, 2 * kMarker, 2 * kMarker),
                   Qt::AlignCenter, QString::number(step));
}

// Draws the graph whose vertices are `points` (vertex v at points[v - 1]) and whose edges are the
// consecutive pairs of `stroke`: each edge with its step's marker, placed as the picture of the
// graph places them (eulerpath/core/picture_layout.h).
void DrawGraph(QPainter& painter, const QVector<QPointF>& points, const QVector<int>& stroke) {
  std::vector<eulerpath::Point> centres(1);
  for (const QPointF& point : points) centres.push_back({point.x(), point.y()});
  std::vector<std::pair<int, int>> edges;
  for (int i = 1; i < stroke.size(); ++i) edges.emplace_back(stroke[i - 1], stroke[i]);
  const std::vector<eulerpath::EdgeRoute> steps = eulerpath::RouteEdges(centres, kRadius, edges);
  const std::vector<eulerpath::StepMarker> markers = eulerpath::PlaceStepMarkers(
      steps, steps, centres, kRadius, kMarker, {}, {0, 60, kShownWidth, kShownHeight - 36});
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
  for (const eulerpath::EdgeRoute& step : steps) {
    painter.drawLine(QPointF(step.from.x, step.from.y), QPointF(step.to.x, step.to.y));
  }
  for (std::size_t i = 0; i < markers.size(); ++i) DrawMarker(painter, markers[i], int(i) + 1);
  for (int v = 1; v <= points.size(); ++v) {
    const QPointF centre = points[v - 1];
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(kVertex);
    painter.drawEllipse(centre, kRadius, kRadius);
    painter.setPen(kInk);
    painter.setFont(Font(13, true));
    painter.drawText(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius),
                     Qt::AlignCenter, QString::number(v));
  }
}

void DrawPicture(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(double(kDrawnWidth) / kShownWidth, double(kDrawnHeight) / kShownHeight);

  QLinearGradient paper(0, 0, 0, kShownHeight);
  paper.setColorAt(0, kPaperTop);
  paper.setColorAt(1, kPaperBottom);
  painter.fillRect(QRectF(0, 0, kShownWidth, kShownHeight), paper);

  // The window hides the top 8 pixels under its menu bar.
  painter.setPen(kInk);
  painter.setFont(Font(22, true));
  painter.drawText(QRectF(0, 14, kShownWidth, 30), Qt::AlignCenter,
                   QStringLiteral("Эйлеров путь в графе"));
  painter.setFont(Font(12));
  painter.drawText(QRectF(0, 42, kShownWidth, 18), Qt::AlignCenter,
                   QStringLiteral("каждое ребро проходится ровно один раз"));

  // A house with both diagonals: two odd vertices, so a path from one to the other.
  const QVector<QPointF> house{{74, 290}, {214, 290}, {214, 170}, {74, 170}, {144, 100}};
  DrawGraph(painter, house, {2, 1, 3, 2, 4, 3, 5, 4, 1});
  // Two triangles sharing a vertex: every degree even, so a circuit back to the start.
  const QVector<QPointF> bowtie{{342, 120}, {342, 280}, {432, 200}, {522, 120}, {522, 280}};
  DrawGraph(painter, bowtie, {1, 3, 4, 5, 3, 2, 1});

  painter.setPen(kInk);
  painter.setFont(Font(13, true));
  painter.drawText(QRectF(24, 306, 240, 20), Qt::AlignCenter, QStringLiteral("путь: 2 → 1"));
  painter.drawText(QRectF(312, 306, 240, 20), Qt::AlignCenter, QStringLiteral("цикл: 1 → 1"));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  QImage drawn(kDrawnWidth, kDrawnHeight, QImage::Format_RGB32);
  {
    QPainter painter(&drawn);
    DrawPicture(painter);
  }
  const QImage shown =
      drawn.scaled(kShownWidth, kShownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!shown.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
