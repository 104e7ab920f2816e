// The dispatcher every bound handler runs through: what a handler raises is shown in the error box,
// what it changed before stays, and the program goes on taking events.
#include "platform/qt/dispatcher.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/conversions.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/test_group.h"

using platform::qt::Dispatcher;
using testing_support::RecordingBoxes;
using testing_support::ShownBox;

// A handler's body.
using Handler = std::function<void()>;
Q_DECLARE_METATYPE(Handler)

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
};

void DispatcherTest::raisedErrorsAreShownWithTheirBoxText_data() {
  QTest::addColumn<Handler>("handler");
  QTest::addColumn<QString>("text");
  QTest::newRow("conversion of an empty text")
      << Handler([] { platform::StrToInt(""); }) << "'''' is not a valid integer value.";
  QTest::newRow("own error in Russian")
      << Handler([] { throw platform::Error("Количество вершин должно быть от 1 до 10"); })
      << "Количество вершин должно быть от 1 до 10.";
  QTest::newRow("standard library error")
      << Handler([] { throw std::out_of_range("vector"); }) << "vector.";
  QTest::newRow("not an exception class") << Handler([] { throw 42; }) << "Неизвестная ошибка.";
  // A NUL byte in a message stays in it, and so does all that follows it; the conversion shows
  // the one in its quote by its sign.
  using namespace std::string_literals;
  QTest::newRow("count typed with a NUL byte")
      << Handler([] { platform::StrToInt("1\0 2"s); })
      << QStringLiteral("''1␀ 2'' is not a valid integer value.");
  QTest::newRow("pasted line with a NUL byte")
      << Handler([] { throw platform::Error("Строка 2: «0\0x» — не матрица смежности"s); })
      << QString::fromStdString("Строка 2: «0\0x» — не матрица смежности."s);
}

void DispatcherTest::raisedErrorsAreShownWithTheirBoxText() {
  QFETCH(Handler, handler);
  QFETCH(QString, text);
  RecordingBoxes boxes;
  Dispatcher dispatcher(boxes);
  dispatcher.Run(handler);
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

GROUPED_TEST_MAIN(DispatcherTest);
#include "dispatcher_test.moc"
