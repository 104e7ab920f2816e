// Zoom for the projector in the multiplication table, worked like a user on the monitors of
// eulerpath's desktops.json: at each step the window, the grid, the list, their fonts, the cells
// and the list's items are the layout table's values times the step, rounded; Ctrl+plus stops at
// the last step that fits the monitor (or at the top one); the grid's context menu zooms as a
// screen reader presses it; back at 100 % the window is its table exactly.
#include "platform/qt/zoom.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <tuple>

#include "platform/core/zoom_steps.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/screens.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"
#include "tests/timestable/layout_table.h"
#include "tests/timestable/table_window_test.h"
#include "timestable/Unit1.h"
#include "timestable/program.h"

using namespace timestable::testing;
using platform::Zoomed;
using platform::qt::StringGridView;
using platform::qt::Zoom;
using platform::qt::Zoomed;
using testing_support::FrameText;
using testing_support::Monitor;

class ZoomTest : public TableWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() { timestable::PrepareApplication(*qApp); }
  void init();
  void cleanup();

  void everythingGrowsWithTheZoom_data();
  void everythingGrowsWithTheZoom();
  void stepsStopAtTheTopOrWhereTheMonitorEnds_data();
  void stepsStopAtTheTopOrWhereTheMonitorEnds();
  void theGridsMenuZoomsAsAScreenReaderPressesIt();
  void aPracticeRoundFollowsTheZoom();
  void aWholeRoundStaysOnTheMonitorAtEveryStep_data();
  void aWholeRoundStaysOnTheMonitorAtEveryStep();

 private:
  // The window on `monitor`, active.
  void showOn(const QString& monitor);
  void press(Qt::Key key, int times = 1);
};

void ZoomTest::init() { makeWindow(); }

void ZoomTest::cleanup() {
  Zoom::Program().Reset();
  dropWindow();
}

void ZoomTest::showOn(const QString& monitor) {
  QScreen* screen = Monitor(monitor);
  QVERIFY2(screen, qPrintable(monitor));
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  form_->windowHandle()->setScreen(screen);
  form_->windowHandle()->setFramePosition(screen->availableGeometry().topLeft() + QPoint(40, 40));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTRY_COMPARE(QGuiApplication::screenAt(form_->frameGeometry().center()), screen);
}

void ZoomTest::press(Qt::Key key, int times) {
  for (int i = 0; i < times; ++i) QTest::keyClick(form_.get(), key, Qt::ControlModifier);
}

void ZoomTest::everythingGrowsWithTheZoom_data() {
  QTest::addColumn<int>("percent");
  QTest::addColumn<int>("steps");  // Ctrl+plus from 100 %
  QTest::newRow("150 %") << 150 << 2;
  QTest::newRow("200 %") << 200 << 3;
  QTest::newRow("300 %") << 300 << 5;
}

void ZoomTest::everythingGrowsWithTheZoom() {
  QFETCH(int, percent);
  QFETCH(int, steps);
  showOn(QStringLiteral("1920x1080"));
  press(Qt::Key_Plus, steps);
  QCOMPARE(Zoom::Program().Percent(), percent);

  auto* grid = form_->findChild<StringGridView*>(QStringLiteral("StringGrid1"));
  auto* list = form_->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  QCOMPARE(form_->size(), Zoomed(kClient, percent));
  QCOMPARE(form_->minimumSize(), form_->maximumSize());  // still fixed
  QCOMPARE(grid->geometry(), Zoomed(kGridGeometry, percent));
  QCOMPARE(list->geometry(), Zoomed(kListGeometry, percent));
  for (const QWidget* widget : {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(grid),
                                static_cast<QWidget*>(list)}) {
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), Zoomed(kFontHeight, percent));
  }
  QCOMPARE(grid->columnWidth(1), Zoomed(kColumnWidth, percent) + 1);
  QCOMPARE(grid->rowHeight(1), Zoomed(kRowHeight, percent) + 1);
  // The largest table still fits the grid without scrolling.
  testing_support::user::PickFromList(*list, 8);
  QCOMPARE(grid->model()->columnCount(), 11);
  QVERIFY(11 * grid->columnWidth(1) <= grid->viewport()->width());
  QVERIFY(11 * grid->rowHeight(1) <= grid->viewport()->height());
  list->showPopup();
  QTRY_VERIFY(list->view()->isVisible());
  QCOMPARE(list->view()->visualRect(list->model()->index(3, 0)).height(),
           Zoomed(kListItemHeight, percent));
  list->hidePopup();

  press(Qt::Key_0);
  QCOMPARE(form_->size(), kClient);
  QCOMPARE(grid->geometry(), kGridGeometry);
  QCOMPARE(list->geometry(), kListGeometry);
  QCOMPARE(QFontInfo(grid->font()).pixelSize(), kFontHeight);
  QCOMPARE(grid->columnWidth(1), kColumnWidth + 1);
}

void ZoomTest::stepsStopAtTheTopOrWhereTheMonitorEnds_data() {
  QTest::addColumn<QString>("monitor");
  QTest::addColumn<int>("up");
  QTest::addColumn<int>("down");
  QTest::addColumn<int>("percent");
  QTest::newRow("1024x768: up stops at 200 %") << "1024x768" << 6 << 0 << 200;
  QTest::newRow("1366x768: up stops at 200 %") << "1366x768" << 6 << 0 << 200;
  QTest::newRow("1280x1024: up stops at 300 %") << "1280x1024" << 6 << 0 << 300;
  QTest::newRow("1920x1080: up stops at the top, 300 %") << "1920x1080" << 7 << 0 << 300;
  QTest::newRow("1920x1080: from the top, down twice") << "1920x1080" << 6 << 2 << 200;
  QTest::newRow("1024x768: down past 100 %") << "1024x768" << 1 << 3 << 100;
}

void ZoomTest::stepsStopAtTheTopOrWhereTheMonitorEnds() {
  QFETCH(QString, monitor);
  QFETCH(int, up);
  QFETCH(int, down);
  QFETCH(int, percent);
  showOn(monitor);
  press(Qt::Key_Plus, up);
  press(Qt::Key_Minus, down);
  QCOMPARE(Zoom::Program().Percent(), percent);
  auto* in = form_->findChild<QAction*>(QStringLiteral("ZoomInAction"));
  QVERIFY(in);
  QCOMPARE(in->isEnabled(), down > 0);
  const QRect area = Monitor(monitor)->availableGeometry();
  QTRY_VERIFY(area.contains(form_->frameGeometry()));
}

void ZoomTest::theGridsMenuZoomsAsAScreenReaderPressesIt() {
  showOn(QStringLiteral("1920x1080"));
  auto* grid = form_->findChild<StringGridView*>(QStringLiteral("StringGrid1"));
  const auto pressInMenu = [&](const QString& caption) {
    testing_support::user::ClickCell(*grid, 1, 1, Qt::RightButton);
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] {
          menu = form_->findChild<QMenu*>(QStringLiteral("GridMenu"));
          return menu && menu->isVisible();
        }))
      return false;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    bool pressed = false;
    for (int i = 0; iface && i < iface->childCount() && !pressed; ++i) {
      QAccessibleInterface* item = iface->child(i);
      if (item->text(QAccessible::Name) != caption || !item->actionInterface()) continue;
      item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      pressed = true;
    }
    menu->close();
    return pressed;
  };
  const QString table = testing_support::TableText(*grid);
  QVERIFY(pressInMenu(QStringLiteral("Крупнее")));
  QTRY_COMPARE(Zoom::Program().Percent(), 125);
  QCOMPARE(form_->size(), Zoomed(kClient, 125));
  QVERIFY(pressInMenu(QStringLiteral("Крупнее")));
  QTRY_COMPARE(Zoom::Program().Percent(), 150);
  QVERIFY(pressInMenu(QStringLiteral("Мельче")));
  QTRY_COMPARE(Zoom::Program().Percent(), 125);
  QVERIFY(pressInMenu(QStringLiteral("Обычный размер")));
  QTRY_COMPARE(Zoom::Program().Percent(), 100);
  QCOMPARE(form_->size(), kClient);
  // The right clicks blanked the cell they were on; the zoom itself changed no cell.
  QCOMPARE(testing_support::TableText(*grid), table);
}

// A round's room under the list, and its answer field over the cell asked, at every step.
void ZoomTest::aPracticeRoundFollowsTheZoom() {
  showOn(QStringLiteral("1920x1080"));
  auto* grid = form_->findChild<StringGridView*>(QStringLiteral("StringGrid1"));
  auto* field = form_->findChild<QLineEdit*>(QStringLiteral("PracticeAnswer"));
  auto* panel = form_->findChild<QWidget*>(QStringLiteral("PracticePanel"));
  QVERIFY(grid && field && panel);
  // A round of six questions at size 3, started at 100 %.
  testing_support::user::PickFromList(*form_->findChild<QComboBox*>(QStringLiteral("ComboBox1")),
                                      1);
  press(Qt::Key_T);
  QCOMPARE(QApplication::focusWidget(), field);
  for (const auto& [key, times, percent] :
       {std::tuple{Qt::Key_Plus, 3, 200}, std::tuple{Qt::Key_Minus, 1, 150},
        std::tuple{Qt::Key_0, 1, 100}, std::tuple{Qt::Key_Plus, 3, 200}}) {
    press(key, times);
    QCOMPARE(Zoom::Program().Percent(), percent);
    const QSize designed = Zoomed(kClient, percent);
    QCOMPARE(form_->width(), designed.width());
    QVERIFY(form_->height() > designed.height() + QFontInfo(form_->font()).pixelSize());
    QCOMPARE(panel->geometry(),
             QRect(0, designed.height(), designed.width(), form_->height() - designed.height()));
    QCOMPARE(grid->geometry(), Zoomed(kGridGeometry, percent));
    const QPoint cell(grid->grid().Col(), grid->grid().Row());
    QVERIFY(
        grid->visualRect(grid->model()->index(cell.y(), cell.x()))
            .contains(QRect(grid->viewport()->mapFrom(form_.get(), field->pos()), field->size())));
    QVERIFY(field->width() >= Zoomed(kColumnWidth, percent) - 4);
    QCOMPARE(QFontInfo(field->font()).pixelSize(), Zoomed(kFontHeight, percent));
    // Typed at this step, the answer fills the cell.
    QTest::keyClicks(field, QString::number(cell.x() * cell.y()));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(grid->grid().Cells(cell.x(), cell.y()), std::to_string(cell.x() * cell.y()));
  }
  QTest::keyClick(field, Qt::Key_Escape);
  QCOMPARE(form_->size(), Zoomed(kClient, 200));
  QVERIFY(!panel->isVisible());
}

void ZoomTest::aWholeRoundStaysOnTheMonitorAtEveryStep_data() {
  QTest::addColumn<QString>("monitor");
  QTest::addColumn<bool>("zoomFirst");  // in as far as it goes before the round, else during it
  for (const char* monitor : {"1366x768", "1920x1080"}) {
    QTest::newRow(qPrintable(QStringLiteral("%1, zoomed in during the round").arg(monitor)))
        << monitor << false;
    QTest::newRow(qPrintable(QStringLiteral("%1, started at the largest step").arg(monitor)))
        << monitor << true;
  }
}

// The grid, the question, the answer field and the summary inside the monitor's available area,
// at each step a round may be at, the largest one included; Ctrl+plus refuses a step where the
// round would not fit.
void ZoomTest::aWholeRoundStaysOnTheMonitorAtEveryStep() {
  QFETCH(QString, monitor);
  QFETCH(bool, zoomFirst);
  showOn(monitor);
  const QRect area = Monitor(monitor)->availableGeometry();
  auto* grid = form_->findChild<StringGridView*>(QStringLiteral("StringGrid1"));
  auto* field = form_->findChild<QLineEdit*>(QStringLiteral("PracticeAnswer"));
  auto* question = form_->findChild<QWidget*>(QStringLiteral("PracticeQuestion"));
  auto* panel = form_->findChild<QWidget*>(QStringLiteral("PracticePanel"));
  QVERIFY(grid && field && question && panel);
  const auto onScreen = [&](QWidget* widget) {
    return area.contains(QRect(widget->mapToGlobal(QPoint()), widget->size()));
  };
  testing_support::user::PickFromList(*form_->findChild<QComboBox*>(QStringLiteral("ComboBox1")),
                                      1);
  if (zoomFirst) press(Qt::Key_Plus, 8);
  press(Qt::Key_T);
  QCOMPARE(QApplication::focusWidget(), field);
  auto* in = form_->findChild<QAction*>(QStringLiteral("ZoomInAction"));
  QVERIFY(in);
  int answered = 0;
  const auto check = [&](const char* when) {
    const QString where = QStringLiteral("%1 at %2 %").arg(when).arg(Zoom::Program().Percent());
    QTRY_VERIFY2(area.contains(form_->frameGeometry()), qPrintable(where));
    for (QWidget* widget : std::initializer_list<QWidget*>{grid, field, question, panel}) {
      if (widget->isVisible())
        QVERIFY2(onScreen(widget), qPrintable(where + ": " + widget->objectName()));
    }
  };
  // In a step at a time, as far as the zoom lets it, answering at each step.
  do {
    if (!zoomFirst && in->isEnabled()) press(Qt::Key_Plus);
    check("asking");
    const QPoint cell(grid->grid().Col(), grid->grid().Row());
    // The first answer wrong, for a summary with its mistakes.
    QTest::keyClicks(field,
                     answered == 0 ? QStringLiteral("99") : QString::number(cell.x() * cell.y()));
    QTest::keyClick(field, Qt::Key_Return);
    if (answered++ == 0) {
      QTest::keyClicks(field, QString::number(cell.x() * cell.y()));
      QTest::keyClick(field, Qt::Key_Return);
    }
  } while (field->isVisible());
  QVERIFY(answered >= 6);
  auto* again = form_->findChild<QWidget*>(QStringLiteral("PracticeAgain"));
  QVERIFY(again && again->isVisible());
  check("finished");
  QVERIFY(onScreen(again));
  // The largest step the round allows: one more is refused.
  press(Qt::Key_Plus);
  check("one step more");
  QCOMPARE(in->isEnabled(), false);
}

GROUPED_TEST_MAIN(ZoomTest);
#include "zoom_test.moc"
