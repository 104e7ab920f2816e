// «Проверь себя» on the real window, worked like a user on the offscreen platform: rounds of size
// 3 answered by keys (all right, a wrong try, two wrong tries), «только трудные» at size 10 from
// the grid's menu, answers set through the accessibility interface as a screen reader sets them,
// the cells' words and colours, the window's size before, during and after, and Escape, a size
// chosen and the item again ending a round with the table rebuilt and nothing left marked.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/qt/help_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/grid_text.h"
#include "tests/support/heard_cell.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"
#include "tests/timestable/layout_table.h"
#include "tests/timestable/table_window_test.h"
#include "timestable/Unit1.h"
#include "timestable/practice_view.h"
#include "timestable/program.h"

using platform::qt::StringGridView;
using testing_support::HeardDescription;
using timestable::AnswerField;
using timestable::PracticeSet;
using timestable::PracticeView;

// The pair of factors of a cell, the smaller first.
std::pair<int, int> Pair(QPoint cell) {
  // Both orders of a product count as one: (3, 2) and (2, 3) give {2, 3}. The grid holds two cells
  // for such a pair, and one answer fills both.
  return {std::min(cell.x(), cell.y()), std::max(cell.x(), cell.y())};
}

// Qt Test runs the private slots as tests. A slot with a twin ending in `_data` runs once for each
// row its twin adds, and `init()` and `cleanup()` surround each of those runs, so no row sees the
// window of another. The base class supplies `form_`, `grid_` and `list_`.
class PracticeWindowTest : public TableWindowTest {
  Q_OBJECT

 private slots:
  // Runs once, before the first `init()`, so the application is prepared before a window is made.
  void initTestCase() { timestable::PrepareApplication(*qApp); }
  void init();
  void cleanup();

  void roundsOfSize3AnsweredByKeys_data();
  void roundsOfSize3AnsweredByKeys();
  void hardOnlyAtSize10AsksTheFifteenHardPairs();
  void aScreenReaderSetsTheAnswers();
  void aToolInsertingDigitsOneByOneIsHeardOut();
  void cellsReadAsTheirLettersUntilAnswered();
  void clicksAndArrowsInARoundBlankNothing();
  void theWindowGrowsForTheRoundAndShrinksBack();
  void endingARoundRebuildsTheTable_data();
  void endingARoundRebuildsTheTable();
  void aRoundOnTheMistakesOnly();
  void aFinishedRoundLeavesTheTableAsItIsWithItsSummaryBelow_data();
  void aFinishedRoundLeavesTheTableAsItIsWithItsSummaryBelow();
  void theQuestionIsAskedInNumbersTwiceTheGridsLetter();
  void thePointerNeverHidesTheCellAsked();
  void theHelpTellsHowToPractise();

 private:
  // Right-clicks the grid and clicks `item` in its context menu.
  void chooseInGridMenu(const QString& item) { TableWindowTest::chooseInGridMenu(1, 1, item); }
  // The cell asked: the grid's current cell while a round runs.
  QPoint asked() const { return {grid_->grid().Col(), grid_->grid().Row()}; }
  // Types `text` into whatever has the focus, then presses `key`.
  void type(const QString& text, Qt::Key key = Qt::Key_Return);
  // What the grid shows, row by row ("." for an empty cell).
  QString shown() const {
    // The heading row and column are included, rows are parted by a slash and cells by a space: at
    // size 2 the full table reads ". A B/a 1 2/b 2 4".
    return QString::fromStdString(testing_support::TableText(grid_->grid()));
  }
  // The cells' colours, row by row: "." the window's, "?" asked, "+" right, "x" wrong.
  QString marks() const;

  // Both pointers are looked up again by `init()` for the window just made; they must not be kept
  // past `cleanup()`, which drops that window.
  PracticeView* practice_ = nullptr;
  AnswerField* field_ = nullptr;
};

// A failed check here makes Qt Test skip the test function itself, so the tests may use
// `practice_` and `field_` without checking them again.
void PracticeWindowTest::init() {
  makeWindow();
  practice_ = form_->Practice;
  field_ = form_->findChild<AnswerField*>(QStringLiteral("PracticeAnswer"));
  QVERIFY(field_);
}

void PracticeWindowTest::cleanup() { dropWindow(); }

// The keys go to the widget that has the focus, not to `field_` by name, so a round that fails to
// hand the focus to its answer field fails the tests too. The QVERIFY returns from this helper
// only; the calling test runs on after it.
void PracticeWindowTest::type(const QString& text, Qt::Key key) {
  // Taken once: `key` goes to the widget that got the text, even if typing the text moves the
  // focus.
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClicks(focus, text);
  QTest::keyClick(focus, key);
}

// Headings are left out, so size 3 gives three rows of three characters: ".../.../...". The mark
// of column c, row r stands at (r - 1) * (size + 1) + c - 1, the extra one being the slash. The
// column count serves for the rows as well, because the table is square.
QString PracticeWindowTest::marks() const {
  QStringList rows;
  const int n = grid_->grid().ColCount();
  for (int r = 1; r < n; ++r) {
    QString row;
    for (int c = 1; c < n; ++c) {
      // For a cell without a background this is just the colour of a default brush; the test of
      // `isValid()` below comes first, so that colour is not used.
      const QColor colour =
          grid_->model()->index(r, c).data(Qt::BackgroundRole).value<QBrush>().color();
      // The order of the tests matters. A colour with more green than red is right; of the others,
      // one with blue above 160 is wrong, and the rest mean asked. For example (200, 230, 200)
      // gives '+', (255, 200, 200) gives 'x' and (255, 240, 150) gives '?'. New colours for the
      // round have to keep to these relations or the tests misread them.
      row += !grid_->model()->index(r, c).data(Qt::BackgroundRole).isValid() ? '.'
             : colour.green() > colour.red()                                 ? '+'
             : colour.blue() > 0xa0                                          ? 'x'
                                                                             : '?';
    }
    rows << row;
  }
  return rows.join('/');
}

void PracticeWindowTest::roundsOfSize3AnsweredByKeys_data() {
  QTest::addColumn<QString>("answers");    // R the product, W a wrong number; one letter an answer
  QTest::addColumn<int>("key");            // how each answer is handed in
  QTest::addColumn<QString>("questions");  // a letter a question, the same for the same pair
  // Only the length of this string is used, one character a mistaken pair: "1" means one mistake,
  // and two mistakes would need two characters, not "2".
  QTest::addColumn<QString>("mistakes");
  // Size 3 has 3 * 4 / 2 = 6 different pairs, hence six right answers to finish a round.
  QTest::newRow("all right, Enter") << "RRRRRR" << int(Qt::Key_Return) << "abcdef"
                                    << "";
  QTest::newRow("all right, Tab") << "RRRRRR" << int(Qt::Key_Tab) << "abcdef"
                                  << "";
  // The wrong try keeps the same question, so the letter "a" comes twice in a row; the pair still
  // counts as a mistake although the second try is right.
  QTest::newRow("one wrong answer, then right") << "WRRRRRR" << int(Qt::Key_Return) << "aabcdef"
                                                << "1";
  // The second wrong try moves the round on to other pairs. Here b, c and d are asked before "a"
  // returns, which makes eight answers: two wrong and six right.
  QTest::newRow("two wrong answers: asked again later")
      << "WWRRRRRR" << int(Qt::Key_Return) << "aabcdaef"
      << "1";
}

void PracticeWindowTest::roundsOfSize3AnsweredByKeys() {
  QFETCH(QString, answers);
  QFETCH(int, key);
  QFETCH(QString, questions);
  QFETCH(QString, mistakes);
  showAndActivate();
  chooseSize(QStringLiteral("3"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  QVERIFY(practice_->Running());
  QVERIFY(form_->PracticeAction->isChecked());
  // At this size a full round asks every pair, so nothing but the headings is left.
  QCOMPARE(shown(), QStringLiteral(". A B C/a . . ./b . . ./c . . ."));
  QCOMPARE(practice_->Count->text(), QStringLiteral("Верно 0 из 6, осталось 6"));

  // A pair gets its letter when it first comes up, so the expected strings hold whatever order the
  // round asks in: {1, 3}, {2, 2}, {1, 3} would read "aba".
  std::map<std::pair<int, int>, QChar> letters;
  QString heard;
  int right = 0;
  for (const QChar answer : answers) {
    QCOMPARE(QApplication::focusWidget(), field_);
    // Copied before the answer is handed in, because a judged answer may move the grid's current
    // cell to the next question.
    const QPoint cell = asked();
    QVERIFY(field_->isVisible());
    // The field lies over the grid without being part of its viewport. Its position is read in the
    // form's coordinates and mapped into the viewport's, the ones `visualRect` uses, before the
    // two rectangles are compared.
    QVERIFY(grid_->visualRect(grid_->model()->index(cell.y(), cell.x()))
                .contains(
                    QRect(grid_->viewport()->mapFrom(form_.get(), field_->pos()), field_->size())));
    const auto pair = Pair(cell);
    // The right side of an assignment is evaluated first since C++17, so the size is read before
    // `letters[pair]` inserts its entry: the first pair gets 'a', the second 'b'.
    if (!letters.count(pair)) letters[pair] = QChar('a' + int(letters.size()));
    heard += letters[pair];
    const int product = cell.x() * cell.y();
    // One more than the product is wrong for certain: for 2 × 3 the wrong answer is 7.
    const QString number = QString::number(answer == 'R' ? product : product + 1);
    // Typed digits show in the cell; a letter is not taken.
    QTest::keyClicks(field_, "x" + number);
    QCOMPARE(field_->text(), number);
    // Has to be read before the key is pressed: judging the answer changes it, and the branches
    // below need to know which try this was.
    const bool secondTry = practice_->Round()->CurrentTriedWrong();
    QTest::keyClick(field_, Qt::Key(key));
    const QString feedback = practice_->Feedback->text();
    if (answer == 'R') {
      // The sixth right answer ends the round, and the last letter of each data row is that
      // answer, so leaving the loop skips nothing but the checks that suit a question still open.
      ++right;
      if (right == 6) break;  // the summary is said instead
      QCOMPARE(grid_->grid().Cells(cell.x(), cell.y()), std::to_string(product));
      QCOMPARE(grid_->grid().Cells(cell.y(), cell.x()), std::to_string(product));
      // Only the beginning and the product are compared, so the check does not depend on how the
      // factors between them are worded.
      QVERIFY2(feedback.startsWith(QStringLiteral("Верно: ")) &&
                   feedback.endsWith(QStringLiteral(" = %1").arg(product)),
               qPrintable(feedback));
    } else if (!secondTry) {
      QCOMPARE(feedback, QStringLiteral("Неверно, попробуйте ещё раз"));
      QCOMPARE(asked(), cell);
      QCOMPARE(field_->selectedText(), number);  // typing again replaces it
    } else {
      QCOMPARE(feedback, QStringLiteral("Неверно: %1 × %2 = %3, а не %4")
                             .arg(cell.x())
                             .arg(cell.y())
                             .arg(product)
                             .arg(number));
      // A pair missed twice stays blank, in the wrong colour, since it is to be asked again and
      // its product must not be there to read.
      QCOMPARE(grid_->grid().Cells(cell.x(), cell.y()), std::string());
      // Four characters a row at size 3, the slash included: column 2, row 3 is at (3 - 1) * 4 + 2
      // - 1 = 9.
      QVERIFY(marks()[(cell.y() - 1) * 4 + cell.x() - 1] == 'x');
    }
    // Only right answers move the count. A wrong one leaves both numbers as they were, as the pair
    // is still to be answered.
    if (right < 6) {
      QCOMPARE(practice_->Count->text(),
               QStringLiteral("Верно %1 из 6, осталось %2").arg(right).arg(6 - right));
    }
  }
  QCOMPARE(heard, questions);
  // The end: the table full again, the count, the time and the mistakes.
  QVERIFY(practice_->Round()->Finished());
  QVERIFY(!field_->isVisible());
  QCOMPARE(shown(), QStringLiteral(". A B C/a 1 2 3/b 2 4 6/c 3 6 9"));
  QCOMPARE(marks(), QStringLiteral(".../.../..."));  // the table as without a round
  // The prefix stops before the last digit of the time, which varies from run to run.
  QVERIFY(practice_->Feedback->text().startsWith(QStringLiteral("Готово! Время 0:0")));
  // The summary counts first tries, not right answers: with one mistake it says 5 of 6 although
  // all six pairs were answered in the end.
  QCOMPARE(practice_->Count->text(),
           QStringLiteral("С первого раза верно %1 из 6").arg(6 - mistakes.size()));
  QCOMPARE(practice_->Mistakes->isVisible(), !mistakes.isEmpty());
  QCOMPARE(practice_->AgainButton->isVisible(), !mistakes.isEmpty());
  if (!mistakes.isEmpty()) {
    QVERIFY(practice_->Mistakes->text().startsWith(QStringLiteral("Ошибки: ")));
    // The button has the focus so that the round on the mistakes can be started by a key at once.
    QCOMPARE(QApplication::focusWidget(), practice_->AgainButton);
  }
}

// A pair is hard when both factors are 6 or more. Size 10 leaves the factors 6 to 10, so 5 * 6 / 2
// = 15 pairs.
void PracticeWindowTest::hardOnlyAtSize10AsksTheFifteenHardPairs() {
  showAndActivate();
  chooseInGridMenu(QStringLiteral("Проверь себя"));  // a round at size 2, ended by the size
  QVERIFY(practice_->Running());
  // Choosing a size while a round asks ends that round and starts no other, so the menu item below
  // begins from a plain table.
  chooseSize(QStringLiteral("10"));
  QVERIFY(!practice_->Running());
  chooseInGridMenu(QStringLiteral("Проверь себя: только трудные"));
  QVERIFY(practice_->Running());
  QVERIFY(form_->HardPracticeAction->isChecked());
  QVERIFY(!form_->PracticeAction->isChecked());
  const auto blank = [&](int c, int r) { return grid_->grid().Cells(c, r).str().empty(); };
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      // Compares two booleans, so it fails both for a hard cell that shows its product and for an
      // easy one that is blank. 25 cells are blank: five on the diagonal and ten pairs with their
      // mirrors.
      QCOMPARE(blank(c, r), c >= 6 && r >= 6);
      if (!blank(c, r)) QCOMPARE(grid_->grid().Cells(c, r), std::to_string(c * r));
    }
  }
  std::set<std::pair<int, int>> pairs;
  while (!practice_->Round()->Finished()) {
    const QPoint cell = asked();
    // With right answers only, no pair may come twice. The check also ends the test if one does,
    // so a round that kept repeating a question could not hold the loop forever.
    QVERIFY(pairs.insert(Pair(cell)).second);
    type(QString::number(cell.x() * cell.y()));
    QCOMPARE(grid_->grid().Cells(cell.x(), cell.y()), std::to_string(cell.x() * cell.y()));
    QCOMPARE(grid_->grid().Cells(cell.y(), cell.x()), std::to_string(cell.x() * cell.y()));
  }
  QCOMPARE(pairs.size(), size_t(15));
  // Pairs in the set are sorted by the first factor, then the second, so its ends are the smallest
  // and the largest pair asked.
  QCOMPARE(*pairs.begin(), std::make_pair(6, 6));
  QCOMPARE(*pairs.rbegin(), std::make_pair(10, 10));
  QCOMPARE(practice_->Count->text(), QStringLiteral("С первого раза верно 15 из 15"));
}

// No size is chosen, so the round runs at the window's starting size, 2, with three pairs: 1 × 1,
// 1 × 2 and 2 × 2.
void PracticeWindowTest::aScreenReaderSetsTheAnswers() {
  showAndActivate();
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  // The interface belongs to Qt's accessibility cache and must not be deleted here. One lookup
  // serves the whole round, because the same field is moved from question to question.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(field_);
  QVERIFY(field && field->editableTextInterface());
  int answered = 0;
  while (!practice_->Round()->Finished()) {
    const QPoint cell = asked();
    // The name gives the factors as the grid's headings do, the column as a capital and the row as
    // a small letter: column 2, row 1 is "B × a".
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Ответ: %1 × %2")
                                                 .arg(QChar('A' + cell.x() - 1))
                                                 .arg(QChar('a' + cell.y() - 1)));
    if (answered == 0) {
      // Letters set from outside, whole or inserted, are refused: said, not counted, not kept.
      field->setText(QAccessible::Value, QStringLiteral("два"));
      QCOMPARE(field_->text(), QString());
      QCOMPARE(practice_->Feedback->text(), QStringLiteral("Впишите ответ цифрами"));
      // Cleared so that the next check proves the message is said anew for the inserted letter and
      // is not left over from the refusal before it.
      practice_->Feedback->clear();
      field->editableTextInterface()->insertText(0, QStringLiteral("x"));
      QCOMPARE(field_->text(), QString());
      QCOMPARE(practice_->Feedback->text(), QStringLiteral("Впишите ответ цифрами"));
      QCOMPARE(practice_->Count->text(), QStringLiteral("Верно 0 из 3, осталось 3"));
      QCOMPARE(asked(), cell);
      // 99 is wrong for any cell at size 2, where the largest product is 4. Replacing the whole
      // text is judged without Enter. This is the one mistake of the round, and the "2 из 3" and
      // the focused button at the end depend on it.
      field->editableTextInterface()->replaceText(0, field_->text().size(), QStringLiteral("99"));
      QCOMPARE(practice_->Feedback->text(), QStringLiteral("Неверно, попробуйте ещё раз"));
    }
    // Set whole, the text answers without Enter; the field is heard last, with the next question.
    testing_support::HeardEvents screenReader;
    // The recorder above is made anew for each answer, so its last entry belongs to this answer
    // and not to an earlier one.
    field->setText(QAccessible::Value, QString::number(cell.x() * cell.y()));
    ++answered;
    // After the third answer there is no next question, so the focus event for the field is
    // expected for the first two only.
    if (answered < 3) {
      QVERIFY(!screenReader.heard.isEmpty());
      QVERIFY2(screenReader.heard.back().startsWith(QStringLiteral("focus Ответ: ")),
               qPrintable(screenReader.heard.join(" | ")));
    }
    QCOMPARE(grid_->grid().Cells(cell.y(), cell.x()), std::to_string(cell.x() * cell.y()));
    QVERIFY(field->text(QAccessible::Description).startsWith(QStringLiteral("Верно: ")));
  }
  QCOMPARE(answered, 3);
  QCOMPARE(shown(), QStringLiteral(". A B/a 1 2/b 2 4"));
  QCOMPARE(practice_->Count->text(), QStringLiteral("С первого раза верно 2 из 3"));
  QCOMPARE(QApplication::focusWidget(), practice_->AgainButton);
  // A finished round still counts as running while its summary shows; Escape closes it and gives
  // the focus back to the grid.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!practice_->Running());
  QCOMPARE(QApplication::focusWidget(), grid_);
}

// A tool that inserts an answer a character at a time («1», then «0» of «10») is heard out: the
// answer is judged on Enter, or once it pauses, never by its first digit.
void PracticeWindowTest::aToolInsertingDigitsOneByOneIsHeardOut() {
  showAndActivate();
  // Size 4 brings products of two digits, up to 16, which is where judging the first digit alone
  // would go wrong.
  chooseSize(QStringLiteral("4"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(field_);
  QVERIFY(field && field->editableTextInterface() && field->textInterface());
  const auto insertDigits = [&](int number) {
    // Remembered before the first digit: any judgement on the way would change the feedback, and
    // the comparison after each digit would catch it.
    const QString said = practice_->Feedback->text();
    for (const QChar digit : QString::number(number)) {
      // The length is read again for each digit so that it is added at the end; a fixed position
      // would turn "10" into "01".
      field->editableTextInterface()->insertText(field->textInterface()->characterCount(), digit);
      QCOMPARE(practice_->Feedback->text(), said);  // nothing judged yet
    }
    QCOMPARE(field->text(QAccessible::Value), QString::number(number));
  };
  // Ended by Enter.
  QPoint cell = asked();
  // Ten more than the product is wrong and has two digits at least: for 2 × 3 it is 16.
  insertDigits(cell.x() * cell.y() + 10);
  QTest::keyClick(field_, Qt::Key_Return);
  QCOMPARE(practice_->Feedback->text(), QStringLiteral("Неверно, попробуйте ещё раз"));
  QCOMPARE(asked(), cell);
  // Ended by a pause; a digit deleted and put back on the way is part of the answer too.
  field_->Clear();
  insertDigits(cell.x() * cell.y() * 10);
  // Leaves the product itself: for 2 × 3 the field held "60" and now holds "6". No Enter follows,
  // so only the pause can hand it in.
  field->editableTextInterface()->deleteText(field_->text().size() - 1, field_->text().size());
  // Waits with events being processed, so the field's pause can run out; four times its length is
  // the margin for a slow machine.
  QTRY_COMPARE_WITH_TIMEOUT(grid_->grid().Cells(cell.x(), cell.y()),
                            std::to_string(cell.x() * cell.y()), AnswerField::kPauseMs * 4);
  QVERIFY2(practice_->Feedback->text().startsWith(QStringLiteral("Верно: ")),
           qPrintable(practice_->Feedback->text()));
  QVERIFY(asked() != cell);
}

void PracticeWindowTest::cellsReadAsTheirLettersUntilAnswered() {
  showAndActivate();
  chooseSize(QStringLiteral("4"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  const QPoint cell = asked();
  // Any cell but the one asked. At the start of a full round it is blank as well, so it must not
  // give its product away.
  const QPoint other = cell == QPoint(4, 3) ? QPoint(2, 1) : QPoint(4, 3);
  const auto letters = [](QPoint at) {
    return QStringLiteral("%1 × %2").arg(QChar('A' + at.x() - 1)).arg(QChar('a' + at.y() - 1));
  };
  // `HeardDescription` takes the row first, while `PointAtCell` and `ClickCell` take the column
  // first.
  QCOMPARE(HeardDescription(*grid_, other.y(), other.x()), letters(other));
  QCOMPARE(HeardDescription(*grid_, cell.y(), cell.x()), letters(cell));
  testing_support::user::PointAtCell(*grid_, other.x(), other.y());
  // A tooltip appears only after a delay, hence the wait.
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), letters(other));
  type(QString::number(cell.x() * cell.y()));
  // Row and column are swapped on purpose: this is the mirror of the cell answered. For column 3,
  // row 2 the mirror is column 2, row 3, and it reads "B × c = 2 × 3 = 6". Splitting "B × c" at
  // its spaces gives the letters at 0 and 2, with the sign between them.
  QCOMPARE(HeardDescription(*grid_, cell.x(), cell.y()),
           QStringLiteral("%1 × %2 = %3 × %4 = %5")
               .arg(letters(QPoint(cell.y(), cell.x())).split(' ')[0])
               .arg(letters(QPoint(cell.y(), cell.x())).split(' ')[2])
               .arg(cell.y())
               .arg(cell.x())
               .arg(cell.x() * cell.y()));
}

void PracticeWindowTest::clicksAndArrowsInARoundBlankNothing() {
  showAndActivate();
  chooseSize(QStringLiteral("5"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  const QPoint cell = asked();
  // One right answer first, so that the table holds numbers a click could blank; on an empty table
  // the comparison would prove little.
  type(QString::number(cell.x() * cell.y()));
  const QString table = shown();
  const QPoint next = asked();
  // Must differ from the cell asked, or a click that wrongly moved the current cell would go
  // unseen.
  const QPoint elsewhere = next == QPoint(1, 1) ? QPoint(5, 5) : QPoint(1, 1);
  testing_support::user::ClickCell(*grid_, elsewhere.x(), elsewhere.y());
  QCOMPARE(asked(), next);
  QCOMPARE(QApplication::focusWidget(), field_);  // the click gave the answer field the keys
  QTest::keyClick(field_, Qt::Key_Down);
  QTest::keyClick(field_, Qt::Key_Left);
  QCOMPARE(shown(), table);
  QCOMPARE(asked(), next);
}

void PracticeWindowTest::theWindowGrowsForTheRoundAndShrinksBack() {
  using timestable::testing::kClient;
  showAndActivate();
  QCOMPARE(form_->size(), kClient);
  QVERIFY(!practice_->Panel->isVisible());
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  const QSize during = form_->size();
  QCOMPARE(during.width(), kClient.width());
  QVERIFY(during.height() >= kClient.height() + 2 * practice_->Count->fontMetrics().height());
  // Equal limits mean the user cannot resize the window; both have to be moved together whenever
  // the panel changes its height.
  QCOMPARE(form_->minimumSize(), form_->maximumSize());  // still fixed
  QCOMPARE(grid_->geometry(), timestable::testing::kGridGeometry);
  QCOMPARE(list_->geometry(), timestable::testing::kListGeometry);
  // The panel takes exactly the strip added below the old client area, so the grid and the list
  // keep their places.
  QCOMPARE(practice_->Panel->geometry(),
           QRect(0, kClient.height(), kClient.width(), during.height() - kClient.height()));
  for (QLabel* label : {practice_->Feedback, practice_->Count}) {
    QVERIFY(label->isVisible());
    QVERIFY(practice_->Panel->rect().contains(label->geometry()));
  }
  // Wrong twice and right for each: the summary with the mistakes and the button takes more room.
  while (!practice_->Round()->Finished()) {
    const QPoint cell = asked();
    // The products at size 2 are 1, 2 and 4, so 7 is a wrong answer to each question. One mistake
    // on record is enough for the summary to show the list and the button.
    if (!practice_->Round()->Mistakes().size() || practice_->Round()->CurrentTriedWrong()) {
      type(QStringLiteral("7"));
    }
    type(QString::number(cell.x() * cell.y()));
  }
  QVERIFY(practice_->AgainButton->isVisible());
  QVERIFY(form_->height() > during.height());
  QVERIFY(practice_->Panel->rect().contains(practice_->AgainButton->geometry()));
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  QCOMPARE(form_->size(), kClient);
  QCOMPARE(form_->minimumSize(), kClient);
  QCOMPARE(form_->maximumSize(), kClient);
  QVERIFY(!practice_->Panel->isVisible());
}

void PracticeWindowTest::endingARoundRebuildsTheTable_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("shown");  // the table afterwards
  const QString size3 = QStringLiteral(". A B C/a 1 2 3/b 2 4 6/c 3 6 9");
  QTest::newRow("Escape") << "Escape" << size3;
  QTest::newRow("Ctrl+T again") << "Ctrl+T" << size3;
  QTest::newRow("the menu item again") << "menu" << size3;
  // While a round runs, the other practice item ends it too and does not switch to a round of hard
  // pairs.
  QTest::newRow("«только трудные» while the round runs") << "hard menu" << size3;
  QTest::newRow("a size chosen") << "size 4"
                                 << QStringLiteral(
                                        ". A B C D/a 1 2 3 4/b 2 4 6 8/c 3 6 9 12/d 4 8 12 16");
  // The choice must count even though the size does not change, otherwise the round would go on.
  QTest::newRow("the same size chosen again") << "size 3" << size3;
}

void PracticeWindowTest::endingARoundRebuildsTheTable() {
  QFETCH(QString, how);
  QFETCH(QString, shown);
  showAndActivate();
  chooseSize(QStringLiteral("3"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  // Mid-round: one right, one wrong twice.
  type(QString::number(asked().x() * asked().y()));
  // 0 is no product in the table. The first 0 keeps the question, the second marks the pair wrong
  // and moves on, so the three colours are on the grid together.
  type(QStringLiteral("0"));
  type(QStringLiteral("0"));
  // Makes sure there is something to clear; without it the check that no mark is left could pass
  // for nothing.
  QVERIFY(marks().contains('x') && marks().contains('+') && marks().contains('?'));

  if (how == "Escape") {
    // The focus is in the answer field at this point, so the key has to work from there and not
    // only from the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  } else if (how == "Ctrl+T") {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  } else if (how == "menu") {
    chooseInGridMenu(QStringLiteral("Проверь себя"));
  } else if (how == "hard menu") {
    chooseInGridMenu(QStringLiteral("Проверь себя: только трудные"));
  } else {
    // "size 4" and "size 3" carry the size as their second word.
    chooseSize(how.split(' ')[1]);
  }
  QVERIFY(!practice_->Running());
  // The fetched column `shown` hides the method of that name, hence `this->`.
  QCOMPARE(this->shown(), shown);
  QVERIFY(!marks().contains('x') && !marks().contains('+') && !marks().contains('?'));
  QVERIFY(!field_->isVisible());
  QVERIFY(!practice_->Panel->isVisible());
  QVERIFY(!form_->PracticeAction->isChecked());
  QCOMPARE(form_->size(), timestable::testing::kClient);
  // Row 2, column 3 exists at both sizes used, so one text serves all the rows of data. The
  // numbers are back beside the letters.
  QCOMPARE(HeardDescription(*grid_, 2, 3), QStringLiteral("C × b = 3 × 2 = 6"));
  // Off again: a click blanks the cell and its mirror, as ever.
  testing_support::user::ClickCell(*grid_, 3, 2);
  // A cell blanked by a click holds "0", while one blanked by a round holds an empty string; the
  // two must not be confused in checks.
  QCOMPARE(grid_->grid().Cells(3, 2), std::string("0"));
  QCOMPARE(grid_->grid().Cells(2, 3), std::string("0"));
  QCOMPARE(QApplication::focusWidget(), grid_);
}

void PracticeWindowTest::aRoundOnTheMistakesOnly() {
  showAndActivate();
  chooseSize(QStringLiteral("3"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  std::set<std::pair<int, int>> wrong;
  while (!practice_->Round()->Finished()) {
    const QPoint cell = asked();
    // The first two pairs get one wrong try each, then the right answer below in the same pass.
    // That works because a first wrong try keeps the question, and it records a mistake without
    // the pair being asked again later.
    if (wrong.size() < 2 && !wrong.count(Pair(cell))) {
      wrong.insert(Pair(cell));
      type(QStringLiteral("0"));
    }
    type(QString::number(cell.x() * cell.y()));
  }
  QCOMPARE(QApplication::focusWidget(), practice_->AgainButton);
  // Space presses a focused push button, so the new round is started as a keyboard user would
  // start it.
  QTest::keyClick(practice_->AgainButton, Qt::Key_Space);
  QVERIFY(practice_->Running());
  QCOMPARE(practice_->Round()->Total(), 2);
  std::set<std::pair<int, int>> blanks;
  for (int c = 1; c <= 3; ++c) {
    // Starting at c visits each pair once, the smaller factor first, the same form `Pair()` gives,
    // so the two sets can be compared directly.
    for (int r = c; r <= 3; ++r) {
      if (grid_->grid().Cells(c, r).str().empty()) blanks.insert({c, r});
    }
  }
  QCOMPARE(blanks, wrong);
  QCOMPARE(practice_->Count->text(), QStringLiteral("Верно 0 из 2, осталось 2"));
  QCOMPARE(QApplication::focusWidget(), field_);
}

void PracticeWindowTest::aFinishedRoundLeavesTheTableAsItIsWithItsSummaryBelow_data() {
  QTest::addColumn<QString>("then");  // what follows the clicks on the finished round
  QTest::newRow("Escape") << "Escape";
  QTest::newRow("a size chosen") << "size";
  QTest::newRow("«только трудные» at once") << "hard";
  QTest::newRow("Ctrl+T at once") << "Ctrl+T";
}

// `Asking()` turns false with the last answer while `Running()` stays true until the summary is
// dismissed. Code that depends on a round has to choose between the two.
void PracticeWindowTest::aFinishedRoundLeavesTheTableAsItIsWithItsSummaryBelow() {
  QFETCH(QString, then);
  showAndActivate();
  chooseSize(QStringLiteral("6"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  while (practice_->Asking()) type(QString::number(asked().x() * asked().y()));
  QVERIFY(practice_->Running());
  // The summary stays below; the round's actions are off, Escape on.
  QVERIFY(practice_->Panel->isVisible());
  QVERIFY(practice_->Feedback->text().startsWith(QStringLiteral("Готово!")));
  // Unchecked, so choosing a practice item now starts a new round instead of ending this one.
  QVERIFY(!form_->PracticeAction->isChecked());
  QVERIFY(form_->EndPracticeAction->isEnabled());
  // Kept to show that clicks in the finished table neither close the summary nor resize the
  // window.
  const QSize withSummary = form_->size();
  QVERIFY(withSummary.height() > timestable::testing::kClient.height());
  // The table whole and uncoloured; a click blanks a cell and its mirror, as without a round.
  QCOMPARE(marks().count(QLatin1Char('.')), 36);
  QCOMPARE(HeardDescription(*grid_, 2, 3), QStringLiteral("C × b = 3 × 2 = 6"));
  testing_support::user::ClickCell(*grid_, 4, 2);
  QCOMPARE(grid_->grid().Cells(4, 2), std::string("0"));
  QCOMPARE(grid_->grid().Cells(2, 4), std::string("0"));
  // A cell on the diagonal is its own mirror, so only one cell changes; the untouched 12 beside it
  // shows that the clicks blank nothing else.
  testing_support::user::ClickCell(*grid_, 5, 5);
  QCOMPARE(grid_->grid().Cells(5, 5), std::string("0"));
  QCOMPARE(grid_->grid().Cells(4, 3), std::string("12"));
  QVERIFY(practice_->Panel->isVisible());
  QCOMPARE(form_->size(), withSummary);

  if (then == "Escape") {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  } else if (then == "size") {
    chooseSize(QStringLiteral("6"));
  } else if (then == "hard") {
    chooseInGridMenu(QStringLiteral("Проверь себя: только трудные"));
  } else {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  }
  if (then == "hard" || then == "Ctrl+T") {
    // One step: a new round asks at once, on a table rebuilt.
    QVERIFY(practice_->Asking());
    // Size 6 has 6 * 7 / 2 = 21 pairs, and only 6 × 6 has both factors at 6 or more.
    QCOMPARE(practice_->Round()->Total(), then == "hard" ? 1 : 21);
    QCOMPARE(practice_->Set(), then == "hard" ? PracticeSet::HardOnly : PracticeSet::Every);
    QCOMPARE(QApplication::focusWidget(), field_);
    // Rebuilt, then the round's pairs blanked: the cells blanked by clicks came back or are empty.
    QCOMPARE(grid_->grid().Cells(4, 2), std::string(then == "hard" ? "8" : ""));
    // 5 × 5 is not hard, so its number is back in the hard round; in the full round it is one of
    // the pairs asked and is empty, not "0".
    QCOMPARE(grid_->grid().Cells(5, 5), std::string(then == "hard" ? "25" : ""));
    return;
  }
  QVERIFY(!practice_->Running());
  QVERIFY(!practice_->Panel->isVisible());
  QCOMPARE(form_->size(), timestable::testing::kClient);
  QCOMPARE(grid_->grid().Cells(4, 2), std::string("8"));  // rebuilt
}

void PracticeWindowTest::theQuestionIsAskedInNumbersTwiceTheGridsLetter() {
  showAndActivate();
  chooseSize(QStringLiteral("9"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  for (int question = 0; question < 3; ++question) {
    const QPoint cell = asked();
    QCOMPARE(practice_->Question->text(),
             QStringLiteral("%1 × %2 = ?").arg(cell.x()).arg(cell.y()));
    QVERIFY(practice_->Question->isVisible());
    QCOMPARE(practice_->Question->accessibleName(), practice_->Question->text());
    // `QFontInfo` reports the font really in use, so the comparison also holds when the one
    // requested is replaced by another.
    QVERIFY(QFontInfo(practice_->Question->font()).pixelSize() >=
            2 * QFontInfo(grid_->font()).pixelSize());
    // Whole on the window.
    const QRect shown(practice_->Question->mapTo(form_.get(), QPoint()),
                      practice_->Question->size());
    QVERIFY(form_->rect().contains(shown));
    // The label must be at least as wide as its text, or the question would be cut off even with
    // the label inside the window.
    QVERIFY(
        practice_->Question->width() >=
        QFontMetrics(practice_->Question->font()).horizontalAdvance(practice_->Question->text()));
    type(QString::number(cell.x() * cell.y()));
  }
}

void PracticeWindowTest::thePointerNeverHidesTheCellAsked() {
  showAndActivate();
  chooseSize(QStringLiteral("5"));
  QTest::keyClick(list_, Qt::Key_Tab);
  QTest::keyClick(grid_, Qt::Key_T, Qt::ControlModifier);
  // A cell off the diagonal, so that its mirror is another cell.
  while (asked().x() == asked().y()) type(QString::number(asked().x() * asked().y()));
  // The loop above ends by itself: size 5 has only five diagonal pairs, and a pair answered right
  // does not return.
  const QPoint cell = asked();
  const QPoint mirror(cell.y(), cell.x());
  // A default point is (0, 0), which is a heading and not a cell of the table, so `isNull()` can
  // stand for "not found yet". The cell has to be searched for, as earlier right answers may have
  // coloured some.
  QPoint plain;  // a cell with no mark of the round
  for (int c = 1; c <= 5 && plain.isNull(); ++c)
    for (int r = 1; r <= 5 && plain.isNull(); ++r)
      if (!grid_->model()->index(r, c).data(Qt::BackgroundRole).isValid()) plain = QPoint(c, r);
  QVERIFY(!plain.isNull());
  const QColor asked_colour =
      grid_->model()->index(cell.y(), cell.x()).data(Qt::BackgroundRole).value<QBrush>().color();
  QVERIFY(asked_colour.isValid());
  const QColor highlight = grid_->palette().color(QPalette::Highlight);
  const QColor base = grid_->palette().color(QPalette::Base);
  // The centre of `at` and a point on its inner edge, as the grid draws them (the field over the
  // cell asked is not the grid's).
  const auto colourAt = [this](QPoint at, bool edge) {
    const QRect rect = grid_->visualRect(grid_->model()->index(at.y(), at.x()));
    const QImage image = grid_->viewport()->grab().toImage();
    // The grabbed image is in device pixels and the rectangle in logical ones: at a ratio of 2 the
    // point (30, 40) is read at (60, 80).
    const qreal ratio = image.devicePixelRatio();
    // The edge point is one pixel inside the left border, at half height, where a frame is drawn
    // but the centre is not touched.
    const QPoint point = edge ? QPoint(rect.left() + 1, rect.center().y()) : rect.center();
    return image.pixelColor(QPointF(point * ratio).toPoint());
  };
  // (-1, -1) stands for the pointer being off the grid.
  for (const QPoint pointed : {cell, mirror, plain, QPoint(-1, -1)}) {
    const QString where = QStringLiteral("pointer at %1,%2").arg(pointed.x()).arg(pointed.y());
    if (pointed.x() < 0) {
      testing_support::user::PointAway(*grid_->viewport());
    } else {
      testing_support::user::PointAtCell(*grid_, pointed.x(), pointed.y());
    }
    // With the pointer away, the highlight falls back to the current cell if the grid has the
    // focus, and to none otherwise. The wait lets the pointer's move reach the grid.
    QTRY_COMPARE(grid_->highlightedCell(),
                 pointed.x() < 0 ? (grid_->hasFocus() ? cell : QPoint(-1, -1)) : pointed);
    QCOMPARE(asked(), cell);
    // Both cells are still blank, so the pixel at the centre is background and no digit. It must
    // keep the asked colour wherever the pointer is.
    QVERIFY2(colourAt(cell, false) == asked_colour, qPrintable(where));
    QVERIFY2(colourAt(mirror, false) == asked_colour, qPrintable(where));
    if (pointed == plain) {
      // The highlight still shows where the pointer is: tinted towards the highlight colour.
      const QColor tint = colourAt(plain, false);
      QVERIFY2(tint != base, qPrintable(where));
      // Either channel moving closer to the highlight is enough, since one of them may be the same
      // in the base and highlight colours and then cannot move.
      QVERIFY2(
          std::abs(tint.blue() - highlight.blue()) < std::abs(base.blue() - highlight.blue()) ||
              std::abs(tint.red() - highlight.red()) < std::abs(base.red() - highlight.red()),
          qPrintable(where));
    } else if (pointed == mirror) {
      // On a marked cell, a frame in the highlight colour shows it is pointed at (the cell asked
      // has the current cell's frame).
      QVERIFY2(colourAt(mirror, true) == highlight, qPrintable(where));
    }
  }
}

void PracticeWindowTest::theHelpTellsHowToPractise() {
  showAndActivate();
  QTest::keyClick(grid_, Qt::Key_F1);
  platform::qt::HelpWindow* help = nullptr;
  // The help opens as a top-level window of its own and is found by its type; the cast gives null
  // for the others.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<platform::qt::HelpWindow*>(window)) help = found;
  }
  QVERIFY(help);
  // Non-breaking spaces become plain ones, so the phrases below match however the help text is
  // spaced.
  const QString text = help->Text->toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
  for (const char* part :
       {"Проверь себя", "Ctrl+T", "«Проверь себя: только трудные»", "от 6 и больше",
        "Enter или Tab", "спросит это произведение снова", "«Верно 12 из 15, осталось 3»",
        "«Ещё раз — только ошибки»", "буквами, например C × b", "Esc, выбор размера"}) {
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }
  help->close();
}

// The .moc file included below is needed because a class with Q_OBJECT is defined in this source
// file and not in a header; without it the class's meta-object would be missing at link time.
GROUPED_TEST_MAIN(PracticeWindowTest);
#include "practice_window_test.moc"
