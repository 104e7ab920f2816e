// The picture's layout. Each placement tries a small fixed set of candidates (bends, sides of a
// disc, places along an edge) and takes the cheapest: an overlap with a disc, a label or another
// marker costs far more than any amount of the soft preferences (straight edges, labels on the
// outer side, markers near the middle of their edge and off other edges), so a clear place always
// wins where there is one.
#include "eulerpath/core/picture_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace eulerpath {

namespace {

constexpr double kOverlap = 1000;   // the cost of a mark drawn over another
constexpr int kCurveSegments = 24;  // of the polyline a curve is measured by

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

Point Unit(Point p, Point otherwise) {
  const double length = Length(p);
  return length < 1e-9 ? otherwise : p * (1 / length);
}

// Whether the segment a-b meets the interior of `box` (Liang-Barsky clipping).
bool SegmentCrosses(Point a, Point b, const Box& box) {
  double t0 = 0;
  double t1 = 1;
  const Point d = b - a;
  const double p[] = {-d.x, d.x, -d.y, d.y};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (std::abs(p[i]) < 1e-12) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 >= t1) return false;
  }
  return true;
}

double SquaredToSegment(Point p, Point a, Point b) {
  const Point d = b - a;
  const double squared = Dot(d, d);
  const double t = squared < 1e-18 ? 0 : std::clamp(Dot(p - a, d) / squared, 0.0, 1.0);
  const Point off = p - (a + d * t);
  return Dot(off, off);
}

bool CirclesMeet(const Circle& a, const Circle& b, double gap) {
  const Point d = a.centre - b.centre;
  const double apart = a.radius + b.radius + gap;
  return Dot(d, d) < apart * apart;
}

}  // namespace

double Length(Point p) { return std::sqrt(p.x * p.x + p.y * p.y); }

double DistanceToSegment(Point p, Point a, Point b) { return std::sqrt(SquaredToSegment(p, a, b)); }

Box Box::Around(Point centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
}

bool Box::Overlaps(const Box& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

double Box::DistanceTo(Point p) const {
  const double dx = std::max({left - p.x, 0.0, p.x - right});
  const double dy = std::max({top - p.y, 0.0, p.y - bottom});
  return std::sqrt(dx * dx + dy * dy);
}

bool Box::Within(Point p, double d) const {
  const double dx = std::max(left - p.x, p.x - right);
  const double dy = std::max(top - p.y, p.y - bottom);
  if (dx >= d || dy >= d) return false;
  const double x = std::max(dx, 0.0);
  const double y = std::max(dy, 0.0);
  return x * x + y * y < d * d;
}

bool Box::Contains(const Box& other) const {
  return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
}

Point EdgeRoute::At(double t) const {
  const double s = 1 - t;
  return from * (s * s) + control * (2 * s * t) + to * (t * t);
}

Point EdgeRoute::Heading(double t) const {
  const Point d = (control - from) * (2 * (1 - t)) + (to - control) * (2 * t);
  return Unit(d, Unit(to - from, {1, 0}));
}

bool EdgeRoute::Straight() const {
  return Length(control - (from + to) * 0.5) < 1e-9 * std::max(1.0, Length(to - from));
}

double EdgeRoute::DistanceTo(Point p) const {
  if (Straight()) return DistanceToSegment(p, from, to);
  double least = std::numeric_limits<double>::infinity();
  Point a = from;
  for (int i = 1; i <= kCurveSegments; ++i) {
    const Point b = At(static_cast<double>(i) / kCurveSegments);
    least = std::min(least, DistanceToSegment(p, a, b));
    a = b;
  }
  return least;
}

// The curve lies inside the triangle of its three points, so inside their bounding box.
Box EdgeRoute::Hull() const {
  return {std::min({from.x, control.x, to.x}), std::min({from.y, control.y, to.y}),
          std::max({from.x, control.x, to.x}), std::max({from.y, control.y, to.y})};
}

bool EdgeRoute::Near(Point p, double d) const { return Hull().Within(p, d); }

bool EdgeRoute::Crosses(const Box& box) const {
  const Box hull = Hull();
  if (!(hull.left <= box.right && box.left <= hull.right && hull.top <= box.bottom &&
        box.top <= hull.bottom)) {
    return false;
  }
  if (Straight()) return SegmentCrosses(from, to, box);
  Point a = from;
  for (int i = 1; i <= kCurveSegments; ++i) {
    const Point b = At(static_cast<double>(i) / kCurveSegments);
    if (SegmentCrosses(a, b, box)) return true;
    a = b;
  }
  return false;
}

std::vector<EdgeRoute> RouteEdges(const std::vector<Point>& centres, double radius,
                                  const std::vector<std::pair<int, int>>& edges) {
  // An edge keeps this far from the centre of a vertex that is not its end: the disc and a gap
  // wide enough to see that the edge goes past.
  const double clearance = radius * 1.45;
  const int n = static_cast<int>(centres.size()) - 1;
  std::vector<EdgeRoute> routes;
  routes.reserve(edges.size());
  for (const auto& [u, v] : edges) {
    const Point a = centres[u];
    const Point b = centres[v];
    const Point middle = (a + b) * 0.5;
    // The least clearance of `route` from the discs it does not end at, and the nearest of them.
    const auto clearOf = [&](const EdgeRoute& route, int* nearest) {
      double least = std::numeric_limits<double>::infinity();
      for (int w = 1; w <= n; ++w) {
        if (w == u || w == v) continue;
        const double d = route.DistanceTo(centres[w]);
        if (d < least) {
          least = d;
          if (nearest) *nearest = w;
        }
      }
      return least;
    };
    const EdgeRoute straight{a, middle, b};
    int nearest = 0;
    if (Length(b - a) < 1e-9 || clearOf(straight, &nearest) >= clearance) {
      routes.push_back(straight);
      continue;
    }
    // Bend away from the nearest disc in the way: its side of the line decides; a disc right on
    // the line sends the edge to its left.
    const Point normal = Unit({a.y - b.y, b.x - a.x}, {0, -1});
    const double side = Dot(centres[nearest] - middle, normal);
    const double away = side > 1e-9 ? -1 : 1;
    EdgeRoute best = straight;
    double bestClear = -1;
    for (int k = 1; k <= 48 && bestClear < clearance; ++k) {
      for (const double sign : {away, -away}) {
        const EdgeRoute bent{a, middle + normal * (sign * k * radius * 0.5), b};
        const double clear = clearOf(bent, nullptr);
        if (clear > bestClear + 1e-9) {
          best = bent;
          bestClear = clear;
        }
        if (clear >= clearance) break;
      }
    }
    routes.push_back(best);
  }
  return routes;
}

Point KeepInside(Point at, double radius, Box area) {
  const Box inside = area.Inset(radius);
  const auto clamp = [](double x, double low, double high) {
    return low > high ? (low + high) / 2 : std::clamp(x, low, high);
  };
  return {clamp(at.x, inside.left, inside.right), clamp(at.y, inside.top, inside.bottom)};
}

Point DropSpot(Point at, int v, const std::vector<Point>& centres, double radius, Box area) {
  // Two discs this far apart have a gap between them that can be seen, and an edge between them.
  const double apart = radius * 2.6;
  const int n = static_cast<int>(centres.size()) - 1;
  Point spot = KeepInside(at, radius, area);
  // A push off one disc may land on another, or against the border: a few rounds settle it; where
  // the drawing is too crowded for any, the last place inside stays.
  for (int round = 0; round < 8; ++round) {
    bool pushed = false;
    for (int w = 1; w <= n; ++w) {
      if (w == v) continue;
      const Point off = spot - centres[w];
      if (Length(off) >= apart) continue;
      spot = KeepInside(centres[w] + Unit(off, {0, -1}) * apart, radius, area);
      pushed = true;
    }
    if (!pushed) break;
  }
  return spot;
}

std::vector<Box> PlaceDegreeLabels(const std::vector<Point>& centres, double radius,
                                   const std::vector<Point>& sizes,
                                   const std::vector<EdgeRoute>& routes, Box area, Point middle) {
  const int n = static_cast<int>(centres.size()) - 1;
  const double gap = radius * 0.25;
  std::vector<Box> labels(centres.size());
  for (int v = 1; v <= n; ++v) {
    const Point centre = centres[v];
    const Point size = sizes[v];
    const Point outward = Unit(centre - middle, {0, -1});
    double bestCost = std::numeric_limits<double>::infinity();
    constexpr int kSides = 24;
    for (int ring = 0; ring < 3 && bestCost > ring * 3; ++ring) {
      const double keep = radius + gap + ring * size.y * 0.6;
      for (int k = 0; k < kSides; ++k) {
        const double angle = 2 * std::numbers::pi * k / kSides;
        const Point d{std::cos(angle), std::sin(angle)};
        // The least distance along d at which the box keeps `keep` from the centre.
        double low = 0;
        double high = keep + size.x + size.y;
        for (int i = 0; i < 20; ++i) {
          const double s = (low + high) / 2;
          const double dx = std::max(std::abs(d.x * s) - size.x / 2, 0.0);
          const double dy = std::max(std::abs(d.y * s) - size.y / 2, 0.0);
          (dx * dx + dy * dy < keep * keep ? low : high) = s;
        }
        const Box box = Box::Around(centre + d * high, size.x, size.y);
        double cost = ring * 3 + (1 - Dot(d, outward)) * 2;
        if (!area.Contains(box)) cost += kOverlap / 2;
        for (int w = 1; w <= n; ++w) {
          if (w != v && box.Within(centres[w], radius + gap)) cost += kOverlap;
          if (w < v && box.Inset(-gap / 2).Overlaps(labels[w])) cost += kOverlap;
        }
        if (cost >= bestCost) continue;
        const Box margin = box.Inset(-gap / 2);
        for (const EdgeRoute& route : routes) {
          if (route.Crosses(margin)) cost += kOverlap / 10;
        }
        if (cost < bestCost) {
          bestCost = cost;
          labels[v] = box;
        }
      }
    }
  }
  return labels;
}

std::pair<Circle, Circle> MarkerShape(const StepMarker& marker, double markerRadius) {
  return {Circle{marker.centre, markerRadius},
          Circle{marker.centre + marker.heading * (markerRadius * 1.25), markerRadius * 0.45}};
}

Point MarkerTip(const StepMarker& marker, double markerRadius) {
  return marker.centre + marker.heading * (markerRadius * 1.6);
}

namespace {

constexpr int kPlaces = 43;  // along each edge, from t = 0.08 to 0.92

// A place a step's marker may take on its edge, with what it costs there on its own: the drawing
// around it, whatever the other markers do.
struct Place {
  StepMarker marker;
  Circle disc;
  Circle head;
  double cost = 0;
};

// A route as the polyline it is measured by, with the box it lies in.
struct Line {
  explicit Line(const EdgeRoute& route) : points{route.from}, hull(route.Hull()) {
    const int segments = route.Straight() ? 1 : kCurveSegments;
    for (int i = 1; i <= segments; ++i) points.push_back(route.At(double(i) / segments));
  }

  bool Within(Point p, double d) const {
    if (!hull.Within(p, d)) return false;
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (SquaredToSegment(p, points[i - 1], points[i]) < d * d) return true;
    }
    return false;
  }

  std::vector<Point> points;
  Box hull;
};

// The places of each step, places[i][j] being step i + 1's j-th from the start of its edge.
std::vector<std::vector<Place>> PlacesOf(const std::vector<EdgeRoute>& steps,
                                         const std::vector<EdgeRoute>& routes,
                                         const std::vector<Point>& centres, double radius, double r,
                                         double gap, const std::vector<Box>& labels, Box area) {
  const std::vector<Line> lines(routes.begin(), routes.end());
  std::vector<std::vector<Place>> places(steps.size());
  std::vector<const Box*> nearLabels;
  std::vector<const Line*> nearLines;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const EdgeRoute& step = steps[i];
    // Only what lies near the step's edge can meet a marker on it.
    const Box reach = step.Hull().Inset(-2 * r);
    nearLabels.clear();
    for (std::size_t w = 1; w < labels.size(); ++w) {
      if (labels[w].Overlaps(reach)) nearLabels.push_back(&labels[w]);
    }
    nearLines.clear();
    for (std::size_t e = 0; e < routes.size(); ++e) {
      const EdgeRoute& route = routes[e];
      const bool own = (route.from == step.from && route.to == step.to) ||
                       (route.from == step.to && route.to == step.from);
      if (!own && lines[e].hull.Overlaps(reach)) nearLines.push_back(&lines[e]);
    }
    for (int j = 0; j < kPlaces; ++j) {
      const double t = 0.08 + 0.84 * j / (kPlaces - 1);
      const StepMarker marker{step.At(t), step.Heading(t)};
      const auto [disc, head] = MarkerShape(marker, r);
      double cost = 8 * std::abs(t - 0.5);
      if (!area.Contains(Box::Around(disc.centre, 2 * r, 2 * r))) cost += kOverlap;
      for (std::size_t w = 1; w < centres.size(); ++w) {
        const Circle vertex{centres[w], radius};
        if (CirclesMeet(disc, vertex, gap) || CirclesMeet(head, vertex, gap)) cost += kOverlap;
      }
      for (const Box* label : nearLabels) {
        if (label->Within(disc.centre, disc.radius + gap / 2) ||
            label->Within(head.centre, head.radius + gap / 2)) {
          cost += kOverlap;
        }
      }
      // Another edge under the number would make it look like that edge's.
      for (const Line* line : nearLines) {
        if (line->Within(disc.centre, r * 1.05)) cost += 20;
        if (line->Within(head.centre, head.radius)) cost += 10;
      }
      places[i].push_back({marker, disc, head, cost});
    }
  }
  return places;
}

// Chooses one place for each step so that the markers overlap each other least, and among such
// choices the cheapest.
class MarkerSearch {
 public:
  MarkerSearch(const std::vector<std::vector<Place>>& places, double r, double gap)
      : places_(places), chosen_(places.size(), -1), gap_(gap), reach_(r * 2 * 1.7 + gap) {}

  std::vector<int> Run() {
    placeInTurn();
    settle();
    shiftCrowds();
    return chosen_;
  }

 private:
  std::size_t steps() const { return places_.size(); }
  const Place& at(std::size_t i, int j) const { return places_[i][j]; }

  bool clash(const Place& a, const Place& b) const {
    const Point d = a.disc.centre - b.disc.centre;
    if (std::abs(d.x) >= reach_ || std::abs(d.y) >= reach_) return false;  // too far to meet
    return CirclesMeet(a.disc, b.disc, gap_) || CirclesMeet(a.disc, b.head, gap_) ||
           CirclesMeet(a.head, b.disc, gap_) || CirclesMeet(a.head, b.head, gap_);
  }

  // Place j of step i among the others as they stand; counting stops once it reaches `enough`.
  double costAt(std::size_t i, int j, double enough) const {
    double cost = at(i, j).cost;
    for (std::size_t k = 0; k < steps() && cost < enough; ++k) {
      if (k != i && chosen_[k] >= 0 && clash(at(i, j), at(k, chosen_[k]))) cost += kOverlap;
    }
    return cost;
  }

  int cheapest(std::size_t i) const {
    int best = 0;
    double bestCost = std::numeric_limits<double>::infinity();
    for (int j = 0; j < kPlaces; ++j) {
      if (at(i, j).cost >= bestCost) continue;
      const double cost = costAt(i, j, bestCost);
      if (cost < bestCost) {
        bestCost = cost;
        best = j;
      }
    }
    return best;
  }

  bool crowded(std::size_t i) const {
    for (std::size_t k = 0; k < steps(); ++k) {
      if (k != i && clash(at(i, chosen_[i]), at(k, chosen_[k]))) return true;
    }
    return false;
  }

  // Those with the fewest clear places first (short edges, crowded corners), each taking its
  // cheapest place among those placed before it.
  void placeInTurn() {
    std::vector<int> clear(steps(), 0);
    for (std::size_t i = 0; i < steps(); ++i) {
      order_.push_back(i);
      for (int j = 0; j < kPlaces; ++j) clear[i] += at(i, j).cost < kOverlap ? 1 : 0;
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return clear[a] < clear[b]; });
    for (const std::size_t i : order_) chosen_[i] = cheapest(i);
  }

  // Each that overlaps another looks again, while any of them finds a better place.
  void settle() {
    for (int round = 0; round < 12; ++round) {
      bool moved = false;
      for (const std::size_t i : order_) {
        const double now = costAt(i, chosen_[i], std::numeric_limits<double>::infinity());
        if (now - at(i, chosen_[i]).cost < kOverlap) continue;
        const int j = cheapest(i);
        if (j != chosen_[i] && costAt(i, j, now) < now) {
          chosen_[i] = j;
          moved = true;
        }
      }
      if (!moved) return;
    }
  }

  // Where some still overlap, one of them at a time takes its cheapest place, or now and then any
  // clear place of its edge, so that a crowd can shift as a whole (the min-conflicts search). The
  // choices come from a fixed sequence: a drawing is laid out the same way every time.
  void shiftCrowds() {
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    const auto next = [&state](std::size_t below) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      return static_cast<std::size_t>((state >> 33) % below);
    };
    std::vector<std::size_t> crowd;
    for (int round = 0; round < 400; ++round) {
      crowd.clear();
      for (std::size_t i = 0; i < steps(); ++i) {
        if (crowded(i)) crowd.push_back(i);
      }
      if (crowd.empty()) return;
      const std::size_t i = crowd[next(crowd.size())];
      std::vector<int> clear;
      if (next(4) == 0) {
        for (int j = 0; j < kPlaces; ++j) {
          if (at(i, j).cost < kOverlap) clear.push_back(j);
        }
      }
      chosen_[i] = clear.empty() ? cheapest(i) : clear[next(clear.size())];
    }
  }

  const std::vector<std::vector<Place>>& places_;
  std::vector<int> chosen_;
  std::vector<std::size_t> order_;
  double gap_;
  double reach_;  // two markers whose discs are further apart than this cannot meet
};

}  // namespace

std::vector<StepMarker> PlaceStepMarkers(const std::vector<EdgeRoute>& steps,
                                         const std::vector<EdgeRoute>& routes,
                                         const std::vector<Point>& centres, double radius,
                                         double markerRadius, const std::vector<Box>& labels,
                                         Box area) {
  const double gap = markerRadius * 0.2;
  const std::vector<std::vector<Place>> places =
      PlacesOf(steps, routes, centres, radius, markerRadius, gap, labels, area);
  const std::vector<int> chosen = MarkerSearch(places, markerRadius, gap).Run();
  std::vector<StepMarker> markers;
  markers.reserve(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) markers.push_back(places[i][chosen[i]].marker);
  return markers;
}

PictureLayout LayOutPicture(const Graph& graph, const std::vector<int>& walk,
                            std::vector<Point> centres, double radius,
                            const std::vector<Point>& labelSizes, double markerRadius, Box area,
                            Point middle) {
  PictureLayout layout;
  layout.radius = radius;
  layout.markerRadius = markerRadius;
  for (int v = 1; v <= graph.n; ++v) centres[v] = KeepInside(centres[v], radius, area);
  layout.routes = RouteEdges(centres, radius, graph.edges);
  layout.degreeLabels = PlaceDegreeLabels(centres, radius, labelSizes, layout.routes, area, middle);
  std::vector<EdgeRoute> steps;
  for (std::size_t i = 1; i < walk.size(); ++i) {
    const int a = walk[i - 1];
    const int b = walk[i];
    const std::pair<int, int> edge{std::min(a, b), std::max(a, b)};
    const auto found = std::lower_bound(graph.edges.begin(), graph.edges.end(), edge);
    if (a < 1 || b > graph.n || a > graph.n || b < 1 || found == graph.edges.end() ||
        *found != edge) {
      steps.clear();
      break;
    }
    const EdgeRoute& route = layout.routes[found - graph.edges.begin()];
    steps.push_back(a == edge.first ? route : route.Reversed());
  }
  layout.markers = PlaceStepMarkers(steps, layout.routes, centres, radius, markerRadius,
                                    layout.degreeLabels, area);
  layout.centres = std::move(centres);
  return layout;
}

}  // namespace eulerpath
