// Recording the accessibility events a screen reader is sent, with accessibility switched on.
#include "tests/support/heard_cell.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace testing_support {

namespace {

HeardEvents* recorder = nullptr;

// Where the platform has an accessibility bridge, it decides whether accessibility is on.
void SetAccessibilityActive(bool on) {
  if (QPlatformAccessibility* bridge =
          QGuiApplicationPrivate::platformIntegration()->accessibility()) {
    bridge->setActive(on);
  } else {
    QAccessible::setActive(on);
  }
}

}  // namespace

HeardEvents::HeardEvents()
    : wasActive_(QAccessible::isActive()),
      previous_(QAccessible::installUpdateHandler(&HeardEvents::Record)) {
  recorder = this;
  SetAccessibilityActive(true);
}

HeardEvents::~HeardEvents() {
  SetAccessibilityActive(wasActive_);
  QAccessible::installUpdateHandler(previous_);
  recorder = nullptr;
}

void HeardEvents::Record(QAccessibleEvent* event) {
  const bool focus = event->type() == QAccessible::Focus;
  if (!recorder || (!focus && event->type() != QAccessible::DescriptionChanged)) return;
  QAccessibleInterface* about = event->accessibleInterface();
  if (!about) return;
  recorder->heard << QStringLiteral("%1 %2: %3")
                         .arg(focus ? "focus" : "description", about->text(QAccessible::Name),
                              about->text(QAccessible::Description));
}

}  // namespace testing_support
