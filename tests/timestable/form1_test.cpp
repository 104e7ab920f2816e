// Widget tests of the multiplication table window, driven like a user on the offscreen platform.
//
// The table built when the window first becomes active, clicks on cells, sizes chosen in the list
// (by the wheel only while the list has the focus), switching to another window and back, the
// window's layout, flags, tab order and focus, each product's sentence where the pointer rests and
// where the keyboard goes, and its help window and about box.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include "platform/qt/application.h"
#include "platform/qt/help_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/about_box.h"
#include "tests/support/context_menu_check.h"
#include "tests/support/heard_cell.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"
#include "tests/timestable/layout_table.h"
#include "tests/timestable/table_window_test.h"
#include "timestable/Unit1.h"
#include "timestable/program.h"

using platform::qt::HelpWindow;
using platform::qt::StringGridView;
using testing_support::AboutBoxFault;
using testing_support::CloseBox;
using testing_support::HeardCell;
using testing_support::HeardDescription;
using testing_support::HeardEvents;
using testing_support::OpenAboutBox;

// QTest runs the private slots in order; a slot named like another plus `_data` supplies its rows.
// Each row gets a window of its own from `init`, and the tests then act as the user and compare
// `shown()` with the whole table written out. The table is filled at the first activation only, so
// a test that needs products calls `showAndActivate` before it clicks, chooses or points.
class Form1Test : public TableWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void startsWithTheSize2TableAndTheGridFocused();
  void clickingCellsBlanksThemWithTheirMirrors_data();
  void clickingCellsBlanksThemWithTheirMirrors();
  void draggingExtendsTheRangeWithoutBlanking();
  void choosingSizesRebuildsTheTable_data();
  void choosingSizesRebuildsTheTable();
  void arrowKeysOnTheListChooseTheNextSize();
  void theWheelTurnsTheListOnlyWhileItHasTheFocus();
  void switchingToAnotherWindowAndBackKeepsTheBlanks();
  void windowIsFixedWithTitleSystemMenuAndMinimiseOnly();
  void controlsSitWhereTheLayoutPutsThem();
  void listItemsAre16HighWithTheTextTwoPixelsIn();
  void tabGoesFromTheGridToTheListAndBack();
  void gridAndListAreNamedAndCellsReportTheirLettersAsHeaders();
  void pointingAtACellHighlightsItAndShowsItsSentence_data();
  void pointingAtACellHighlightsItAndShowsItsSentence();
  void pointingSelectsAndBlanksNothing();
  void keyboardMovesTellScreenReadersTheSentenceAndMoveTheHighlight();
  void helpOpensBesideTheTableAndLeavesItAsItWas_data();
  void helpOpensBesideTheTableAndLeavesItAsItWas();
  void helpTellsTheTeacherHowTheTableWorks();
  void aboutBoxNamesTheProgramAndItsVersion_data();
  void aboutBoxNamesTheProgramAndItsVersion();
  void everyWindowIsAFrameWithAMenuOnShiftF10_data();
  void everyWindowIsAFrameWithAMenuOnShiftF10();

 private:
  void clickCell(int col, int row);
  // Steps written "size N" (chosen in the list) and "click C R" (on the grid), in order.
  void perform(const QStringList& steps);
  // What the grid shows (the view's texts), row by row: cells separated by " ", rows by "/", an
  // empty cell as ".".
  QString shown() const;
  // The program's help window, null while none was made.
  static HelpWindow* help();
};

// Runs once, before `init` makes the first window, so that every window of these tests is made in
// an application already prepared.
void Form1Test::initTestCase() { timestable::PrepareApplication(*qApp); }

// Runs before each test and again before each of its data rows. The two checks tie `grid_` and
// `list_` to the object names in the window; when one fails, QTest skips the test itself.
void Form1Test::init() {
  makeWindow();
  QCOMPARE(form_->findChild<StringGridView*>(QStringLiteral("StringGrid1")), grid_);
  QCOMPARE(form_->findChild<QComboBox*>(QStringLiteral("ComboBox1")), list_);
}

void Form1Test::cleanup() { dropWindow(); }

void Form1Test::clickCell(int col, int row) { testing_support::user::ClickCell(*grid_, col, row); }

// Steps that don't begin with "size" are taken as clicks and need two numbers, column first:
// "click 3 2" is column C, row b. A failed QCOMPARE returns from this function only; the calling
// test is marked as failed but runs on.
void Form1Test::perform(const QStringList& steps) {
  for (const QString& step : steps) {
    const QStringList words = step.split(' ');
    if (words[0] == "size") {
      chooseSize(words[1]);
      QCOMPARE(list_->currentText(), words[1]);
    } else {
      clickCell(words[1].toInt(), words[2].toInt());
    }
  }
}

QString Form1Test::shown() const { return testing_support::TableText(*grid_); }

// Searches all top-level windows, hidden ones too, so a help window that was closed but not
// deleted is still found. It looks at the whole application, not just at `form_`.
HelpWindow* Form1Test::help() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<HelpWindow*>(window)) return found;
  }
  return nullptr;
}

void Form1Test::startsWithTheSize2TableAndTheGridFocused() {
  QCOMPARE(shown(),
           QStringLiteral(". . ./. . ./. . ."));  // as designed, before the first activation
  showAndActivate();
  QCOMPARE(shown(), QStringLiteral(". A B/a 1 2/b 2 4"));
  QCOMPARE(list_->currentText(), QStringLiteral("2"));
  QCOMPARE(QApplication::focusWidget(), grid_);
  // The first product is the current cell from the start and still reads 1: becoming current by
  // the first activation blanks nothing, unlike a click or a key.
  QCOMPARE(grid_->currentIndex(), grid_->model()->index(1, 1));
}

void Form1Test::clickingCellsBlanksThemWithTheirMirrors_data() {
  QTest::addColumn<QList<QPoint>>("clicks");  // (column, row), on the size-5 table
  QTest::addColumn<QString>("shown");
  // The click hits C × b, which holds 6; the other 6, at column 2, row 3, goes with it. Both read
  // 0 afterwards, as a blanked cell does, while "." stands for an empty one.
  QTest::newRow("column 3, row 2")
      << QList<QPoint>{{3, 2}}
      << ". A B C D E/a 1 2 3 4 5/b 2 4 0 8 10/c 3 0 9 12 15/d 4 8 12 16 20/e 5 10 15 20 25";
  // A cell on the diagonal is its own mirror, so the click takes out a single number, the 16.
  QTest::newRow("diagonal cell")
      << QList<QPoint>{{4, 4}}
      << ". A B C D E/a 1 2 3 4 5/b 2 4 6 8 10/c 3 6 9 12 15/d 4 8 12 0 20/e 5 10 15 20 25";
  // The first three clicks are on a row letter, a column letter and the empty corner, and blank
  // nothing. Only the last, on column 5, row 1, does: it takes the 5 there and the 5 at column 1,
  // row 5.
  QTest::newRow("headers, then a corner of the table")
      << QList<QPoint>{{0, 2}, {3, 0}, {0, 0}, {5, 1}}
      << ". A B C D E/a 1 2 3 4 0/b 2 4 6 8 10/c 3 6 9 12 15/d 4 8 12 16 20/e 0 10 15 20 25";
}

void Form1Test::clickingCellsBlanksThemWithTheirMirrors() {
  QFETCH(QList<QPoint>, clicks);
  QFETCH(QString, shown);
  showAndActivate();
  chooseSize(QStringLiteral("5"));
  for (const QPoint& cell : clicks) clickCell(cell.x(), cell.y());
  QCOMPARE(this->shown(), shown);
  const QPoint last = clicks.back();
  // The clicks are written column first, but `index` takes the row first, hence y before x. The
  // last click of each row is on a product, so it must be the current cell.
  QCOMPARE(grid_->currentIndex(), grid_->model()->index(last.y(), last.x()));
}

void Form1Test::draggingExtendsTheRangeWithoutBlanking() {
  showAndActivate();
  chooseSize(QStringLiteral("4"));
  // Only the press counts as a click: the 1 at (1, 1) is blanked, while (2, 1) and (3, 2), which
  // the drag merely passes or ends on, keep their 2 and 6.
  testing_support::user::DragOverCells(*grid_, {{1, 1}, {2, 1}, {3, 2}});
  QCOMPARE(shown(), QStringLiteral(". A B C D/a 0 2 3 4/b 2 4 6 8/c 3 6 9 12/d 4 8 12 16"));
  // Built from two corners, both included: columns 1 to 3, rows 1 to 2.
  QCOMPARE(grid_->selectedRange(), QRect(QPoint(1, 1), QPoint(3, 2)));

  // A keyboard move blanks the cell it moves to.
  QTest::keyClick(grid_, Qt::Key_Down);
  // Down starts from (1, 1), where the drag began, and lands on column 1, row 2, so both 2s go.
  // Had the current cell followed the drag to (3, 2), the 9 below it would be blank instead.
  QCOMPARE(shown(), QStringLiteral(". A B C D/a 0 0 3 4/b 0 4 6 8/c 3 6 9 12/d 4 8 12 16"));
}

void Form1Test::choosingSizesRebuildsTheTable_data() {
  QTest::addColumn<QStringList>("steps");  // "size N" chosen in the list, "click C R" on the grid
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QPoint>("current");
  // The click blanks both 2s, and the new size writes them again. The current cell is inside the
  // smaller and the larger table alike, so it stays at column 2, row 1.
  QTest::newRow("size 3") << QStringList{"click 2 1", "size 3"} << ". A B C/a 1 2 3/b 2 4 6/c 3 6 9"
                          << QPoint(2, 1);
  // The current cell, column 10, row 9, lies outside the table of size 2 and is pulled back to its
  // last column and row, (2, 2), which is nevertheless filled with its 4.
  QTest::newRow("size 10 and down to 2") << QStringList{"size 10", "click 10 9", "size 2"}
                                         << QStringLiteral(". A B/a 1 2/b 2 4") << QPoint(2, 2);
  // Going down to 3 pulls the current cell back from (6, 5) to (3, 5) and then (3, 3), blanking
  // cells on the way; the refill overwrites them.
  QTest::newRow("7, 3 and 7 again")
      << QStringList{"size 7", "click 6 5", "size 3", "size 7"}
      << ". A B C D E F G/a 1 2 3 4 5 6 7/b 2 4 6 8 10 12 14/c 3 6 9 12 15 18 21/"
         "d 4 8 12 16 20 24 28/e 5 10 15 20 25 30 35/f 6 12 18 24 30 36 42/g 7 14 21 28 35 42 49"
      << QPoint(3, 3);
  // Choosing the size already shown refills the table too: the click blanked both 2s, and they are
  // back although the list's text has not changed.
  QTest::newRow("the same size again")
      << QStringList{"click 2 1", "size 2"} << ". A B/a 1 2/b 2 4" << QPoint(2, 1);
}

void Form1Test::choosingSizesRebuildsTheTable() {
  QFETCH(QStringList, steps);
  QFETCH(QString, shown);
  QFETCH(QPoint, current);
  showAndActivate();
  perform(steps);
  QCOMPARE(this->shown(), shown);
  QCOMPARE(grid_->currentIndex(), grid_->model()->index(current.y(), current.x()));
}

void Form1Test::arrowKeysOnTheListChooseTheNextSize() {
  showAndActivate();
  clickCell(1, 2);
  list_->setFocus();
  // Each press moves one size on, 2 to 3 to 4, and rebuilds the table, so the 2s blanked by the
  // click are there again at the end.
  QTest::keyClick(list_, Qt::Key_Down);
  QTest::keyClick(list_, Qt::Key_Down);
  QCOMPARE(list_->currentText(), QStringLiteral("4"));
  QCOMPARE(shown(), QStringLiteral(". A B C D/a 1 2 3 4/b 2 4 6 8/c 3 6 9 12/d 4 8 12 16"));
}

void Form1Test::theWheelTurnsTheListOnlyWhileItHasTheFocus() {
  showAndActivate();
  // The two blanks serve as a marker: any rebuild would bring the 2s back, so an unwanted one
  // shows in the text even where the size stays the same.
  clickCell(2, 1);
  const QString blanked = QStringLiteral(". A B/a 1 0/b 0 4");
  // A rebuild writes the first product once.
  int rebuilds = 0;
  // Declared after `rebuilds`, and so destroyed before it: the connection ends while the counter
  // its lambda refers to still exists, though the model lives on until `cleanup`.
  QObject counting;  // ends the count with this test
  connect(grid_->model(), &QAbstractItemModel::dataChanged, &counting,
          [&](const QModelIndex& cell) { rebuilds += cell == grid_->model()->index(1, 1); });

  // The grid has the focus: a wheel over the list neither changes it nor takes the focus.
  testing_support::user::TurnWheel(*list_, -120);
  testing_support::user::TurnWheel(*list_, -240);
  QCOMPARE(list_->currentText(), QStringLiteral("2"));
  QCOMPARE(shown(), blanked);
  QCOMPARE(QApplication::focusWidget(), grid_);

  // Focused, the list takes one step a notch, and the table is rebuilt once a step.
  QTest::keyClick(grid_, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), list_);
  // Two notches towards the user in one event: the list goes from 2 through 3 to 4, and the count
  // of 2 shows that the step on the way was built as well.
  testing_support::user::TurnWheel(*list_, -240);
  QCOMPARE(list_->currentText(), QStringLiteral("4"));
  QCOMPARE(rebuilds, 2);
  // Two half notches add up to the 120 units of one step, here upwards from 4 to 3. They cause a
  // single rebuild, the third of the test, not one for each event.
  testing_support::user::TurnWheel(*list_, 60);
  testing_support::user::TurnWheel(*list_, 60);
  QCOMPARE(list_->currentText(), QStringLiteral("3"));
  QCOMPARE(rebuilds, 3);
  QCOMPARE(shown(), QStringLiteral(". A B C/a 1 2 3/b 2 4 6/c 3 6 9"));
}

// Activation is what fills the table the first time, so coming back to the window must be told
// apart from that. If it filled the table again, the two blanked 3s would reappear.
void Form1Test::switchingToAnotherWindowAndBackKeepsTheBlanks() {
  showAndActivate();
  chooseSize(QStringLiteral("3"));
  clickCell(3, 1);
  const QString blanked = QStringLiteral(". A B C/a 1 2 0/b 2 4 6/c 0 6 9");
  QCOMPARE(shown(), blanked);

  QWidget other;  // another program's window, as far as this window can tell
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  // Makes sure that the window really lost its activation; otherwise activating it below would be
  // no change, and the test would pass without trying anything.
  QVERIFY(!form_->isActiveWindow());
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));

  QCOMPARE(shown(), blanked);
  QCOMPARE(list_->currentText(), QStringLiteral("3"));
}

void Form1Test::windowIsFixedWithTitleSystemMenuAndMinimiseOnly() {
  showAndActivate();
  QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
  QCOMPARE(form_->windowTitle(), QStringLiteral("Таблица умножения"));
  QCOMPARE(form_->size(), timestable::testing::kClient);
  // Equal minimum and maximum sizes are what keep the user from resizing the window; the flags
  // below deal with its buttons only.
  QCOMPARE(form_->minimumSize(), timestable::testing::kClient);
  QCOMPARE(form_->maximumSize(), timestable::testing::kClient);
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::CustomizeWindowHint);  // so that Qt adds no maximise button itself
  QCOMPARE(form_->font().pixelSize(), 11);
}

void Form1Test::controlsSitWhereTheLayoutPutsThem() {
  // There is no `showAndActivate` in this test: the places, fonts, cell sizes and list items have
  // to be right before the first activation.
  QCOMPARE(grid_->geometry(), timestable::testing::kGridGeometry);
  QCOMPARE(list_->geometry(), timestable::testing::kListGeometry);
  QCOMPARE(grid_->font().pixelSize(), 11);
  QCOMPARE(list_->font().pixelSize(), 11);
  // Cells of 25 by 24 pixels and a grid line.
  QCOMPARE(grid_->columnWidth(1), 26);
  QCOMPARE(grid_->rowHeight(1), 25);
  QVERIFY(grid_->rangeSelect());
  // No key or double click may open an editor in a cell; the products change by blanking and
  // rebuilding alone.
  QCOMPARE(grid_->editTriggers(), QAbstractItemView::NoEditTriggers);
  QVERIFY(!list_->isEditable());
  QStringList items;
  for (int i = 0; i < list_->count(); ++i) items << list_->itemText(i);
  QCOMPARE(items, (QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  QCOMPARE(list_->currentIndex(), 0);
}

void Form1Test::listItemsAre16HighWithTheTextTwoPixelsIn() {
  QAbstractItemView* items = list_->view();
  QStyleOptionViewItem option;
  option.initFrom(items);
  option.font = list_->font();
  // The height is the one the size hint must give; the width just leaves ample room for a single
  // digit. Both drawings below use this same rectangle.
  option.rect = QRect(0, 0, 60, 16);
  const QModelIndex item = items->model()->index(0, 0);  // "2"
  QCOMPARE(items->itemDelegate()->sizeHint(option, item).height(), 16);

  // The text is drawn 2 pixels further right than the same text drawn at the left edge.
  option.palette.setColor(QPalette::Base, Qt::white);
  option.palette.setColor(QPalette::Text, Qt::black);
  // Gives the leftmost column with a pixel darker than middle grey, or -1 if nothing that dark was
  // drawn. The columns are the outer loop, so the first hit is the leftmost; the threshold passes
  // over the pale pixels of smoothed edges.
  auto firstInkColumn = [&](auto draw) {
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The painter lives in a block of its own, so that it has finished with the image before the
      // pixels are read.
      QPainter painter(&image);
      draw(painter);
    }
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128) return x;
      }
    }
    return -1;
  };
  const int delegateInk = firstInkColumn(
      [&](QPainter& painter) { items->itemDelegate()->paint(&painter, option, item); });
  // Same digit, font, rectangle and vertical alignment as the delegate's. The blank space that the
  // glyph itself has on its left is in both results and cancels out, which leaves the delegate's
  // indent alone.
  const int edgeInk = firstInkColumn([&](QPainter& painter) {
    painter.setFont(option.font);
    painter.setPen(Qt::black);
    painter.drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2"));
  });
  // Without this check a reference that drew nothing could pass: with -1 here and the delegate's
  // ink in column 1, the difference would be 2 as well.
  QVERIFY(edgeInk >= 0);
  QCOMPARE(delegateInk - edgeInk, 2);
}

void Form1Test::tabGoesFromTheGridToTheListAndBack() {
  showAndActivate();
  QCOMPARE(QApplication::focusWidget(), grid_);
  QTest::keyClick(grid_, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), list_);
  // The grid and the list are the only two stops, so Tab on the list wraps round to the grid.
  QTest::keyClick(list_, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), grid_);
  QCOMPARE(shown(), QStringLiteral(". A B/a 1 2/b 2 4"));  // moving the focus blanks nothing
}

void Form1Test::gridAndListAreNamedAndCellsReportTheirLettersAsHeaders() {
  showAndActivate();
  chooseSize(QStringLiteral("3"));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(grid_);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(list_);
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Таблица произведений"));
  QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Размер таблицы"));
  QCOMPARE(list->text(QAccessible::Value), QStringLiteral("3"));

  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 3; ++col) {
      // `HeardCell` takes the row before the column, and the row's letter comes before the
      // column's in the answer: row 2, column 3 gives "6", "b", "C".
      QCOMPARE(HeardCell(*grid_, row, col),
               (QStringList{QString::number(row * col), QString(QChar('a' + row - 1)),
                            QString(QChar('A' + col - 1))}));
    }
  }
}

// Follows the sentence of a blanked cell. The product is still told before it, although the grid
// shows 0 there.
const QString kHidden = QStringLiteral(" (скрыто, выберите другой размер, чтобы вернуть)");

void Form1Test::pointingAtACellHighlightsItAndShowsItsSentence_data() {
  QTest::addColumn<QStringList>("steps");  // as in choosingSizesRebuildsTheTable, before pointing
  QTest::addColumn<QPoint>("pointed");
  QTest::addColumn<QString>("sentence");
  QTest::newRow("column 3, row 2")
      << QStringList{"size 5"} << QPoint(3, 2) << QStringLiteral("C × b = 3 × 2 = 6");
  // The sentence names the column first, then the row, and the factors keep that order: for the
  // mirror at column 2, row 3 it is 2 × 3, not the 3 × 2 of the cell clicked.
  QTest::newRow("the mirror of a clicked cell")
      << QStringList{"size 5", "click 3 2"} << QPoint(2, 3) << "B × c = 2 × 3 = 6" + kHidden;
  // The second click moves the current cell to (1, 1), so the note must come from the cell being
  // blank, not from its being current.
  QTest::newRow("a clicked cell") << QStringList{"size 5", "click 3 2", "click 1 1"} << QPoint(3, 2)
                                  << "C × b = 3 × 2 = 6" + kHidden;
  // The refill after the click brings the 4 back, so the note about a hidden number has to go as
  // well.
  QTest::newRow("a cell clicked before the size was chosen anew")
      << QStringList{"click 2 2", "size 2"} << QPoint(2, 2) << QStringLiteral("B × b = 2 × 2 = 4");
  QTest::newRow("size 10, the last cell")
      << QStringList{"size 10"} << QPoint(10, 10) << QStringLiteral("J × j = 10 × 10 = 100");
}

void Form1Test::pointingAtACellHighlightsItAndShowsItsSentence() {
  QFETCH(QStringList, steps);
  QFETCH(QPoint, pointed);
  QFETCH(QString, sentence);
  showAndActivate();
  perform(steps);
  // Taken after the steps, so it includes their blanks; the comparison at the end then tells what
  // pointing alone did.
  const QString table = shown();

  testing_support::user::PointAtCell(*grid_, pointed.x(), pointed.y());
  QCOMPARE(grid_->highlightedCell(), pointed);
  // The highlight is there at once, but the tooltip comes after a delay, so this polls instead of
  // checking just once.
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), sentence);
  QCOMPARE(HeardDescription(*grid_, pointed.y(), pointed.x()), sentence);
  QCOMPARE(shown(), table);
}

void Form1Test::pointingSelectsAndBlanksNothing() {
  showAndActivate();
  chooseSize(QStringLiteral("4"));
  QTest::keyClick(list_, Qt::Key_Tab);  // back to the grid
  QCOMPARE(QApplication::focusWidget(), grid_);
  const QString full = QStringLiteral(". A B C D/a 1 2 3 4/b 2 4 6 8/c 3 6 9 12/d 4 8 12 16");
  QCOMPARE(shown(), full);
  for (int row = 0; row <= 4; ++row) {
    for (int col = 0; col <= 4; ++col) {
      testing_support::user::PointAtCell(*grid_, col, row);
      const bool data = row > 0 && col > 0;
      // Row and column 0 hold the letters. Over them nothing is pointed at, and the highlight goes
      // back to the current cell: (3, 2) highlights itself, (0, 2) gives (1, 1).
      QCOMPARE(grid_->highlightedCell(), data ? QPoint(col, row) : QPoint(1, 1));
    }
  }
  // Onto the size list: the grid's current cell is highlighted again.
  testing_support::user::PointAt(*list_, list_->rect().center());
  QCOMPARE(grid_->highlightedCell(), QPoint(1, 1));
  QCOMPARE(shown(), full);
  QCOMPARE(grid_->currentIndex(), grid_->model()->index(1, 1));
}

void Form1Test::keyboardMovesTellScreenReadersTheSentenceAndMoveTheHighlight() {
  showAndActivate();
  chooseSize(QStringLiteral("3"));
  // Leaves the pointer resting on the last cell, so that the highlight starts away from the
  // current cell and the keys have to take it over.
  testing_support::user::PointAtCell(*grid_, 3, 3);
  QTest::keyClick(list_, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), grid_);
  // Made after the size and the focus have changed, so that it hears just the two key presses
  // below.
  HeardEvents screenReader;
  // A keyboard move blanks the cell it moves to, and the sentence says so.
  QTest::keyClick(grid_, Qt::Key_Right);
  QTest::keyClick(grid_, Qt::Key_Down);
  // From (1, 1), Right goes to column 2, row 1 and Down to column 2, row 2. Each sentence already
  // carries the note, so the cell has to be blanked before its event is read.
  QCOMPARE(screenReader.heard, (QStringList{"focus 0: B × a = 2 × 1 = 2" + kHidden,
                                            "focus 0: B × b = 2 × 2 = 4" + kHidden}));
  QCOMPARE(grid_->highlightedCell(), QPoint(2, 2));
  QCOMPARE(HeardDescription(*grid_, 2, 1), "A × b = 1 × 2 = 2" + kHidden);  // the mirror
  // The cell under the pointer: resting there has blanked nothing, so there is no note.
  QCOMPARE(HeardDescription(*grid_, 3, 3), QStringLiteral("C × c = 3 × 3 = 9"));
  QCOMPARE(shown(), QStringLiteral(". A B C/a 1 0 3/b 0 0 6/c 3 6 9"));
}

void Form1Test::helpOpensBesideTheTableAndLeavesItAsItWas_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("F1 on the grid") << "F1 on the grid";
  QTest::newRow("F1 on the size list") << "F1 on the size list";
  QTest::newRow("Помощь in the grid's menu") << "menu";
}

// The help is another window of the program: going to it and coming back activates the table
// window again, which must neither rebuild the table nor blank anything.
void Form1Test::helpOpensBesideTheTableAndLeavesItAsItWas() {
  QFETCH(QString, how);
  showAndActivate();
  chooseSize(QStringLiteral("4"));
  clickCell(3, 2);
  clickCell(4, 4);
  const QString blanked = QStringLiteral(". A B C D/a 1 2 3 4/b 2 4 0 8/c 3 0 9 12/d 4 8 12 0");
  QCOMPARE(shown(), blanked);
  const QRect frame = form_->frameGeometry();
  // Counts every write, not just changed texts: a rebuild that blanked the same cells again would
  // leave `shown()` equal, but not this count.
  int writes = 0;  // cell texts written from here on
  QObject counting;
  connect(grid_->model(), &QAbstractItemModel::dataChanged, &counting, [&] { ++writes; });

  // The row's text selects the way; anything but the two F1 texts goes to the menu, so a new way
  // needs a branch here.
  if (how == "F1 on the grid") {
    QTest::keyClick(grid_, Qt::Key_F1);
  } else if (how == "F1 on the size list") {
    list_->setFocus();
    QTest::keyClick(list_, Qt::Key_F1);
  } else {
    // The menu is opened on a cell that still shows its 4. The count is already running, so
    // blanking by the right button would be noticed.
    chooseInGridMenu(2, 2, QStringLiteral("Помощь"));
  }
  HelpWindow* shownHelp = help();
  QVERIFY(shownHelp);
  QTRY_VERIFY(shownHelp->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(shownHelp));
  QCOMPARE(shownHelp->windowTitle(), QStringLiteral("Помощь"));
  QVERIFY(!shownHelp->frameGeometry().intersects(form_->frameGeometry()));  // beside it
  QCOMPARE(form_->frameGeometry(), frame);

  // Escape hides the window without deleting it, which is why `shownHelp` can still be used below
  // and must be the very window that the second F1 brings back.
  QTest::keyClick(shownHelp->Text, Qt::Key_Escape);
  QTRY_VERIFY(!shownHelp->isVisible());
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QCOMPARE(shown(), blanked);
  QCOMPARE(list_->currentText(), QStringLiteral("4"));
  QCOMPARE(writes, 0);
  QCOMPARE(form_->size(), QSize(297, 323));
  QCOMPARE(grid_->geometry(), QRect(0, 0, 289, 289));

  // Asked for again, the same window comes back.
  QTest::keyClick(grid_, Qt::Key_F1);
  QTRY_VERIFY(shownHelp->isVisible());
  QCOMPARE(help(), shownHelp);
  QCOMPARE(shown(), blanked);
}

void Form1Test::helpTellsTheTeacherHowTheTableWorks() {
  showAndActivate();
  QTest::keyClick(grid_, Qt::Key_F1);
  QVERIFY(help());
  // Non-breaking spaces become plain ones, so that the phrases below match whichever kind the help
  // uses between words and numbers.
  const QString text = help()->Text->toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
  for (const char* part :
       {"заглавными латинскими буквами, строки — строчными", "в строке c и столбце D — 3 × 4 = 12",
        "симметричное число", "3 × 4 = 4 × 3", "Выберите размер в списке",
        "все скрытые числа вернутся", "F1", "Esc", "«О программе»", "правая кнопка мыши"}) {
    // The phrases are plain UTF-8 strings because QVERIFY2 takes its message as one: a failure
    // then prints the phrase that was not found.
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }
}

void Form1Test::aboutBoxNamesTheProgramAndItsVersion_data() {
  QTest::addColumn<int>("key");  // how the user closes the box; 0 for a click on OK
  QTest::newRow("OK clicked") << 0;
  QTest::newRow("Escape") << int(Qt::Key_Escape);
  QTest::newRow("Enter") << int(Qt::Key_Return);
}

void Form1Test::aboutBoxNamesTheProgramAndItsVersion() {
  QFETCH(int, key);
  showAndActivate();
  clickCell(2, 1);
  const QString blanked = QStringLiteral(". A B/a 1 0/b 0 4");
  chooseInGridMenu(1, 1, QStringLiteral("О программе"));
  // Compared with an empty string instead of merely tested, so that a failure prints what is wrong
  // with the box.
  QCOMPARE(AboutBoxFault({QStringLiteral("<b>Таблица умножения</b>"),
                          QStringLiteral("Версия " TIMESTABLE_VERSION),
                          QStringLiteral("таблицу умножения")}),
           QString());
  // A QPointer turns null when its object is deleted, so the wait below sees the deletion itself,
  // not just a box that is hidden.
  QPointer<QMessageBox> box = OpenAboutBox();
  CloseBox(*box, key);
  QTRY_VERIFY(!box);  // closed and deleted
  QCOMPARE(shown(), blanked);
  // The about box must not bring up the help. As `help()` searches the whole application, this
  // also needs earlier tests to leave no help window behind.
  QVERIFY(!help());
}

void Form1Test::everyWindowIsAFrameWithAMenuOnShiftF10_data() {
  QTest::addColumn<QString>("window");  // "table" or "help"
  QTest::addColumn<QString>("menu");    // its object name; "standard" for Qt's own
  QTest::newRow("the table") << "table"
                             << "GridMenu";
  QTest::newRow("the help") << "help"
                            << "standard";
}

void Form1Test::everyWindowIsAFrameWithAMenuOnShiftF10() {
  QFETCH(QString, window);
  QFETCH(QString, menu);
  showAndActivate();
  // The widget that gets the keys; its `window()` is the window under test, so the checks below
  // serve both rows.
  QWidget* focus = grid_;
  if (window == "help") {
    QTest::keyClick(grid_, Qt::Key_F1);
    // The whole condition is evaluated anew at each try, so the null test has to stay in front of
    // the call.
    QTRY_VERIFY(help() && help()->isVisible());
    help()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    focus = help()->Text;
  }
  // A screen reader announces it as a window, by its title.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus->window());
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::Window);
  QCOMPARE(iface->text(QAccessible::Name), focus->window()->windowTitle());

  testing_support::CheckShiftF10OpensMenu(*focus, menu);
  // `help()` is null in the table's row; in the other, the window is closed so that it is not left
  // open after the test.
  if (help()) help()->close();
}

GROUPED_TEST_MAIN(Form1Test);
#include "form1_test.moc"
