// A hidden window's controls made just before its first show.
#include "platform/qt/deferred_setup.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace platform::qt {

namespace {

// Owned by the window; runs the finishing step at the window's first polish, or when asked, once.
class Finisher : public QObject {
 public:
  static constexpr const char* kName = "platform_deferred_setup";

  Finisher(QWidget& window, std::function<void()> finish)
      : QObject(&window), finish_(std::move(finish)) {
    setObjectName(QString::fromLatin1(kName));
    window.installEventFilter(this);
  }

  static Finisher* Of(QWidget& window) {
    QObject* found =
        window.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    return static_cast<Finisher*>(found);
  }

  void Run() {
    if (!finish_) return;
    parent()->removeEventFilter(this);
    // Taken out first, so that a FinishSetUp from inside the step finds nothing left to do.
    const std::function<void()> finish = std::exchange(finish_, nullptr);
    finish();
  }

 protected:
  // The polish of the window itself comes before its children's, its layout and its show. Qt also
  // polishes every new widget from the event loop's first round (a posted polish request), which
  // would make the controls right after start after all: the window is polished when first shown.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent()) return false;
    if (event->type() == QEvent::PolishRequest) return true;
    if (event->type() == QEvent::Polish) Run();
    return false;
  }

 private:
  std::function<void()> finish_;
};

}  // namespace

void FinishBeforeFirstShow(QWidget& window, std::function<void()> finish) {
  new Finisher(window, std::move(finish));
}

void FinishSetUp(QWidget& window) {
  if (Finisher* finisher = Finisher::Of(window)) finisher->Run();
}

}  // namespace platform::qt
