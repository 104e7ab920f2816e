// The picture's drawing and its vertices as screen readers meet them.
#include "eulerpath/picture/picture_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "eulerpath/picture/graph_canvas.h"

namespace eulerpath {

namespace {

// One vertex: no object of its own, read from the canvas each time, so it always says what is
// drawn. It stays valid while the canvas has that many vertices.
class VertexInterface : public QAccessibleInterface {
 public:
  VertexInterface(GraphCanvas* canvas, int v) : canvas_(canvas), v_(v) {}

  bool isValid() const override { return canvas_ && v_ <= canvas_->VertexCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? canvas_->VertexName(v_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  // In screen coordinates, as every extent.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRectF disc = canvas_->VertexDisc(v_);
    return QRect(canvas_->mapToGlobal(disc.topLeft().toPoint()), disc.size().toSize());
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !isValid() || !canvas_->isVisible();
    state.hotTracked = isValid() && canvas_->Hovered() == v_;
    return state;
  }

 private:
  QPointer<GraphCanvas> canvas_;
  int v_;
};

// The drawing as Qt presents a widget, with the vertices as its children.
class DrawingInterface : public QAccessibleWidget {
 public:
  explicit DrawingInterface(GraphCanvas* canvas) : QAccessibleWidget(canvas) {}

  ~DrawingInterface() override {
    for (const auto& [v, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return canvas()->VertexCount(); }

  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? vertex(index + 1) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [v, id] : ids_) {
      if (QAccessible::accessibleInterface(id) == child && v <= childCount()) return v - 1;
    }
    return -1;
  }

  // `x` and `y` are screen coordinates.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPointF at = canvas()->mapFromGlobal(QPoint(x, y));
    for (int v = childCount(); v >= 1; --v) {
      if (canvas()->VertexDisc(v).contains(at)) return vertex(v);
    }
    return nullptr;
  }

  // Made once for each vertex number and kept: a reader that holds one finds it valid again
  // when the count comes back up.
  QAccessibleInterface* vertex(int v) const {
    const auto found = ids_.find(v);
    if (found != ids_.end()) return QAccessible::accessibleInterface(found->second);
    auto* made = new VertexInterface(canvas(), v);
    ids_[v] = QAccessible::registerAccessibleInterface(made);
    return made;
  }

 private:
  GraphCanvas* canvas() const { return static_cast<GraphCanvas*>(widget()); }

  mutable std::map<int, QAccessible::Id> ids_;
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("eulerpath::GraphCanvas")) {
    if (auto* canvas = qobject_cast<GraphCanvas*>(object)) return new DrawingInterface(canvas);
  }
  return nullptr;
}

}  // namespace

void InstallPictureAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&CreateInterface);
}

QAccessibleInterface* AccessibleVertex(GraphCanvas& canvas, int v) {
  auto* drawing = dynamic_cast<DrawingInterface*>(QAccessible::queryAccessibleInterface(&canvas));
  return drawing && v >= 1 && v <= canvas.VertexCount() ? drawing->vertex(v) : nullptr;
}

}  // namespace eulerpath
