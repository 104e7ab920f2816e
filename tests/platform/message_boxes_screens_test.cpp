// The real message and error boxes on a desktop of two monitors side by side (offscreen platform,
// two_screens.json): each opens in the middle of the screen of the window the user works in, and
// a text of any length leaves the box wholly on that screen while the box's text stays the whole
// message; a long quoted text gives way in its middle, so that the reason after it stays in view.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/qt/application.h"
#include "platform/qt/message_boxes.h"
#include "tests/support/test_group.h"

class MessageBoxesOnScreensTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void boxOpensOnTheScreenOfTheActiveWindow_data();
  void boxOpensOnTheScreenOfTheActiveWindow();
  void anyTextLeavesTheBoxOnTheScreen_data();
  void anyTextLeavesTheBoxOnTheScreen();
  void markupIsShownAsTyped();

 private:
  // Shows `text` in an error box while a window on `screen` is active; `inspect` looks at the box
  // once it is on screen, then the box is answered.
  void showWhileWorkingOn(QScreen* screen, const std::string& text,
                          const std::function<void(QMessageBox&)>& inspect);
};

void MessageBoxesOnScreensTest::initTestCase() {
  platform::qt::PrepareApplication(*qApp, QStringLiteral("Windows"));
  QCOMPARE(QGuiApplication::screens().size(), 2);
}

void MessageBoxesOnScreensTest::showWhileWorkingOn(
    QScreen* screen, const std::string& text, const std::function<void(QMessageBox&)>& inspect) {
  QWidget window;
  window.setScreen(screen);
  window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(100, 100), QSize(300, 200)));
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  bool inspected = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    if (QTest::qWaitForWindowExposed(box)) {
      inspect(*box);
      inspected = true;
    }
    box->button(QMessageBox::Ok)->click();
  });
  platform::qt::MessageBoxes(QStringLiteral("Eulerpath")).ShowError(text);
  QVERIFY(inspected);
}

void MessageBoxesOnScreensTest::boxOpensOnTheScreenOfTheActiveWindow_data() {
  QTest::addColumn<int>("screen");
  QTest::newRow("primary monitor") << 0;
  QTest::newRow("second monitor") << 1;
}

void MessageBoxesOnScreensTest::boxOpensOnTheScreenOfTheActiveWindow() {
  QFETCH(int, screen);
  QScreen* working = QGuiApplication::screens().at(screen);
  showWhileWorkingOn(working, "Граф не является Эйлеровым", [&](QMessageBox& box) {
    // The whole box, its frame included, once the frame is known.
    const QPoint centre = working->availableGeometry().center();
    QTRY_VERIFY2((box.frameGeometry().center() - centre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(box.frameGeometry().x())
                                .arg(box.frameGeometry().y())
                                .arg(box.frameGeometry().width())
                                .arg(box.frameGeometry().height())));
  });
}

void MessageBoxesOnScreensTest::anyTextLeavesTheBoxOnTheScreen_data() {
  QTest::addColumn<QString>("text");
  // What the box shows: "as it is" (the box wraps it itself), "whole" (in lines broken inside a
  // word too long for one), "start…end" (shortened in its quoted part, so that the reason at its
  // end stays in view), "start…end anywhere" (shortened in its middle, having no quoted part).
  QTest::addColumn<QString>("shown");

  const QString reason = QStringLiteral("'' is not a valid integer value.");
  QTest::newRow("short verdict, as it is")
      << QStringLiteral("Граф является Эйлеровым по 1 теореме") << "as it is";
  QTest::newRow("long sentence, wrapped by the box")
      << QStringLiteral("Количество вершин должно быть от 1 до 10, ").repeated(4) << "as it is";
  QTest::newRow("bad count of 200 digits, whole") << "''" + QString(200, '7') + reason << "whole";
  QTest::newRow("pasted line of 100,000 characters")
      << "''" + QString(100000, QLatin1Char('7')) + reason << "start…end";
  QTest::newRow("pasted words, 100,000 characters")
      << "''" + QStringLiteral("слово ").repeated(100000 / 6) + reason << "start…end";
  QTest::newRow("pasted lines") << "''" + QStringLiteral("строка\n").repeated(1000) + reason
                                << "start…end";
  QTest::newRow("a file name of 2,000 letters")
      << QStringLiteral("Не удалось сохранить рисунок в файл «%1»: нет прав на запись")
             .arg(QString(2000, QChar(0x0436)))
      << "start…end";
  QTest::newRow("100,000 characters in words")
      << QStringLiteral("слово ").repeated(100000 / 6) << "start…end anywhere";
  QTest::newRow("a thousand lines")
      << QStringLiteral("строка\n").repeated(1000) << "start…end anywhere";
  QTest::newRow("a long text with its reason at the end")
      << QStringLiteral("Строка 1: вершина ") + QString(5000, QLatin1Char('9')) +
             QStringLiteral(": вершин может быть от 1 до 10")
      << "start…end anywhere";
}

void MessageBoxesOnScreensTest::anyTextLeavesTheBoxOnTheScreen() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QScreen* working = QGuiApplication::screens().at(1);
  // Texts compared as read, without the line breaks and spaces a box puts between lines.
  const auto read = [](QString t) { return t.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')); };
  showWhileWorkingOn(working, text.toStdString(), [&](QMessageBox& box) {
    QCOMPARE(box.text(), text);  // what the box is asked to show, whole
    QTRY_VERIFY(working->availableGeometry().contains(box.frameGeometry()));
    const auto* label = box.findChild<QLabel*>(QStringLiteral("ShortenedText"));
    QCOMPARE(label != nullptr, shown != "as it is");
    if (!label) return;
    QVERIFY(label->isVisible());
    QVERIFY(label->text().count(QLatin1Char('\n')) < 10);
    const QString seen = read(label->text());
    const QString whole = read(text);
    if (shown == "whole") {
      QCOMPARE(seen, whole);
    } else {
      const qsizetype cut = seen.indexOf(QStringLiteral("…"));
      QVERIFY2(cut > 0, qPrintable(label->text()));
      const QString start = seen.left(cut);
      const QString end = seen.mid(cut + 1);
      QVERIFY(whole.startsWith(start));
      QVERIFY(whole.endsWith(end));
      // The quotation's own marks and a good part of it on either side; the message's end whole.
      QVERIFY(start.size() > 20 && end.size() > 20);
      if (shown == "start…end anywhere") return;
      const QString closing = read(text.mid(text.lastIndexOf(QRegularExpression("''|»"))));
      QVERIFY2(end.endsWith(closing) && end.size() > closing.size(), qPrintable(label->text()));
    }
  });
}

void MessageBoxesOnScreensTest::markupIsShownAsTyped() {
  const QString text = QStringLiteral("''<b>7</b><br>'' is not a valid integer value.");
  showWhileWorkingOn(QGuiApplication::primaryScreen(), text.toStdString(), [&](QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label && label->isVisible());
    // Drawn as markup, the tags would take no room and the text would break after them.
    QVERIFY(label->sizeHint().width() >= QFontMetrics(label->font()).horizontalAdvance(text));
  });
}

GROUPED_TEST_MAIN(MessageBoxesOnScreensTest);
#include "message_boxes_screens_test.moc"
