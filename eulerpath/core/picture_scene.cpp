// PictureScene: the picture's texts, geometry and layout derived once from what it shows.
#include "eulerpath/core/picture_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "eulerpath/core/examples.h"

namespace eulerpath {

namespace {

const char kReasonHidden[] =
    "Найдите по степеням вершин, есть ли эйлеров цикл или путь, и нажмите «Проверка».";
const char kHint[] = "Проведите мышью от вершины к вершине, чтобы добавить или убрать ребро";
const char kEarlierAnswer[] = "Список в окне «Ответ» относится к прежнему графу";

}  // namespace

PictureScene::PictureScene() {
  explanation_ = Explain(graph_);
  Retext();
}

void PictureScene::SetGraph(Graph graph) {
  // A whole graph at once (an example, a paste) rather than an edge drawn or taken away.
  std::vector<std::pair<int, int>> apart;
  std::set_symmetric_difference(graph_.edges.begin(), graph_.edges.end(), graph.edges.begin(),
                                graph.edges.end(), std::back_inserter(apart));
  const bool whole = graph.n != graph_.n || apart.size() > 1;
  graph_ = std::move(graph);
  explanation_ = Explain(graph_);
  if (graph_.n != movedFor_) {
    moved_.clear();
    movedFor_ = graph_.n;
    examplePlaced_ = false;
  }
  if (whole) {
    const std::vector<Spot>* places = ExamplePlaces(graph_);
    // An example's places go with it; the user's own moves stay for another graph.
    if (places || examplePlaced_) moved_.clear();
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

int PictureScene::EdgeAt(Point point, double reach) const {
  // Each route sampled finely enough for a vertex's width: a press near the line finds it.
  int nearest = -1;
  double best = reach * reach;
  for (std::size_t i = 0; i < layout_.routes.size(); ++i) {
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

void PictureScene::Retext() {
  auto text = [&](Paragraph p) -> std::string& { return texts_[static_cast<int>(p)]; };
  text(Paragraph::kVerdict) = answerHidden_ ? kAnswerHiddenText : explanation_.message;
  text(Paragraph::kReason) = modeMarks_ && !modeMarks_->reasonLine.empty() ? modeMarks_->reasonLine
                             : answerHidden_                               ? kReasonHidden
                                                                           : explanation_.reason;
  text(Paragraph::kWalk) = modeMarks_ && !modeMarks_->walkLine.empty() ? modeMarks_->walkLine
                           : walk_.empty()                             ? std::string()
                                                                       : WalkText(walk_);
  text(Paragraph::kEarlierAnswer) = earlierAnswer_ ? kEarlierAnswer : "";
  text(Paragraph::kHint) = hint_ ? kHint : "";
}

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
  textHeight = std::min(textHeight, height * 0.45);
  g.texts = {margin, height - margin - textHeight, textWidth, textHeight};
  double top = margin / 2;
  const std::string& hint = Text(Paragraph::kHint);
  if (screen && !hint.empty()) {
    // One line where the width allows, in a smaller letter if need be, never below 10 pixels.
    const double natural = g.font * 0.85;
    const double advance = measure.Advance(hint, natural, false) + 1;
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
  g.vertex = std::clamp(half * 0.09, 9.0, 44.0);
  g.radius = std::max(1.0, half - g.vertex * 2.2);  // room for the degree outside the vertex
  g.centre = circle.Centre();
  g.degreeFont = g.vertex * 0.75;
  // Step numbers no smaller than a menu's letters, larger where few steps leave room; the marker
  // holds the widest of them.
  g.markerFont = std::max(11.0, g.vertex * (walk_.size() > 21 ? 0.8 : 0.9));
  const std::string widest = walk_.size() > 10 ? "88" : "8";
  g.marker = std::max(measure.Advance(widest, g.markerFont, true),
                      measure.CapHeight(g.markerFont, true) * 1.4) /
                 2 +
             g.markerFont * 0.15;
  geometry_ = g;
  PlaceAll(measure);
}

void PictureScene::PlaceAll(TextMeasure& measure) {
  const PictureGeometry& g = geometry_;
  std::vector<Point> centres(graph_.n + 1);
  std::vector<Point> labelSizes(graph_.n + 1);
  const std::vector<Spot> circle = CircleLayout(graph_.n);
  for (int v = 1; v <= graph_.n; ++v) {
    const auto moved = moved_.find(v);
    const Spot spot = moved != moved_.end() ? moved->second : circle[v];
    centres[v] = g.centre + Point{spot.x, spot.y} * g.radius;
    labelSizes[v] = measure.LabelSize(DegreeLabel(graph_.degree[v]), g.degreeFont);
  }
  layout_ = LayOutPicture(graph_, walk_, std::move(centres), g.vertex, labelSizes, g.marker,
                          g.drawing.AsBox(), g.centre);
}

void PictureScene::Move(int v, Point at, TextMeasure& measure) {
  const Point spot = DropSpotOf(v, at);
  moved_[v] = Spot{(spot.x - geometry_.centre.x) / geometry_.radius,
                   (spot.y - geometry_.centre.y) / geometry_.radius};
  PlaceAll(measure);
}

Point PictureScene::VertexCentre(int v) const {
  return v >= 1 && v < static_cast<int>(layout_.centres.size()) ? layout_.centres[v]
                                                                : geometry_.centre;
}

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
    const std::pair<int, int> edge = std::minmax(walk_[i], walk_[i + 1]);
    const auto walked = std::find(frame->consumed.begin(), frame->consumed.end(), edge);
    if (walked != frame->consumed.end())
      numbers[i] = static_cast<int>(walked - frame->consumed.begin()) + 1;
  }
  return numbers;
}

std::string PictureScene::DegreeLabel(int degree) { return "ст. " + std::to_string(degree); }

}  // namespace eulerpath
