// What the platform's controls tell a screen reader, read through Qt's accessibility interfaces on
// the offscreen platform: combo boxes named for what they are for, the message and error boxes
// presented as alerts with their texts, and the items of a context menu read in every menu shown.
#include "platform/qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/qt/desktop_habits.h"
#include "platform/qt/message_boxes.h"
#include "tests/support/test_group.h"

// Builds real widgets, asks Qt for their accessibility interfaces as a screen reader's bridge
// would, and compares roles, names, values and children with what should be heard. The platform's
// accessibility is installed once, before the first case. Qt Test feeds two of the cases from the
// slots that carry their names with _data added. The case about modal boxes reads them from a
// timer, because showing a box holds up the test itself.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this slot before the cases. Qt caches the interface it hands out for an object,
  // so installing after a widget was first queried could leave that widget with the old one.
  void initTestCase() { platform::qt::InstallAccessibility(); }

  void comboBoxIsNamedForWhatItIsFor_data();
  void comboBoxIsNamedForWhatItIsFor();
  void comboBoxKeepsItsListEditFieldAndActions();
  void boxesAreAlertsThatCarryTheirText_data();
  void boxesAreAlertsThatCarryTheirText();
  void contextMenuItemsAreReadInEveryMenuShown();
};

// The rows go down an order of precedence: an accessible name wins over a buddy label, the label
// comes next, and the box's own text is last. An empty string in a column means that source is
// absent.
void AccessibilityTest::comboBoxIsNamedForWhatItIsFor_data() {
  QTest::addColumn<bool>("editable");
  QTest::addColumn<QString>("accessibleName");
  QTest::addColumn<QString>("label");  // the text of a label whose buddy the box is
  QTest::addColumn<QString>("name");

  QTest::newRow("count box: its accessible name, not its label's text")
      << true << "Количество вершин"
      << "Введите количество вершин"
      << "Количество вершин";
  QTest::newRow("list without edit field: its accessible name") << false << "Размер таблицы"
                                                                << ""
                                                                << "Размер таблицы";
  QTest::newRow("no accessible name: its label's text") << true << ""
                                                        << "Введите количество вершин"
                                                        << "Введите количество вершин";
  // The expected 3 is the item at index 1 of 2, 3, 4, which the test makes current before it asks
  // for the name.
  QTest::newRow("neither: its text, as Qt names it") << false << ""
                                                     << ""
                                                     << "3";
}

void AccessibilityTest::comboBoxIsNamedForWhatItIsFor() {
  QFETCH(bool, editable);
  QFETCH(QString, accessibleName);
  QFETCH(QString, label);
  QFETCH(QString, name);

  QWidget window;
  auto* box = new QComboBox(&window);
  box->setEditable(editable);
  box->addItems({"2", "3", "4"});
  box->setCurrentIndex(1);
  box->setAccessibleName(accessibleName);
  if (!label.isEmpty()) (new QLabel(label, &window))->setBuddy(box);

  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::ComboBox);
  QCOMPARE(iface->text(QAccessible::Name), name);
  QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("3"));
  box->setCurrentIndex(2);  // the value follows the box; the name stays
  QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("4"));
  // With neither source the name is the box's text, which has just moved from 3 to 4, so that row
  // is left out of the check that the name stays.
  if (!accessibleName.isEmpty() || !label.isEmpty()) {
    QCOMPARE(iface->text(QAccessible::Name), name);
  }
}

void AccessibilityTest::comboBoxKeepsItsListEditFieldAndActions() {
  QWidget window;
  auto* box = new QComboBox(&window);
  box->setEditable(true);
  box->addItems({"1", "2"});
  box->setAccessibleName(QStringLiteral("Количество вершин"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
  // An editable box has two children, the list at 0 and the edit field at 1; the list in turn has
  // one child for an item, here two.
  QCOMPARE(iface->childCount(), 2);
  QCOMPARE(iface->child(0)->role(), QAccessible::List);
  QCOMPARE(iface->child(0)->childCount(), 2);
  QAccessibleInterface* edit = iface->child(1);
  QCOMPARE(edit->object(), box->lineEdit());
  QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("1"));
  QCOMPARE(iface->indexOfChild(edit), 1);
  QCOMPARE(iface->focusChild(), edit);
  QVERIFY(iface->state().editable);
  QVERIFY(iface->state().expandable);

  // The actions open and close the list and take the focus, as assistive tools expect.
  QAccessibleActionInterface* actions = iface->actionInterface();
  QVERIFY(actions);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(box->view()->isVisible());
  QVERIFY(iface->state().expanded);
  // The same press action closes the list when it is open, so the expanded state is checked
  // between the two presses.
  actions->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(!box->view()->isVisible());
  // hasFocus holds only in the active window, and activation may take a few turns of the event
  // loop, hence the retrying check.
  window.activateWindow();
  actions->doAction(QAccessibleActionInterface::setFocusAction());
  QTRY_VERIFY(box->hasFocus());
}

void AccessibilityTest::boxesAreAlertsThatCarryTheirText_data() {
  QTest::addColumn<bool>("error");
  QTest::addColumn<QString>("text");
  QTest::newRow("verdict") << false << "Граф является Эйлеровым по 2 теореме";
  QTest::newRow("error") << true << "'''' is not a valid integer value.";
}

void AccessibilityTest::boxesAreAlertsThatCarryTheirText() {
  QFETCH(bool, error);
  QFETCH(QString, text);

  platform::qt::MessageBoxes boxes(QStringLiteral("eulerpath"));
  QStringList heard;
  // Stays NoRole if the timer finds no box, so the comparison after the call fails.
  QAccessible::Role role = QAccessible::NoRole;
  // Queued before the box is shown, because the call that shows it returns only after the box is
  // closed. The timer fires inside the box's own event loop, reads it, then clicks OK to let the
  // test go on.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    role = iface->role();
    heard << iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i) heard << iface->child(i)->text(QAccessible::Name);
    box->button(QMessageBox::Ok)->click();
  });
  const std::string shown = text.toStdString();
  error ? boxes.ShowError(shown) : boxes.ShowMessage(shown);

  // An alert is read out when it opens: its title, then the texts inside it.
  QCOMPARE(role, QAccessible::AlertMessage);
  QCOMPARE(heard.value(0), QStringLiteral("eulerpath"));
  QVERIFY2(heard.contains(text), qPrintable(heard.join(" | ")));
}

void AccessibilityTest::contextMenuItemsAreReadInEveryMenuShown() {
  QWidget widget;
  widget.addAction(new QAction(QStringLiteral("Рисунок графа"), &widget));
  widget.addAction(new QAction(QStringLiteral("Отменить"), &widget));
  platform::qt::ContextMenuOfActions(widget, "Menu");
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  // Each showing makes a menu of its own, gone once closed.
  for (int showing = 1; showing <= 2; ++showing) {
    // Emits the signal a right click would cause, so no mouse event is needed; the menu must
    // already be open when the call returns.
    emit widget.customContextMenuRequested({5, 5});
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(read->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
      QAccessibleInterface* item = read->child(i);
      QCOMPARE(item->text(QAccessible::Name), widget.actions()[i]->text());
      // A screen reader finds the item in the menu shown, as the item's events say.
      QCOMPARE(item->parent(), read);
      QCOMPARE(read->indexOfChild(item), i);
    }
    menu->close();
    // Deferred deletions wait for the event loop, which this loop does not return to, so they are
    // carried out by hand before the next showing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

GROUPED_TEST_MAIN(AccessibilityTest);
#include "accessibility_test.moc"
