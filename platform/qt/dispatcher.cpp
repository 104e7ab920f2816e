// Dispatcher: runs each bound handler and shows what it raises in the error box.
#include "platform/qt/dispatcher.h"

#include <QDialog>
#include <exception>
#include <string>

#include "platform/core/app_text.h"
#include "platform/core/conversions.h"

namespace platform::qt {

namespace {

// The event being dispatched: how many handlers deep it is, and the first error a nested handler
// raised. A modal loop puts a fresh one in place for as long as it runs.
struct Event {
  int depth = 0;
  std::exception_ptr nestedError;
};

Event current;

class EventScope {
 public:
  explicit EventScope(int depth) : saved_(current) { current = Event{depth, nullptr}; }
  ~EventScope() { current = saved_; }
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

 private:
  Event saved_;
};

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error& e) {
    return ErrorBoxText(e.Message());
  } catch (const std::exception& e) {
    return ErrorBoxText(e.what());
  } catch (...) {
    return ErrorBoxText("Неизвестная ошибка");
  }
}

}  // namespace

void Dispatcher::Run(const std::function<void()>& handler) noexcept {
  if (current.depth > 0) {
    // Qt calls a nested handler straight from the outer one, through its signal code; nothing may
    // be thrown through that, so the error waits for the outer Run.
    ++current.depth;
    try {
      handler();
    } catch (...) {
      if (!current.nestedError) current.nestedError = std::current_exception();
    }
    --current.depth;
    return;
  }

  std::exception_ptr error;
  {
    EventScope event(1);
    try {
      handler();
    } catch (...) {
      error = std::current_exception();
    }
    if (!error) error = current.nestedError;
  }
  if (!error) return;
  try {
    boxes_.ShowError(Describe(error));
  } catch (...) {
    // Nothing is left to report it with; the program goes on.
  }
}

int ExecModal(QDialog& dialog) {
  EventScope modal(0);
  return dialog.exec();
}

}  // namespace platform::qt
