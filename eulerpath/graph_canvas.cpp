#include "eulerpath/graph_canvas.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "eulerpath/picture_accessibility.h"
#include "eulerpath/playback_drawing.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

namespace {

// The colours of the main window's picture, and one more for each further piece of a graph.
const QColor kInk(0x1f, 0x2f, 0x4f);
const QColor kStroke(0xc0, 0x39, 0x2b);
const QColor kVertex(0xfd, 0xf6, 0xe3);
const QColor kOdd(0xf7, 0xc9, 0x5c);
const QColor kIsolated(0x95, 0xa5, 0xa6);
const QColor kPaperTop(0xf4, 0xf8, 0xfc);
const QColor kPaperBottom(0xd9, 0xe6, 0xf2);
const QColor kPieces[] = {kInk, QColor(0x1e, 0x84, 0x49), QColor(0x7d, 0x3c, 0x98),
                          QColor(0xb9, 0x77, 0x0e), QColor(0x11, 0x7a, 0x8b)};

const char kHint[] = "Проведите мышью от вершины к вершине, чтобы добавить или убрать ребро";
const char kEarlierAnswer[] = "Список в окне «Ответ» относится к прежнему графу";
const char kGestures[] =
    "Проведите мышью от вершины к вершине, чтобы добавить или убрать ребро. Перетащите вершину "
    "на свободное место, чтобы передвинуть её: рёбра от этого не меняются.";

QFont PictureFont(double pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// How far a step marker's arrowhead reaches from its centre, in marker radii.
const double kMarkerTip = MarkerTip(StepMarker{{0, 0}, {1, 0}}, 1).x;

// The walk's line repeats what the numbered arrows show: a smaller letter leaves the drawing room.
double ParagraphFont(int i, double font) { return i == 2 ? font * 0.85 : font; }

QPointF ToQt(Point p) { return {p.x, p.y}; }
Point FromQt(QPointF p) { return {p.x(), p.y()}; }
Box BoxOf(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
QRectF RectOf(const Box& b) { return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)); }

}  // namespace

// Where things go for one size: a hint line on top while there is one, the graph's drawing, the
// texts below.
struct GraphCanvas::Geometry {
  QSizeF size;
  bool screen = true;
  double font = 0;  // the texts' pixel height
  QRectF texts;     // the verdict, the reason, the walk and the line on an earlier answer
  QRectF hint;      // empty when there is none
  double hintFont = 0;
  QRectF drawing;         // where vertices, degree labels and step markers stand
  QPointF centre;         // of the circle
  double radius = 0;      // of the circle
  double vertex = 0;      // a vertex's radius
  double degreeFont = 0;  // of the degree labels
  double markerFont = 0;  // of the step numbers
  double marker = 0;      // a step marker's radius
};

GraphCanvas::GraphCanvas(platform::qt::Dispatcher& dispatcher, InputState& state, QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state) {
  InstallPictureAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the vertex under the mouse is highlighted
  setToolTip(QString::fromUtf8(kGestures));
  walk_ = state_.AnswerFitsMatrix() ? WalkOfAnswer(state_.AnswerEdges()) : std::vector<int>();
  state_.AddObserver(this);
  tellAccessibility();
}

GraphCanvas::~GraphCanvas() { state_.RemoveObserver(this); }

const char GraphCanvas::kAnswerHidden[] = "Ответ появится после проверки";

void GraphCanvas::SetAnswerHiddenUntilChecked(bool hide) {
  if (hideUntilChecked_ == hide) return;
  hideUntilChecked_ = hide;
  tellAccessibility();
  Redraw();
}

void GraphCanvas::SetPlaybackFrame(std::optional<PlaybackFrame> frame) {
  frame_ = std::move(frame);
  tellAccessibility();
  Redraw();
}

void GraphCanvas::Redraw() {
  drawn_ = QPixmap();
  update();
}

void GraphCanvas::resizeEvent(QResizeEvent* event) {
  drawn_ = QPixmap();
  labels_.clear();  // laid out for the old size's fonts
  paragraphs_.clear();
  QWidget::resizeEvent(event);
}

void GraphCanvas::InputChanged(InputState::Changes changes) {
  // The walk stays drawn exactly while the answer fits the matrix.
  if (changes & (InputState::kAnswer | InputState::kFit)) {
    walk_ = state_.AnswerFitsMatrix() ? WalkOfAnswer(state_.AnswerEdges()) : std::vector<int>();
  }
  if (!(changes &
        (InputState::kMatrix | InputState::kAnswer | InputState::kFit | InputState::kChecked)))
    return;
  // A matrix changed under a drag (the count picked or the matrix reset by the keyboard in the
  // input window while the mouse holds the drag) may have lost the drag's vertex, and the cell it
  // would toggle is no longer the one it was aimed at: the drag ends without effect.
  stale_ = true;
  if (changes & InputState::kMatrix) cancelDrag();
  tellAccessibility();
  Redraw();
}

void GraphCanvas::cancelDrag() {
  if (hovered_ > VertexCount()) setHovered(0);  // gone with a smaller count
  if (dragFrom_ == 0) return;
  dragFrom_ = 0;
  dragging_ = false;
  update();
}

void GraphCanvas::refresh() const {
  if (!stale_) return;
  stale_ = false;
  paragraphs_.clear();  // laid out for the old texts
  layout_.reset();
  graph_ = GraphOfGrid(state_.Matrix());
  explanation_ = Explain(graph_);
  if (graph_.n != laidOutFor_) {
    moved_.clear();
    laidOutFor_ = graph_.n;
  }
}

void GraphCanvas::tellAccessibility() {
  QString description = ReasonText();
  if (frame_) description = Text(frame_->text) + QLatin1Char('\n') + description;
  for (const QString& line : {WalkLine(), EarlierAnswerLine()}) {
    if (!line.isEmpty()) description += QLatin1Char('\n') + line;
  }
  const QString name = VerdictText();
  if (accessibleName() != name) setAccessibleName(name);
  if (accessibleDescription() != description) setAccessibleDescription(description);
  // The vertices: a new count changes the drawing's children, a new degree a vertex's name.
  const int n = VertexCount();
  std::vector<QString> names;
  for (int v = 1; v <= n; ++v) names.push_back(VertexName(v));
  if (QAccessible::isActive()) {
    if (n != toldVertices_) {
      QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&reorder);
    }
    for (int v = 1; v <= std::min(n, toldVertices_); ++v) {
      if (names[v - 1] == toldNames_[v - 1]) continue;
      if (QAccessibleInterface* vertex = AccessibleVertex(*this, v)) {
        QAccessibleEvent renamed(vertex, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
      }
    }
  }
  toldVertices_ = n;
  toldNames_ = std::move(names);
}

void GraphCanvas::SetEarlierAnswerShown(bool shown) {
  if (earlierAnswer_ == shown) return;
  earlierAnswer_ = shown;
  tellAccessibility();
  Redraw();
}

QString GraphCanvas::VerdictText() const {
  if (AnswerHidden()) return QString::fromUtf8(kAnswerHidden);
  refresh();
  return Text(explanation_.message);
}

QString GraphCanvas::ReasonText() const {
  if (AnswerHidden()) {
    return QStringLiteral(
        "Найдите по степеням вершин, есть ли эйлеров цикл или путь, и нажмите "
        "«Проверка».");
  }
  refresh();
  return Text(explanation_.reason);
}

QString GraphCanvas::WalkLine() const { return walk_.empty() ? QString() : Text(WalkText(walk_)); }

QString GraphCanvas::EarlierAnswerLine() const {
  return earlierAnswer_ ? QString::fromUtf8(kEarlierAnswer) : QString();
}

QString GraphCanvas::HintLine() const { return edited_ ? QString() : QString::fromUtf8(kHint); }

GraphCanvas::Geometry GraphCanvas::geometryFor(QSizeF size, bool screen) const {
  refresh();
  Geometry g;
  g.size = size;
  g.screen = screen;
  // Large enough to read from the back of a classroom at full screen, never below a menu's size.
  g.font = std::clamp(size.height() / 34, 13.0, 40.0);
  const double margin = g.font;
  const double width = std::max(1.0, size.width() - 2 * margin);
  double textHeight = 0;
  for (int i = 0; i < (screen ? 4 : 3); ++i) {
    if (const QStaticText* text = paragraph(i, ParagraphFont(i, g.font), width)) {
      textHeight += text->size().height() + g.font * 0.3;
    }
  }
  textHeight = std::min(textHeight, size.height() * 0.45);
  g.texts = QRectF(margin, size.height() - margin - textHeight, width, textHeight);
  double top = margin / 2;
  if (screen && !HintLine().isEmpty()) {
    // One line where the width allows, in a smaller letter if need be, never below 10 pixels.
    const double natural = g.font * 0.85;
    const double advance = QFontMetricsF(PictureFont(natural)).horizontalAdvance(HintLine()) + 1;
    g.hintFont = std::max(10.0, std::min(natural, natural * width / advance));
    const QStaticText* hint = paragraph(4, g.hintFont, width);
    g.hint = QRectF(margin, top, width, hint->size().height());
    top = g.hint.bottom() + g.font * 0.2;
  }
  g.drawing = QRectF(margin / 2, top, size.width() - margin,
                     std::max(1.0, g.texts.top() - margin / 2 - top));
  const QRectF circle = g.drawing.adjusted(margin / 2, margin / 2, -margin / 2, -margin / 2);
  const double half = std::max(1.0, std::min(circle.width(), circle.height()) / 2);
  g.vertex = std::clamp(half * 0.09, 9.0, 44.0);
  g.radius = std::max(1.0, half - g.vertex * 2.2);  // room for the degree outside the vertex
  g.centre = circle.center();
  g.degreeFont = g.vertex * 0.75;
  // Step numbers no smaller than a menu's letters, larger where few steps leave room; the marker
  // holds the widest of them.
  g.markerFont = std::max(11.0, g.vertex * (walk_.size() > 21 ? 0.8 : 0.9));
  const QFontMetricsF metrics(PictureFont(g.markerFont, true));
  const QString widest = walk_.size() > 10 ? QStringLiteral("88") : QStringLiteral("8");
  g.marker = std::max(metrics.horizontalAdvance(widest), metrics.capHeight() * 1.4) / 2 +
             g.markerFont * 0.15;
  return g;
}

const PictureLayout& GraphCanvas::layoutFor(const Geometry& g) const {
  refresh();
  if (layout_ && layoutArea_ == g.drawing) return *layout_;
  std::vector<Point> centres(graph_.n + 1);
  std::vector<Point> labelSizes(graph_.n + 1);
  const std::vector<Spot> circle = CircleLayout(graph_.n);
  const QFont degree = PictureFont(g.degreeFont);
  for (int v = 1; v <= graph_.n; ++v) {
    const auto moved = moved_.find(v);
    const Spot spot = moved != moved_.end() ? moved->second : circle[v];
    centres[v] = FromQt(g.centre) + Point{spot.x, spot.y} * g.radius;
    const QSizeF size = label(QStringLiteral("ст. %1").arg(graph_.degree[v]), degree).size();
    labelSizes[v] = {size.width(), size.height()};
  }
  layout_ = LayOutPicture(graph_, walk_, std::move(centres), g.vertex, labelSizes, g.marker,
                          BoxOf(g.drawing), FromQt(g.centre));
  layoutArea_ = g.drawing;
  return *layout_;
}

const PictureLayout& GraphCanvas::Layout() const { return layoutFor(geometryFor(size())); }

QPointF GraphCanvas::centreOf(int v, const Geometry& geometry) const {
  const PictureLayout& layout = layoutFor(geometry);
  return v >= 1 && v < static_cast<int>(layout.centres.size()) ? ToQt(layout.centres[v])
                                                               : geometry.centre;
}

int GraphCanvas::VertexCount() const {
  refresh();
  return graph_.n;
}

QPointF GraphCanvas::VertexCentre(int v) const { return centreOf(v, geometryFor(size())); }

QRectF GraphCanvas::VertexDisc(int v) const {
  const Geometry geometry = geometryFor(size());
  const double r = geometry.vertex;
  return QRectF(centreOf(v, geometry) - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

QString GraphCanvas::VertexName(int v) const {
  refresh();
  return v >= 1 && v <= graph_.n ? Text(eulerpath::VertexName(v, graph_.degree[v])) : QString();
}

int GraphCanvas::VertexAt(QPointF point) const {
  const Geometry geometry = geometryFor(size());
  // The last drawn lies on top.
  for (int v = graph_.n; v >= 1; --v) {
    if (QLineF(point, centreOf(v, geometry)).length() <= geometry.vertex * 1.2) return v;
  }
  return 0;
}

void GraphCanvas::Render(QPainter& painter, QSizeF size, Backdrop backdrop) const {
  render(painter, size, backdrop, false);
}

void GraphCanvas::render(QPainter& painter, QSizeF size, Backdrop backdrop, bool screen) const {
  refresh();
  const Geometry geometry = geometryFor(size, screen);
  painter.save();
  // The paper darkens downwards in bands too fine to see, much quicker to fill than a gradient.
  // Whole pixels and no antialiasing, so that no seam shows between them.
  constexpr int kBands = 48;
  const int height = static_cast<int>(std::ceil(size.height()));
  for (int band = 0; backdrop == Backdrop::kPaper && band < kBands; ++band) {
    const int top = height * band / kBands;
    const int bottom = height * (band + 1) / kBands;
    const double f = (band + 0.5) / kBands;
    const QColor colour =
        QColor::fromRgbF(kPaperTop.redF() + (kPaperBottom.redF() - kPaperTop.redF()) * f,
                         kPaperTop.greenF() + (kPaperBottom.greenF() - kPaperTop.greenF()) * f,
                         kPaperTop.blueF() + (kPaperBottom.blueF() - kPaperTop.blueF()) * f);
    painter.fillRect(QRectF(0, top, std::ceil(size.width()), bottom - top), colour);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawEdges(painter, geometry);
  if (frame_)
    DrawPlayback(painter, layoutFor(geometry), graph_.edges, *frame_,
                 std::max(2.0, geometry.vertex / 6));
  drawVertices(painter, geometry);
  if (!frame_) drawWalk(painter, geometry);
  drawTexts(painter, geometry);
  painter.restore();
}

void GraphCanvas::drawEdges(QPainter& painter, const Geometry& geometry) const {
  const PictureLayout& layout = layoutFor(geometry);
  const bool pieces = explanation_.pieces.size() > 1 && !AnswerHidden();
  const double width = std::max(2.0, geometry.vertex / 6);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < graph_.edges.size(); ++i) {
    const int piece = pieces ? explanation_.piece[graph_.edges[i].first] : 0;
    painter.setPen(
        QPen(kPieces[std::max(0, piece) % std::size(kPieces)], width, Qt::SolidLine, Qt::FlatCap));
    const EdgeRoute& route = layout.routes[i];
    if (route.Straight()) {
      painter.drawLine(ToQt(route.from), ToQt(route.to));
    } else {
      QPainterPath path(ToQt(route.from));
      path.quadTo(ToQt(route.control), ToQt(route.to));
      painter.drawPath(path);
    }
  }
}

namespace {

// A step marker at `centre` pointing along `heading` (a unit vector): the red disc of radius `r`
// with its arrowhead, on a pale halo `halo` wide that parts it from the edges it lies over.
void DrawPin(QPainter& painter, QPointF centre, QPointF heading, double r, double halo) {
  const auto turned = [&](double angle) {
    return QPointF(heading.x() * std::cos(angle) - heading.y() * std::sin(angle),
                   heading.x() * std::sin(angle) + heading.y() * std::cos(angle));
  };
  const QPointF tip = centre + heading * (r * kMarkerTip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPaperTop);
  painter.drawEllipse(centre, r + halo, r + halo);
  painter.drawPolygon(QPolygonF{tip + heading * (halo * 2), centre + turned(0.9) * (r + halo),
                                centre + turned(-0.9) * (r + halo)});
  painter.setBrush(kStroke);
  painter.drawEllipse(centre, r, r);
  painter.drawPolygon(QPolygonF{tip, centre + turned(0.9) * r, centre + turned(-0.9) * r});
}

}  // namespace

void GraphCanvas::drawWalk(QPainter& painter, const Geometry& geometry) const {
  const PictureLayout& layout = layoutFor(geometry);
  const double r = geometry.marker;
  const double halo = std::max(1.5, r * 0.16);
  // On pixels each marker is stamped from one drawn once for its direction, which is much quicker
  // than drawing forty of them shape by shape; in a PDF they stay shapes.
  const bool pixels = painter.paintEngine()->type() == QPaintEngine::Raster;
  const qreal ratio = painter.device()->devicePixelRatioF();
  painter.setFont(PictureFont(geometry.markerFont, true));
  for (std::size_t i = 0; i < layout.markers.size(); ++i) {
    const StepMarker& marker = layout.markers[i];
    const QPointF centre = ToQt(marker.centre);
    if (pixels) {
      const QPixmap& pin =
          markerPin(r, halo, ratio, std::atan2(marker.heading.y, marker.heading.x));
      const QSizeF size = pin.deviceIndependentSize();
      painter.drawPixmap(centre - QPointF(size.width(), size.height()) / 2, pin);
    } else {
      DrawPin(painter, centre, ToQt(marker.heading), r, halo);
    }
    painter.setPen(Qt::white);
    drawLabel(painter, centre, QString::number(i + 1));
  }
}

const QPixmap& GraphCanvas::markerPin(double r, double halo, qreal ratio, double angle) const {
  // Directions a degree apart: the arrowhead's tip then lies within a pixel of its edge.
  constexpr int kDirections = 360;
  if (pinRadius_ != r || pinRatio_ != ratio) {
    pins_.clear();
    pinRadius_ = r;
    pinRatio_ = ratio;
  }
  const int direction =
      static_cast<int>(std::lround(angle / (2 * std::numbers::pi) * kDirections) + kDirections) %
      kDirections;
  QPixmap& pin = pins_[direction];
  if (pin.isNull()) {
    const double side = 2 * std::ceil(r * kMarkerTip + 2 * halo) + 2;
    pin = QPixmap((QSizeF(side, side) * ratio).toSize());
    pin.setDevicePixelRatio(ratio);
    pin.fill(Qt::transparent);
    QPainter painter(&pin);
    painter.setRenderHint(QPainter::Antialiasing);
    const double a = 2 * std::numbers::pi * direction / kDirections;
    DrawPin(painter, QPointF(side / 2, side / 2), QPointF(std::cos(a), std::sin(a)), r, halo);
  }
  return pin;
}

void GraphCanvas::drawVertices(QPainter& painter, const Geometry& geometry) const {
  const PictureLayout& layout = layoutFor(geometry);
  const bool pieces = explanation_.pieces.size() > 1 && !AnswerHidden();
  const double r = geometry.vertex;
  const QFont number = PictureFont(r * 1.05, true);
  const QFont degree = PictureFont(geometry.degreeFont);
  const bool hidden = AnswerHidden();
  for (int v = 1; v <= graph_.n; ++v) {
    const QPointF centre = ToQt(layout.centres[v]);
    const int deg = graph_.degree[v];
    const bool odd = deg % 2 == 1 && !hidden;  // marked as odd
    QPen pen(kInk, std::max(1.5, r / 7));
    QBrush fill(kVertex);
    if (deg == 0) {
      pen = QPen(kIsolated, std::max(1.5, r / 7), Qt::DashLine);
      fill = QColor(0xee, 0xf1, 0xf2);
    } else {
      if (pieces) pen.setColor(kPieces[explanation_.piece[v] % std::size(kPieces)]);
      if (odd) {
        fill = kOdd;
        pen = QPen(kStroke, std::max(2.0, r / 5));
      }
    }
    if (pen.style() == Qt::SolidLine) {
      // The outline as a disc under the vertex: filled, not stroked, which is much quicker.
      const double half = pen.widthF() / 2;
      painter.setPen(Qt::NoPen);
      painter.setBrush(pen.color());
      painter.drawEllipse(centre, r + half, r + half);
      painter.setBrush(fill);
      painter.drawEllipse(centre, r - half, r - half);
    } else {
      painter.setPen(pen);
      painter.setBrush(fill);
      painter.drawEllipse(centre, r, r);
    }
    painter.setPen(deg == 0 ? kIsolated : kInk);
    painter.setFont(number);
    drawLabel(painter, centre, QString::number(v));
    painter.setPen(odd ? kStroke : (deg == 0 ? kIsolated : kInk));
    painter.setFont(degree);
    drawLabel(painter, RectOf(layout.degreeLabels[v]).center(), QStringLiteral("ст. %1").arg(deg));
  }
}

const QStaticText& GraphCanvas::label(const QString& text, const QFont& font) const {
  // Laid out once for each text and font: the same numbers are drawn at every redraw.
  QStaticText& laidOut = labels_[text + QLatin1Char('\n') + font.key()];
  if (laidOut.text().isEmpty()) {
    laidOut.setText(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare({}, font);
  }
  return laidOut;
}

void GraphCanvas::drawLabel(QPainter& painter, QPointF centre, const QString& text) const {
  const QStaticText& laidOut = label(text, painter.font());
  const QSizeF size = laidOut.size();
  painter.drawStaticText(centre - QPointF(size.width(), size.height()) / 2, laidOut);
}

const QStaticText* GraphCanvas::paragraph(int i, double font, double width) const {
  const QString texts[] = {VerdictText(), ReasonText(), WalkLine(), EarlierAnswerLine(),
                           HintLine()};
  const QString& text = texts[i];
  if (text.isEmpty()) return nullptr;
  const QString key = QStringLiteral("%1 %2 %3\n").arg(i).arg(font).arg(width) + text;
  QStaticText& laidOut = paragraphs_[key];
  if (laidOut.text().isEmpty()) {
    laidOut.setText(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setTextWidth(width);
    laidOut.prepare({}, PictureFont(font, i == 0));
  }
  return &laidOut;
}

void GraphCanvas::drawTexts(QPainter& painter, const Geometry& geometry) const {
  painter.save();
  if (!geometry.hint.isEmpty()) {
    painter.setFont(PictureFont(geometry.hintFont));
    painter.setPen(kIsolated.darker(130));
    painter.drawStaticText(geometry.hint.topLeft(),
                           *paragraph(4, geometry.hintFont, geometry.hint.width()));
  }
  painter.setClipRect(geometry.texts);  // a walk too long for its room is cut, not drawn over
  double top = geometry.texts.top();
  for (int i = 0; i < (geometry.screen ? 4 : 3); ++i) {
    const double font = ParagraphFont(i, geometry.font);
    const QStaticText* text = paragraph(i, font, geometry.texts.width());
    if (!text) continue;
    painter.setFont(PictureFont(font, i == 0));
    painter.setPen(i >= 2 ? kStroke : kInk);
    painter.drawStaticText(QPointF(geometry.texts.left(), top), *text);
    top += text->size().height() + geometry.font * 0.3;
  }
  painter.restore();
}

QImage GraphCanvas::Image(qreal scale) const {
  QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  Render(painter, size());
  return image;
}

void GraphCanvas::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
    drawn_ = QPixmap(size() * ratio);
    drawn_.setDevicePixelRatio(ratio);
    QPainter into(&drawn_);
    render(into, size(), Backdrop::kPaper, true);
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, drawn_);
  drawGesture(painter);
}

void GraphCanvas::drawGesture(QPainter& painter) const {
  const bool drag = dragging_ && dragFrom_ != 0;
  if (!drag && hovered_ == 0) return;
  const Geometry geometry = geometryFor(size());
  const double r = geometry.vertex;
  const double line = std::max(2.0, r / 6);
  painter.setRenderHint(QPainter::Antialiasing);
  const int target = drag ? VertexAt(dragAt_) : 0;
  const int ringed = drag ? (target != dragFrom_ ? target : 0) : hovered_;
  if (ringed != 0) {
    painter.setPen(QPen(QColor(kStroke.red(), kStroke.green(), kStroke.blue(), 110), line * 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centreOf(ringed, geometry), r * 1.35, r * 1.35);
  }
  if (!drag || target == dragFrom_) return;
  const QPointF from = centreOf(dragFrom_, geometry);
  if (target != 0) {
    // The edge the release will draw or take away, with a sign saying which.
    const QPointF to = centreOf(target, geometry);
    painter.setPen(QPen(kStroke, line, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(from, to);
    const bool joined = state_.Matrix().Cells(target, dragFrom_) == "1";
    const QPointF middle = (from + to) / 2;
    painter.setPen(QPen(kStroke, line));
    painter.setBrush(kPaperTop);
    painter.drawEllipse(middle, r * 0.6, r * 0.6);
    painter.setFont(PictureFont(r, true));
    drawLabel(painter, middle, joined ? QStringLiteral("−") : QStringLiteral("+"));
    return;
  }
  // Where the vertex will stand: its outline, dashed, with its number; the edges stay.
  const PictureLayout& layout = layoutFor(geometry);
  const QPointF spot =
      ToQt(DropSpot(FromQt(dragAt_), dragFrom_, layout.centres, r, BoxOf(geometry.drawing)));
  painter.setPen(QPen(kInk, line / 2, Qt::DotLine));
  painter.drawLine(from, spot);
  painter.setPen(QPen(kInk, line, Qt::DashLine));
  painter.setBrush(QColor(kVertex.red(), kVertex.green(), kVertex.blue(), 200));
  painter.drawEllipse(spot, r, r);
  painter.setFont(PictureFont(r * 1.05, true));
  drawLabel(painter, spot, QString::number(dragFrom_));
}

void GraphCanvas::setHovered(int v) {
  if (v == hovered_) return;
  hovered_ = v;
  if (v != 0) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
  update();
}

void GraphCanvas::leaveEvent(QEvent* event) {
  if (!dragging_) setHovered(0);
  QWidget::leaveEvent(event);
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragFrom_ = VertexAt(event->position());
  dragging_ = false;
  pressedAt_ = dragAt_ = event->position();
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
  setHovered(VertexAt(event->position()));
  if (dragFrom_ == 0 || !(event->buttons() & Qt::LeftButton)) return;
  dragAt_ = event->position();
  if ((dragAt_ - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
  }
  if (dragging_) update();
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragFrom_ == 0) return;
  const int from = dragFrom_;
  const bool dragged = dragging_;
  dragFrom_ = 0;
  dragging_ = false;
  update();
  if (!dragged) return;
  const QPointF at = event->position();
  const int to = VertexAt(at);
  if (to == from) return;
  if (to != 0) {
    // The same as a click on the matrix cell: the mirror pair toggles and the cell is current.
    edited_ = true;
    Redraw();
    dispatcher_.Run([&] { state_.Matrix().SelectCell(to, from); });
    return;
  }
  // A move, and nothing else: inside the drawing, off the other discs.
  const Geometry geometry = geometryFor(size());
  const Point spot = DropSpot(FromQt(at), from, layoutFor(geometry).centres, geometry.vertex,
                              BoxOf(geometry.drawing));
  const QPointF unit = (ToQt(spot) - geometry.centre) / geometry.radius;
  moved_[from] = Spot{unit.x(), unit.y()};
  layout_.reset();
  Redraw();
}

}  // namespace eulerpath
