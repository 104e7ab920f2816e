// The dispatcher, the real message boxes and the application helpers, on the offscreen platform.
#include "platform/qt/dispatcher.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "platform/core/conversions.h"
#include "platform/qt/application.h"
#include "platform/qt/message_boxes.h"
#include "tests/support/recording_boxes.h"

using platform::qt::Dispatcher;
using testing_support::RecordingBoxes;
using testing_support::ShownBox;

// A sender of a signal with an argument, as the bound controls have.
class Source : public QObject {
  Q_OBJECT
 signals:
  void fired(int value);
};

class DispatcherTest : public QObject {
  Q_OBJECT

 private slots:
  void raisedErrorsAreShownWithTheirBoxText_data();
  void raisedErrorsAreShownWithTheirBoxText();
  void whatTheHandlerChangedBeforeTheErrorStays();
  void theProgramGoesOnTakingEvents();
  void aNestedHandlersErrorIsReportedOnceAfterTheOuterHandler();
  void messageBoxIsModalCentredWithTitleTextAndOneButton();
  void errorBoxCarriesTheErrorIcon();
  void onlyClosingTheMainWindowEndsTheProgram();
  // Before Tahoma is registered, so the fallback is what resolves.
  void programFontWithoutTahomaKeepsTheWidestCaptionsInside();
  void programFontIsTahomaWhereInstalled();
};

void DispatcherTest::raisedErrorsAreShownWithTheirBoxText_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("text");
  QTest::newRow("conversion of an empty text") << 0 << "'''' is not a valid integer value.";
  QTest::newRow("own error in Russian") << 1 << "Количество вершин должно быть от 1 до 10.";
  QTest::newRow("standard library error") << 2 << "vector.";
  QTest::newRow("not an exception class") << 3 << "Неизвестная ошибка.";
}

void DispatcherTest::raisedErrorsAreShownWithTheirBoxText() {
  QFETCH(int, kind);
  QFETCH(QString, text);
  RecordingBoxes boxes;
  Dispatcher dispatcher(boxes);
  dispatcher.Run([kind] {
    switch (kind) {
      case 0:
        platform::StrToInt("");
        break;
      case 1:
        throw platform::Error("Количество вершин должно быть от 1 до 10");
      case 2:
        throw std::out_of_range("vector");
      default:
        throw 42;
    }
  });
  const std::vector<ShownBox> expected{{ShownBox::kError, text.toStdString()}};
  QCOMPARE(boxes.shown, expected);
}

void DispatcherTest::whatTheHandlerChangedBeforeTheErrorStays() {
  RecordingBoxes boxes;
  Dispatcher dispatcher(boxes);
  int steps = 0;
  dispatcher.Run([&] {
    ++steps;
    platform::StrToInt("abc");
    ++steps;
  });
  QCOMPARE(steps, 1);
  QCOMPARE(boxes.shown.size(), size_t(1));
}

void DispatcherTest::theProgramGoesOnTakingEvents() {
  RecordingBoxes boxes;
  Dispatcher dispatcher(boxes);
  Source source;
  std::vector<int> handled;
  dispatcher.Bind(&source, &Source::fired, &source, [&](int value) {
    handled.push_back(value);
    if (value < 0) throw platform::Error("negative");
  });
  emit source.fired(1);
  emit source.fired(-1);
  emit source.fired(2);
  QCOMPARE(handled, (std::vector<int>{1, -1, 2}));
  const std::vector<ShownBox> expected{{ShownBox::kError, "negative."}};
  QCOMPARE(boxes.shown, expected);

  // A queued event after an error is still delivered by the event loop.
  QPushButton button;
  bool clicked = false;
  dispatcher.Bind(&button, &QPushButton::clicked, &button, [&] { clicked = true; });
  QTimer::singleShot(0, &button, [&] {
    emit source.fired(-5);
    button.click();
  });
  QTRY_VERIFY(clicked);
  QCOMPARE(boxes.shown.size(), size_t(2));
}

void DispatcherTest::aNestedHandlersErrorIsReportedOnceAfterTheOuterHandler() {
  RecordingBoxes boxes;
  Dispatcher dispatcher(boxes);
  Source inner;
  dispatcher.Bind(&inner, &Source::fired, &inner, [&](int) {
    boxes.ShowMessage("inner ran");
    throw platform::Error("inner failed");
  });
  dispatcher.Run([&] {
    emit inner.fired(0);
    boxes.ShowMessage("outer went on");
  });
  const std::vector<ShownBox> expected{{ShownBox::kMessage, "inner ran"},
                                       {ShownBox::kMessage, "outer went on"},
                                       {ShownBox::kError, "inner failed."}};
  QCOMPARE(boxes.shown, expected);
}

namespace {

// Answers the next modal box with OK once it is up, after `inspect` has looked at it on screen.
template <typename Inspect>
void answerNextBox(Inspect inspect) {
  QTimer::singleShot(0, [inspect] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    if (QTest::qWaitForWindowExposed(box)) inspect(*box);
    box->button(QMessageBox::Ok)->click();
  });
}

}  // namespace

void DispatcherTest::messageBoxIsModalCentredWithTitleTextAndOneButton() {
  platform::qt::MessageBoxes boxes(platform::qt::ApplicationTitle());
  bool inspected = false;
  answerNextBox([&](QMessageBox& box) {
    QCOMPARE(box.windowTitle(), QStringLiteral("dispatcher_test"));
    QCOMPARE(box.text(), QStringLiteral("Граф является Эйлеровым по 1 теореме"));
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QCOMPARE(box.buttons().size(), 1);
    QVERIFY(box.isModal());
    // The whole box, its frame included, once the frame is known.
    const QPoint screenCentre = box.screen()->availableGeometry().center();
    QTRY_VERIFY((box.frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    inspected = true;
  });
  boxes.ShowMessage("Граф является Эйлеровым по 1 теореме");
  QVERIFY(inspected);
}

void DispatcherTest::errorBoxCarriesTheErrorIcon() {
  platform::qt::MessageBoxes boxes(QStringLiteral("Eulerpath"));
  bool inspected = false;
  answerNextBox([&](QMessageBox& box) {
    QCOMPARE(box.windowTitle(), QStringLiteral("Eulerpath"));
    QCOMPARE(box.text(), QStringLiteral("'''' is not a valid integer value."));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    inspected = true;
  });
  Dispatcher(boxes).Run([] { platform::StrToInt(""); });
  QVERIFY(inspected);
}

void DispatcherTest::onlyClosingTheMainWindowEndsTheProgram() {
  QWidget main;
  QWidget other;
  platform::qt::EndProgramWithMainWindow(main);
  QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
  bool timedOut = false;
  bool otherOnScreen = false;
  main.show();
  other.show();
  QTimer::singleShot(0, [&] {
    other.close();  // another window's close never ends it
    main.hide();    // nor does hiding the main window
    other.show();
  });
  QTimer::singleShot(50, [&] {
    QCOMPARE(quitting.count(), 0);
    main.show();
    otherOnScreen = other.isVisible();
    main.close();  // ends the program while `other` is still on screen
  });
  QTimer::singleShot(5000, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!timedOut);
  QVERIFY(otherOnScreen);
}

void DispatcherTest::programFontWithoutTahomaKeepsTheWidestCaptionsInside() {
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) QSKIP("Tahoma is installed for all");
  // The widest captions of the programs, at their heights, in the widths of their controls.
  const struct {
    const char* text;
    int pixelHeight;
    int width;
  } captions[] = {{"Введите количество вершин", 16, 208},
                  {"Введите элементы в матрицу смежности", 16, 298},
                  {"Вы действительно хотите выйти из программы?", 19, 425},
                  {"Конечный список рёбер", 21, 234},
                  {"Шаг 1", 21, 58}};
  for (const auto& caption : captions) {
    const QFont font = platform::qt::ProgramFont(caption.pixelHeight);
    QVERIFY(QFontInfo(font).family() != QStringLiteral("Tahoma"));
    const QString text = QString::fromUtf8(caption.text);
    QVERIFY2(QFontMetrics(font).horizontalAdvance(text) <= caption.width,
             qPrintable(text + " in " + QFontInfo(font).family()));
  }
}

void DispatcherTest::programFontIsTahomaWhereInstalled() {
  if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) QSKIP("fonts-wine is not installed");
  platform::qt::RegisterProgramFonts();
  const QFont font = platform::qt::ProgramFont(11);
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
  QCOMPARE(QFontInfo(font).pixelSize(), 11);
}

QTEST_MAIN(DispatcherTest)
#include "dispatcher_test.moc"
