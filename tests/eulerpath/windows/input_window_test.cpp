// The input window worked like a user: the menu opens it, the count is picked from the list, cells
// are clicked, "Проверка" gives its verdict and "Решить задачу" lists the edges in the answer
// window, opened at its first line. The count box drops typed characters; a pick from its list
// (the count already shown included), its arrow keys, the wheel while it has the focus, Delete, the
// edit field's context menu, the middle button's paste, Ctrl+V and Shift+Insert of one word and a
// screen reader setting the text change the count, each action once, and leaving the box after an
// edit changes nothing more; a count that is not 1..10 shows the error box and changes nothing.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "platform/qt/string_grid_view.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

using CellList = QList<QPoint>;  // (column, row) of each click

class InputWindowTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void solvesAGraphEnteredByClicks_data();
  void solvesAGraphEnteredByClicks();
  void clicksToggleMirrorPairsOnScreen();
  void aLongAnswerOpensAtItsFirstLine();
  void countBoxActions_data();
  void countBoxActions();
  void badCountTextChangesNothing_data();
  void badCountTextChangesNothing();
  void graphKeysActFromTheCountBox_data();
  void graphKeysActFromTheCountBox();

 private:
};

void InputWindowTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
}

void InputWindowTest::solvesAGraphEnteredByClicks_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<CellList>("clicks");
  QTest::addColumn<QString>("matrix");
  QTest::addColumn<QString>("verdict");
  QTest::addColumn<QStringList>("answer");  // empty: "Решить задачу" stays disabled

  // Upper and lower cells alike toggle the pair.
  QTest::newRow("triangle, theorem 1") << 3 << CellList{{2, 1}, {3, 2}, {1, 3}} << "011/101/110"
                                       << Shown(kTheorem1) << QStringList{"1-3", "3-2", "2-1"};
  QTest::newRow("path, theorem 2") << 3 << CellList{{1, 2}, {2, 3}} << "010/101/010"
                                   << Shown(kTheorem2) << QStringList{"1-2", "2-3"};
  QTest::newRow("two triangles sharing vertex 3")
      << 5 << CellList{{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {3, 5}}
      << "01100/10100/11011/00101/00110" << Shown(kTheorem1)
      << QStringList{"1-3", "3-5", "5-4", "4-3", "3-2", "2-1"};
  QTest::newRow("star, four odd vertices")
      << 4 << CellList{{2, 1}, {3, 1}, {4, 1}} << "0111/1000/1000/1000" << Shown(kNotEulerian)
      << QStringList{};
  QTest::newRow("two separate triangles")
      << 6 << CellList{{1, 2}, {2, 3}, {1, 3}, {4, 5}, {5, 6}, {4, 6}}
      << "011000/101000/110000/000011/000101/000110" << Shown(kNotEulerian) << QStringList{};
}

void InputWindowTest::solvesAGraphEnteredByClicks() {
  QFETCH(int, count);
  QFETCH(CellList, clicks);
  QFETCH(QString, matrix);
  QFETCH(QString, verdict);
  QFETCH(QStringList, answer);

  program_->enterGraph(count, clicks);
  QCOMPARE(MatrixText(*input().StringGrid1), matrix);
  QVERIFY(!input().Button3->isEnabled());

  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(), QStringList{verdict});
  QCOMPARE(input().Button3->isEnabled(), !answer.isEmpty());
  if (answer.isEmpty()) return;

  user::Click(*input().Button3);
  TForm4& answerWindow = program_->form4;
  QTRY_VERIFY(answerWindow.isVisible());
  QCOMPARE(Lines(*answerWindow.Memo1), answer);
  QVERIFY(input().isVisible());
  // Beside the input window, not over it.
  QVERIFY(!answerWindow.frameGeometry().intersects(input().frameGeometry()));
  QVERIFY(answerWindow.screen()->availableGeometry().contains(answerWindow.frameGeometry()));

  // A second solve lists the same edges again, not twice over.
  user::Click(*input().Button3);
  QCOMPARE(Lines(*answerWindow.Memo1), answer);
  QVERIFY(program_->takeBoxes().isEmpty());
}

void InputWindowTest::clicksToggleMirrorPairsOnScreen() {
  program_->enterGraph(2, {});
  platform::qt::StringGridView& grid = *input().StringGrid1;
  user::ClickCell(grid, 2, 1);
  QCOMPARE(MatrixText(grid), QStringLiteral("01/10"));
  user::ClickCell(grid, 2, 1);  // the current cell again
  QCOMPARE(MatrixText(grid), QStringLiteral("00/00"));
  user::DoubleClickCell(grid, 1, 2);  // toggled once
  QCOMPARE(MatrixText(grid), QStringLiteral("01/10"));

  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(), QStringList{Shown(kTheorem2)});
  user::ClickCell(grid, 1, 1);  // a diagonal cell changes nothing, Solve included
  QCOMPARE(MatrixText(grid), QStringLiteral("01/10"));
  QVERIFY(input().Button3->isEnabled());
  user::ClickCell(grid, 1, 2);
  QCOMPARE(MatrixText(grid), QStringLiteral("00/00"));
  QVERIFY(!input().Button3->isEnabled());
}

void InputWindowTest::aLongAnswerOpensAtItsFirstLine() {
  // The complete graph on 9 vertices: every degree 8, 36 edges, more lines than the list shows.
  CellList edges;
  for (int c = 2; c <= 9; ++c)
    for (int r = 1; r < c; ++r) edges << QPoint(c, r);
  program_->enterGraph(9, edges);
  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(), QStringList{Shown(kTheorem1)});
  QPlainTextEdit& memo = *program_->form4.Memo1;
  auto firstLineShownWhole = [&] {
    const QRect line = memo.cursorRect(QTextCursor(memo.document()));
    return memo.verticalScrollBar()->value() == 0 && line.top() >= 0 &&
           line.bottom() < memo.viewport()->height();
  };

  user::Click(*input().Button3);
  QTRY_VERIFY(program_->form4.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&program_->form4));
  QCOMPARE(Lines(memo).size(), 36);
  QVERIFY(memo.verticalScrollBar()->maximum() > 0);
  QVERIFY(firstLineShownWhole());

  // Scrolled to the end by the user, the list comes back at its top with the next solve.
  memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
  user::Click(*input().Button3);
  QVERIFY(firstLineShownWhole());
}

void InputWindowTest::countBoxActions_data() {
  // Steps at the count box: "key Down", "type 7a", "ime 7" (text from an input method),
  // "clipboard 5", "edit Select All" (a context-menu item), "paste 5" (select all, then paste),
  // "middle 5" (5 in the selection clipboard, pasted with the middle button), "pick 3" (from the
  // opened list), "list" (the list opened and closed with Escape), "wheel -120" (angle units with
  // the pointer over the box; negative moves down the list), "focus StringGrid1" (the focus to
  // another control), "cell 1 1" (a click on the grid's cell at column 1, row 1), "window"
  // (another window made active, then this one again), "reader 4" (a screen reader's "set text"
  // on the edit field, as AT-SPI's SetTextContents makes it: no keys).
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("boxes");
  QTest::addColumn<int>("gridSize");  // columns and rows, headers included
  QTest::addColumn<int>("resets");    // change events that went through: matrix resets

  // Every row starts at count 2 with the edge 1-2 entered and checked, Solve on, the count box
  // focused.
  const QStringList none;
  const QStringList emptyCount{"error: " + Shown(CountErrorBox("", 10))};
  QTest::newRow("digits and letters are dropped")
      << QStringList{"type 7a5"} << "2" << none << 3 << 0;
  QTest::newRow("backspace, enter and escape are dropped")
      << QStringList{"key End", "key Backspace", "key Return", "key Escape"} << "2" << none << 3
      << 0;
  // The paste keys put one word into the count's text as the edit field's own paste does: over
  // the selection, else at the cursor. Text of more words is a graph (graphKeysActFromTheCountBox).
  for (const char* key : {"Ctrl+V", "Shift+Ins"}) {
    const QString paste = QStringLiteral("key ") + key;
    QTest::addRow("%s of a count over the selected text", key)
        << QStringList{"clipboard 10", "edit Select All", paste} << "10" << none << 11 << 1;
    QTest::addRow("%s of a count copied with its line break", key)
        << QStringList{"clipboard  5\n", "edit Select All", paste} << "5" << none << 6 << 1;
    QTest::addRow("%s of a digit at the cursor", key)
        << QStringList{"pick 1", "key End", "clipboard 0", paste} << "10" << none << 11 << 2;
    QTest::addRow("%s making a count out of range", key)
        << QStringList{"key End", "clipboard 0", paste} << "20"
        << QStringList{"error: " + Shown(CountErrorBox("20", 10))} << 3 << 0;
    QTest::addRow("%s of a word that is no count", key)
        << QStringList{"clipboard пять", "edit Select All", paste} << "пять"
        << QStringList{"error: " + Shown(CountErrorBox("пять", 10))} << 3 << 0;
  }
  QTest::newRow("a digit typed into the open list picks nothing")
      << QStringList{"list-type 5"} << "2" << none << 3 << 0;
  QTest::newRow("a digit typed into the open list, then Return picks the count shown")
      << QStringList{"list-type 5", "list-key Return"} << "2" << none << 3 << 1;
  QTest::newRow("down in the open list, then Return picks the next count")
      << QStringList{"list-type 7", "list-key Down", "list-key Return"} << "3" << none << 4 << 1;
  QTest::newRow("input method text is dropped") << QStringList{"ime 9"} << "2" << none << 3 << 0;
  QTest::newRow("picking the count already shown")
      << QStringList{"pick 2"} << "2" << none << 3 << 1;
  QTest::newRow("picking another count") << QStringList{"pick 5"} << "5" << none << 6 << 1;
  QTest::newRow("down steps through the list")
      << QStringList{"key Down", "key Down"} << "4" << none << 5 << 2;
  QTest::newRow("up steps back") << QStringList{"key Up"} << "1" << none << 2 << 1;
  QTest::newRow("the wheel steps like the arrow keys")
      << QStringList{"wheel -120", "wheel -240", "wheel 120"} << "4" << none << 5 << 4;
  QTest::newRow("a fine wheel steps once a notch")
      << QStringList{"wheel -40", "wheel -40", "wheel -40", "wheel -40"} << "3" << none << 4 << 1;
  QTest::newRow("the wheel without the focus changes nothing")
      << QStringList{"focus StringGrid1", "wheel -120", "wheel 240"} << "2" << none << 3 << 0;
  QTest::newRow("delete removes the text")
      << QStringList{"key Home", "key Delete"} << "" << emptyCount << 3 << 0;
  QTest::newRow("context menu paste") << QStringList{"paste 7"} << "7" << none << 8 << 1;
  QTest::newRow("context menu cut")
      << QStringList{"edit Select All", "edit Cut"} << "" << emptyCount << 3 << 0;
  QTest::newRow("context menu delete, then a count from the list")
      << QStringList{"edit Select All", "edit Delete", "key Down"} << "3" << emptyCount << 4 << 1;
  QTest::newRow("middle button paste")
      << QStringList{"edit Select All", "edit Delete", "middle 6"} << "6" << emptyCount << 7 << 1;
  QTest::newRow("set by a screen reader") << QStringList{"reader 4"} << "4" << none << 5 << 1;
  QTest::newRow("set by a screen reader to a text that is no count")
      << QStringList{"reader abc"} << "abc"
      << QStringList{"error: " + Shown(CountErrorBox("abc", 10))} << 3 << 0;
  QTest::newRow("set by a screen reader to the count shown")
      << QStringList{"reader 2"} << "2" << none << 3 << 0;

  // "10" edited to "1": the pick and the Delete reset the matrix, leaving the box adds nothing.
  const QStringList tenToOne{"pick 10", "key End", "key Left", "key Delete"};
  QTest::newRow("an edit, then tab") << tenToOne + QStringList{"key Tab"} << "1" << none << 2 << 2;
  QTest::newRow("an edit, then a click on the grid")
      << tenToOne + QStringList{"cell 1 1"} << "1" << none << 2 << 2;
  QTest::newRow("an edit, then the list opened and closed")
      << tenToOne + QStringList{"list", "key Tab"} << "1" << none << 2 << 2;
  QTest::newRow("an edit, then another window")
      << tenToOne + QStringList{"window", "key Tab"} << "1" << none << 2 << 2;
  QTest::newRow("an edit, then picking the count it shows")
      << tenToOne + QStringList{"pick 1"} << "1" << none << 2 << 3;
  QTest::newRow("an edit, then down steps on from the count it shows")
      << tenToOne + QStringList{"key Down"} << "2" << none << 3 << 3;
  QTest::newRow("a text that is no count, then picking the count it came from")
      << QStringList{"pick 10", "key Home", "key Delete", "pick 10"} << "10"
      << QStringList{"error: " + Shown(CountErrorBox("0", 10))} << 11 << 2;
}

void InputWindowTest::countBoxActions() {
  QFETCH(QStringList, steps);
  QFETCH(QString, text);
  QFETCH(QStringList, boxes);
  QFETCH(int, gridSize);
  QFETCH(int, resets);

  program_->enterGraph(2, {{2, 1}});
  user::Click(*input().Button2);
  program_->takeBoxes();
  QVERIFY(input().Button3->isEnabled());
  QComboBox& box = *input().ComboBox1;
  box.setFocus();
  QVERIFY(QTest::qWaitForWindowActive(&input()));
  // A reset writes "М" into the corner once, after the numbers of the headers.
  platform::qt::StringGridView& grid = *input().StringGrid1;
  int resetsSeen = 0;
  QObject counting;  // ends the count with this test
  connect(grid.model(), &QAbstractItemModel::dataChanged, &counting, [&](const QModelIndex& cell) {
    if (cell.row() == 0 && cell.column() == 0 && cell.data().toString() == "М") ++resetsSeen;
  });

  for (const QString& step : steps) {
    const QString verb = step.section(' ', 0, 0);
    const QString argument = step.section(' ', 1);
    if (verb == "pick") {
      user::PickCount(box, argument.toInt());
    } else if (verb == "wheel") {
      user::TurnWheel(box, argument.toInt());
    } else if (verb == "list") {
      user::OpenList(box);
      QTest::keyClick(box.view(), Qt::Key_Escape);
      QTRY_VERIFY(!box.view()->isVisible());
    } else if (verb == "list-type") {
      // Typed into the list, which stays open until Escape, unless the next step closes it.
      user::OpenList(box);
      QTest::keyClicks(box.view(), argument);
      QVERIFY(box.view()->isVisible());
      QCOMPARE(box.view()->currentIndex().data().toString(), box.currentText());
    } else if (verb == "list-key") {
      const QKeySequence key(argument);
      QTest::keyClick(box.view(), key[0].key(), key[0].keyboardModifiers());
    } else if (verb == "focus") {
      input().findChild<QWidget*>(argument)->setFocus();
    } else if (verb == "cell") {
      user::ClickCell(grid, argument.section(' ', 0, 0).toInt(), argument.section(' ', 1).toInt());
    } else if (verb == "window") {
      QWidget other;
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      input().activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&input()));
    } else if (verb == "type") {
      QTest::keyClicks(&box, argument);
    } else if (verb == "key") {
      const QKeySequence key(argument);
      QTest::keyClick(&box, key[0].key(), key[0].keyboardModifiers());
    } else if (verb == "ime") {
      QInputMethodEvent event;
      event.setCommitString(argument);
      QApplication::sendEvent(&box, &event);
    } else if (verb == "clipboard") {
      QApplication::clipboard()->setText(argument);
    } else if (verb == "paste") {
      QApplication::clipboard()->setText(argument);
      user::EditMenu(box, "Select All");
      user::EditMenu(box, "Paste");
    } else if (verb == "middle") {
      if (!QApplication::clipboard()->supportsSelection())
        QSKIP("no selection clipboard here; eulerpath_input_window_x11_test runs this row");
      QApplication::clipboard()->setText(argument, QClipboard::Selection);
      user::ClickAt(*box.lineEdit(), box.lineEdit()->rect().center(), Qt::MiddleButton);
    } else if (verb == "reader") {
      // The edit field as the box's child in the accessibility tree, its whole text replaced.
      QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(&box)->child(1);
      QVERIFY(edit && edit->object() == box.lineEdit() && edit->editableTextInterface());
      edit->editableTextInterface()->replaceText(0, edit->textInterface()->characterCount(),
                                                 argument);
    } else if (verb == "edit") {
      user::EditMenu(box, argument.toLatin1().constData());
    } else {
      QFAIL(qPrintable("unknown step " + step));
    }
  }

  QCOMPARE(box.currentText(), text);
  QCOMPARE(program_->takeBoxes(), boxes);
  QCOMPARE(resetsSeen, resets);
  QCOMPARE(grid.model()->columnCount(), gridSize);
  QCOMPARE(grid.model()->rowCount(), gridSize);
  // A change event resets the matrix and Solve; without one they stay.
  QCOMPARE(input().Button3->isEnabled(), resets == 0);
  if (resets == 0) QCOMPARE(MatrixText(grid), QStringLiteral("01/10"));
  if (resets > 0) QVERIFY(!MatrixText(grid).contains('1'));
  if (box.view()->isVisible()) {
    QTest::keyClick(box.view(), Qt::Key_Escape);
    QTRY_VERIFY(!box.view()->isVisible());
  }
}

void InputWindowTest::graphKeysActFromTheCountBox_data() {
  // Keys pressed in the count box: "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+V", "Ctrl+C".
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QString>("clipboard");  // before the keys
  QTest::addColumn<QString>("shown");      // the count and the matrix after them
  QTest::addColumn<QString>("copied");     // the clipboard after them

  // Every row: the edge 1-2 on 2 vertices, then 3 picked from the list, which leaves the focus in
  // the count box.
  QTest::newRow("undo") << QStringList{"Ctrl+Z"} << ""
                        << "2: 01/10"
                        << "";
  QTest::newRow("undo twice") << QStringList{"Ctrl+Z", "Ctrl+Z"} << ""
                              << "2: 00/00"
                              << "";
  QTest::newRow("undo, redo by Ctrl+Shift+Z") << QStringList{"Ctrl+Z", "Ctrl+Shift+Z"} << ""
                                              << "3: 000/000/000"
                                              << "";
  QTest::newRow("undo, redo by Ctrl+Y") << QStringList{"Ctrl+Z", "Ctrl+Y"} << ""
                                        << "3: 000/000/000"
                                        << "";
  QTest::newRow("nothing to redo") << QStringList{"Ctrl+Y", "Ctrl+Shift+Z"} << ""
                                   << "3: 000/000/000"
                                   << "";
  QTest::newRow("paste a graph") << QStringList{"Ctrl+V"} << "1-2, 2-3, 3-4"
                                 << "4: 0100/1010/0101/0010"
                                 << "1-2, 2-3, 3-4";
  QTest::newRow("paste a graph by Shift+Insert") << QStringList{"Shift+Ins"} << "0 1\n1 0"
                                                 << "2: 01/10"
                                                 << "0 1\n1 0";
  QTest::newRow("paste, then undo") << QStringList{"Ctrl+V", "Ctrl+Z"} << "1-2, 2-3"
                                    << "3: 000/000/000"
                                    << "1-2, 2-3";
  QTest::newRow("undo, then copy the graph") << QStringList{"Ctrl+Z", "Ctrl+C"} << ""
                                             << "2: 01/10"
                                             << "0\t1\n1\t0\n";
}

void InputWindowTest::graphKeysActFromTheCountBox() {
  QFETCH(QStringList, keys);
  QFETCH(QString, clipboard);
  QFETCH(QString, shown);
  QFETCH(QString, copied);

  program_->enterGraph(2, {{2, 1}});
  QComboBox& box = *input().ComboBox1;
  user::PickCount(box, 3);
  QVERIFY(QTest::qWaitForWindowActive(&input()));
  QCOMPARE(QApplication::focusWidget(), &box);
  QApplication::clipboard()->setText(clipboard);
  for (const QString& key : keys) {
    const QKeySequence sequence(key);
    QTest::keyClick(&box, sequence[0].key(), sequence[0].keyboardModifiers());
    QCOMPARE(QApplication::focusWidget(), &box);
  }
  const QString count = box.currentText();
  QCOMPARE(count + QStringLiteral(": ") + MatrixText(*input().StringGrid1), shown);
  QCOMPARE(QApplication::clipboard()->text(), copied);
  QCOMPARE(program_->takeBoxes(), QStringList());
}

void InputWindowTest::badCountTextChangesNothing_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QStringList>("edits");  // context-menu actions, or "paste TEXT", or "key KEY"
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("error");

  QTest::newRow("empty, by Delete")
      << 3 << QStringList{"edit Select All", "key Delete"} << "" << Shown(CountErrorBox("", 10));
  QTest::newRow("abc, pasted") << 3 << QStringList{"paste abc"} << "abc"
                               << Shown(CountErrorBox("abc", 10));
  QTest::newRow("0, by deleting the 1 of 10")
      << 10 << QStringList{"key Home", "key Delete"} << "0" << Shown(CountErrorBox("0", 10));
  QTest::newRow("11, pasted") << 4 << QStringList{"paste 11"} << "11"
                              << Shown(CountErrorBox("11", 10));
}

void InputWindowTest::badCountTextChangesNothing() {
  QFETCH(int, count);
  QFETCH(QStringList, edits);
  QFETCH(QString, text);
  QFETCH(QString, error);

  // A cycle through every vertex passes the check, so Solve is on.
  CellList cycle;
  for (int v = 1; v <= count; ++v) cycle << QPoint(v, v % count + 1);
  program_->enterGraph(count, cycle);
  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(), QStringList{Shown(kTheorem1)});
  QVERIFY(input().Button3->isEnabled());
  const QString matrix = MatrixText(*input().StringGrid1);

  QComboBox& box = *input().ComboBox1;
  box.setFocus();
  QVERIFY(QTest::qWaitForWindowActive(&input()));
  for (const QString& edit : edits) {
    const QString argument = edit.section(' ', 1);
    if (edit.startsWith("paste ")) {
      QApplication::clipboard()->setText(argument);
      user::EditMenu(box, "Select All");
      user::EditMenu(box, "Paste");
    } else if (edit.startsWith("edit ")) {
      user::EditMenu(box, argument.toLatin1().constData());
    } else {
      QTest::keyClick(&box, QKeySequence(argument)[0].key());
    }
  }

  QCOMPARE(box.currentText(), text);
  QCOMPARE(program_->takeBoxes(), QStringList{"error: " + error});
  QCOMPARE(input().StringGrid1->model()->columnCount(), count + 1);
  QCOMPARE(MatrixText(*input().StringGrid1), matrix);
  QVERIFY(input().Button3->isEnabled());

  // The check and the search stop on the same text, each with the same box.
  program_->checkAndSolve();
  QCOMPARE(program_->takeBoxes(), (QStringList{"error: " + error, "error: " + error}));
  QVERIFY(!program_->form4.isVisible());
  QVERIFY(input().Button3->isEnabled());
}

GROUPED_TEST_MAIN(InputWindowTest);
#include "input_window_test.moc"
