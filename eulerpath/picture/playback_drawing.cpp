// The highlights of one step of the search played back.
#include "eulerpath/picture/playback_drawing.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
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
