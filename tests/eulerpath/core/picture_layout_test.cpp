// The picture's layout: edges bent round discs that are not their ends, a dropped vertex kept
// inside and off other discs, degree labels clear of discs, edges and each other, and every step
// marker on its own edge, clear of discs, labels and the other markers, at the picture's opening
// size for graphs up to 10 vertices and 45 edges.
#include "eulerpath/core/picture_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eulerpath/core/walk_text.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

using Edges = std::vector<std::pair<int, int>>;

// Vertex centres written "x,y x,y ...", vertex 1 first.
std::vector<Point> Centres(const std::string& text) {
  std::vector<Point> centres(1);
  std::istringstream in(text);
  for (std::string spot; in >> spot;) {
    const auto comma = spot.find(',');
    centres.push_back({std::stod(spot.substr(0, comma)), std::stod(spot.substr(comma + 1))});
  }
  return centres;
}

// Edges written "1-2 2-3".
Edges EdgesOf(const std::string& text) {
  Edges edges;
  std::istringstream in(text);
  for (std::string edge; in >> edge;) {
    const auto dash = edge.find('-');
    edges.emplace_back(std::stoi(edge.substr(0, dash)), std::stoi(edge.substr(dash + 1)));
  }
  return edges;
}

// The drawing as the picture opens (its window 520 by 560 pixels, the texts below): the circle's
// middle and radius, a vertex's radius, the room above the texts, a degree label's size and a
// step marker's radius.
const Point kMiddle{260, 200};
constexpr double kCircle = 129;
constexpr double kRadius = 15;
const Box kArea{5, 5, 515, 400};
const Point kLabel{34, 14};
constexpr double kMarker = 10;

std::vector<Point> OnTheCircle(int n) {
  std::vector<Point> centres(1);
  const std::vector<Spot> spots = CircleLayout(n);
  for (int v = 1; v <= n; ++v) centres.push_back(kMiddle + Point{spots[v].x, spots[v].y} * kCircle);
  return centres;
}

TEST(RouteEdges, GoesRoundEveryDiscButItsEnds) {
  const struct {
    const char* name;
    const char* centres;
    const char* edges;
    std::vector<bool> straight;
  } cases[] = {
      {"clear lines", "0,0 100,0 50,100", "1-2 2-3 1-3", {true, true, true}},
      {"vertex 3 on the line", "0,0 200,0 100,0", "1-2", {false}},
      {"vertex 3 just below the line", "0,0 200,0 100,12", "1-2", {false}},
      {"vertex 3 near an end", "0,0 200,0 30,-5", "1-2", {false}},
      {"discs on both sides", "0,0 300,0 100,10 200,-10", "1-2", {false}},
      {"a row of three",
       "0,0 100,0 200,0 300,0",
       "1-4 1-2 2-3 3-4 1-3",
       {false, true, true, true, false}},
      {"far enough past", "0,0 200,0 100,30", "1-2", {true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Point> centres = Centres(c.centres);
    const Edges edges = EdgesOf(c.edges);
    const std::vector<EdgeRoute> routes = RouteEdges(centres, kRadius, edges);
    ASSERT_EQ(routes.size(), edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
      const auto [u, v] = edges[i];
      SCOPED_TRACE(std::to_string(u) + "-" + std::to_string(v));
      EXPECT_EQ(routes[i].from, centres[u]);
      EXPECT_EQ(routes[i].to, centres[v]);
      EXPECT_EQ(routes[i].Straight(), c.straight[i]);
      for (int w = 1; w < static_cast<int>(centres.size()); ++w) {
        if (w == u || w == v) continue;
        EXPECT_GE(routes[i].DistanceTo(centres[w]), kRadius * 1.4) << "vertex " << w;
      }
    }
  }
}

TEST(RouteEdges, BendsAwayFromTheDiscInTheWay) {
  const std::vector<Point> centres = Centres("0,0 200,0 100,12");
  const EdgeRoute route = RouteEdges(centres, kRadius, {{1, 2}})[0];
  EXPECT_LT(route.At(0.5).y, 0);  // vertex 3 stands below the line, y downwards
  // And no further than it needs: well within the disc's width past it.
  EXPECT_GT(route.At(0.5).y, 12 - kRadius * 3);
}

TEST(DropSpot, KeepsTheDiscInsideAndOffOtherDiscs) {
  const std::vector<Point> centres = Centres("100,100 300,100 200,300");
  const struct {
    const char* name;
    Point at;
    Point expected;  // where exactly, or (-1, -1) for "off vertex 2"
  } cases[] = {
      {"in the open", {200, 200}, {200, 200}},
      {"past the right border", {600, 200}, {kArea.right - kRadius, 200}},
      {"past the top left corner", {-40, -40}, {kArea.left + kRadius, kArea.top + kRadius}},
      {"below the drawing", {200, 900}, {200, kArea.bottom - kRadius}},
      {"onto its own place", {100, 100}, {100, 100}},
      {"onto vertex 2", {305, 100}, {-1, -1}},
      {"onto vertex 2 exactly", {300, 100}, {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Point spot = DropSpot(c.at, 1, centres, kRadius, kArea);
    EXPECT_TRUE(kArea.Contains(Box::Around(spot, 2 * kRadius, 2 * kRadius)));
    if (c.expected.x >= 0) {
      EXPECT_NEAR(spot.x, c.expected.x, 1e-9);
      EXPECT_NEAR(spot.y, c.expected.y, 1e-9);
    }
    for (int w = 2; w <= 3; ++w) EXPECT_GE(Length(spot - centres[w]), kRadius * 2.5) << w;
  }
}

TEST(KeepInside, PullsAMovedVertexBackWhenTheDrawingShrinks) {
  EXPECT_EQ(KeepInside({50, 50}, 10, {0, 0, 100, 100}), (Point{50, 50}));
  EXPECT_EQ(KeepInside({150, -20}, 10, {0, 0, 100, 100}), (Point{90, 10}));
  // Narrower than a disc: the middle.
  EXPECT_EQ(KeepInside({3, 50}, 10, {0, 0, 12, 100}), (Point{6, 50}));
}

// A walk of the program's own search for the graph, in walking order.
std::vector<int> WalkOf(int n, const std::string& edges) {
  InputWindow w;
  w.Enter(n, edges);
  w.ops.Button2Click();
  w.ops.Button3Click();
  return WalkOfAnswer(w.controls.state.AnswerEdges());
}

Graph GraphOf(int n, const std::string& edges) {
  InputWindow w;
  w.Enter(n, edges);
  return GraphOfGrid(w.controls.grid);
}

// Every pair of 1..10 but 1-2, 3-4, 5-6, 7-8, 9-10: every degree 8.
std::string DenseTen() {
  std::string edges;
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b)
      if (!(a % 2 == 1 && b == a + 1)) edges += std::to_string(a) + "-" + std::to_string(b) + " ";
  return edges;
}

struct Drawing {
  const char* name;
  int n;
  std::string edges;
  const char* moved;  // "v:x,y ..." vertices the user moved, or ""
};

const Drawing kDrawings[] = {
    {"K5", 5, "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5", ""},
    {"bow-tie", 5, "1-2 2-3 1-3 3-4 4-5 3-5", ""},
    {"hexagon with a diagonal", 6, "1-2 2-3 3-4 4-5 5-6 1-6 1-4", ""},
    {"dense ten", 10, DenseTen(), ""},
    {"square with 3 moved onto 1-2's line", 4, "1-2 2-3 3-4 1-4 1-3", "3:324,135"},
    {"triangle with 2 past the border", 3, "1-2 2-3 1-3", "2:700,-50"},
};

std::vector<Point> CentresOf(const Drawing& d) {
  std::vector<Point> centres = OnTheCircle(d.n);
  std::istringstream in(d.moved);
  for (std::string move; in >> move;) {
    const auto colon = move.find(':');
    const int v = std::stoi(move.substr(0, colon));
    centres[v] = Centres(move.substr(colon + 1))[1];
  }
  return centres;
}

std::vector<Point> LabelSizes(int n) { return std::vector<Point>(n + 1, kLabel); }

TEST(PlaceDegreeLabels, ClearOfDiscsEdgesAndEachOther) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.name);
    const Graph graph = GraphOf(d.n, d.edges);
    const PictureLayout layout =
        LayOutPicture(graph, {}, CentresOf(d), kRadius, LabelSizes(d.n), kMarker, kArea, kMiddle);
    for (int v = 1; v <= d.n; ++v) {
      SCOPED_TRACE("vertex " + std::to_string(v));
      const Box& label = layout.degreeLabels[v];
      EXPECT_NEAR(label.right - label.left, kLabel.x, 1e-9);
      EXPECT_TRUE(kArea.Contains(label));
      // Beside its own vertex: nearer to it than a disc's width past its rim.
      EXPECT_LT(label.DistanceTo(layout.centres[v]), kRadius * 2.5);
      for (int w = 1; w <= d.n; ++w) {
        EXPECT_GE(label.DistanceTo(layout.centres[w]), kRadius) << "disc " << w;
        if (w != v) {
          EXPECT_FALSE(label.Overlaps(layout.degreeLabels[w])) << "label " << w;
        }
      }
      for (std::size_t e = 0; e < graph.edges.size(); ++e) {
        EXPECT_FALSE(layout.routes[e].Crosses(label))
            << "edge " << graph.edges[e].first << "-" << graph.edges[e].second;
      }
    }
  }
}

TEST(PlaceDegreeLabels, StandOnTheOuterSideWhenItIsFree) {
  // The vertices at the left and right of the circle: their labels go further out, not half under
  // the disc.
  for (int n : {4, 5, 6, 10}) {
    SCOPED_TRACE(n);
    const PictureLayout layout = LayOutPicture(GraphOf(n, ""), {}, OnTheCircle(n), kRadius,
                                               LabelSizes(n), kMarker, kArea, kMiddle);
    for (int v = 1; v <= n; ++v) {
      const Point centre = layout.centres[v];
      const Point label = layout.degreeLabels[v].Centre();
      EXPECT_GT(Length(label - kMiddle), Length(centre - kMiddle) + kRadius) << v;
    }
  }
}

// The steps of `walk` as LayOutPicture draws them: the route of each in walking order.
std::vector<EdgeRoute> StepRoutes(const Graph& graph, const PictureLayout& layout,
                                  const std::vector<int>& walk) {
  std::vector<EdgeRoute> steps;
  for (std::size_t i = 1; i < walk.size(); ++i) {
    for (std::size_t e = 0; e < graph.edges.size(); ++e) {
      const auto [u, v] = graph.edges[e];
      if (u == walk[i - 1] && v == walk[i]) steps.push_back(layout.routes[e]);
      if (v == walk[i - 1] && u == walk[i]) steps.push_back(layout.routes[e].Reversed());
    }
  }
  return steps;
}

// Whether the marker stands on `route`, pointing along it.
bool OnRoute(const StepMarker& marker, const EdgeRoute& route) {
  for (int i = 0; i <= 1000; ++i) {
    const double t = i / 1000.0;
    if (Length(route.At(t) - marker.centre) < 0.5)
      return Length(route.Heading(t) - marker.heading) < 0.05;
  }
  return false;
}

void ExpectMarkersClear(const std::vector<StepMarker>& markers, const std::vector<EdgeRoute>& steps,
                        const PictureLayout& layout) {
  ASSERT_EQ(markers.size(), steps.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_TRUE(OnRoute(markers[i], steps[i]));
    const auto [disc, head] = MarkerShape(markers[i], kMarker);
    EXPECT_TRUE(kArea.Contains(Box::Around(disc.centre, 2 * kMarker, 2 * kMarker)));
    EXPECT_LT(Length(MarkerTip(markers[i], kMarker) - disc.centre), 2 * kMarker);
    for (std::size_t v = 1; v < layout.centres.size(); ++v) {
      for (const Circle& part : {disc, head}) {
        EXPECT_GE(Length(part.centre - layout.centres[v]), kRadius + part.radius) << "disc " << v;
        EXPECT_GE(layout.degreeLabels[v].DistanceTo(part.centre), part.radius) << "label " << v;
      }
    }
    for (std::size_t k = 0; k < markers.size(); ++k) {
      if (k == i) continue;
      const auto [otherDisc, otherHead] = MarkerShape(markers[k], kMarker);
      for (const Circle& a : {disc, head})
        for (const Circle& b : {otherDisc, otherHead})
          EXPECT_GE(Length(a.centre - b.centre), a.radius + b.radius) << "step " << k + 1;
    }
  }
}

TEST(PlaceStepMarkers, EachOnItsOwnEdgeClearOfDiscsLabelsAndEachOther) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.name);
    const Graph graph = GraphOf(d.n, d.edges);
    const std::vector<int> walk = WalkOf(d.n, d.edges);
    ASSERT_EQ(walk.size(), graph.edges.size() + 1);
    const PictureLayout layout =
        LayOutPicture(graph, walk, CentresOf(d), kRadius, LabelSizes(d.n), kMarker, kArea, kMiddle);
    ExpectMarkersClear(layout.markers, StepRoutes(graph, layout, walk), layout);
  }
}

TEST(PlaceStepMarkers, FortyFiveEdgesOnTenVerticesFitAtTheOpeningSize) {
  // Every pair of the complete graph on 10 vertices, as steps from the lower vertex.
  std::string all;
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b) all += std::to_string(a) + "-" + std::to_string(b) + " ";
  const Graph graph = GraphOf(10, all);
  ASSERT_EQ(graph.edges.size(), 45u);
  const PictureLayout layout =
      LayOutPicture(graph, {}, OnTheCircle(10), kRadius, LabelSizes(10), kMarker, kArea, kMiddle);
  const std::vector<StepMarker> markers = PlaceStepMarkers(
      layout.routes, layout.routes, layout.centres, kRadius, kMarker, layout.degreeLabels, kArea);
  ExpectMarkersClear(markers, layout.routes, layout);
}

TEST(LayOutPicture, AWalkThatDoesNotFitTheGraphGetsNoMarkers) {
  const Graph triangle = GraphOf(3, "1-2 2-3 1-3");
  const struct {
    const char* name;
    std::vector<int> walk;
    std::size_t markers;
  } cases[] = {
      {"the circuit", {1, 2, 3, 1}, 3},
      {"backwards", {1, 3, 2, 1}, 3},
      {"a vertex past the graph", {1, 2, 4}, 0},
      {"vertex 0", {0, 1, 2}, 0},
      {"no such edge", {1, 1}, 0},
      {"none", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureLayout layout = LayOutPicture(triangle, c.walk, OnTheCircle(3), kRadius,
                                               LabelSizes(3), kMarker, kArea, kMiddle);
    EXPECT_EQ(layout.markers.size(), c.markers);
    EXPECT_EQ(layout.routes.size(), 3u);
  }
}

}  // namespace
}  // namespace eulerpath::testing
