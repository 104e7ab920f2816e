// PictureScene: the picture's texts, geometry and layout derived once from what it shows.
#include "eulerpath/core/picture_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "eulerpath/core/examples.h"
#include "eulerpath/core/walk_text.h"

namespace eulerpath {

namespace {

// Takes the reason's place while the answer is hidden, unless the mode marks bring a reason line
// of their own.
const char kReasonHidden[] =
    "Найдите по степеням вершин, есть ли эйлеров цикл или путь, и нажмите «Проверка».";
const char kHint[] = "Проведите мышью от вершины к вершине, чтобы добавить или убрать ребро";
const char kEarlierAnswer[] = "Список в окне «Ответ» относится к прежнему графу";

}  // namespace

// Retext reads explanation_, so the explanation comes first. The setters work the same way: they
// store their input and rebuild the texts, but leave geometry_ and layout_ as they were until
// LayOut runs again.
PictureScene::PictureScene() {
  explanation_ = Explain(graph_);
  Retext();
}

// Decides which vertex places outlive the change. A single edge drawn or removed keeps them;
// another vertex count drops them; a whole new graph of the same size drops them only if it is an
// example or the places came from one.
void PictureScene::SetGraph(Graph graph) {
  // A whole graph at once (an example, a paste) rather than an edge drawn or taken away.
  std::vector<std::pair<int, int>> apart;
  // Needs both edge lists sorted, as LayOutPicture's binary search does too. Adding or removing
  // one edge leaves one pair in `apart`; swapping 1-2 for 3-4 leaves two and counts as a whole
  // graph.
  std::set_symmetric_difference(graph_.edges.begin(), graph_.edges.end(), graph.edges.begin(),
                                graph.edges.end(), std::back_inserter(apart));
  const bool whole = graph.n != graph_.n || apart.size() > 1;
  // Only now may the old graph go: the comparison above needed its edges and its vertex count.
  graph_ = std::move(graph);
  explanation_ = Explain(graph_);
  // moved_ is keyed by vertex number, and its places were chosen among movedFor_ vertices, so they
  // mean nothing for another count.
  if (graph_.n != movedFor_) {
    moved_.clear();
    movedFor_ = graph_.n;
    examplePlaced_ = false;
  }
  if (whole) {
    const std::vector<Spot>* places = ExamplePlaces(graph_);
    // An example's places go with it; the user's own moves stay for another graph.
    if (places || examplePlaced_) moved_.clear();
    // Edits of a single edge don't reach this line, so an edited example still counts as placed
    // and its places are cleared when the next whole graph comes.
    examplePlaced_ = places != nullptr;
    for (int v = 1; places && v <= graph_.n; ++v) moved_[v] = (*places)[v];
  }
  Retext();
}

void PictureScene::SetWalk(std::vector<int> walk) {
  walk_ = std::move(walk);
  Retext();
}

void PictureScene::SetAnswerHidden(bool hidden) {
  answerHidden_ = hidden;
  Retext();
}

void PictureScene::SetEarlierAnswer(bool shown) {
  earlierAnswer_ = shown;
  Retext();
}

void PictureScene::SetHint(bool shown) {
  hint_ = shown;
  Retext();
}

void PictureScene::SetModeMarks(std::optional<ModeMarks> marks) {
  modeMarks_ = std::move(marks);
  Retext();
}

// Returns an index into the routes of the last layout, or -1 when no sample lies strictly nearer
// than `reach`. On a tie the earlier route stays.
int PictureScene::EdgeAt(Point point, double reach) const {
  // Each route sampled finely enough for a vertex's width: a press near the line finds it.
  int nearest = -1;
  // Distances are compared squared, which spares the root; starting at the square of `reach` makes
  // the limit and the search for the nearest one test.
  double best = reach * reach;
  for (std::size_t i = 0; i < layout_.routes.size(); ++i) {
    // The ends, k = 0 and 32, are left out because they are the vertices' centres. On a straight
    // edge of 320 pixels the samples stand 10 pixels apart.
    for (int k = 1; k < 32; ++k) {
      const Point p = layout_.routes[i].At(k / 32.0);
      const double d = (p.x - point.x) * (p.x - point.x) + (p.y - point.y) * (p.y - point.y);
      if (d < best) {
        best = d;
        nearest = static_cast<int>(i);
      }
    }
  }
  return nearest;
}

// Rebuilds the paragraphs from the current state, so the order in which the setters were called
// doesn't matter. An empty string means the paragraph isn't shown, and LayOut gives it no room.
void PictureScene::Retext() {
  auto text = [&](Paragraph p) -> std::string& { return texts_[static_cast<int>(p)]; };
  text(Paragraph::kVerdict) = answerHidden_ ? kAnswerHiddenText : explanation_.message;
  // The mode's own line wins even over a hidden answer; the explanation's reason comes last.
  text(Paragraph::kReason) = modeMarks_ && !modeMarks_->reasonLine.empty() ? modeMarks_->reasonLine
                             : answerHidden_                               ? kReasonHidden
                                                                           : explanation_.reason;
  text(Paragraph::kWalk) = modeMarks_ && !modeMarks_->walkLine.empty() ? modeMarks_->walkLine
                           : walk_.empty()                             ? std::string()
                                                                       : WalkText(walk_);
  text(Paragraph::kEarlierAnswer) = earlierAnswer_ ? kEarlierAnswer : "";
  text(Paragraph::kHint) = hint_ ? kHint : "";
}

// Shares out the height from the outside in: texts at the bottom, the hint at the top, the drawing
// in what is left. The sizes of discs and markers follow from the drawing, so they can only be
// found after the texts are measured.
void PictureScene::LayOut(double width, double height, bool screen, TextMeasure& measure) {
  PictureGeometry g;
  g.width = width;
  g.height = height;
  g.screen = screen;
  // Large enough to read from the back of a classroom at full screen, never below a menu's size.
  g.font = std::clamp(height / 34, 13.0, 40.0);
  const double margin = g.font;
  const double textWidth = std::max(1.0, width - 2 * margin);
  double textHeight = 0;
  for (int i = 0; i < g.TextParagraphs(); ++i) {
    const auto p = static_cast<Paragraph>(i);
    if (Text(p).empty()) continue;
    textHeight += measure.ParagraphSize(p, Text(p), g.ParagraphFont(p), textWidth).y + g.font * 0.3;
  }
  // Long texts may take at most 45% of the height, 270 of 600 pixels, so that the drawing keeps
  // its share. The cap comes before the area's top is computed, which keeps its bottom one margin
  // above the edge.
  textHeight = std::min(textHeight, height * 0.45);
  g.texts = {margin, height - margin - textHeight, textWidth, textHeight};
  double top = margin / 2;
  const std::string& hint = Text(Paragraph::kHint);
  if (screen && !hint.empty()) {
    // One line where the width allows, in a smaller letter if need be, never below 10 pixels.
    const double natural = g.font * 0.85;
    // The extra pixel leaves some slack for rounding and keeps the division below away from zero.
    const double advance = measure.Advance(hint, natural, false) + 1;
    // With a natural size of 17, 400 pixels of room and an advance of 500, the letter becomes 17 *
    // 400 / 500 = 13.6. The height is measured afterwards, at the size chosen.
    g.hintFont = std::max(10.0, std::min(natural, natural * textWidth / advance));
    g.hint = {margin, top, textWidth,
              measure.ParagraphSize(Paragraph::kHint, hint, g.hintFont, textWidth).y};
    top = g.hint.Bottom() + g.font * 0.2;
  }
  g.drawing = {margin / 2, top, width - margin, std::max(1.0, g.texts.y - margin / 2 - top)};
  const Area circle = {g.drawing.x + margin / 2, g.drawing.y + margin / 2,
                       g.drawing.width + -margin / 2 - margin / 2,
                       g.drawing.height + -margin / 2 - margin / 2};
  const double half = std::max(1.0, std::min(circle.width, circle.height) / 2);
  // The disc's radius: 27 pixels for a half of 300. The lower bound holds up to a half of 100, the
  // upper from about 489.
  g.vertex = std::clamp(half * 0.09, 9.0, 44.0);
  g.radius = std::max(1.0, half - g.vertex * 2.2);  // room for the degree outside the vertex
  g.centre = circle.Centre();
  g.degreeFont = g.vertex * 0.75;
  // Step numbers no smaller than a menu's letters, larger where few steps leave room; the marker
  // holds the widest of them.
  g.markerFont = std::max(11.0, g.vertex * (walk_.size() > 21 ? 0.8 : 0.9));
  // A walk of 11 vertices has 10 steps, the first count that needs two digits.
  const std::string widest = walk_.size() > 10 ? "88" : "8";
  // Half of the larger of the number's width and 1.4 times its height, plus a rim. A width of 16,
  // a capital height of 10 and a font of 12 give 16 / 2 + 1.8 = 9.8.
  g.marker = std::max(measure.Advance(widest, g.markerFont, true),
                      measure.CapHeight(g.markerFont, true) * 1.4) /
                 2 +
             g.markerFont * 0.15;
  // PlaceAll reads the sizes from geometry_, so they are stored before the call.
  geometry_ = g;
  PlaceAll(measure);
}

// Places everything anew within the current geometry_, for LayOut and for Move. Texts and sizes
// stay as they are.
void PictureScene::PlaceAll(TextMeasure& measure) {
  const PictureGeometry& g = geometry_;
  std::vector<Point> centres(graph_.n + 1);
  std::vector<Point> labelSizes(graph_.n + 1);
  const std::vector<Spot> circle = CircleLayout(graph_.n);
  for (int v = 1; v <= graph_.n; ++v) {
    const auto moved = moved_.find(v);
    const Spot spot = moved != moved_.end() ? moved->second : circle[v];
    // Spots are kept in units of the circle's radius from its centre, so moved vertices keep their
    // relative places when the window changes size. With a radius of 240 and a centre at (400,
    // 300), the spot (0.5, -1) lands at (520, 60).
    centres[v] = g.centre + Point{spot.x, spot.y} * g.radius;
    labelSizes[v] = measure.LabelSize(DegreeLabel(graph_.degree[v]), g.degreeFont);
  }
  layout_ = LayOutPicture(graph_, walk_, std::move(centres), g.vertex, labelSizes, g.marker,
                          g.drawing.AsBox(), g.centre);
}

// Needs an earlier LayOut, whose centres the drop is checked against. The settled pixel place is
// turned back into circle units, the inverse of the step in PlaceAll; LayOut keeps the radius at 1
// or more, so the division is sound.
void PictureScene::Move(int v, Point at, TextMeasure& measure) {
  const Point spot = DropSpotOf(v, at);
  moved_[v] = Spot{(spot.x - geometry_.centre.x) / geometry_.radius,
                   (spot.y - geometry_.centre.y) / geometry_.radius};
  PlaceAll(measure);
}

// Falls back to the circle's centre for a number outside the last layout, as before the first
// LayOut, when there are no centres yet.
Point PictureScene::VertexCentre(int v) const {
  return v >= 1 && v < static_cast<int>(layout_.centres.size()) ? layout_.centres[v]
                                                                : geometry_.centre;
}

// Returns 0 for no vertex, as numbering starts at 1. The reach is a fifth wider than the disc;
// where two reaches overlap, the higher number wins.
int PictureScene::VertexAt(Point point) const {
  for (int v = graph_.n; v >= 1; --v) {
    const Point centre = VertexCentre(v);
    if (std::hypot(centre.x - point.x, centre.y - point.y) <= geometry_.vertex * 1.2) return v;
  }
  return 0;
}

Point PictureScene::DropSpotOf(int v, Point at) const {
  return DropSpot(at, v, layout_.centres, geometry_.vertex, geometry_.drawing.AsBox());
}

// One number per marker of the layout, 0 meaning that it isn't drawn. In playback, with the walk
// 1-2-3-1 and the edges 1-2 and 1-3 consumed in that order, the numbers are 1, 0, 2.
std::vector<int> PictureScene::MarkerNumbers() const {
  const std::size_t markers = layout_.markers.size();
  std::vector<int> numbers(markers, 0);
  const std::optional<PlaybackFrame>& frame = playback_;
  for (std::size_t i = 0; i < markers; ++i) {
    if (!frame) {
      numbers[i] = static_cast<int>(i) + 1;
      continue;
    }
    // The search walks each edge the way the finished walk does, so the marker of the walk's
    // step fits the edge as walked; its number is the edge's place in the search's order.
    if (i + 1 >= walk_.size()) break;
    // The smaller end goes first, whichever way the step is walked; a consumed edge is found only
    // if it is written the same way.
    const std::pair<int, int> edge = std::minmax(walk_[i], walk_[i + 1]);
    const auto walked = std::find(frame->consumed.begin(), frame->consumed.end(), edge);
    if (walked != frame->consumed.end())
      numbers[i] = static_cast<int>(walked - frame->consumed.begin()) + 1;
  }
  return numbers;
}

SceneLooks PictureScene::Looks() const {
  // An edge's look: a bit for each way it can be marked.
  enum : int { kFaded = 1, kWritten = 2, kBack = 4, kOpen = 8, kWarned = 16 };
  // A vertex's: its rings.
  enum : int { kOpenRing = 1, kCurrentRing = 2, kChosen = 4, kRinged = 8 };
  SceneLooks looks;
  looks.edges.assign(graph_.edges.size(), 0);
  looks.vertices.assign(static_cast<std::size_t>(graph_.n) + 1, 0);
  // Takes an edge in either direction and adds to the marks it already has. A pair that isn't an
  // edge of the graph is passed over, so callers needn't check theirs.
  const auto mark = [&](std::pair<int, int> edge, int look) {
    const std::pair<int, int> key = std::minmax(edge.first, edge.second);
    const auto it = std::find(graph_.edges.begin(), graph_.edges.end(), key);
    if (it != graph_.edges.end())
      looks.edges[static_cast<std::size_t>(it - graph_.edges.begin())] |= look;
  };
  const auto ring = [&](int v, int look) {
    if (v >= 1 && v <= graph_.n) looks.vertices[static_cast<std::size_t>(v)] |= look;
  };
  if (const auto& frame = playback_) {
    for (const auto& edge : frame->consumed) mark(edge, kFaded);
    mark(frame->written, kWritten);
    mark(frame->back, kBack);
    // `open` is a chain of vertices, and its neighbours form the edges. Starting at 1 makes an
    // empty or single-vertex chain mark no edge.
    for (std::size_t i = 1; i < frame->open.size(); ++i)
      mark({frame->open[i - 1], frame->open[i]}, kOpen);
    for (int v : frame->open) ring(v, kOpenRing);
    ring(frame->current, kCurrentRing);
  }
  if (const auto& marks = modeMarks_) {
    for (const auto& edge : marks->faded) mark(edge, kFaded);
    for (const auto& edge : marks->warned) mark(edge, kWarned);
    for (int v : marks->chosen) ring(v, kChosen);
    ring(marks->ringed, kRinged);
  }
  looks.markers = MarkerNumbers();
  looks.markerPlaces = layout_.markers;
  return looks;
}

// Finds edges and vertices by the current layout, so both looks must belong to the same routes and
// centres; PlacesChangedSince makes sure of that first. Markers carry their own places, because
// they may move between the two.
std::vector<Box> PictureScene::ChangedPlaces(const SceneLooks& a, const SceneLooks& b) const {
  std::vector<Box> places;
  const auto grown = [](Box box, double by) {
    return Box{box.left - by, box.top - by, box.right + by, box.bottom + by};
  };
  // The widest mark on an edge is the written line's band, 4.5 edges wide with round ends; a
  // pixel more for the antialiasing.
  const double edgeWidth = std::max(2.0, geometry_.vertex / 6);
  const double edgeRoom = edgeWidth * 4.5 / 2 + 2;
  for (std::size_t i = 0; i < layout_.routes.size(); ++i) {
    // Looks are never negative, so -1 makes an entry present on one side only count as changed.
    const int before = i < a.edges.size() ? a.edges[i] : -1;
    const int after = i < b.edges.size() ? b.edges[i] : -1;
    if (before == after) continue;
    const EdgeRoute& route = layout_.routes[i];
    if (!route.Straight()) {
      places.push_back(grown(route.Hull(), edgeRoom));
      continue;
    }
    // A straight edge as a chain of small boxes along it: the box round a long slanting edge
    // would take in much of the drawing.
    const Point along = route.to - route.from;
    // With a disc radius of 24 the edge is 4 wide and edgeRoom is 11, so pieces are at most 88
    // long: an edge of 300 gets 4 boxes of 75. At least one piece remains for an edge of no
    // length.
    const int pieces = std::max(1, static_cast<int>(std::ceil(Length(along) / (8 * edgeRoom))));
    for (int k = 0; k < pieces; ++k) {
      const Point p = route.from + along * (static_cast<double>(k) / pieces);
      const Point q = route.from + along * (static_cast<double>(k + 1) / pieces);
      places.push_back(
          grown(Box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)},
                edgeRoom));
    }
  }
  // A vertex's widest ring is one and a half discs.
  for (std::size_t v = 1; v < layout_.centres.size(); ++v) {
    const int before = v < a.vertices.size() ? a.vertices[v] : -1;
    const int after = v < b.vertices.size() ? b.vertices[v] : -1;
    if (before == after) continue;
    const double r = layout_.radius * 1.5 + 2;
    places.push_back(Box::Around(layout_.centres[v], 2 * r, 2 * r));
  }
  // A marker with its arrowhead (1.6 radii from its centre) and its halo.
  const double halo = std::max(1.5, layout_.markerRadius * 0.16);
  // The full side of the box, not half of it: a marker radius of 10 gives a halo of 1.6 and a side
  // of 2 * (16 + 3.2) + 4 = 42.4.
  const double markerRoom = 2 * (layout_.markerRadius * 1.6 + 2 * halo) + 4;
  const std::size_t markers = std::max(a.markerPlaces.size(), b.markerPlaces.size());
  for (std::size_t i = 0; i < markers; ++i) {
    const bool inA = i < a.markerPlaces.size() && i < a.markers.size();
    const bool inB = i < b.markerPlaces.size() && i < b.markers.size();
    if (inA && inB && a.markers[i] == b.markers[i] && a.markerPlaces[i] == b.markerPlaces[i])
      continue;
    // The old place needs redrawing to remove the marker and the new one to show it, so a moved
    // marker adds two boxes. A number of 0 was not drawn and adds none.
    if (inA && a.markers[i] != 0)
      places.push_back(Box::Around(a.markerPlaces[i].centre, markerRoom, markerRoom));
    if (inB && b.markers[i] != 0)
      places.push_back(Box::Around(b.markerPlaces[i].centre, markerRoom, markerRoom));
  }
  return places;
}

// Taken before a change, this is what PlacesChangedSince compares the scene with afterwards.
SceneShot PictureScene::Shot() const {
  SceneShot shot{geometry_,
                 layout_.centres,
                 layout_.routes,
                 layout_.degreeLabels,
                 texts_,
                 DegreesShown(),
                 PiecesShown(),
                 OddShown(),
                 {},
                 {},
                 Looks()};
  // Without mode marks both lists stay empty, which matches the empty lists PlacesChangedSince
  // assumes in that case.
  if (modeMarks_) {
    shot.strokes = modeMarks_->strokes;
    shot.doubled = modeMarks_->doubled;
  }
  return shot;
}

// No value means that the whole picture must be redrawn; an empty list means that nothing changed.
std::optional<std::vector<Box>> PictureScene::PlacesChangedSince(const SceneShot& before) const {
  // The markers' size follows the walk's length; it changes the markers alone.
  PictureGeometry then = before.geometry;
  // Giving the old geometry today's marker sizes keeps them out of the comparison below; they are
  // dealt with separately further down.
  then.marker = geometry_.marker;
  then.markerFont = geometry_.markerFont;
  if (!(then == geometry_) || before.centres != layout_.centres ||
      before.routes != layout_.routes || before.degreeLabels != layout_.degreeLabels ||
      before.degreesShown != DegreesShown() || before.piecesShown != PiecesShown() ||
      before.oddShown != OddShown() ||
      before.strokes != (modeMarks_ ? modeMarks_->strokes : std::vector<std::vector<int>>()) ||
      before.doubled != (modeMarks_ ? modeMarks_->doubled : std::vector<std::pair<int, int>>()))
    return std::nullopt;
  // Reached only with routes and centres unchanged, as ChangedPlaces requires.
  std::vector<Box> places = ChangedPlaces(before.looks, Looks());
  // ChangedPlaces skips markers with the same number and place and measures by the current radius
  // alone, so a change of size needs boxes of its own.
  if (before.geometry.marker != geometry_.marker ||
      before.geometry.markerFont != geometry_.markerFont) {
    // Every marker drawn then and now, at the larger size.
    const double r = std::max(before.geometry.marker, geometry_.marker);
    const double room = 2 * (r * 1.6 + 2 * std::max(1.5, r * 0.16)) + 4;
    const SceneLooks now = Looks();
    for (const SceneLooks* looks : {&before.looks, &now}) {
      for (std::size_t i = 0; i < looks->markerPlaces.size() && i < looks->markers.size(); ++i) {
        if (looks->markers[i] != 0)
          places.push_back(Box::Around(looks->markerPlaces[i].centre, room, room));
      }
    }
  }
  // The geometry was found equal above, so the old and the new texts share the same areas.
  if (before.texts != texts_) {
    places.push_back(geometry_.texts.AsBox());
    if (geometry_.HasHint()) places.push_back(geometry_.hint.AsBox());
  }
  return places;
}

// PlaceAll measures this very text for the label's box, so a change here changes the room the
// labels are given.
std::string PictureScene::DegreeLabel(int degree) { return "ст. " + std::to_string(degree); }

}  // namespace eulerpath
