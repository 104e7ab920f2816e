// From the toolkit-free types of eulerpath's core to Qt's and back: points, boxes and texts.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>

#include "eulerpath/core/picture_layout.h"
#include "eulerpath/core/picture_scene.h"

namespace eulerpath {

inline QPointF ToQt(Point p) { return {p.x, p.y}; }
inline Point FromQt(QPointF p) { return {p.x(), p.y()}; }
inline QRectF ToQt(const Box& b) {
  return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}
inline QRectF ToQt(const Area& a) { return QRectF(a.x, a.y, a.width, a.height); }
// UTF-8, as the core writes every text.
inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace eulerpath
