// Enter presses the focused button, the wheel turns only a focused list, windows come to the front.
#include "platform/qt/desktop_habits.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace platform::qt {

namespace {

class EnterPressesButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    if (key.modifiers() & ~Qt::KeypadModifier) return false;  // Ctrl+Enter and the like are not
    if (!key.isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
    return true;
  }
};

class FocusedWheel : public QObject {
 public:
  explicit FocusedWheel(QComboBox& box) : QObject(&box), box_(box) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) pending_ = 0;
    if (event->type() != QEvent::Wheel) return false;
    auto& wheel = static_cast<QWheelEvent&>(*event);
    const int delta = wheel.angleDelta().y();
    if (!box_.hasFocus() || delta == 0) {
      wheel.ignore();  // Qt offers an ignored wheel to the parent
      return true;
    }
    wheel.accept();
    if ((delta > 0) != (pending_ > 0)) pending_ = 0;  // a turn back counts from its first notch
    pending_ += delta;
    while (pending_ >= kNotch || pending_ <= -kNotch) {
      const bool up = pending_ > 0;
      pending_ += up ? -kNotch : kNotch;
      press(up ? Qt::Key_Up : Qt::Key_Down);
    }
    return true;
  }

 private:
  static constexpr int kNotch = 120;  // QWheelEvent's angle units of one notch

  void press(Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box_, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box_, &up);
  }

  QComboBox& box_;
  int pending_ = 0;  // angle not yet turned into a step
};

// Shift+F10, pressed anywhere in the application, as the menu key.
class ShiftF10AsMenuKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_F10 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isEnabled()) return false;
    // Where Qt puts the menu key's request: the text cursor or the current item, as the widget
    // reports it for input methods; the middle of a control that has neither (a button).
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : widget->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                              key.modifiers());
    QCoreApplication::sendEvent(widget, &request);
    return true;
  }
};

// Passes the window's shortcuts for its keys before the edit field of a combo box. The box hands
// its edit field the shortcut check and the key presses by direct calls, so this watches the box.
class WindowKeysFirst : public QObject {
 public:
  WindowKeysFirst(QList<QKeySequence::StandardKey> keys, QObject* parent)
      : QObject(parent), keys_(std::move(keys)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
      return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    for (const QKeySequence::StandardKey standard : keys_) {
      if (!key.matches(standard)) continue;
      // Not taken as the field's own: the window's shortcut comes next. A press that still
      // arrives found no enabled shortcut and means nothing here.
      key.ignore();
      return true;
    }
    return false;
  }

 private:
  QList<QKeySequence::StandardKey> keys_;
};

// Takes the paste keys at the box, for `paste` alone: the shortcut check is answered as the
// field's own key, so no window shortcut takes it, and the press that follows calls `paste`.
class PasteKeys : public QObject {
 public:
  PasteKeys(std::function<void()> paste, QObject* parent)
      : QObject(parent), paste_(std::move(paste)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
      return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (!key.matches(QKeySequence::Paste)) return false;
    key.accept();
    if (event->type() == QEvent::KeyPress) paste_();
    return true;
  }

 private:
  std::function<void()> paste_;
};

}  // namespace

void ShiftF10OpensContextMenus(QApplication& app) {
  static const char* const kName = "platform_shift_f10";
  if (app.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new ShiftF10AsMenuKey(&app);
  filter->setObjectName(QString::fromLatin1(kName));
  app.installEventFilter(filter);
}

void WindowKeysOverEditField(QComboBox& box, const QList<QKeySequence::StandardKey>& keys) {
  box.installEventFilter(new WindowKeysFirst(keys, &box));
}

void PasteKeysOverEditField(QComboBox& box, std::function<void()> paste) {
  box.installEventFilter(new PasteKeys(std::move(paste), &box));
}

void EnterPressesFocusedButton(QWidget& window) {
  auto* filter = new EnterPressesButton(&window);
  for (QPushButton* button : window.findChildren<QPushButton*>())
    button->installEventFilter(filter);
}

void WheelOnlyWhenFocused(QComboBox& box) {
  // A spontaneous wheel focuses a control with wheel focus before the control sees it.
  const int wheelFocus = Qt::WheelFocus & ~Qt::StrongFocus;
  box.setFocusPolicy(Qt::FocusPolicy(box.focusPolicy() & ~wheelFocus));
  box.installEventFilter(new FocusedWheel(box));
}

void ShowAndRaise(QWidget& window) {
  // Cleared before show() too: a window hidden while minimised would come back minimised.
  if (window.windowState() & Qt::WindowMinimized)
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  // A window coming from hidden is put on top by the window system.
  if (window.isVisible()) {
    window.raise();
  } else {
    window.show();
  }
}

void ShowWithoutActivating(QWidget& window) {
  if (window.windowState() & Qt::WindowMinimized)
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  // Qt hands the attribute on only to a native window it makes; one made before reads the
  // property when it is mapped.
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  QWindow* handle = window.windowHandle();
  if (handle) handle->setProperty("_q_showWithoutActivating", true);
  window.show();
  window.setAttribute(Qt::WA_ShowWithoutActivating, false);
  if (handle) handle->setProperty("_q_showWithoutActivating", QVariant());
}

namespace {

// Qt keeps the accessible item of a menu's action, made by the first menu a screen reader read it
// in, past that menu's end: in the next menu with the same action the item has no menu above it,
// and the screen reader hears nothing of it. A menu made for one showing drops its items' ones as
// it goes, so that the next menu makes its own.
void ForgetAccessibleItemsWith(QMenu& menu) {
  QList<QPointer<QAction>> actions;
  for (QAction* action : menu.actions()) actions << action;
  QObject::connect(&menu, &QObject::destroyed, [actions] {
    for (const QPointer<QAction>& action : actions) {
      if (!action) continue;
      if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action.data()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }
  });
}

// Pops up the menu of `widget`'s actions, named `name`, at `at` in `origin`'s pixels: after the
// items `standard` makes there, where given.
void PopUpMenuOfActions(QWidget& widget, const QString& name,
                        const std::function<QMenu*(QPoint)>& standard, QWidget& origin, QPoint at) {
  QMenu* menu = standard ? standard(at) : new QMenu(&widget);
  if (!menu->actions().isEmpty()) menu->addSeparator();
  menu->addActions(widget.actions());
  menu->setObjectName(name);
  // An item may say why it is disabled.
  menu->setToolTipsVisible(true);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  ForgetAccessibleItemsWith(*menu);
  menu->popup(origin.mapToGlobal(at));
}

}  // namespace

void ContextMenuOfActions(QWidget& widget, const char* menuName,
                          std::function<QMenu*(QPoint)> standard) {
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&widget, &QWidget::customContextMenuRequested, &widget,
                   [&widget, name = QString::fromLatin1(menuName), standard](QPoint at) {
                     // A scroll area reports the point in its viewport.
                     auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
                     QWidget& origin = area ? *area->viewport() : widget;
                     PopUpMenuOfActions(widget, name, standard, origin, at);
                   });
}

void WindowContextMenuFrom(QWidget& window, QWidget& menuOwner, const char* menuName) {
  window.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&window, &QWidget::customContextMenuRequested, &menuOwner,
                   [&window, &menuOwner, name = QString::fromLatin1(menuName)](QPoint at) {
                     PopUpMenuOfActions(menuOwner, name, {}, window, at);
                   });
}

}  // namespace platform::qt
