#include "eulerpath/picture/graph_canvas.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "eulerpath/core/vertex_name.h"
#include "eulerpath/core/walk_text.h"
#include "eulerpath/picture/picture_accessibility.h"
#include "eulerpath/qt_conversions.h"
#include "platform/qt/dispatcher.h"

namespace eulerpath {

namespace {

const char kGestures[] =
    "Проведите мышью от вершины к вершине, чтобы добавить или убрать ребро. Перетащите вершину "
    "на свободное место, чтобы передвинуть её: рёбра от этого не меняются.";

// The walk stays drawn exactly while the answer fits the matrix.
std::vector<int> WalkOf(const InputState& state) {
  return state.AnswerFitsMatrix() ? WalkOfAnswer(state.AnswerEdges()) : std::vector<int>();
}

}  // namespace

GraphCanvas::GraphCanvas(platform::qt::Dispatcher& dispatcher, InputState& state, QWidget* parent)
    : QWidget(parent), dispatcher_(dispatcher), state_(state) {
  InstallPictureAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the vertex under the mouse is highlighted
  setToolTip(QString::fromUtf8(kGestures));
  scene_.SetWalk(WalkOf(state_));
  scene_.SetGraph(GraphOfGrid(state_.Matrix()));
  scene_.SetAnswerHidden(AnswerHidden());
  layOut();
  state_.AddObserver(this);
  tellAccessibility();
}

GraphCanvas::~GraphCanvas() { state_.RemoveObserver(this); }

void GraphCanvas::SetAnswerHiddenUntilChecked(bool hide) {
  if (hideUntilChecked_ == hide) return;
  hideUntilChecked_ = hide;
  scene_.SetAnswerHidden(AnswerHidden());
  layOut();
  tellAccessibility();
  Redraw();
}

void GraphCanvas::SetEarlierAnswerShown(bool shown) {
  if (scene_.earlierAnswer() == shown) return;
  scene_.SetEarlierAnswer(shown);
  layOut();
  tellAccessibility();
  Redraw();
}

void GraphCanvas::Redraw() {
  drawn_ = QPixmap();
  update();
}

void GraphCanvas::redrawSince(const SceneShot& before) {
  if (drawn_.isNull()) return update();  // nothing kept: the next paint draws it all
  const std::optional<std::vector<Box>> places = scene_.PlacesChangedSince(before);
  if (!places) return Redraw();
  QRegion region;
  for (const Box& place : *places) region += ToQt(place).toAlignedRect();
  region &= rect();
  if (region.isEmpty()) return;
  QPainter into(&drawn_);
  painter_.Paint(into, scene_, Backdrop::kPaper, &region);
  update(region);
}

void GraphCanvas::layOut() { scene_.LayOut(width(), height(), true, painter_); }

void GraphCanvas::resizeEvent(QResizeEvent* event) {
  drawn_ = QPixmap();
  painter_.ForgetTexts();  // laid out for the old size's fonts
  layOut();
  QWidget::resizeEvent(event);
}

void GraphCanvas::InputChanged(InputState::Changes changes) {
  if ((changes & (InputState::kAnswer | InputState::kFit)) && !scene_.modeMarks())
    scene_.SetWalk(WalkOf(state_));
  if (!(changes &
        (InputState::kMatrix | InputState::kAnswer | InputState::kFit | InputState::kChecked)))
    return;
  scene_.SetGraph(GraphOfGrid(state_.Matrix()));
  scene_.SetAnswerHidden(AnswerHidden());
  layOut();
  // A matrix changed under a drag (the count picked or the matrix reset by the keyboard in the
  // input window while the mouse holds the drag) may have lost the drag's vertex, and the cell it
  // would toggle is no longer the one it was aimed at: the drag ends without effect.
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

void GraphCanvas::SetMode(PictureMode* mode) {
  mode_ = mode;
  cancelDrag();
}

void GraphCanvas::ShowMode(ModeView view) {
  if (view == view_) return;
  const bool marksChanged = view.marks != view_.marks || view.walk != view_.walk;
  const SceneShot before = scene_.Shot();
  view_ = std::move(view);
  scene_.SetPlayback(view_.frame);
  if (marksChanged) {
    const auto& marks = view_.marks;
    // The hint on drawing edges says what a drag does without a mode: it waits while one runs.
    if (marks && !scene_.modeMarks()) {
      hintBeforeMode_ = scene_.hint();
      scene_.SetHint(false);
    } else if (!marks && scene_.modeMarks()) {
      scene_.SetHint(hintBeforeMode_);
    }
    scene_.SetWalk(marks ? view_.walk : WalkOf(state_));
    scene_.SetModeMarks(marks);
    scene_.SetAnswerHidden(AnswerHidden());
    layOut();
  }
  tellAccessibility();
  // A step of a mode: where the drawing stands as it stood, only what looks different is drawn
  // again.
  redrawSince(before);
}

bool GraphCanvas::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && mode_ != nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (mode_->TakesKey(key->key(), key->modifiers())) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void GraphCanvas::keyPressEvent(QKeyEvent* event) {
  if (mode_ != nullptr) {
    bool taken = false;
    dispatcher_.Run([&] { taken = mode_->KeyPressed(event->key(), event->modifiers()); });
    if (taken) return event->accept();
  }
  QWidget::keyPressEvent(event);
}

void GraphCanvas::tellAccessibility() {
  QString description = ReasonText();
  if (const auto& frame = scene_.playback()) {
    description = QString::fromStdString(frame->openCalls) + QLatin1Char('\n') + description;
  }
  if (!view_.sentence.isEmpty()) description = view_.sentence + QLatin1Char('\n') + description;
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

QPointF GraphCanvas::VertexCentre(int v) const { return ToQt(scene_.VertexCentre(v)); }

QRectF GraphCanvas::VertexDisc(int v) const {
  const double r = scene_.geometry().vertex;
  return QRectF(VertexCentre(v) - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

QString GraphCanvas::VertexName(int v) const {
  const Graph& graph = scene_.graph();
  if (v < 1 || v > graph.n) return QString();
  // A riddle asks for the degrees: the name leaves them out until it is answered.
  if (!scene_.DegreesShown()) return QStringLiteral("Вершина %1").arg(v);
  return QString::fromStdString(eulerpath::VertexName(v, graph.degree[v]));
}

int GraphCanvas::VertexAt(QPointF point) const { return scene_.VertexAt(FromQt(point)); }

void GraphCanvas::Render(QPainter& painter, QSizeF size, Backdrop backdrop) const {
  // A copy: without the hint and the line on an earlier answer, laid out for its own size.
  PictureScene copy = scene_;
  PicturePainter copyPainter;
  copy.LayOut(size.width(), size.height(), false, copyPainter);
  copyPainter.Paint(painter, copy, backdrop);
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
    painter_.Paint(into, scene_, Backdrop::kPaper);
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, drawn_);
  painter_.PaintGesture(painter, scene_, gesture());
}

GestureOverlay GraphCanvas::gesture() const {
  GestureOverlay gesture;
  const bool drag = dragging_ && dragFrom_ != 0;
  if (!drag) {
    gesture.ringed = hovered_;
    return gesture;
  }
  const int target = VertexAt(dragAt_);
  if (target == dragFrom_) return gesture;
  gesture.ringed = target;
  if (mode_ != nullptr && target != 0) return gesture;  // a step of the mode, not a new edge
  gesture.from = dragFrom_;
  gesture.to = target;
  if (target != 0) {
    gesture.joined = state_.Matrix().Cells(target, dragFrom_) == "1";
  } else {
    gesture.spot = scene_.DropSpotOf(dragFrom_, FromQt(dragAt_));
  }
  return gesture;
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
  if (event->button() != Qt::LeftButton) return;
  if (mode_ != nullptr && !(dragFrom_ != 0 && dragging_ && VertexAt(event->position()) == 0)) {
    // The mode's: a vertex released on is picked (a click, or a drag from the vertex before, as a
    // pencil goes), else an edge clicked near; a drag edits nothing.
    const int from = dragFrom_;
    const bool dragged = dragging_;
    dragFrom_ = 0;
    dragging_ = false;
    update();
    const int to = VertexAt(event->position());
    const double reach = std::max(6.0, scene_.geometry().vertex * 0.6);
    const int edge = to == 0 && !dragged ? scene_.EdgeAt(FromQt(event->position()), reach) : -1;
    if (to != 0 && !(dragged && to == from)) {
      dispatcher_.Run([&] { mode_->VertexPicked(to); });
    } else if (edge >= 0) {
      const auto [a, b] = scene_.graph().edges[static_cast<std::size_t>(edge)];
      dispatcher_.Run([&] { mode_->EdgePicked(a, b); });
    }
    return;
  }
  if (dragFrom_ == 0) return;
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
    // The hint has done its work.
    if (scene_.hint()) {
      scene_.SetHint(false);
      layOut();
    }
    Redraw();
    dispatcher_.Run([&] { state_.Matrix().SelectCell(to, from); });
    return;
  }
  // A move, and nothing else: inside the drawing, off the other discs.
  scene_.Move(from, FromQt(at), painter_);
  Redraw();
}

}  // namespace eulerpath
