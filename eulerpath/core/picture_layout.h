// Where the parts of the graph picture go, in the drawing's pixels (y downwards), without any
// toolkit: the vertices the user moved, the edges bent round discs that are not their ends, the
// degree labels clear of discs and edges, and the walk's step markers on their own edges. The
// window measures its texts and draws what this returns.
//
// Data flows one way: vertex centres (the circle or the user's moves, DropSpot) -> RouteEdges ->
// PlaceDegreeLabels -> PlaceStepMarkers; LayOutPicture runs them in that order.
#pragma once

#include <utility>
#include <vector>

#include "eulerpath/core/graph.h"

namespace eulerpath {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Point a, Point b) = default;
};

double Length(Point p);
// The distance from `p` to the segment a-b.
double DistanceToSegment(Point p, Point a, Point b);

// An axis-aligned rectangle; empty interiors never overlap anything.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Box Around(Point centre, double width, double height);
  friend bool operator==(const Box&, const Box&) = default;
  Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Whether the interiors meet.
  bool Overlaps(const Box& other) const;
  // 0 for a point inside.
  double DistanceTo(Point p) const;
  // Whether DistanceTo(p) < d, found quicker.
  bool Within(Point p, double d) const;
  bool Contains(const Box& other) const;
  // Shrunk by `d` on every side (grown for a negative d).
  Box Inset(double d) const { return {left + d, top + d, right - d, bottom - d}; }
};

// An edge as drawn: the quadratic Bézier curve from `from` to `to` pulled towards `control`. With
// the control point midway it is the straight line.
struct EdgeRoute {
  Point from;
  Point control;
  Point to;

  Point At(double t) const;
  // The unit direction of travel at t (from -> to).
  Point Heading(double t) const;
  EdgeRoute Reversed() const { return {to, control, from}; }
  friend bool operator==(const EdgeRoute&, const EdgeRoute&) = default;
  bool Straight() const;
  // The least distance from `p` to the curve (as a fine polyline).
  double DistanceTo(Point p) const;
  // Whether the curve meets the interior of `box`.
  bool Crosses(const Box& box) const;
  // A box the curve lies in.
  Box Hull() const;
  // False when every point of the curve is at least `d` from `p`; true may still be far.
  bool Near(Point p, double d) const;
};

// For each edge u-v of `edges`, its route between the vertices at centres[u] and centres[v] (discs
// of `radius`; index 0 unused): the straight line where it keeps clear of every other disc, else
// bent just enough to pass round them, on the side away from the nearest one.
std::vector<EdgeRoute> RouteEdges(const std::vector<Point>& centres, double radius,
                                  const std::vector<std::pair<int, int>>& edges);

// The centre `at`, moved the least so that a disc of `radius` there lies wholly inside `area`.
Point KeepInside(Point at, double radius, Box area);

// Where vertex v stands when the user drops it at `at`: inside `area` with its whole disc, and,
// where the room allows, pushed off any other vertex's disc so that the two do not touch.
Point DropSpot(Point at, int v, const std::vector<Point>& centres, double radius, Box area);

// For each vertex v, the box of its degree label of size sizes[v] (x the width, y the height):
// beside its disc and clear of it, of every other disc, of every edge and of the labels before it;
// inside `area` where it fits; on the outer side (away from `middle`) when that is free. Index 0
// unused.
std::vector<Box> PlaceDegreeLabels(const std::vector<Point>& centres, double radius,
                                   const std::vector<Point>& sizes,
                                   const std::vector<EdgeRoute>& routes, Box area, Point middle);

// A step of the walk as drawn: a disc of the marker radius centred on its edge, holding the step's
// number, with an arrowhead on its front that points the way the step goes.
struct StepMarker {
  Point centre;
  Point heading;  // unit, the direction of travel
  friend bool operator==(const StepMarker&, const StepMarker&) = default;
};

// The disc and the arrowhead of a marker, as two circles (centre and radius) that cover it.
struct Circle {
  Point centre;
  double radius = 0;
};
std::pair<Circle, Circle> MarkerShape(const StepMarker& marker, double markerRadius);
// The tip of the marker's arrowhead.
Point MarkerTip(const StepMarker& marker, double markerRadius);

// Where the marker of each step goes, steps[i] being the route of step i + 1 in the direction it is
// walked: on that route, clear of every disc, every label and every other marker, inside `area`,
// and where it can, where no other edge of `routes` runs under it; nearest the middle of its edge
// among such places. Where the drawing leaves no room, the place that overlaps least.
std::vector<StepMarker> PlaceStepMarkers(const std::vector<EdgeRoute>& steps,
                                         const std::vector<EdgeRoute>& routes,
                                         const std::vector<Point>& centres, double radius,
                                         double markerRadius, const std::vector<Box>& labels,
                                         Box area);

// Everything above for one drawing.
struct PictureLayout {
  double radius = 0;                // of a vertex's disc
  double markerRadius = 0;          // of a step marker's disc
  std::vector<Point> centres;       // for v = 1..n; index 0 unused
  std::vector<EdgeRoute> routes;    // for graph.edges, in their order, from u to v
  std::vector<Box> degreeLabels;    // for v = 1..n; index 0 unused
  std::vector<StepMarker> markers;  // markers[i] for step i + 1 of the walk
};

// The layout of `graph` with its vertices at `centres` (kept inside `area`), the degree labels of
// `labelSizes` and the markers of the steps of `walk` (vertices in walking order; a walk that
// names a vertex outside the graph or a pair without an edge gets no markers).
PictureLayout LayOutPicture(const Graph& graph, const std::vector<int>& walk,
                            std::vector<Point> centres, double radius,
                            const std::vector<Point>& labelSizes, double markerRadius, Box area,
                            Point middle);

}  // namespace eulerpath
