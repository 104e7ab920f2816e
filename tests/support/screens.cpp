// The monitors of a test's screen set-up, and a window's frame as a line for failure messages.
#include "tests/support/screens.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace testing_support {

QScreen* Monitor(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  return nullptr;
}

QString FrameText(const QWidget& window) {
  const QRect r = window.frameGeometry();
  return QStringLiteral("%1 %2,%3 %4x%5")
      .arg(window.objectName())
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

}  // namespace testing_support
