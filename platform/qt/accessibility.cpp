// What screen readers hear of the combo boxes and the grid's cells, beyond Qt's own accessibility.
#include "platform/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRect>

namespace platform::qt {

namespace {

// A combo box as Qt presents it (a list child, an edit field child when editable, the actions that
// open and close the list), but named for what it is for rather than for what it holds.
class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        // The accessible name, else the text of a label whose buddy the box is.
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? currentText() : name;
      }
      case QAccessible::Value:
        return currentText();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.editable = box()->isEditable();
    return state;
  }

  int childCount() const override { return box()->isEditable() ? 2 : 1; }

  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable()) {
      return QAccessible::queryAccessibleInterface(box()->lineEdit());
    }
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == box()->view()) return 0;
    if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
    return -1;
  }

  // `x` and `y` are screen coordinates.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!box()->isEditable()) return nullptr;
    const QLineEdit& edit = *box()->lineEdit();
    return QRect(edit.mapToGlobal(QPoint(0, 0)), edit.size()).contains(x, y) ? child(1) : nullptr;
  }

  // The edit field of an editable box takes the keys, though the box itself holds the focus.
  QAccessibleInterface* focusChild() const override {
    return box()->isEditable() ? child(1) : QAccessibleWidget::focusChild();
  }

  // Qt's own actions of a combo box, and the focus, which assistive tools use to move there.
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (box()->view()->isVisible()) {
      box()->hidePopup();
    } else {
      box()->showPopup();
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

  QString currentText() const {
    return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
  }
};

// A plain widget: a window where it is one, else a part of its window as Qt reports it (whose
// role for a plain widget is "client", which screen readers hear as a filler).
class AccessiblePlainWidget : public QAccessibleWidget {
 public:
  explicit AccessiblePlainWidget(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    const Qt::WindowType type = widget()->windowType();
    const bool window = widget()->isWindow() && type != Qt::Popup && type != Qt::ToolTip;
    return window ? QAccessible::Window : QAccessibleWidget::role();
  }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox")) {
    if (auto* box = qobject_cast<QComboBox*>(object)) return new AccessibleComboBox(box);
  }
  // Asked for each class from the object's own up to QObject: a window class of the program
  // derived straight from QWidget arrives here as "QWidget"; a dialog or a main window was
  // answered at its own class.
  if (className == QLatin1String("QWidget") && object && object->isWidgetType()) {
    return new AccessiblePlainWidget(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // Qt asks the factory installed last first: this one, installed after the QApplication has
  // installed Qt's own, comes before it.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&CreateInterface);
}

}  // namespace platform::qt
