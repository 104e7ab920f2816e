// The pieces of a graph in rows: a circle a piece, sized so that neighbours on it keep a chord
// apart, then the whole shrunk to the room the picture's drawing has.
#include "eulerpath/core/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "eulerpath/core/explanation.h"

namespace eulerpath {

namespace {

constexpr double kChord = 0.6;  // between neighbours on a piece's circle, before shrinking
constexpr double kGap = 0.6;    // between the boxes of two pieces, before shrinking
constexpr double kHalfWidth = 1.15;
constexpr double kHalfHeight = 1.35;
constexpr double kLeast = 0.3;  // the least distance between two vertices, after shrinking

struct Piece {
  std::vector<int> vertices;  // increasing
  double radius = 0;          // of its circle; 0 for one vertex
  double Size() const { return 2 * radius; }
};

// The rows' pieces placed, centred on (0, 0); the shrink factor that fits them.
double Arrange(const std::vector<std::vector<const Piece*>>& rows, std::vector<Spot>& places) {
  double width = 0, height = 0;
  std::vector<double> rowWidth, rowHeight;
  for (const auto& row : rows) {
    double w = 0, h = 0;
    for (const Piece* piece : row) {
      w += piece->Size() + (w > 0 || piece != row.front() ? kGap : 0);
      h = std::max(h, piece->Size());
    }
    rowWidth.push_back(w);
    rowHeight.push_back(h);
    width = std::max(width, w);
    height += h + (height > 0 ? kGap : 0);
  }
  const double shrink = std::min(
      {1.0, 2 * kHalfWidth / std::max(width, 1e-9), 2 * kHalfHeight / std::max(height, 1e-9)});
  double y = -height / 2;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double x = -rowWidth[r] / 2;
    const double middle = y + rowHeight[r] / 2;
    for (const Piece* piece : rows[r]) {
      const double cx = x + piece->radius;
      const int k = static_cast<int>(piece->vertices.size());
      for (int i = 0; i < k; ++i) {
        // The first vertex at the top, the others clockwise, as on the picture's own circle.
        const double angle = 2 * std::numbers::pi * i / k;
        places[piece->vertices[i]] = {(cx + piece->radius * std::sin(angle)) * shrink,
                                      (middle - piece->radius * std::cos(angle)) * shrink};
      }
      x += piece->Size() + kGap;
    }
    y += rowHeight[r] + kGap;
  }
  return shrink;
}

}  // namespace

std::vector<Spot> PiecePlaces(const Graph& graph) {
  if (graph.n < 1) return {};
  const Explanation e = Explain(graph);
  std::vector<Piece> pieces;
  for (int v = 1; v <= graph.n; ++v) {
    if (e.piece[v] < 0) {
      pieces.push_back({{v}, 0});
    } else if (e.pieces[e.piece[v]].front() == v) {
      pieces.push_back({e.pieces[e.piece[v]], 0});
    }
  }
  if (pieces.size() < 2) return {};
  for (Piece& piece : pieces) {
    const int k = static_cast<int>(piece.vertices.size());
    if (k >= 2) piece.radius = kChord / (2 * std::sin(std::numbers::pi / std::max(k, 2)));
  }
  // One row, or two of about the same length where one would shrink the vertices too close.
  std::vector<Spot> places(graph.n + 1);
  std::vector<const Piece*> all;
  for (const Piece& piece : pieces) all.push_back(&piece);
  if (Arrange({all}, places) * kChord >= kLeast) return places;
  double total = 0;
  for (const Piece& piece : pieces) total += piece.Size() + kGap;
  std::vector<std::vector<const Piece*>> rows(2);
  double first = 0;
  for (const Piece* piece : all) {
    const bool top = first + piece->Size() / 2 <= total / 2 || rows[0].empty();
    rows[top ? 0 : 1].push_back(piece);
    if (top) first += piece->Size() + kGap;
  }
  Arrange(rows, places);
  return places;
}

void PlacePiecesApart(PictureScene& scene, TextMeasure& measure) {
  const std::vector<Spot> places = PiecePlaces(scene.graph());
  if (places.empty()) return;
  const PictureGeometry& g = scene.geometry();
  // Twice: a vertex moved first may be pushed off one still on the circle; in the second round
  // every other vertex stands at its place already.
  for (int round = 0; round < 2; ++round) {
    for (int v = 1; v < static_cast<int>(places.size()); ++v)
      scene.Move(v, g.centre + Point{places[v].x, places[v].y} * g.radius, measure);
  }
}

}  // namespace eulerpath
