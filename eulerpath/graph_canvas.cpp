#include "eulerpath/graph_canvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <string>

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

QFont PictureFont(double pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Where things go for one size: the graph's circle above, the texts below.
struct GraphCanvas::Geometry {
  QSizeF size;
  double font = 0;    // the texts' pixel height
  QRectF texts;       // the verdict, the reason and the walk
  QPointF centre;     // of the circle
  double radius = 0;  // of the circle
  double vertex = 0;  // a vertex's radius
};

GraphCanvas::GraphCanvas(platform::qt::Dispatcher& dispatcher, InputState& state, QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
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
  stale_ = true;
  tellAccessibility();
  Redraw();
}

void GraphCanvas::refresh() const {
  if (!stale_) return;
  stale_ = false;
  paragraphs_.clear();  // laid out for the old texts
  graph_ = GraphOfGrid(state_.Matrix());
  explanation_ = Explain(graph_);
  if (graph_.n != laidOutFor_) {
    moved_.clear();
    laidOutFor_ = graph_.n;
  }
}

void GraphCanvas::tellAccessibility() {
  const QString name = VerdictText();
  const QString description =
      WalkLine().isEmpty() ? ReasonText() : ReasonText() + QLatin1Char('\n') + WalkLine();
  if (accessibleName() != name) setAccessibleName(name);
  if (accessibleDescription() != description) setAccessibleDescription(description);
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

GraphCanvas::Geometry GraphCanvas::geometryFor(QSizeF size) const {
  Geometry g;
  g.size = size;
  // Large enough to read from the back of a classroom at full screen, never below a menu's size.
  g.font = std::clamp(size.height() / 32, 13.0, 40.0);
  const double margin = g.font;
  const double width = std::max(1.0, size.width() - 2 * margin);
  double textHeight = 0;
  for (int i = 0; i < 3; ++i) {
    if (const QStaticText* text = paragraph(i, g.font, width)) {
      textHeight += text->size().height() + g.font * 0.3;
    }
  }
  textHeight = std::min(textHeight, size.height() * 0.5);
  g.texts = QRectF(margin, size.height() - margin - textHeight, width, textHeight);
  const QRectF area(margin, margin, width, std::max(1.0, g.texts.top() - 2 * margin));
  const double half = std::min(area.width(), area.height()) / 2;
  g.vertex = std::clamp(half * 0.09, 9.0, 44.0);
  g.radius = std::max(1.0, half - g.vertex * 2.4);  // room for the degree outside the vertex
  g.centre = area.center();
  return g;
}

QPointF GraphCanvas::centreOf(int v, const Geometry& geometry) const {
  const auto moved = moved_.find(v);
  const Spot spot = moved != moved_.end() ? moved->second : CircleLayout(graph_.n)[v];
  return geometry.centre + QPointF(spot.x, spot.y) * geometry.radius;
}

QPointF GraphCanvas::VertexCentre(int v) const {
  refresh();
  return centreOf(v, geometryFor(size()));
}

int GraphCanvas::vertexAt(QPointF point) const {
  refresh();
  const Geometry geometry = geometryFor(size());
  // The last drawn lies on top.
  for (int v = graph_.n; v >= 1; --v) {
    if (QLineF(point, centreOf(v, geometry)).length() <= geometry.vertex * 1.2) return v;
  }
  return 0;
}

void GraphCanvas::Render(QPainter& painter, QSizeF size) const {
  refresh();
  const Geometry geometry = geometryFor(size);
  painter.save();
  // The paper darkens downwards in bands too fine to see, much quicker to fill than a gradient.
  // Whole pixels and no antialiasing, so that no seam shows between them.
  constexpr int kBands = 48;
  const int height = static_cast<int>(std::ceil(size.height()));
  for (int band = 0; band < kBands; ++band) {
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
  drawWalk(painter, geometry);
  drawVertices(painter, geometry);
  drawTexts(painter, geometry);
  painter.restore();
}

void GraphCanvas::drawEdges(QPainter& painter, const Geometry& geometry) const {
  const bool pieces = explanation_.pieces.size() > 1 && !AnswerHidden();
  const double width = std::max(2.0, geometry.vertex / 6);
  for (const auto& [u, v] : graph_.edges) {
    const int piece = pieces ? explanation_.piece[u] : 0;
    painter.setPen(
        QPen(kPieces[std::max(0, piece) % std::size(kPieces)], width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centreOf(u, geometry), centreOf(v, geometry));
  }
}

void GraphCanvas::drawWalk(QPainter& painter, const Geometry& geometry) const {
  const double arrow = geometry.vertex * 0.75;
  painter.setFont(PictureFont(geometry.vertex * 0.85, true));
  for (std::size_t i = 1; i < walk_.size(); ++i) {
    if (walk_[i - 1] > graph_.n || walk_[i] > graph_.n) return;
    const QLineF edge(centreOf(walk_[i - 1], geometry), centreOf(walk_[i], geometry));
    if (edge.length() < 1) continue;
    const double angle = std::atan2(edge.dy(), edge.dx());
    const QPointF tip = edge.pointAt(0.62);
    QPolygonF head;
    head << tip << tip - QPointF(std::cos(angle - 0.4), std::sin(angle - 0.4)) * arrow
         << tip - QPointF(std::cos(angle + 0.4), std::sin(angle + 0.4)) * arrow;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStroke);
    painter.drawPolygon(head);
    // The step number beside the edge's middle, off to its left as it is walked.
    const QLineF normal = edge.normalVector().unitVector();
    const QPointF label =
        edge.pointAt(0.42) + QPointF(normal.dx(), normal.dy()) * geometry.vertex * 0.95;
    painter.setPen(kStroke);
    drawLabel(painter, label, QString::number(i));
  }
}

void GraphCanvas::drawVertices(QPainter& painter, const Geometry& geometry) const {
  const bool pieces = explanation_.pieces.size() > 1 && !AnswerHidden();
  const double r = geometry.vertex;
  const QFont number = PictureFont(r * 1.05, true);
  const QFont degree = PictureFont(r * 0.75);
  const bool hidden = AnswerHidden();
  for (int v = 1; v <= graph_.n; ++v) {
    const QPointF centre = centreOf(v, geometry);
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
    // The degree just outside the vertex, away from the middle of the drawing.
    QLineF out(geometry.centre, centre);
    if (out.length() < 1) out = QLineF(centre, centre - QPointF(0, 1));
    const QPointF at = centre + (QPointF(out.dx(), out.dy()) / out.length()) * r * 1.75;
    painter.setPen(odd ? kStroke : (deg == 0 ? kIsolated : kInk));
    painter.setFont(degree);
    drawLabel(painter, at, QStringLiteral("ст. %1").arg(deg));
  }
}

void GraphCanvas::drawLabel(QPainter& painter, QPointF centre, const QString& text) const {
  // Laid out once for each text and font: the same numbers are drawn at every redraw.
  QStaticText& label = labels_[text + QLatin1Char('\n') + painter.font().key()];
  if (label.text().isEmpty()) {
    label.setText(text);
    label.setTextFormat(Qt::PlainText);
    label.setPerformanceHint(QStaticText::AggressiveCaching);
    label.prepare({}, painter.font());
  }
  const QSizeF size = label.size();
  painter.drawStaticText(centre - QPointF(size.width(), size.height()) / 2, label);
}

const QStaticText* GraphCanvas::paragraph(int i, double font, double width) const {
  const QString text = i == 0 ? VerdictText() : (i == 1 ? ReasonText() : WalkLine());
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
  painter.setClipRect(geometry.texts);  // a walk too long for its room is cut, not drawn over
  double top = geometry.texts.top();
  for (int i = 0; i < 3; ++i) {
    const QStaticText* text = paragraph(i, geometry.font, geometry.texts.width());
    if (!text) continue;
    painter.setFont(PictureFont(geometry.font, i == 0));
    painter.setPen(i == 2 ? kStroke : kInk);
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
    Render(into, size());
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, drawn_);
  if (!dragging_) return;
  // The edge being drawn, or the vertex being moved.
  const Geometry geometry = geometryFor(size());
  painter.setRenderHint(QPainter::Antialiasing);
  const int target = vertexAt(dragAt_);
  painter.setPen(QPen(kStroke, std::max(2.0, geometry.vertex / 6), Qt::DashLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(centreOf(dragFrom_, geometry), dragAt_);
  if (target != 0 && target != dragFrom_) {
    painter.drawEllipse(centreOf(target, geometry), geometry.vertex * 1.35, geometry.vertex * 1.35);
  }
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragFrom_ = vertexAt(event->position());
  dragging_ = false;
  pressedAt_ = dragAt_ = event->position();
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ == 0) return;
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
  const int to = vertexAt(at);
  if (to == from) return;
  if (to != 0) {
    // The same as a click on the matrix cell: the mirror pair toggles and the cell is current.
    dispatcher_.Run([&] { state_.Matrix().SelectCell(to, from); });
    return;
  }
  const Geometry geometry = geometryFor(size());
  const QPointF inside(std::clamp(at.x(), 0.0, width() * 1.0),
                       std::clamp(at.y(), 0.0, height() * 1.0));
  const QPointF spot = (inside - geometry.centre) / geometry.radius;
  moved_[from] = Spot{spot.x(), spot.y()};
  Redraw();
}

}  // namespace eulerpath
