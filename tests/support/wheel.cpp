/*
 * Queues a wheel event at the widget's middle in Qt's window-system queue, then flushes the queue,
 * so the handlers have run when the call returns.
 */
#include "tests/support/wheel.h"

#include <qpa/qwindowsysteminterface.h>

#include <QWidget>
#include <QWindow>

namespace testing_support {

void TurnWheel(QWidget& widget, int angle) {
  QWidget& window = *widget.window();
  const QPoint centre = widget.rect().center();
  QWindowSystemInterface::handleWheelEvent(window.windowHandle(), widget.mapTo(&window, centre),
                                           widget.mapToGlobal(centre), QPoint(), QPoint(0, angle));
  QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace testing_support
