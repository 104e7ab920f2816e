// The highlights of one step of the search played back.
#include "eulerpath/picture/playback_drawing.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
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

// An arrowhead halfway along `route`, pointing the way it runs: three corners.
void AddHeading(QPolygonF& heads, const EdgeRoute& route, double size) {
  const QPointF middle = ToQt(route.At(0.5));
  const QPointF ahead = ToQt(route.Heading(0.5));
  const QPointF across(-ahead.y(), ahead.x());
  heads << middle + ahead * size << middle - ahead * size + across * size
        << middle - ahead * size - across * size;
}

}  // namespace

void DrawPlayback(QPainter& painter, const PictureLayout& layout,
                  const std::vector<std::pair<int, int>>& edges, const PlaybackFrame& frame,
                  double edgeWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The edges walked are already drawn faded (picture_painter); here what the search holds.
  // The open calls: the path from the start to where the search stands, and the way it went.
  const double bold = edgeWidth * 2.2;
  QPolygonF heads;
  painter.setPen(QPen(kPath, bold, Qt::SolidLine, Qt::FlatCap));
  for (std::size_t i = 1; i < frame.open.size(); ++i) {
    const auto route = RouteOf(layout, edges, frame.open[i - 1], frame.open[i]);
    if (!route) continue;
    DrawRoute(painter, *route);
    AddHeading(heads, *route, bold * 1.6);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPath.darker(135));
  for (qsizetype i = 0; i + 2 < heads.size(); i += 3)
    painter.drawConvexPolygon(heads.constData() + i, 3);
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
