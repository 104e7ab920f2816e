// Where the four windows open as the user brings each on screen, on the desktop the test is run
// with (see CMakeLists.txt: the usual 1280 by 1024, a small 800 by 600, 1366 by 768 at a scale
// factor of 2, and 640 by 480). Each frame, title bar included, lies wholly on the screen's
// available area, or, larger than the area, has its top left corner on it; where the designed
// place leaves the frame on the area, the frame stands there. The windows the user may resize
// (the help and the picture of the graph) open no larger than the area; the others keep their
// designed sizes.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "eulerpath/help.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "platform/qt/zoom.h"
#include "tests/support/program_under_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;

namespace {

// Whether the span [start, start + length) keeps to [low, high) as placed windows must.
bool KeptWithin(int start, int length, int low, int high) {
  return length <= high - low ? start >= low && start + length <= high : start == low;
}

bool KeptOnArea(const QRect& frame, const QRect& area) {
  return KeptWithin(frame.left(), frame.width(), area.left(), area.right() + 1) &&
         KeptWithin(frame.top(), frame.height(), area.top(), area.bottom() + 1);
}

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }
  void everyWindowOpensOnTheScreen();
  void resizableWindowsOpenWithinTheScreen();

 private:
  // Waits until `window` is on screen with its frame known, and checks where the frame stands:
  // at `designed` where that keeps it on the area (centred on the area when null).
  void checkPlaced(QWidget& window, QPoint designed);
};

void PlacementTest::checkPlaced(QWidget& window, QPoint designed) {
  QTRY_VERIFY(window.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->availableGeometry();
  QTRY_VERIFY2(KeptOnArea(window.frameGeometry(), area),
               qPrintable(window.objectName() + ": frame " + Describe(window.frameGeometry()) +
                          " on " + Describe(area)));
  const QSize frame = window.frameGeometry().size();
  const QRect wanted = designed.isNull()
                           ? QRect(area.topLeft() + QPoint((area.width() - frame.width()) / 2,
                                                           (area.height() - frame.height()) / 2),
                                   frame)
                           : QRect(designed, frame);
  if (area.contains(wanted)) QTRY_COMPARE(window.frameGeometry().topLeft(), wanted.topLeft());
}

void PlacementTest::everyWindowOpensOnTheScreen() {
  ProgramUnderTest program;
  checkPlaced(program.form1, QPoint(333, 269));

  user::ChooseMenu(program.form1, program.form1.N3, program.form1.N4);
  checkPlaced(program.form2, QPoint());

  // The triangle, checked and solved: the answer window beside the input window.
  user::PickCount(*program.form2.ComboBox1, 3);
  for (QPoint cell : {QPoint(2, 1), QPoint(3, 1), QPoint(3, 2)}) {
    user::ClickCell(*program.form2.StringGrid1, cell.x(), cell.y());
  }
  user::Click(*program.form2.Button2);
  user::Click(*program.form2.Button3);
  QCOMPARE(program.takeBoxes(), QStringList{"Граф является Эйлеровым по 1 теореме"});
  QTRY_VERIFY(program.form4.isVisible());
  const QRect area = program.form4.screen()->availableGeometry();
  QTRY_VERIFY2(KeptOnArea(program.form4.frameGeometry(), area),
               qPrintable("answer window: frame " + Describe(program.form4.frameGeometry())));
  const QRect input = program.form2.frameGeometry();
  if (input.right() + 8 + program.form4.frameGeometry().width() <= area.right()) {
    QTRY_COMPARE(program.form4.frameGeometry().topLeft(),
                 QPoint(input.right() + 1 + 8, input.top()));
  }

  user::Click(*program.form2.Button1);
  QTRY_VERIFY(program.form1.isVisible());
  user::ChooseMenu(program.form1, program.form1.N1, program.form1.N2);
  checkPlaced(program.form3, QPoint(413, 364));
}

void PlacementTest::resizableWindowsOpenWithinTheScreen() {
  ProgramUnderTest program;
  program.openInputWindow();
  TForm2& input = program.form2;
  for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2}) {
    input.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&input));
    QTest::keyClick(&input, key);
  }
  HelpWindow* help = program.forms.Help();
  QVERIFY(help);
  PictureWindow& picture = program.forms.Picture();
  for (QWidget* window : {static_cast<QWidget*>(help), static_cast<QWidget*>(&picture)}) {
    QTRY_VERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(window->objectName() + ": frame " + Describe(window->frameGeometry()) +
                            " on " + Describe(area)));
  }
  // Its designed size, at a step below 100 % only on a screen too small for it (zoom.h).
  const int percent = platform::qt::Zoom::Program().Percent();
  QCOMPARE(input.size(), platform::qt::Zoomed(QSize(345, 568), percent));
  if (percent < 100) {
    const QSize border = input.frameGeometry().size() - input.size();
    const QSize designed = QSize(345, 568) + border;
    const QSize room = input.screen()->availableGeometry().size();
    QVERIFY(designed.width() > room.width() || designed.height() > room.height());
  }
}

GROUPED_TEST_MAIN(PlacementTest);
#include "placement_test.moc"
