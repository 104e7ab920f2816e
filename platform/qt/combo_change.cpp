// The change event of an editable combo box, raised once for every change of its text.
#include "platform/qt/combo_change.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <utility>

#include "platform/qt/dispatcher.h"

namespace platform::qt {

namespace {

// Qt's edit field emits textChanged for every change of its text, from any source, the text a
// pick or a step sets included; the box emits activated after each pick or step, and also when
// editing ends (focus out) on a text that names an item other than the current one. So every
// change is counted on textChanged, and activated adds only the pick that changed nothing: a pick
// from the list opened since the last change of the text.
class ChangeEvent : public QObject {
 public:
  ChangeEvent(Dispatcher& dispatcher, QComboBox& box, std::function<void()> handler)
      : QObject(&box), dispatcher_(dispatcher), box_(box), handler_(std::move(handler)) {
    connect(box.lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { textChanged(text); });
    connect(&box, &QComboBox::activated, this, [this] { activated(); });
    box.view()->installEventFilter(this);  // the list's view is shown each time the list opens
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) listOpenedSinceChange_ = true;
    return false;
  }

 private:
  void textChanged(const QString& text) {
    listOpenedSinceChange_ = false;
    // The item the text names becomes current, as Qt itself would make it when editing ends, with
    // an activated that is no pick. Qt looks the text up exactly so, case and all; a text that
    // names no item leaves the current item where it was.
    const int item = box_.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (item >= 0) box_.setCurrentIndex(item);
    dispatcher_.Run(handler_);
  }

  void activated() {
    if (std::exchange(listOpenedSinceChange_, false)) dispatcher_.Run(handler_);
  }

  Dispatcher& dispatcher_;
  QComboBox& box_;
  std::function<void()> handler_;
  bool listOpenedSinceChange_ = false;
};

}  // namespace

void BindChange(Dispatcher& dispatcher, QComboBox& box, std::function<void()> handler) {
  new ChangeEvent(dispatcher, box, std::move(handler));
}

}  // namespace platform::qt
