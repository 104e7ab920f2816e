// The highlights of one step of the search played back.
#include "eulerpath/picture/playback_drawing.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "eulerpath/picture/palette.h"
#include "eulerpath/qt_conversions.h"

namespace eulerpath {

namespace {

using namespace palette;

const QColor kWarning(0xc0, 0x39, 0x2b, 150);  // a bridge the student took

// The route of the edge a-b, running from a to b; none where the drawing has no such edge.
std::optional<EdgeRoute> RouteOf(const PictureLayout& layout,
                                 const std::vector<std::pair<int, int>>& edges, int a, int b) {
  const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
  const auto it = std::find(edges.begin(), edges.end(), key);
  const auto i = static_cast<std::size_t>(it - edges.begin());
  if (it == edges.end() || i >= layout.routes.size()) return std::nullopt;
  return a < b ? layout.routes[i] : layout.routes[i].Reversed();
}

void DrawRoute(QPainter& painter, const EdgeRoute& route) {
  if (route.Straight()) {
    painter.drawLine(ToQt(route.from), ToQt(route.to));
    return;
  }
  QPainterPath path(ToQt(route.from));
  path.quadTo(ToQt(route.control), ToQt(route.to));
  painter.drawPath(path);
}

// How the strokes are told apart without colour: stroke i is dashed as kStrokeDashes[i % 5].
constexpr Qt::PenStyle kStrokeDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};

// The strokes over their faded edges, and each one's number in a disc of its colour on each of its
// edges: at the edge's middle, or nearer an end where another number stands there already.
void DrawStrokes(QPainter& painter, const PictureLayout& layout,
                 const std::vector<std::pair<int, int>>& edges,
                 const std::vector<std::vector<int>>& strokes, double edgeWidth) {
  const double r = std::max(layout.markerRadius, edgeWidth * 3);
  std::vector<std::pair<QPointF, int>> numbers;  // where, and of which stroke
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    const QColor ink = kPieces[s % std::size(kPieces)];
    QPen pen(ink, edgeWidth * 1.5, kStrokeDashes[s % std::size(kStrokeDashes)], Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 1; i < strokes[s].size(); ++i) {
      const auto route = RouteOf(layout, edges, strokes[s][i - 1], strokes[s][i]);
      if (!route) continue;
      DrawRoute(painter, *route);
      QPointF at = ToQt(route->At(0.5));
      for (double t : {0.5, 0.3, 0.7, 0.2, 0.8}) {
        at = ToQt(route->At(t));
        const bool free = std::none_of(numbers.begin(), numbers.end(), [&](const auto& n) {
          return QLineF(n.first, at).length() < 2.2 * r;
        });
        if (free) break;
      }
      numbers.emplace_back(at, static_cast<int>(s));
    }
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(r * 1.3))));
  font.setBold(true);
  painter.setFont(font);
  for (const auto& [at, s] : numbers) {
    painter.setPen(QPen(kPieces[s % std::size(kPieces)], std::max(1.0, edgeWidth * 0.6)));
    painter.setBrush(kPaperTop);
    painter.drawEllipse(at, r, r);
    painter.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                     QString::number(s + 1));
  }
}

// Each edge of `doubled` as two lines either side of where it runs.
void DrawDoubled(QPainter& painter, const PictureLayout& layout,
                 const std::vector<std::pair<int, int>>& edges,
                 const std::vector<std::pair<int, int>>& doubled, double edgeWidth) {
  painter.setPen(QPen(kInk, edgeWidth * 0.9, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  for (const auto& [u, v] : doubled) {
    const auto route = RouteOf(layout, edges, u, v);
    if (!route) continue;
    const Point chord = route->to - route->from;
    const double length = Length(chord);
    if (length <= 0) continue;
    const Point normal{-chord.y / length, chord.x / length};
    for (double side : {-1.0, 1.0}) {
      const Point shift = normal * (side * edgeWidth * 1.2);
      DrawRoute(painter, {route->from + shift, route->control + shift, route->to + shift});
    }
  }
}

}  // namespace

void DrawPlayback(QPainter& painter, const PictureLayout& layout,
                  const std::vector<std::pair<int, int>>& edges, const PlaybackFrame& frame,
                  double edgeWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The edges walked are already drawn faded (picture_painter) with the numbers of their order;
  // here what this step did and what the search holds.
  // The edge of the line this step wrote: marked as the answer list marks the line.
  if (const auto route = RouteOf(layout, edges, frame.written.first, frame.written.second)) {
    painter.setPen(QPen(kWritten, edgeWidth * 4.5, Qt::SolidLine, Qt::RoundCap));
    DrawRoute(painter, *route);
    painter.setPen(QPen(kInk, edgeWidth, Qt::SolidLine, Qt::FlatCap));
    DrawRoute(painter, *route);
  }
  // The edge the search went back over: dashed, the way it came is done with.
  if (const auto route = RouteOf(layout, edges, frame.back.first, frame.back.second)) {
    painter.setPen(QPen(kPath, edgeWidth * 1.4, Qt::DashLine, Qt::FlatCap));
    DrawRoute(painter, *route);
  }
  // The open calls: the path from the start to where the search stands, no wider than an edge
  // and a half, so that a long one stays a line among the others; the step markers on it show
  // its way.
  painter.setPen(QPen(kPath, edgeWidth * 1.5, Qt::SolidLine, Qt::FlatCap));
  for (std::size_t i = 1; i < frame.open.size(); ++i) {
    if (const auto route = RouteOf(layout, edges, frame.open[i - 1], frame.open[i]))
      DrawRoute(painter, *route);
  }
  // Rings round the discs, which the vertices drawn next leave showing: filled discs, much
  // quicker than stroked circles.
  const double r = layout.radius;
  const auto valid = [&](int v) {
    return v >= 1 && static_cast<std::size_t>(v) < layout.centres.size();
  };
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOpenRing);
  for (int v : frame.open) {
    if (valid(v) && v != frame.current)
      painter.drawEllipse(ToQt(layout.centres[v]), r * 1.3, r * 1.3);
  }
  if (valid(frame.current)) {
    painter.setBrush(kCurrentRing);
    painter.drawEllipse(ToQt(layout.centres[frame.current]), r * 1.5, r * 1.5);
  }
  painter.restore();
}

void DrawModeMarks(QPainter& painter, const PictureLayout& layout,
                   const std::vector<std::pair<int, int>>& edges, const ModeMarks& marks,
                   double edgeWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kWarning, edgeWidth * 3, Qt::SolidLine, Qt::RoundCap));
  for (const auto& [u, v] : marks.warned) {
    if (const auto route = RouteOf(layout, edges, u, v)) DrawRoute(painter, *route);
  }
  DrawDoubled(painter, layout, edges, marks.doubled, edgeWidth);
  DrawStrokes(painter, layout, edges, marks.strokes, edgeWidth);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOpenRing);
  for (int c : marks.chosen) {
    if (c >= 1 && static_cast<std::size_t>(c) < layout.centres.size())
      painter.drawEllipse(ToQt(layout.centres[c]), layout.radius * 1.5, layout.radius * 1.5);
  }
  const int v = marks.ringed;
  if (v >= 1 && static_cast<std::size_t>(v) < layout.centres.size()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCurrentRing);
    painter.drawEllipse(ToQt(layout.centres[v]), layout.radius * 1.5, layout.radius * 1.5);
  }
  painter.restore();
}

}  // namespace eulerpath
