// The worksheet's pieces side by side: every piece's vertices in a box no other piece's box meets
// (so no edge crosses into another piece), every vertex inside the drawing and clear of the others,
// and the scene's vertices standing exactly there, not pushed about.
#include "eulerpath/core/sheet_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/random_graph.h"

namespace eulerpath::testing {
namespace {

class EvenLetters : public TextMeasure {
 public:
  Point ParagraphSize(Paragraph, const std::string& text, double pixels, double width) override {
    return {width, std::ceil(Advance(text, pixels, false) / width) * pixels * 1.2};
  }
  double Advance(const std::string& text, double pixels, bool) override {
    return static_cast<double>(text.size()) * pixels * 0.6;
  }
  double CapHeight(double pixels, bool) override { return pixels * 0.7; }
  Point LabelSize(const std::string& text, double pixels) override {
    return {Advance(text, pixels, false), pixels * 1.2};
  }
};

// What is wrong with `places` for `graph`, "" when nothing.
std::string PlacesFault(const Graph& graph, const std::vector<Spot>& places) {
  if (static_cast<int>(places.size()) != graph.n + 1) return "no place for every vertex";
  for (int v = 1; v <= graph.n; ++v) {
    if (std::abs(places[v].x) > 1.15 + 1e-9 || std::abs(places[v].y) > 1.35 + 1e-9)
      return "vertex " + std::to_string(v) + " outside the drawing";
    for (int w = v + 1; w <= graph.n; ++w) {
      if (std::hypot(places[v].x - places[w].x, places[v].y - places[w].y) < 0.3 - 1e-9)
        return "vertices " + std::to_string(v) + " and " + std::to_string(w) + " too close";
    }
  }
  // The pieces, a bare vertex its own, and the box of each.
  const Explanation e = Explain(graph);
  std::vector<std::vector<int>> pieces = e.pieces;
  for (int v : e.isolated) pieces.push_back({v});
  struct Bounds {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  };
  std::vector<Bounds> boxes;
  for (const auto& piece : pieces) {
    Bounds b;
    for (int v : piece) {
      b = {std::min(b.left, places[v].x), std::min(b.top, places[v].y),
           std::max(b.right, places[v].x), std::max(b.bottom, places[v].y)};
    }
    boxes.push_back(b);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Bounds &a = boxes[i], &b = boxes[j];
      const bool apart = a.right + 0.25 < b.left || b.right + 0.25 < a.left ||
                         a.bottom + 0.25 < b.top || b.bottom + 0.25 < a.top;
      if (!apart) return "pieces " + std::to_string(i) + " and " + std::to_string(j) + " meet";
    }
  }
  return "";
}

std::vector<Graph> GraphsInPieces() {
  std::vector<Graph> graphs;
  for (const char* text :
       {"1-2, 3-4", "1-2, 2-3, 3-1, 4-5, 5-6, 6-4", "1-3, 2-4, 5-6, 7-8, 9-10"}) {
    graphs.push_back(ParseGraph(text).graph);
  }
  graphs.push_back(GraphOfEdges(3, {{1, 2}}));  // a bare vertex beside an edge
  graphs.push_back(GraphOfEdges(10, {}));       // ten bare vertices
  graphs.push_back(GraphOfEdges(
      10,
      {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {1, 9}}));  // nine in a ring
                                                                                   // and one alone
  graphs.push_back(
      GraphOfEdges(10, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {1, 8}, {9, 10}}));
  // The generator's graphs without a walk: many come in two pieces.
  for (std::uint32_t seed = 1; seed <= 300; ++seed)
    graphs.push_back(RandomGraph(RandomKind::kNeither, 3 + static_cast<int>(seed % 8), seed));
  return graphs;
}

TEST(SheetLayout, PiecesStandApartInsideTheDrawing) {
  int inPieces = 0;
  for (const Graph& graph : GraphsInPieces()) {
    const Explanation e = Explain(graph);
    const std::vector<Spot> places = PiecePlaces(graph);
    if (e.pieces.size() + e.isolated.size() < 2) {
      EXPECT_TRUE(places.empty()) << EdgeListText(graph);
      continue;
    }
    ++inPieces;
    EXPECT_EQ(PlacesFault(graph, places), "") << graph.n << ": " << EdgeListText(graph);
  }
  EXPECT_GT(inPieces, 100);
}

TEST(SheetLayout, AGraphInOnePieceKeepsThePicturesCircle) {
  for (const char* text : {"1-2, 2-3, 3-1", "1-2, 2-3, 3-4, 4-5, 5-1, 2-5"})
    EXPECT_TRUE(PiecePlaces(ParseGraph(text).graph).empty()) << text;
  EXPECT_TRUE(PiecePlaces(Graph{}).empty());
}

TEST(SheetLayout, TheScenesVerticesStandExactlyAtTheirPlaces) {
  EvenLetters letters;
  for (const Graph& graph : GraphsInPieces()) {
    const std::vector<Spot> places = PiecePlaces(graph);
    if (places.empty()) continue;
    PictureScene scene;
    scene.SetGraph(graph);
    scene.SetAnswerHidden(true);
    scene.SetHint(false);
    scene.LayOut(600, 900, false, letters);
    PlacePiecesApart(scene, letters);
    const PictureGeometry& g = scene.geometry();
    for (int v = 1; v <= graph.n; ++v) {
      const Point c = scene.VertexCentre(v);
      EXPECT_NEAR(c.x, g.centre.x + places[v].x * g.radius, 1e-6) << EdgeListText(graph);
      EXPECT_NEAR(c.y, g.centre.y + places[v].y * g.radius, 1e-6) << EdgeListText(graph);
    }
  }
}

}  // namespace
}  // namespace eulerpath::testing
