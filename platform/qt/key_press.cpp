// The key-press event of a control: typed characters go to its handler, which may discard them.
#include "platform/qt/key_press.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "platform/qt/dispatcher.h"

namespace platform::qt {

namespace {

class KeyPressFilter : public QObject {
 public:
  // `inList`: the open list of a combo box, whose own keys (Return, Escape) are no typing.
  KeyPressFilter(Dispatcher& dispatcher, KeyPressHandler handler, QObject* parent,
                 bool inList = false)
      : QObject(parent), dispatcher_(dispatcher), handler_(std::move(handler)), inList_(inList) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return keyPress(*static_cast<QKeyEvent*>(event));
      case QEvent::InputMethod:
        return inputMethod(*static_cast<QInputMethodEvent*>(event));
      default:
        return false;
    }
  }

 private:
  // Whether the character was discarded.
  bool discarded(char32_t key) {
    dispatcher_.Run([&] { handler_(key); });
    return key == 0;
  }

  bool keyPress(const QKeyEvent& event) {
    // Delete makes a character on some keyboards but is an editing key; Tab moves the focus.
    switch (event.key()) {
      case Qt::Key_Delete:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        return false;
      default:
        break;
    }
    const QList<uint> characters = event.text().toUcs4();
    if (characters.isEmpty()) return false;
    if (inList_ && !QChar::isPrint(characters.front())) return false;
    return discarded(characters.front());
  }

  bool inputMethod(const QInputMethodEvent& event) {
    bool dropped = false;
    for (uint character : event.commitString().toUcs4()) {
      if (discarded(character)) dropped = true;
    }
    return dropped;
  }

  Dispatcher& dispatcher_;
  KeyPressHandler handler_;
  bool inList_;
};

}  // namespace

void BindKeyPress(Dispatcher& dispatcher, QWidget& control, KeyPressHandler handler) {
  // Typed into the open list, a character would pick the first item it begins: it is typed into
  // the box all the same.
  if (auto* box = qobject_cast<QComboBox*>(&control)) {
    box->view()->installEventFilter(new KeyPressFilter(dispatcher, handler, box->view(), true));
  }
  control.installEventFilter(new KeyPressFilter(dispatcher, std::move(handler), &control));
  control.setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace platform::qt
