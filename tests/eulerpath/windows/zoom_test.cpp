// Zoom for the projector, worked like a user on the monitors of desktops.json: Ctrl+plus, Ctrl+=,
// Ctrl+minus and Ctrl+0 in every window, and «Крупнее», «Мельче», «Обычный размер» in the context
// menus of the grid, the answer list and the picture, pressed as a screen reader presses them.
// At each step every window, control, font, grid cell and list item is its layout table's value
// times the step, rounded; back at 100 % the windows are their tables exactly. Zooming up stops
// where a window would no longer fit its monitor, and the answer window and the picture stay
// beside the input window.
#include "platform/qt/zoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <cmath>
#include <memory>

#include "eulerpath/help.h"
#include "eulerpath/picture/modes/playback_bar.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/core/zoom_steps.h"
#include "platform/qt/desktop_habits.h"
#include "platform/qt/help_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/eulerpath/windows/layout_table.h"
#include "tests/support/program_test.h"
#include "tests/support/screens.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using platform::Zoomed;
using platform::qt::Zoom;
using platform::qt::Zoomed;
using testing_support::FrameText;
using testing_support::MatrixText;
using testing_support::Monitor;

namespace {

// Presses the keys `keys` in `window`, one a character: "+" Ctrl+plus, "=" Ctrl+=, "-" Ctrl+minus,
// "0" Ctrl+0.
void PressZoomKeys(QWidget& window, const QString& keys) {
  // The keys go to the same window one after another. A character other than "+", "=" or "-" falls
  // through to Ctrl+0, so a typing slip in a test row resets the zoom instead of failing here.
  for (const QChar key : keys) {
    const Qt::Key code = key == '+'   ? Qt::Key_Plus
                         : key == '=' ? Qt::Key_Equal
                         : key == '-' ? Qt::Key_Minus
                                      : Qt::Key_0;
    QTest::keyClick(&window, code, Qt::ControlModifier);
  }
}

// Presses the item `caption` of the open menu `menu` through the accessibility interface, as a
// screen reader does.
bool PressAccessibly(QMenu& menu, const QString& caption) {
  // Qt may have no accessible interface for the menu. The loop condition tests for null on each
  // pass, so that case ends in false, just as a missing caption does.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu);
  for (int i = 0; iface && i < iface->childCount(); ++i) {
    QAccessibleInterface* item = iface->child(i);
    // An item with the right caption but without an action interface is passed over, since a
    // screen reader could not press it either.
    if (item->text(QAccessible::Name) != caption || !item->actionInterface()) continue;
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // True says that the press was handed over, not that it has taken effect, so callers wait for
    // the new percent with QTRY_COMPARE.
    return true;
  }
  return false;
}

}  // namespace

class ZoomTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void cleanup() {
    // The zoom is one object shared by the whole process. Without this reset, the step reached in
    // one data row would be the starting step of the next, and key sequences counted from 100 %
    // would end elsewhere.
    Zoom::Program().Reset();
    ProgramTest::cleanup();
  }

  void controlsGrowWithTheZoom_data();
  void controlsGrowWithTheZoom();
  void windowsCellsAndItemsGrowWithTheZoom_data();
  void windowsCellsAndItemsGrowWithTheZoom();
  void normalSizeGivesBackTheDesignedWindows();
  void stepsStopAtTheLastOneThatFitsTheMonitor_data();
  void stepsStopAtTheLastOneThatFitsTheMonitor();
  void everyWindowTakesTheKeys_data();
  void everyWindowTakesTheKeys();
  void contextMenusZoomAsAScreenReaderPressesThem_data();
  void contextMenusZoomAsAScreenReaderPressesThem();
  void answerAndPictureStayBesideTheInputWindow_data();
  void answerAndPictureStayBesideTheInputWindow();
  void helpAboutBoxAndMenusFollowTheZoom();
  void aRoundTripGivesBackEveryPlaceAndSize_data();
  void aRoundTripGivesBackEveryPlaceAndSize();
  void theStepSentenceIsAsLargeAsTheVerdictAndGrowsWithTheZoom();
  void fullScreenShowsThePictureToTheClass_data();
  void fullScreenShowsThePictureToTheClass();

 private:
  // The triangle solved, its picture opened by F2 and active, the playback offered.
  PictureWindow& openSolvedPicture();
  // The main window on `monitor`, the input window opened there (and active).
  void openOn(const QString& monitor);
  // Zooms with Ctrl+plus in the active window until `percent`.
  void zoomTo(int percent);
};

void ZoomTest::openOn(const QString& monitor) {
  QScreen* screen = Monitor(monitor);
  QVERIFY2(screen, qPrintable(monitor));
  TForm1& main = program_->form1;
  QCoreApplication::processEvents();
  // windowHandle() is null until the widget has a native window, so the main window must have been
  // created before this helper is called.
  main.windowHandle()->setScreen(screen);
  // The frame, title bar included, is put 40 pixels in from the corner of the monitor's usable
  // area. The main window has to stand there before the input window is opened, because the check
  // at the end expects the input window on the same monitor.
  main.windowHandle()->setFramePosition(screen->availableGeometry().topLeft() + QPoint(40, 40));
  main.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&main));
  program_->openInputWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program_->form2));
  // The centre of the frame decides which monitor the window counts as being on. The comparison is
  // retried because a window may still be moved after it has become active.
  QTRY_COMPARE(QGuiApplication::screenAt(program_->form2.frameGeometry().center()), screen);
}

// Goes up only: a `percent` below the current step presses nothing and fails the comparison. From
// 100 % to 150 % it presses twice, by way of 125 %. The limit of six ends the loop where the
// monitor allows no larger step, and the comparison then reports the step reached.
void ZoomTest::zoomTo(int percent) {
  for (int i = 0; i < 6 && Zoom::Program().Percent() < percent; ++i) {
    // The active window is asked for anew at each press and must not be null, so a window of the
    // program has to be active. openOn() leaves the input window active, openSolvedPicture() the
    // picture.
    PressZoomKeys(*QApplication::activeWindow(), "+");
  }
  QCOMPARE(Zoom::Program().Percent(), percent);
}

void ZoomTest::controlsGrowWithTheZoom_data() {
  QTest::addColumn<int>("percent");
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("fontHeight");
  // The expected values are worked out from the 100 % table while the rows are built, so the test
  // body compares finished numbers and does no scaling of its own, apart from the tolerance for a
  // label's height.
  for (const int percent : {150, 200}) {
    for (const ControlRow& row : kControlTable) {
      QTest::addRow("%d %%, %s.%s", percent, row.form, row.control)
          << percent << row.form << row.control << Zoomed(row.geometry, percent)
          << QString::fromUtf8(row.text) << Zoomed(row.fontHeight, percent);
    }
  }
}

void ZoomTest::controlsGrowWithTheZoom() {
  QFETCH(int, percent);
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  QFETCH(int, fontHeight);

  openOn(QStringLiteral("2560x1440"));
  zoomTo(percent);
  // Direct children only, because geometry() is relative to the parent: a control moved into a
  // nested container would report other coordinates than the window's table gives.
  auto* widget = program_->window(form).findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
  QVERIFY(widget);
  // QFontInfo reports the font the system really matched, where QFont would merely repeat the size
  // asked for.
  QCOMPARE(QFontInfo(widget->font()).pixelSize(), fontHeight);
  if (qobject_cast<QLabel*>(widget)) {
    // A label may come out a few pixels wider, only as far as its larger glyphs need.
    QCOMPARE(widget->pos(), geometry.topLeft());
    QCOMPARE(widget->height(), geometry.height());
    // QRect::right() is the last column inside the rectangle, so one is added to get the width
    // that just holds the ink. A blank left bearing is counted too: ink in columns 2 to 40 needs a
    // label 41 wide.
    const int inkEnd = widget->fontMetrics().boundingRect(text).right() + 1;
    QVERIFY2(
        widget->width() == geometry.width() ||
            (widget->width() > geometry.width() && widget->width() == inkEnd),
        qPrintable(
            QStringLiteral("%1 wide, %2 designed").arg(widget->width()).arg(geometry.width())));
    // The label's real width replaces the table's, so that the ink check below measures against
    // the room the label has.
    geometry.setWidth(widget->width());
  } else {
    QCOMPARE(widget->geometry(), geometry);
  }
  // Nothing is cut: the text's ink still has room inside the control.
  const QFontMetrics metrics(widget->font());
  const int inkWidth = metrics.boundingRect(text).width();
  if (qobject_cast<QLabel*>(widget)) {
    QVERIFY2(inkWidth <= geometry.width(), qPrintable(text));
    // A label may be lower than the full line height of its font by two designed pixels, which
    // makes 3 at 150 % and 4 at 200 %. The ink's width gets no such allowance.
    QVERIFY(metrics.height() <= geometry.height() + Zoomed(2, percent));
  } else if (qobject_cast<QAbstractButton*>(widget)) {
    // A button needs eight pixels beyond its text for its border, and these eight are not scaled
    // with the zoom. Controls that are neither labels nor buttons get no check of their text.
    QVERIFY2(inkWidth + 8 <= geometry.width(), qPrintable(text));
  }
}

void ZoomTest::windowsCellsAndItemsGrowWithTheZoom_data() {
  QTest::addColumn<int>("percent");
  QTest::newRow("150 %") << 150;
  QTest::newRow("200 %") << 200;
}

void ZoomTest::windowsCellsAndItemsGrowWithTheZoom() {
  QFETCH(int, percent);
  openOn(QStringLiteral("2560x1440"));
  zoomTo(percent);

  // The table's windows are measured whether they are shown or not; apart from the input window,
  // the test has opened none of them by this point.
  for (const WindowRow& row : kWindowTable) {
    QWidget& window = program_->window(QString::fromLatin1(row.form));
    auto* main = qobject_cast<QMainWindow*>(&window);
    // In a main window the menu bar takes part of the height, so the designed client size is that
    // of the central widget. For the other windows size() already leaves out the frame.
    QCOMPARE(main ? main->centralWidget()->size() : window.size(), Zoomed(row.client, percent));
    QCOMPARE(QFontInfo(window.font()).pixelSize(), Zoomed(kWindowFontHeight, percent));
    // A fixed window has equal least and greatest sizes, so a zoom step has to move both limits
    // together, or the window would become resizable or stay at its old size.
    if (row.toolWindow) QCOMPARE(window.minimumSize(), window.maximumSize());  // still fixed
  }
  QCOMPARE(program_->form1.Image1->geometry(), Zoomed(kPictureGeometry, percent));
  // The menu bar, as it was, in the larger font.
  QCOMPARE(program_->form1.MainMenu1->actions().size(), 4);
  QCOMPARE(QFontInfo(program_->form1.MainMenu1->font()).pixelSize(),
           Zoomed(kWindowFontHeight, percent));

  TForm2& input = program_->form2;
  user::PickCount(*input.ComboBox1, 10);
  platform::qt::StringGridView& grid = *input.StringGrid1;
  // The cell is scaled first and the line added afterwards, because the grid line stays one pixel
  // wide at 150 % and 200 % alike.
  QCOMPARE(grid.columnWidth(1), Zoomed(kGridCell, percent) + 1);  // and the grid line
  QCOMPARE(grid.rowHeight(1), Zoomed(kGridCell, percent) + 1);
  QVERIFY(11 * grid.columnWidth(1) <= grid.viewport()->width());  // ten vertices still fit
  QVERIFY(11 * grid.rowHeight(1) <= grid.viewport()->height());
  QComboBox& box = *input.ComboBox1;
  box.showPopup();
  // The item's rectangle is read while the popup is open, since the list is sure to be laid out
  // only once it is shown.
  QTRY_VERIFY(box.view()->isVisible());
  QCOMPARE(box.view()->visualRect(box.model()->index(3, 0)).height(),
           Zoomed(kCountItemHeight, percent));
  box.hidePopup();

  // The answer list's lines in the larger font.
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  user::Click(*input.Button2);
  user::Click(*input.Button3);
  QTRY_VERIFY(program_->form4.isVisible());
  QPlainTextEdit& memo = *program_->form4.Memo1;
  QCOMPARE(Lines(memo).size(), 3);
  QCOMPARE(QFontInfo(memo.font()).pixelSize(), Zoomed(kWindowFontHeight, percent));
  // The cursor is as high as its line, so this fails if the text lines kept their old height under
  // the larger font.
  QVERIFY(memo.cursorRect().height() >= Zoomed(kWindowFontHeight, percent));
}

void ZoomTest::normalSizeGivesBackTheDesignedWindows() {
  openOn(QStringLiteral("2560x1440"));
  // Goes as far up as this monitor allows, so that a single Ctrl+0 has to undo several steps at
  // once. The sizes are then compared exactly, which would expose any rounding left over from the
  // larger steps.
  zoomTo(250);
  PressZoomKeys(program_->form2, "0");
  QCOMPARE(Zoom::Program().Percent(), 100);
  for (const WindowRow& row : kWindowTable) {
    QWidget& window = program_->window(QString::fromLatin1(row.form));
    auto* main = qobject_cast<QMainWindow*>(&window);
    QCOMPARE(main ? main->centralWidget()->size() : window.size(), row.client);
    QCOMPARE(QFontInfo(window.font()).pixelSize(), kWindowFontHeight);
  }
  for (const ControlRow& row : kControlTable) {
    auto* widget = program_->window(QString::fromLatin1(row.form))
                       .findChild<QWidget*>(QString::fromLatin1(row.control));
    QCOMPARE(widget->geometry(), row.geometry);
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), row.fontHeight);
  }
  QCOMPARE(program_->form1.Image1->geometry(), kPictureGeometry);
  QCOMPARE(program_->form2.StringGrid1->columnWidth(1), kGridCell + 1);
  // The application's font is checked apart from the windows' fonts, as menus and message boxes
  // take theirs from it.
  QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), kWindowFontHeight);
}

void ZoomTest::stepsStopAtTheLastOneThatFitsTheMonitor_data() {
  QTest::addColumn<QString>("monitor");
  QTest::addColumn<QString>("keys");  // as PressZoomKeys takes them
  QTest::addColumn<int>("percent");
  QTest::addColumn<bool>("canZoomIn");

  // The input window, 568 pixels high as designed, decides.
  QTest::newRow("1024x768: up stops at 125 %") << "1024x768"
                                               << "++++++" << 125 << false;
  QTest::newRow("1366x768: up stops at 125 %") << "1366x768"
                                               << "++++++" << 125 << false;
  // Here 150 % fits, with 852 of 1024 pixels, while 200 % would need 1136. That is more than 1080
  // as well, so the 1920x1080 row stops at the same step.
  QTest::newRow("1280x1024: up stops at 150 %") << "1280x1024"
                                                << "++++++" << 150 << false;
  QTest::newRow("1920x1080: up stops at 150 %") << "1920x1080"
                                                << "++++++" << 150 << false;
  // At 250 % the input window is 1420 high, which leaves 20 of the 1440 pixels.
  QTest::newRow("2560x1440: up stops at 250 %") << "2560x1440"
                                                << "++++++" << 250 << false;
  QTest::newRow("one step up") << "1920x1080"
                               << "+" << 125 << true;
  QTest::newRow("Ctrl+= as Ctrl+plus") << "1920x1080"
                                       << "=" << 125 << true;
  QTest::newRow("up twice, down once") << "2560x1440"
                                       << "++-" << 125 << true;
  // Smaller steps of 90 % and 75 % do exist, as SmallScreenZoomTest shows, but they are not
  // offered where the windows fit at 100 %.
  QTest::newRow("down at 100 % stays") << "1920x1080"
                                       << "--" << 100 << true;
  QTest::newRow("up, then normal size") << "2560x1440"
                                        << "+++0" << 100 << true;
  // The second and third "+" are refused at 125 %, so one "-" leads to 100 %. Were the refused
  // presses remembered, the zoom would still stand above 100 % here.
  QTest::newRow("down from the top") << "1024x768"
                                     << "+++-" << 100 << true;
}

void ZoomTest::stepsStopAtTheLastOneThatFitsTheMonitor() {
  QFETCH(QString, monitor);
  QFETCH(QString, keys);
  QFETCH(int, percent);
  QFETCH(bool, canZoomIn);

  openOn(monitor);
  PressZoomKeys(program_->form2, keys);
  QCOMPARE(Zoom::Program().Percent(), percent);
  // The actions are looked up by object name among the input window's children, so renaming one of
  // them makes the check for null below fail.
  auto* in = program_->form2.findChild<QAction*>(QStringLiteral("ZoomInAction"));
  auto* out = program_->form2.findChild<QAction*>(QStringLiteral("ZoomOutAction"));
  auto* reset = program_->form2.findChild<QAction*>(QStringLiteral("ZoomResetAction"));
  QVERIFY(in && out && reset);
  QCOMPARE(in->isEnabled(), canZoomIn);
  // Disabled, it says why: the input window, the highest, would not fit.
  QCOMPARE(in->toolTip(), canZoomIn ? in->text()
                                    : QStringLiteral("Крупнее нельзя: окно «Нахождение эйлерова "
                                                     "пути в графе» не поместится на экране"));
  // On these monitors 100 % is the lowest step, so at 100 % neither going down nor resetting has
  // anything to do. On the 640 by 480 screen this rule does not hold: there Ctrl+0 is enabled at
  // 75 %.
  QCOMPARE(out->isEnabled(), percent > 100);
  QCOMPARE(reset->isEnabled(), percent > 100);
  // Every window fits its monitor at the step reached, the hidden ones too.
  const QRect area = Monitor(monitor)->availableGeometry();
  for (const WindowRow& row : kWindowTable) {
    // A hidden window may not have been given its final size yet, so the larger of its size hint
    // and its present size is taken in each direction. Frames are not counted here; for the input
    // window the check of frameGeometry() below includes them.
    const QSize size = program_->window(QString::fromLatin1(row.form))
                           .sizeHint()
                           .expandedTo(program_->window(QString::fromLatin1(row.form)).size());
    QVERIFY2(size.width() <= area.width() && size.height() <= area.height(), row.form);
  }
  QVERIFY(program_->form2.frameGeometry().top() >= area.top());  // the title bar on screen
  QTRY_VERIFY2(area.contains(program_->form2.frameGeometry()),
               qPrintable(FrameText(program_->form2)));
}

void ZoomTest::everyWindowTakesTheKeys_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("percent");
  for (const char* window : {"Form1", "Form2", "Form3", "Form4", "PictureWindow", "HelpWindow"}) {
    QTest::addRow("%s: up twice", window) << window << "++" << 150;
    QTest::addRow("%s: up twice, down", window) << window << "++-" << 125;
    QTest::addRow("%s: up, normal size", window) << window << "+0" << 100;
  }
}

void ZoomTest::everyWindowTakesTheKeys() {
  QFETCH(QString, window);
  QFETCH(QString, keys);
  QFETCH(int, percent);

  openOn(QStringLiteral("1920x1080"));
  QWidget* target = nullptr;
  // The picture and the help are opened by their keys from the input window, as a user would open
  // them. The forms are taken by name and shown directly, except Form2, which openOn() has already
  // opened.
  if (window == "PictureWindow") {
    QTest::keyClick(&program_->form2, Qt::Key_F2);
    target = &program_->forms.Picture();
  } else if (window == "HelpWindow") {
    QTest::keyClick(&program_->form2, Qt::Key_F1);
    target = program_->forms.Help();
  } else {
    target = &program_->window(window);
    if (window != "Form2") platform::qt::ShowAndRaise(*target);
  }
  QVERIFY(target);
  QTRY_VERIFY(target->isVisible());
  // The target is made active before the keys are sent, because the zoom shortcuts have to work in
  // the window that has the focus, whichever it is.
  target->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(target));
  PressZoomKeys(*target, keys);
  QCOMPARE(Zoom::Program().Percent(), percent);
  // The input window follows whichever window took the keys.
  QCOMPARE(program_->form2.size(), Zoomed(QSize(345, 568), percent));
}

void ZoomTest::contextMenusZoomAsAScreenReaderPressesThem_data() {
  QTest::addColumn<QString>("menu");
  QTest::newRow("the grid's menu") << "GridMenu";
  QTest::newRow("the answer list's menu") << "AnswerMenu";
  QTest::newRow("the picture's menu") << "PictureMenu";
}

void ZoomTest::contextMenusZoomAsAScreenReaderPressesThem() {
  QFETCH(QString, menu);
  openOn(QStringLiteral("1920x1080"));
  TForm2& input = program_->form2;
  // All three menu owners are prepared in every row, so the rows differ only in the menu they
  // open.
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  user::Click(*input.Button2);
  user::Click(*input.Button3);
  QTRY_VERIFY(program_->form4.isVisible());
  input.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input));
  QTest::keyClick(&input, Qt::Key_F2);
  PictureWindow& picture = program_->forms.Picture();
  QTRY_VERIFY(picture.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&picture));
  // Taken before the first right click, because the grid's menu is opened by clicking a cell, and
  // that click must not change the cell's value.
  const QString matrix = MatrixText(*input.StringGrid1);

  // Right-clicks the owner of the menu named in the row and waits until a menu of that name is
  // visible below it. The menu is searched for again on each try, so it may be created by the
  // click itself. A timeout gives null, which both callers check.
  const auto open = [&]() -> QMenu* {
    QWidget* owner = nullptr;
    if (menu == "GridMenu") {
      user::ClickCell(*input.StringGrid1, 1, 1, Qt::RightButton);
      owner = &input;
    } else if (menu == "AnswerMenu") {
      QPlainTextEdit& memo = *program_->form4.Memo1;
      // The click goes to the viewport, since that child, and not the text widget around it,
      // receives the mouse in a Qt scroll area.
      user::ClickAt(*memo.viewport(), memo.viewport()->rect().center(), Qt::RightButton);
      owner = &program_->form4;
    } else {
      user::ClickAt(*picture.Canvas, QPoint(5, 5), Qt::RightButton);
      owner = &picture;
    }
    QMenu* shown = nullptr;
    if (!QTest::qWaitFor([&] {
          shown = owner->findChild<QMenu*>(menu);
          return shown && shown->isVisible();
        }))
      return nullptr;
    return shown;
  };

  QMenu* opened = open();
  QVERIFY(opened);
  QStringList captions;
  for (QAction* action : opened->actions()) captions << action->text();
  // The zoom items are the last three, whatever comes before them. In a menu of seven actions they
  // are at 4, 5 and 6, and the separator has to be at 3.
  QCOMPARE(captions.mid(captions.size() - 3), (QStringList{"Крупнее", "Мельче", "Обычный размер"}));
  QVERIFY(opened->actions().at(captions.size() - 4)->isSeparator());
  QVERIFY(PressAccessibly(*opened, QStringLiteral("Крупнее")));
  QTRY_COMPARE(Zoom::Program().Percent(), 125);
  QCOMPARE(input.size(), Zoomed(QSize(345, 568), 125));
  // The answer window grows along with the input window, whichever menu was used: 287 by 321
  // become 359 by 401.
  QCOMPARE(program_->form4.size(), Zoomed(QSize(287, 321), 125));
  // Closed before the menu is opened a second time; otherwise the wait in the lambda could be met
  // by the menu still on screen.
  opened->close();

  opened = open();
  QVERIFY(opened);
  QVERIFY(PressAccessibly(*opened, QStringLiteral("Обычный размер")));
  QTRY_COMPARE(Zoom::Program().Percent(), 100);
  QCOMPARE(input.size(), QSize(345, 568));
  opened->close();
  // The menus change nothing of the matrix.
  QCOMPARE(MatrixText(*input.StringGrid1), matrix);
}

void ZoomTest::answerAndPictureStayBesideTheInputWindow_data() {
  QTest::addColumn<QString>("monitor");
  QTest::addColumn<int>("percent");  // the last step that fits the monitor
  QTest::newRow("1366x768 at 125 %") << "1366x768" << 125;
  QTest::newRow("1024x768 at 125 %") << "1024x768" << 125;
  QTest::newRow("1920x1080 at 150 %") << "1920x1080" << 150;
  QTest::newRow("2560x1440 at 250 %") << "2560x1440" << 250;
}

void ZoomTest::answerAndPictureStayBesideTheInputWindow() {
  QFETCH(QString, monitor);
  QFETCH(int, percent);
  openOn(monitor);
  TForm2& input = program_->form2;
  TForm4& answer = program_->form4;
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  user::Click(*input.Button2);
  user::Click(*input.Button3);
  QTRY_VERIFY(answer.isVisible());
  input.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input));
  QTest::keyClick(&input, Qt::Key_F2);
  PictureWindow& picture = program_->forms.Picture();
  QTRY_VERIFY(picture.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&picture));

  input.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input));
  // The zoom goes up with all three windows already open, so the program has to move the answer
  // and the picture out of the way of a growing input window, not just place them when they open.
  PressZoomKeys(input, "++++++");
  QCOMPARE(Zoom::Program().Percent(), percent);

  const QRect area = Monitor(monitor)->availableGeometry();
  const QList<QWidget*> windows{&input, &answer, &picture};
  for (const QWidget* window : windows) {
    QTRY_VERIFY2(area.contains(window->frameGeometry()), qPrintable(FrameText(*window)));
  }
  // Clear of each other where the monitor has room beside the input window as it stands: the
  // answer window on one side, the picture (at its least width) on the same or the other.
  const int gap = 8;
  const QRect in = input.frameGeometry();
  // The free width left and right of the input window, less the gap. With an area from 0 to 1919
  // and the input frame from 700 to 1217, that is 692 on the left and 694 on the right. A negative
  // value means no room at all on that side.
  const int sides[] = {in.left() - area.left() - gap, area.right() - in.right() - gap};
  const int list = answer.frameGeometry().width();
  // The least width applies to the inside of the window, so the width of its frame's borders is
  // added to make it comparable with the frame widths.
  const int least = picture.minimumWidth() + (picture.frameGeometry().width() - picture.width());
  // Overlap is forbidden only if the answer window fits on one of the sides. On a narrow monitor
  // it may cover the input window, but it still has to be wholly on screen.
  if (sides[0] >= list || sides[1] >= list) {
    QTRY_VERIFY2(!answer.frameGeometry().intersects(in),
                 qPrintable(FrameText(answer) + " covers " + FrameText(input)));
  }
  bool roomForBoth = false;
  for (int i = 0; i < 2; ++i) {
    // Two layouts count: the answer on one side and the picture on the other, or both on the same
    // side with a gap between them. With sides of 300 and 800, a list of 359 and a least width of
    // 400, the first fails, but 800 is at least 359 + 8 + 400 = 767, so there is room.
    roomForBoth |= (sides[i] >= list && sides[1 - i] >= least) || sides[i] >= list + gap + least;
  }
  if (roomForBoth) {
    for (const QWidget* other : {static_cast<QWidget*>(&input), static_cast<QWidget*>(&answer)}) {
      QTRY_VERIFY2(!picture.frameGeometry().intersects(other->frameGeometry()),
                   qPrintable(FrameText(picture) + " covers " + FrameText(*other)));
    }
  }
  QVERIFY(picture.width() >= picture.minimumWidth());
  // The least size grows with the step too; otherwise the picture could be squeezed until its
  // enlarged texts no longer had room.
  QCOMPARE(picture.minimumSize(), Zoomed(QSize(320, 360), percent));
}

void ZoomTest::helpAboutBoxAndMenusFollowTheZoom() {
  openOn(QStringLiteral("1920x1080"));
  zoomTo(150);
  // What takes the application's font: the boxes, the menus, the tooltips.
  QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), Zoomed(kWindowFontHeight, 150));
  QTest::keyClick(&program_->form2, Qt::Key_F1);
  platform::qt::HelpWindow* help = program_->forms.Help();
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  // HelpFont() is expected to give the size at 100 % even while the program is zoomed, so the
  // scaling is applied here.
  QCOMPARE(QFontInfo(help->Text->font()).pixelSize(),
           Zoomed(QFontInfo(platform::qt::HelpFont()).pixelSize(), 150));
  QVERIFY(help->frameGeometry().width() <= Monitor("1920x1080")->availableGeometry().width());
  platform::qt::ShowAbout(&program_->form1, {"eulerpath", "1", "—"});
  QWidget* about = nullptr;
  // The search sits inside the retried expression, so `about` is assigned anew until the box
  // exists as a child of the main window.
  QTRY_VERIFY((about = program_->form1.findChild<QWidget*>(QStringLiteral("AboutBox"))));
  QCOMPARE(QFontInfo(about->font()).pixelSize(),
           Zoomed(QFontInfo(platform::qt::HelpFont()).pixelSize(), 150));
  about->close();
}

void ZoomTest::aRoundTripGivesBackEveryPlaceAndSize_data() {
  QTest::addColumn<QString>("monitor");
  QTest::addColumn<QString>("keys");  // as PressZoomKeys takes them
  for (const char* monitor : {"1024x768", "1280x1024", "1366x768", "1920x1080", "2560x1440"}) {
    QTest::addRow("%s: up, normal size", monitor) << monitor << "+0";
    QTest::addRow("%s: up, down", monitor) << monitor << "+-";
    QTest::addRow("%s: as far up as it goes, normal size", monitor) << monitor << "++++++0";
  }
  QTest::newRow("1920x1080: up twice, down twice") << "1920x1080"
                                                   << "++--";
}

// The input window, the answer beside it and the picture, placed as the program places them,
// stand where they stood and as large as they were after a trip up and back.
void ZoomTest::aRoundTripGivesBackEveryPlaceAndSize() {
  QFETCH(QString, monitor);
  QFETCH(QString, keys);
  openOn(monitor);
  TForm2& input = program_->form2;
  program_->solveGraph(3, QStringLiteral("1-2 2-3 1-3"));
  input.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input));
  QTest::keyClick(&input, Qt::Key_F2);
  PictureWindow& picture = program_->forms.Picture();
  QTRY_VERIFY(picture.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&picture));
  // Opening the picture made it active, so the input window is brought back to the front before
  // its keys are pressed.
  input.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input));
  const QList<QWidget*> windows{&input, &program_->form4, &picture};
  QList<QRect> before;
  QTest::qWait(50);  // every placing done
  for (const QWidget* window : windows) before << window->frameGeometry();

  PressZoomKeys(input, keys);
  QCOMPARE(Zoom::Program().Percent(), 100);
  for (int i = 0; i < windows.size(); ++i) {
    // Position and size both have to match. A window pushed aside to make room at a larger step
    // must return to its old place, so shrinking it where it stands is not enough.
    QTRY_COMPARE(windows[i]->frameGeometry(), before[i]);
  }
}

PictureWindow& ZoomTest::openSolvedPicture() {
  TForm2& input = program_->form2;
  program_->solveGraph(3, QStringLiteral("1-2 2-3 1-3"));
  input.activateWindow();
  // QVERIFY leaves a failing function with a bare return, which does not compile in one returning
  // a reference. The checks therefore run in lambdas that return nothing. A failure leaves only
  // the lambda, so callers have to ask QTest::currentTestFailed() before they use the picture.
  [&] { QVERIFY(QTest::qWaitForWindowActive(&input)); }();
  QTest::keyClick(&input, Qt::Key_F2);
  PictureWindow& picture = program_->forms.Picture();
  [&] {
    QTRY_VERIFY(picture.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&picture));
    QTRY_VERIFY(picture.Mode<PlaybackBar>().isVisible());
  }();
  return picture;
}

void ZoomTest::theStepSentenceIsAsLargeAsTheVerdictAndGrowsWithTheZoom() {
  openOn(QStringLiteral("2560x1440"));
  PictureWindow& picture = openSolvedPicture();
  QVERIFY(!QTest::currentTestFailed());
  // Going to the first step gives the label a sentence, so the sizes below are measured with text
  // in place.
  picture.Mode<PlaybackBar>().First();
  QVERIFY(!picture.Mode<PlaybackBar>().StepLabel->text().isEmpty());
  int before = 0;
  // The percents must rise, because zoomTo() only goes up. The first one is the starting step, so
  // no key is pressed for it.
  for (const int percent : {100, 125, 150, 200, 250}) {
    zoomTo(percent);
    QCoreApplication::processEvents();
    const QFont font = picture.Mode<PlaybackBar>().StepLabel->font();
    // The drawing gives its text height as a fraction, so it is rounded to whole pixels, the unit
    // of the label's font.
    const int verdict = static_cast<int>(std::lround(picture.Canvas->VerdictTextHeight()));
    const QString at = QStringLiteral("%1 %: sentence %2 px, verdict %3 px")
                           .arg(percent)
                           .arg(font.pixelSize())
                           .arg(verdict);
    // pixelSize() is -1 for a font set in points, so this also requires the label's font to be set
    // in pixels.
    QVERIFY2(font.pixelSize() >= verdict, qPrintable(at));
    QVERIFY2(font.pixelSize() >= Zoomed(13, percent), qPrintable(at));
    // Strictly larger than at the step before. `before` starts at 0, so the first pass compares
    // against nothing.
    QVERIFY2(font.pixelSize() > before, qPrintable(at));
    // Two whole lines of it.
    QVERIFY2(
        picture.Mode<PlaybackBar>().StepLabel->height() >= 2 * QFontMetrics(font).lineSpacing(),
        qPrintable(at));
    before = font.pixelSize();
  }
}

void ZoomTest::fullScreenShowsThePictureToTheClass_data() {
  QTest::addColumn<QString>("back");  // the key that leaves the full screen
  QTest::newRow("F11, then F11") << "F11";
  QTest::newRow("F11, then Escape") << "Escape";
  QTest::newRow("from the menu, then F11") << "menu";
}

void ZoomTest::fullScreenShowsThePictureToTheClass() {
  QFETCH(QString, back);
  openOn(QStringLiteral("1920x1080"));
  PictureWindow& picture = openSolvedPicture();
  QVERIFY(!QTest::currentTestFailed());
  // Place, sentence size and button size are noted before the switch, as leaving the full screen
  // has to restore all three.
  const QRect normal = picture.frameGeometry();
  const int sentence = picture.Mode<PlaybackBar>().StepLabel->font().pixelSize();
  const int button = QFontInfo(picture.Mode<PlaybackBar>().PlayButton->font()).pixelSize();
  QAction* full = picture.FullScreenAction;
  QVERIFY(full && picture.Canvas->actions().contains(full));  // in the picture's menu
  QCOMPARE(full->text(), QStringLiteral("Во весь экран"));

  if (back == "menu") {
    // Triggering the action stands for choosing it in the menu. Both ways in have to leave the
    // action checked, so that menu and window agree.
    full->trigger();
  } else {
    QTest::keyClick(picture.Canvas, Qt::Key_F11);
  }
  QTRY_VERIFY(picture.isFullScreen());
  QVERIFY(full->isChecked());
  const QRect screen = Monitor(QStringLiteral("1920x1080"))->geometry();
  QTRY_COMPARE(picture.geometry(), screen);
  // The drawing and the bar below it fill the screen; the texts are read from the back row.
  QCOMPARE(picture.Canvas->width(), screen.width());
  QVERIFY(picture.Mode<PlaybackBar>().isVisible());
  // QRect::bottom() is the last row inside the rectangle, hence the height less one.
  QCOMPARE(picture.Mode<PlaybackBar>().geometry().bottom(), picture.height() - 1);
  // The canvas, the bar and one layout spacing add up to the full height, so a margin above or
  // below them would make this fail.
  QCOMPARE(
      picture.Canvas->height() + picture.Mode<PlaybackBar>().height() + picture.layout()->spacing(),
      screen.height());
  const int large = picture.Mode<PlaybackBar>().StepLabel->font().pixelSize();
  // The sentence's size follows the height of the drawing and not the zoom step: a canvas 986
  // pixels high asks for at least 29.
  QVERIFY2(large >= picture.Canvas->height() / 34, qPrintable(QString::number(large)));
  QVERIFY(large > sentence);
  QVERIFY(large >= std::lround(picture.Canvas->VerdictTextHeight()));
  QVERIFY(QFontInfo(picture.Mode<PlaybackBar>().PlayButton->font()).pixelSize() > button);
  // The playback's keys still step.
  picture.Canvas->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), picture.Canvas);
  // Home first, so that Right starts from a known step with another one after it. Without it the
  // playback might already stand at its end, and the sentence would not change.
  QTest::keyClick(picture.Canvas, Qt::Key_Home);
  const QString step = picture.Mode<PlaybackBar>().StepLabel->text();
  QTest::keyClick(picture.Canvas, Qt::Key_Right);
  QVERIFY2(picture.Mode<PlaybackBar>().StepLabel->text() != step, qPrintable(step));

  // The "menu" row leaves by F11 as well; only the "Escape" row uses the other key.
  QTest::keyClick(picture.Canvas, back == "Escape" ? Qt::Key_Escape : Qt::Key_F11);
  QTRY_VERIFY(!picture.isFullScreen());
  QVERIFY(!full->isChecked());
  // Retried, because the window system may restore the old frame some time after the window has
  // stopped being full screen.
  QTRY_COMPARE(picture.frameGeometry(), normal);
  QCOMPARE(picture.Mode<PlaybackBar>().StepLabel->font().pixelSize(), sentence);
  QCOMPARE(QFontInfo(picture.Mode<PlaybackBar>().PlayButton->font()).pixelSize(), button);
  // Escape means nothing out of the full screen.
  QTest::keyClick(picture.Canvas, Qt::Key_Escape);
  QVERIFY(picture.isVisible() && !picture.isFullScreen());
}

// The desktop of one screen of 640 by 480 pixels, too small for the input window as designed.
class SmallScreenZoomTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void cleanup() {
    Zoom::Program().Reset();
    ProgramTest::cleanup();
  }
  void theWindowsOpenAtTheLargestStepThatFits();
  void aRoundTripGivesBackEveryPlaceAndSize();
};

void SmallScreenZoomTest::theWindowsOpenAtTheLargestStepThatFits() {
  program_->openInputWindow();
  TForm2& input = program_->form2;
  QVERIFY(QTest::qWaitForWindowActive(&input));
  // No key has been pressed: the program chose this step itself on opening. At 75 % the input
  // window is 426 high and fits into 480, while 90 % would make it 511.
  QCOMPARE(Zoom::Program().Percent(), 75);
  QCOMPARE(input.size(), Zoomed(QSize(345, 568), 75));
  const QRect area = input.screen()->availableGeometry();
  QTRY_VERIFY2(area.contains(input.frameGeometry()), qPrintable(FrameText(input)));
  // Every button within reach.
  for (const QPushButton* button : input.findChildren<QPushButton*>()) {
    // The button's corner is turned into screen coordinates, because its own position is relative
    // to its parent and cannot be compared with the screen's area.
    QVERIFY2(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())),
             qPrintable(button->objectName()));
  }
  auto* in = input.findChild<QAction*>(QStringLiteral("ZoomInAction"));
  auto* out = input.findChild<QAction*>(QStringLiteral("ZoomOutAction"));
  auto* reset = input.findChild<QAction*>(QStringLiteral("ZoomResetAction"));
  QVERIFY(in && out && reset);
  QVERIFY(!in->isEnabled());
  QCOMPARE(in->toolTip(), QStringLiteral("Крупнее нельзя: окно «Нахождение эйлерова пути в "
                                         "графе» не поместится на экране"));
  QVERIFY(!out->isEnabled());  // the smallest step
  QVERIFY(reset->isEnabled());
  // The designed size at the user's word, and back down step by step as the screen needs.
  PressZoomKeys(input, "0");
  // Ctrl+0 is obeyed although 568 pixels do not fit into 480: the limit of the monitor holds back
  // going up, not the return to the designed size.
  QCOMPARE(Zoom::Program().Percent(), 100);
  QVERIFY(out->isEnabled());
  PressZoomKeys(input, "-");
  // One press goes down one step, even though 90 % is still too high for this screen. The zoom
  // does not jump straight to the step that fits.
  QCOMPARE(Zoom::Program().Percent(), 90);
  PressZoomKeys(input, "-");
  QCOMPARE(Zoom::Program().Percent(), 75);
}

void SmallScreenZoomTest::aRoundTripGivesBackEveryPlaceAndSize() {
  program_->openInputWindow();
  TForm2& input = program_->form2;
  program_->solveGraph(3, QStringLiteral("1-2 2-3 1-3"));
  input.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input));
  QCOMPARE(Zoom::Program().Percent(), 75);
  // The picture is not opened here, so only the input and answer windows are followed.
  const QList<QWidget*> windows{&input, &program_->form4};
  QList<QRect> before;
  QTest::qWait(50);  // every placing done
  for (const QWidget* window : windows) before << window->frameGeometry();

  PressZoomKeys(input, "0--");
  // The trip runs from 75 % to 100 %, then by way of 90 % back to 75 %. In between, the input
  // window is larger than the screen, and its place from before must still be found again.
  QCOMPARE(Zoom::Program().Percent(), 75);
  for (int i = 0; i < windows.size(); ++i) {
    QTRY_COMPARE(windows[i]->frameGeometry(), before[i]);
  }
}

GROUPED_TEST_MAIN(SmallScreenZoomTest);
GROUPED_TEST_MAIN(ZoomTest);
#include "zoom_test.moc"
