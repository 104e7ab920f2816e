// The real message and error boxes on the offscreen platform: modal, in the middle of the screen
// (or of the modal dialog they come from), captioned with the title they were made with, their
// text, their icon and one button.
#include "platform/qt/message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/core/conversions.h"
#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "tests/support/test_group.h"

using platform::qt::MessageBoxes;

// Shows one box through `boxes`.
using ShowBox = std::function<void(MessageBoxes& boxes)>;
Q_DECLARE_METATYPE(ShowBox)

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesAreModalCentredWithTitleTextIconAndOneButton_data();
  void boxesAreModalCentredWithTitleTextIconAndOneButton();
  void aBoxFromAModalDialogStandsOverIt();
};

void MessageBoxesTest::boxesAreModalCentredWithTitleTextIconAndOneButton_data() {
  QTest::addColumn<QString>("title");  // made with; "" for the application title
  QTest::addColumn<ShowBox>("show");
  QTest::addColumn<QString>("shownTitle");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QMessageBox::Icon>("icon");

  QTest::newRow("message") << QString() << ShowBox([](MessageBoxes& boxes) {
    boxes.ShowMessage("Граф является Эйлеровым по 1 теореме");
  }) << QStringLiteral("platform_qt_test")
                           << QStringLiteral("Граф является Эйлеровым по 1 теореме")
                           << QMessageBox::NoIcon;
  QTest::newRow("error raised in a handler")
      << QStringLiteral("Eulerpath") << ShowBox([](MessageBoxes& boxes) {
           platform::qt::Dispatcher(boxes).Run([] { platform::StrToInt(""); });
         })
      << QStringLiteral("Eulerpath") << QStringLiteral("'''' is not a valid integer value.")
      << QMessageBox::Critical;
}

void MessageBoxesTest::boxesAreModalCentredWithTitleTextIconAndOneButton() {
  QFETCH(QString, title);
  QFETCH(ShowBox, show);
  QFETCH(QString, shownTitle);
  QFETCH(QString, text);
  QFETCH(QMessageBox::Icon, icon);

  MessageBoxes boxes(title.isEmpty() ? platform::qt::ApplicationTitle() : title);
  bool inspected = false;
  // Looks at the box once it is up, then answers it with OK.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowTitle(), shownTitle);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->buttons().size(), 1);
    QVERIFY(box->isModal());
    // The whole box, its frame included, once the frame is known.
    const QPoint screenCentre = box->screen()->availableGeometry().center();
    QTRY_VERIFY((box->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    inspected = true;
    box->button(QMessageBox::Ok)->click();
  });
  show(boxes);
  QVERIFY(inspected);
}

void MessageBoxesTest::aBoxFromAModalDialogStandsOverIt() {
  // A dialog the user types in, away from the middle of the screen.
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.resize(300, 200);
  const QRect area = dialog.screen()->availableGeometry();
  dialog.move(area.topLeft() + QPoint(40, 60));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  MessageBoxes boxes(QStringLiteral("Eulerpath"));
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Its own box, above it, in its middle.
    QCOMPARE(box->parentWidget(), &dialog);
    QTRY_VERIFY(
        (box->frameGeometry().center() - dialog.frameGeometry().center()).manhattanLength() <= 1);
    inspected = true;
    box->button(QMessageBox::Ok)->click();
  });
  platform::qt::Dispatcher(boxes).Run([] { throw platform::Error("Строка 2: «1-x» — не ребро"); });
  QVERIFY(inspected);
  // With the dialog gone, a box is the screen's again.
  dialog.close();
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(!box->parentWidget());
    box->button(QMessageBox::Ok)->click();
  });
  boxes.ShowMessage("Граф является Эйлеровым по 1 теореме");
}

GROUPED_TEST_MAIN(MessageBoxesTest);
#include "message_boxes_test.moc"
