// The picture's scene: the vertices the user moved keep their place through a new size and a new
// matrix of the same count and are forgotten with a new count; a press takes hold of a vertex
// within reach of its disc; a copy leaves the hint and the line on an earlier answer out; while
// the answer is held back the texts and marks say nothing of it.
#include "eulerpath/core/picture_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "eulerpath/core/examples.h"
#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/walk_text.h"
#include "tests/support/eulerpath_texts.h"
#include "tests/support/fake_input_controls.h"

namespace eulerpath::testing {
namespace {

// Letters as wide as 0.6 of their height, wrapped at the width, lines 1.2 of the letter apart.
class BlockLetters : public TextMeasure {
 public:
  Point ParagraphSize(Paragraph, const std::string& text, double pixels, double width) override {
    const double lines = std::ceil(Advance(text, pixels, false) / width);
    return {width, lines * pixels * 1.2};
  }
  double Advance(const std::string& text, double pixels, bool) override {
    return static_cast<double>(text.size()) * pixels * 0.6;
  }
  double CapHeight(double pixels, bool) override { return pixels * 0.7; }
  Point LabelSize(const std::string& text, double pixels) override {
    return {Advance(text, pixels, false), pixels * 1.2};
  }
};

// "4: 1-2 2-3": the count, then the edges.
Graph GraphOf(const std::string& text) {
  Graph graph;
  std::istringstream in(text);
  char colon;
  in >> graph.n >> colon;
  graph.degree.assign(graph.n + 1, 0);
  for (std::string edge; in >> edge;) {
    const auto dash = edge.find('-');
    const int u = std::stoi(edge.substr(0, dash));
    const int v = std::stoi(edge.substr(dash + 1));
    graph.edges.emplace_back(u, v);
    ++graph.degree[u];
    ++graph.degree[v];
  }
  return graph;
}

// Where vertex v stands in circle units: 0 at the circle's centre, 1 on the circle.
Point Unit(const PictureScene& scene, int v) {
  const PictureGeometry& g = scene.geometry();
  return (scene.VertexCentre(v) - g.centre) * (1 / g.radius);
}

void ExpectNear(Point a, Point b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

// An example with places of its own stands there when it comes whole, keeps them through an edge
// drawn, and gives them up to another whole graph; the user's own moves are not an example's.
TEST(PictureScene, AnExampleWithPlacesStandsThereUntilAnotherWholeGraphComes) {
  const Example& butterfly = Examples().at(2);
  ASSERT_FALSE(butterfly.places.empty());
  // As the matrix gives them: each edge u < v, sorted.
  const Graph k5 = GraphOfEdges(5, GraphOf("5: 1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5").edges);
  const Graph wingless = GraphOfEdges(5, {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}});
  BlockLetters measure;
  const auto onCircle = [](const PictureScene& scene) {
    const std::vector<Spot> circle = CircleLayout(scene.VertexCount());
    for (int v = 1; v <= scene.VertexCount(); ++v) {
      const Point at = Unit(scene, v);
      if (std::abs(at.x - circle[v].x) > 1e-9 || std::abs(at.y - circle[v].y) > 1e-9) return false;
    }
    return true;
  };
  const auto atPlaces = [&](const PictureScene& scene) {
    for (int v = 1; v <= scene.VertexCount(); ++v) {
      const Point at = Unit(scene, v);
      if (std::abs(at.x - butterfly.places[v].x) > 1e-9 ||
          std::abs(at.y - butterfly.places[v].y) > 1e-9)
        return false;
    }
    return true;
  };

  PictureScene scene;
  scene.SetGraph(GraphOfEdges(5, {{1, 2}}));
  scene.LayOut(640, 480, true, measure);
  EXPECT_TRUE(onCircle(scene));
  scene.SetGraph(butterfly.graph);  // loaded at once
  scene.LayOut(640, 480, true, measure);
  EXPECT_TRUE(atPlaces(scene));
  scene.SetGraph(wingless);  // an edge taken away
  scene.LayOut(640, 480, true, measure);
  EXPECT_TRUE(atPlaces(scene));
  scene.SetGraph(butterfly.graph);  // and drawn again
  scene.LayOut(1280, 960, true, measure);
  EXPECT_TRUE(atPlaces(scene));
  scene.SetGraph(k5);
  scene.LayOut(640, 480, true, measure);
  EXPECT_TRUE(onCircle(scene));

  // Drawn edge by edge, the butterfly stays where the user's strokes found its vertices.
  PictureScene drawn;
  drawn.SetGraph(wingless);
  drawn.LayOut(640, 480, true, measure);
  drawn.Move(3, drawn.VertexCentre(3) + Point{-30, 40}, measure);
  const Point moved = Unit(drawn, 3);
  drawn.SetGraph(butterfly.graph);
  drawn.LayOut(640, 480, true, measure);
  EXPECT_FALSE(atPlaces(drawn));
  ExpectNear(Unit(drawn, 3), moved);
  // A whole graph that is no example leaves the user's moves alone.
  drawn.SetGraph(k5);
  drawn.LayOut(640, 480, true, measure);
  ExpectNear(Unit(drawn, 3), moved);
}

// The step markers' numbers: the walk's steps on the finished picture; while the search is played
// back, only on the edges walked so far, each its place in the search's order.
TEST(PictureScene, MarkersAreNumberedInTheOrderTheSearchWalked) {
  InputWindow w;
  w.Enter(5, "1-2 2-3 1-3 3-4 4-5 3-5");
  w.ops.Button2Click();
  w.ops.Button3Click();
  BlockLetters measure;
  PictureScene scene;
  scene.SetGraph(GraphOfGrid(w.controls.grid));
  scene.SetWalk(WalkOfAnswer(w.controls.state.AnswerEdges()));
  scene.LayOut(640, 480, true, measure);
  // The walk 1-2-3-4-5-3-1; the search went 1-2-3-1 first, then 3-4-5-3.
  ASSERT_EQ(scene.walk(), (std::vector<int>{1, 2, 3, 4, 5, 3, 1}));
  EXPECT_EQ(scene.MarkerNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const struct {
    int step;
    std::vector<int> numbers;  // of the markers of 1-2, 2-3, 3-4, 4-5, 5-3, 3-1
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0}}, {2, {1, 2, 0, 0, 0, 0}}, {4, {1, 2, 0, 0, 0, 3}},
      {6, {1, 2, 4, 5, 0, 3}}, {8, {1, 2, 4, 5, 6, 3}}, {13, {1, 2, 4, 5, 6, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    scene.SetPlayback(FrameAt(w.controls.state.SearchSteps(), c.step));
    EXPECT_EQ(scene.MarkerNumbers(), c.numbers);
  }
  scene.SetPlayback(std::nullopt);
  EXPECT_EQ(scene.MarkerNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PictureScene, AMovedVertexKeepsItsPlaceUntilTheCountChanges) {
  const struct {
    const char* name;
    const char* then;  // the graph after the move
    double width;      // and the size
    double height;
    bool kept;
  } cases[] = {
      {"a larger size", "4: 1-2 2-3 3-4", 1280, 960, true},
      {"a narrower size", "4: 1-2 2-3 3-4", 480, 700, true},
      {"another edge, same count", "4: 1-2 2-3 3-4 1-4", 640, 480, true},
      {"one vertex more", "5: 1-2 2-3 3-4", 640, 480, false},
      {"one vertex fewer", "3: 1-2 2-3", 640, 480, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BlockLetters measure;
    PictureScene scene;
    scene.SetGraph(GraphOf("4: 1-2 2-3 3-4"));
    scene.LayOut(640, 480, true, measure);
    const Point before = scene.VertexCentre(3);
    const Point target = scene.geometry().centre + Point{10, -20};  // free: the circle's middle
    scene.Move(3, target, measure);
    ExpectNear(scene.VertexCentre(3), target);
    EXPECT_EQ(scene.VertexAt(target), 3);
    EXPECT_EQ(scene.VertexAt(before), 0);
    const Point moved = Unit(scene, 3);

    scene.SetGraph(GraphOf(c.then));
    scene.LayOut(c.width, c.height, true, measure);
    const std::vector<Spot> circle = CircleLayout(scene.VertexCount());
    ExpectNear(Unit(scene, 3), c.kept ? moved : Point{circle[3].x, circle[3].y});
    EXPECT_EQ(scene.VertexAt(scene.VertexCentre(3)), 3);
  }
}

TEST(PictureScene, APressTakesTheVertexWithinReach) {
  const struct {
    const char* name;
    double offset;  // from vertex 2's centre, straight right, in vertex radii
    int taken;
  } cases[] = {
      {"on the centre", 0, 2},
      {"on the rim", 1, 2},
      {"just outside the disc", 1.15, 2},
      {"beyond reach", 1.25, 0},
  };
  BlockLetters measure;
  PictureScene scene;
  scene.SetGraph(GraphOf("3: 1-2 2-3"));
  scene.LayOut(640, 480, true, measure);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Point at = scene.VertexCentre(2) + Point{scene.geometry().vertex * c.offset, 0};
    EXPECT_EQ(scene.VertexAt(at), c.taken);
  }
}

TEST(PictureScene, ACopyLeavesTheHintAndTheLineOnAnEarlierAnswerOut) {
  BlockLetters measure;
  PictureScene scene;
  scene.SetGraph(GraphOf("3: 1-2 2-3"));
  scene.SetEarlierAnswer(true);
  ASSERT_FALSE(scene.Text(Paragraph::kHint).empty());
  scene.LayOut(800, 600, true, measure);
  const PictureGeometry screen = scene.geometry();
  scene.LayOut(800, 600, false, measure);
  const PictureGeometry copy = scene.geometry();
  EXPECT_TRUE(screen.HasHint());
  EXPECT_FALSE(copy.HasHint());
  EXPECT_GT(screen.drawing.y, copy.drawing.y);  // the hint stands above the drawing
  EXPECT_GT(screen.texts.height, copy.texts.height);
  EXPECT_GT(copy.drawing.height, screen.drawing.height);
  scene.SetHint(false);
  scene.LayOut(800, 600, true, measure);
  EXPECT_FALSE(scene.geometry().HasHint());
  EXPECT_EQ(scene.geometry().drawing.y, copy.drawing.y);
}

TEST(PictureScene, AnAnswerHeldBackIsNeitherWrittenNorMarked) {
  BlockLetters measure;
  PictureScene scene;
  scene.SetGraph(GraphOf("5: 1-2 2-3 4-5"));  // two pieces, odd vertices 1, 3, 4 and 5
  scene.SetWalk({1, 2, 3});
  scene.SetAnswerHidden(true);
  EXPECT_EQ(scene.Text(Paragraph::kVerdict), kAnswerHiddenText);
  EXPECT_EQ(scene.Text(Paragraph::kReason).find("нечётн"), std::string::npos);
  EXPECT_FALSE(scene.PiecesShown());
  EXPECT_FALSE(scene.OddShown());
  EXPECT_FALSE(scene.Text(Paragraph::kWalk).empty());  // the walk is the user's own
  scene.SetAnswerHidden(false);
  EXPECT_EQ(scene.Text(Paragraph::kVerdict), scene.explanation().message);
  EXPECT_EQ(scene.Text(Paragraph::kReason), scene.explanation().reason);
  EXPECT_TRUE(scene.PiecesShown());
  EXPECT_TRUE(scene.OddShown());
}

// A mode's lines stand in place of the reason and the walk's line, in the verdict's letter, and
// give them back when the mode's marks go.
TEST(PictureScene, AModeSaysItsLinesInPlaceOfTheReasonAndTheWalk) {
  BlockLetters measure;
  PictureScene scene;
  scene.SetGraph(GraphOf("3: 1-2 2-3"));  // a path from 3 to 1
  scene.SetWalk({3, 2, 1});
  const std::string reason = scene.explanation().reason;
  ASSERT_NE(reason.find('3'), std::string::npos);
  ModeMarks marks;
  marks.reasonLine = "Выберите вершину, с которой начнёте путь.";
  marks.walkLine = "Ваш путь: выберите начало";
  scene.SetModeMarks(marks);
  EXPECT_EQ(scene.Text(Paragraph::kVerdict), scene.explanation().message);
  EXPECT_EQ(scene.Text(Paragraph::kReason), marks.reasonLine);
  EXPECT_EQ(scene.Text(Paragraph::kWalk), marks.walkLine);
  scene.LayOut(800, 600, true, measure);
  EXPECT_EQ(scene.geometry().ParagraphFont(Paragraph::kReason), scene.geometry().font);
  // Held back, the mode's line still stands in place of the hidden answer's request.
  scene.SetAnswerHidden(true);
  EXPECT_EQ(scene.Text(Paragraph::kReason), marks.reasonLine);
  scene.SetAnswerHidden(false);
  scene.SetModeMarks(std::nullopt);
  EXPECT_EQ(scene.Text(Paragraph::kReason), reason);
  EXPECT_EQ(scene.Text(Paragraph::kWalk), WalkText({3, 2, 1}));
}

}  // namespace
}  // namespace eulerpath::testing
