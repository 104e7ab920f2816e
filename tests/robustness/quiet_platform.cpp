// Filters the offscreen platform's notes out of a run's output.
#include "tests/robustness/quiet_platform.h"

#include <QString>
#include <QtGlobal>

namespace robustness {

namespace {

QtMessageHandler previous = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  previous(type, context, message);
}

}  // namespace

void QuietenPlatformNotes() { previous = qInstallMessageHandler(Handle); }

}  // namespace robustness
