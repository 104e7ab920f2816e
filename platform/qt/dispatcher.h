// The one way events reach program code. Every binding of a Qt signal or input to a handler goes
// through Dispatcher::Run: an exception the handler raises ends the handler, is shown in the error
// box, and the program goes back to its event loop with whatever the handler had changed before.
// No exception ever crosses Qt's event loop.
//
// A handler run from inside a running one (a signal emitted by a programmatic change) is part of
// that event: what it raises ends the inner handler and is reported once, after the outer handler
// has returned. A modal loop opened by a handler starts afresh: what the user does there makes
// events of their own.
#pragma once

#include <QObject>
#include <functional>
#include <utility>

#include "platform/core/boxes.h"

class QDialog;

namespace platform::qt {

class Dispatcher {
 public:
  explicit Dispatcher(Boxes& boxes) : boxes_(boxes) {}

  void Run(const std::function<void()>& handler) noexcept;

  // Connects `signal` of `sender` to `handler` through Run; the connection ends with `context`.
  // Like a slot, the handler may take fewer arguments than the signal gives.
  template <typename Sender, typename Signal, typename Handler>
  QMetaObject::Connection Bind(const Sender* sender, Signal signal, const QObject* context,
                               Handler handler) {
    return QObject::connect(
        sender, signal, context,
        [this, handler](const auto&... args) -> decltype(std::declval<const Handler&>()(args...)) {
          Run([&] { handler(args...); });
        });
  }

  Boxes& boxes() { return boxes_; }

 private:
  Boxes& boxes_;
};

// Runs `dialog` modally. What the user does inside its loop is dispatched as events of their own.
int ExecModal(QDialog& dialog);

}  // namespace platform::qt
