// The input window, the answer window and the picture of the graph on screen together, on the
// monitors users have (desktops.json: 1024 by 768, 1280 by 1024, 1366 by 768 and 1920 by 1080 side
// by side). Whichever of the answer and the picture comes first, the three stand side by side on
// the input window's monitor, none over another; the picture is narrowed where it must, never
// below its minimum width.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "eulerpath/picture/picture_window.h"
#include "tests/support/program_under_test.h"
#include "tests/support/screens.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::FrameText;
using testing_support::Monitor;

class ArrangementTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }
  void noWindowCoversAnother_data();
  void noWindowCoversAnother();
};

void ArrangementTest::noWindowCoversAnother_data() {
  QTest::addColumn<QString>("monitor");
  QTest::addColumn<QPoint>("inputAt");  // the input window's frame, from the monitor's corner;
                                        // centred where null (as it opens)
  QTest::addColumn<bool>("pictureFirst");

  for (const char* monitor : {"1024x768", "1280x1024", "1366x768", "1920x1080"}) {
    QTest::addRow("%s, solved, then the picture", monitor) << monitor << QPoint() << false;
    QTest::addRow("%s, the picture, then solved", monitor) << monitor << QPoint() << true;
  }
  // On the right monitor of two, moved against the other: nothing goes over onto that one.
  QTest::newRow("two monitors, input window against the other, solved, then the picture")
      << "1920x1080" << QPoint(0, 100) << false;
  QTest::newRow("two monitors, input window against the other, the picture, then solved")
      << "1920x1080" << QPoint(0, 100) << true;
  // The picture takes the room beside the input window; the answer window has none left beside
  // it, and the picture narrows to make room.
  QTest::newRow("1024x768, input window against the left edge, the picture, then solved")
      << "1024x768" << QPoint(0, 60) << true;
}

void ArrangementTest::noWindowCoversAnother() {
  QFETCH(QString, monitor);
  QFETCH(QPoint, inputAt);
  QFETCH(bool, pictureFirst);
  QScreen* screen = Monitor(monitor);
  QVERIFY2(screen, qPrintable(monitor));
  const QRect area = screen->availableGeometry();

  ProgramUnderTest program;
  TForm1& main = program.form1;
  TForm2& input = program.form2;
  TForm4& answer = program.form4;
  // The user works on that monitor: the input window opens in its middle.
  QCoreApplication::processEvents();
  main.windowHandle()->setScreen(screen);
  main.windowHandle()->setFramePosition(area.topLeft() + QPoint(40, 40));
  main.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&main));
  program.openInputWindow();
  QTRY_VERIFY2((input.frameGeometry().center() - area.center()).manhattanLength() <= 2,
               qPrintable(FrameText(input)));
  if (!inputAt.isNull()) {
    QCoreApplication::processEvents();  // its placing done, which follows its exposure
    input.move(area.topLeft() + inputAt);
    QTRY_COMPARE(input.frameGeometry().topLeft(), area.topLeft() + inputAt);
  }

  const auto solve = [&] {
    program.enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
    user::Click(*input.Button2);
    user::Click(*input.Button3);
    QCOMPARE(program.takeBoxes(), QStringList{Shown(kTheorem1)});
    QTRY_VERIFY(answer.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&answer));
  };
  const auto openPicture = [&] {
    input.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&input));
    QTest::keyClick(&input, Qt::Key_F2);
    QTRY_VERIFY(program.forms.Picture().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&program.forms.Picture()));
  };
  if (pictureFirst) {
    openPicture();
    solve();
  } else {
    solve();
    openPicture();
  }

  PictureWindow& picture = program.forms.Picture();
  const QList<QWidget*> windows{&input, &answer, &picture};
  for (const QWidget* window : windows) {
    QTRY_VERIFY2(area.contains(window->frameGeometry()), qPrintable(FrameText(*window)));
  }
  for (int i = 0; i < windows.size(); ++i) {
    for (int j = i + 1; j < windows.size(); ++j) {
      QTRY_VERIFY2(!windows[i]->frameGeometry().intersects(windows[j]->frameGeometry()),
                   qPrintable(FrameText(*windows[i]) + " covers " + FrameText(*windows[j])));
    }
  }
  QVERIFY(picture.width() >= picture.minimumWidth());
  QCOMPARE(answer.size(), QSize(287, 321));
}

GROUPED_TEST_MAIN(ArrangementTest);
#include "arrangement_test.moc"
