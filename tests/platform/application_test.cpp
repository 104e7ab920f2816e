// The application helpers on the offscreen platform: only the main window's close ends the program,
// and the program font, with Tahoma and without it.
#include "platform/qt/application.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tests/support/test_group.h"

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyClosingTheMainWindowEndsTheProgram();
  // Before Tahoma is registered, so the fallback is what resolves.
  void programFontWithoutTahomaKeepsTheWidestCaptionsInside();
  // After the case above: the choice follows fonts registered once it was made.
  void programFontIsTahomaWhereInstalled();
};

void ApplicationTest::onlyClosingTheMainWindowEndsTheProgram() {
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

void ApplicationTest::programFontWithoutTahomaKeepsTheWidestCaptionsInside() {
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

void ApplicationTest::programFontIsTahomaWhereInstalled() {
  if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf")) QSKIP("fonts-wine is not installed");
  platform::qt::RegisterProgramFonts();
  const QFont font = platform::qt::ProgramFont(11);
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
  QCOMPARE(QFontInfo(font).pixelSize(), 11);
}

GROUPED_TEST_MAIN(ApplicationTest);
#include "application_test.moc"
