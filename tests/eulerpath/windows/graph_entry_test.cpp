// A whole graph put into the input window at once, worked like a user: the classic examples and the
// random exercise graphs from the grid's and the picture's context menus, a graph pasted with
// Ctrl+V or typed in «Ввести граф…», and the graph copied out with Ctrl+C. Each enters as the
// user's clicks would (Solve off, the picture following) and is one undo step; a text that is no
// graph shows the error box and changes nothing.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <memory>

#include "eulerpath/core/examples.h"
#include "eulerpath/core/random_graph.h"
#include "eulerpath/graph_dialog.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/checked_path_test.h"
#include "tests/support/grid_text.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

// Drives the input window, the picture and the typed-graph dialog through real keys, clicks and
// menu actions, and reads the result back as text: the vertex count, a colon and the rows of the
// matrix. Most tests start from the graph the base fixture leaves, the path 1-2, 2-3 with Solve
// enabled, which kBefore describes; kBeforeThat is the state one undo earlier. Undo therefore
// serves as the measure: after a graph is entered one Ctrl+Z must give kBefore, and after a
// refused or cancelled one it must give kBeforeThat. Message boxes are collected by the program
// under test and taken from there for comparison.
Q_DECLARE_METATYPE(RandomKind)

namespace {

// The matrix of `graph` as grid_text.h writes one: "011/101/110".
QString MatrixOf(const Graph& graph) {
  // The sizes are one more than the vertex count because the grid's line of vertex numbers is
  // counted, though it is left out of the text.
  return QString::fromStdString(
      MatrixText(graph.n + 1, graph.n + 1, [&](int col, int row) -> std::string {
        for (const auto& [u, v] : graph.edges) {
          // An edge is stored once but fills two cells: 1-2 gives a 1 in row 1, column 2 and in
          // row 2, column 1.
          if ((u == row && v == col) || (u == col && v == row)) return "1";
        }
        return "0";
      }));
}

// The texts of a menu's items, lines left out.
QStringList Items(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    // An action's visibility is its own setting and does not depend on the menu being open, so
    // closed submenus can be read too.
    if (!action->isSeparator() && action->isVisible()) texts << action->text();
  }
  return texts;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot with a _data partner once for each row.
// Every row starts from a fresh fixture, so the undo checks can count steps from a known point.
class GraphEntryTest : public CheckedPathTest {
  Q_OBJECT

 private slots:
  void cleanup();

  void theContextMenusOfferEveryWay();
  void everyExampleLoads_data();
  void everyExampleLoads();
  void anExampleFromTheGridsMenu();
  void randomGraphsHaveTheirKind_data();
  void randomGraphsHaveTheirKind();
  void pastesEveryForm_data();
  void pastesEveryForm();
  void refusesWhatIsNoGraph_data();
  void refusesWhatIsNoGraph();
  void pastesInThePictureToo();
  void theDialogEntersATypedGraph();
  void theDialogKeepsAWrongTextAndCancels();
  void copyThenPasteRestoresTheGraph();

 private:
  // Searches all descendants by object name and gives null when there is none. The window matters:
  // both windows have an ExamplesMenu and a RandomMenu, while PictureMenu is looked up under the
  // canvas.
  QMenu* menu(QWidget& window, const char* name) {
    return window.findChild<QMenu*>(QString::fromLatin1(name));
  }
  void openPicture();
  // Ctrl+E in the input window: the dialog it opens.
  GraphDialog* openDialog();
};

// Runs after every test and every data row. The program goes first, so that its windows are gone
// when the clipboard changes; clearing the clipboard keeps one row's text or picture out of the
// next.
void GraphEntryTest::cleanup() {
  program_.reset();
  QApplication::clipboard()->clear();
}

// Waits until the window is exposed, since clicks and keys sent to it before that may be lost.
void GraphEntryTest::openPicture() {
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
}

// The key press returns while the dialog is still open, so it can be picked up as the active modal
// widget. The result is null when nothing modal is open or when it is another kind of window;
// callers check it before use.
GraphDialog* GraphEntryTest::openDialog() {
  pressInGrid(Qt::Key_E, Qt::ControlModifier);
  return qobject_cast<GraphDialog*>(QApplication::activeModalWidget());
}

void GraphEntryTest::theContextMenusOfferEveryWay() {
  // Expected in both menus, in this order. Each menu puts its own items in front, and the lists
  // are compared whole, so an item added, renamed or moved in the program has to be changed here
  // too.
  const QStringList added{QStringLiteral("Примеры"),
                          QStringLiteral("Случайный граф"),
                          QStringLiteral("Ввести граф…"),
                          QStringLiteral("Вставить граф"),
                          QStringLiteral("Копировать граф как текст"),
                          QStringLiteral("Открыть граф…"),
                          QStringLiteral("Сохранить граф…"),
                          QStringLiteral("Лист заданий…"),
                          QStringLiteral("Проверить домашнее задание…")};
  const QStringList zoom{QStringLiteral("Крупнее"), QStringLiteral("Мельче"),
                         QStringLiteral("Обычный размер")};
  user::ClickCell(*input().StringGrid1, 1, 1, Qt::RightButton);
  QMenu* grid = nullptr;
  // The menu is looked up again on each try, since it need not exist yet when the click returns.
  QTRY_VERIFY((grid = menu(input(), "GridMenu")) && grid->isVisible());
  const QStringList practice{QStringLiteral("Проверить свой ответ…"),
                             QStringLiteral("Пройти самому"), QStringLiteral("Росчерки"),
                             QStringLiteral("Маршрут почтальона")};
  QCOMPARE(Items(*grid), QStringList({QStringLiteral("Рисунок графа"), QStringLiteral("Отменить"),
                                      QStringLiteral("Повторить")}) +
                             added + practice + zoom);
  // An open popup takes the mouse, so it has to be gone before the right click in the picture.
  grid->close();

  openPicture();
  user::ClickAt(*picture().Canvas, {5, 5}, Qt::RightButton);
  QMenu* drawing = nullptr;
  QTRY_VERIFY((drawing = menu(*picture().Canvas, "PictureMenu")) && drawing->isVisible());
  QCOMPARE(
      Items(*drawing),
      QStringList({QStringLiteral("Копировать рисунок"), QStringLiteral("Сохранить рисунок…"),
                   QStringLiteral("Скрывать ответ до проверки"), QStringLiteral("Во весь экран"),
                   QStringLiteral("Отменить"), QStringLiteral("Повторить")}) +
          added + practice + zoom);
  drawing->close();

  // The same submenus in both, the examples with their descriptions as tips.
  QStringList names, descriptions;
  for (const Example& example : Examples()) {
    names << QString::fromStdString(example.name);
    descriptions << QString::fromStdString(example.description);
  }
  // The riddle, which enters random graphs of its own, closes the random graphs' submenu.
  QStringList kinds;
  // The expected order is that of kRandomKinds, and randomGraphsHaveTheirKind() relies on it when
  // it picks an item by the kind's number.
  for (RandomKind kind : kRandomKinds) kinds << QString::fromStdString(RandomKindText(kind));
  kinds << QStringLiteral("Загадка");
  for (QWidget* window : {static_cast<QWidget*>(&input()), static_cast<QWidget*>(&picture())}) {
    QMenu* examples = menu(*window, "ExamplesMenu");
    QVERIFY(examples);
    QCOMPARE(Items(*examples), names);
    QStringList tips, statusTips;
    for (const QAction* item : examples->actions()) {
      tips << item->toolTip();
      statusTips << item->statusTip();
    }
    // Compared with the descriptions in menu order, so a tip attached to the wrong example fails
    // even when all the texts are present.
    QCOMPARE(tips, descriptions);
    QCOMPARE(statusTips, descriptions);
    QVERIFY(examples->toolTipsVisible());
    QVERIFY(menu(*window, "RandomMenu"));
    QCOMPARE(Items(*menu(*window, "RandomMenu")), kinds);
    // Items() leaves separators out, so the line is looked for among the raw actions: 0 to 2 are
    // the kinds, 3 is the line, and the riddle comes last.
    QVERIFY(menu(*window, "RandomMenu")->actions()[3]->isSeparator());
    QCOMPARE(menu(*window, "RandomMenu")->actions().last(), action(*window, "RiddleAction"));
    QVERIFY(action(*window, "EnterGraphAction")->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E));
    QVERIFY(action(*window, "PasteGraphAction")->shortcut() == QKeySequence::Paste);
  }
  // Ctrl+C copies the graph in the grid, and the picture in the picture.
  QVERIFY(action(input(), "CopyGraphAction")->shortcut() == QKeySequence::Copy);
  // The action has the same name in both windows but another shortcut here, because plain Ctrl+C
  // in the picture copies the drawing.
  QVERIFY(action(picture(), "CopyGraphAction")->shortcut() ==
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

void GraphEntryTest::everyExampleLoads_data() {
  QTest::addColumn<int>("index");
  // The row carries only the index, which serves both the list of examples and the submenu, as the
  // two have the same order.
  for (int i = 0; i < static_cast<int>(Examples().size()); ++i)
    QTest::newRow(Examples()[i].name.c_str()) << i;
}

void GraphEntryTest::everyExampleLoads() {
  QFETCH(int, index);
  const Example& example = Examples()[index];
  menu(input(), "ExamplesMenu")->actions()[index]->trigger();
  QCOMPARE(shown(),
           QString::number(example.graph.n) + QStringLiteral(": ") + MatrixOf(example.graph));
  // A new graph has not been checked yet, so Solve must be off until «Проверка» runs.
  QVERIFY(!input().Button3->isEnabled());
  QCOMPARE(program_->takeBoxes(), QStringList());
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown(), kBefore);
  // The second undo tells one step from several: had the example been entered cell by cell, it
  // would still show part of that entry.
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown(), kBeforeThat);
}

// Goes the whole way with the mouse, through the menu and its submenu, where everyExampleLoads()
// triggers the actions directly.
void GraphEntryTest::anExampleFromTheGridsMenu() {
  openPicture();
  user::ClickCell(*input().StringGrid1, 2, 2, Qt::RightButton);
  // Becomes null if the menu is deleted on closing, which the check near the end allows for.
  QPointer<QMenu> grid;
  QTRY_VERIFY((grid = menu(input(), "GridMenu")) && grid->isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(grid));
  QMenu* examples = menu(input(), "ExamplesMenu");
  // The click goes to the menu's own window. actionGeometry() is measured from the menu's corner,
  // which is also the corner of that window, so the centre needs no conversion.
  QTest::mouseClick(grid->windowHandle(), Qt::LeftButton, {},
                    grid->actionGeometry(examples->menuAction()).center());
  QTRY_VERIFY(examples->isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(examples));
  QAction* house = examples->actions().first();
  QCOMPARE(house->text(), QStringLiteral("Домик"));
  QTest::mouseClick(examples->windowHandle(), Qt::LeftButton, {},
                    examples->actionGeometry(house).center());
  // Row 2 is 10101, so vertex 2 is joined to 1, 3 and 5; row 5 is 11010, so vertex 5 is joined to
  // 1, 2 and 4. Both have degree 3.
  QTRY_COMPARE(shown(), QStringLiteral("5: 01001/10101/01010/00101/11010"));
  QTRY_VERIFY(!grid || !grid->isVisible());  // gone once closed
  // The picture follows: the house has two odd vertices, 2 and 5.
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
}

void GraphEntryTest::randomGraphsHaveTheirKind_data() {
  // The column can hold the enum because Q_DECLARE_METATYPE above makes it known to Qt's meta-type
  // system.
  QTest::addColumn<RandomKind>("kind");
  QTest::addColumn<int>("count");  // picked before; 3 is what init() leaves
  QTest::addColumn<int>("drawn");  // the count of the graphs drawn
  QTest::addColumn<QString>("verdict");

  // With 3 shown the graphs are drawn on 5 vertices, and so they are with 1 shown in a later row;
  // the rows with 4 or more shown keep their count.
  QTest::newRow("circuit, 3 shown") << RandomKind::kEulerCircuit << 3 << 5 << Shown(kTheorem1);
  QTest::newRow("circuit, 10 shown") << RandomKind::kEulerCircuit << 10 << 10 << Shown(kTheorem1);
  QTest::newRow("path, 4 shown") << RandomKind::kEulerPath << 4 << 4 << Shown(kTheorem2);
  QTest::newRow("path, 7 shown") << RandomKind::kEulerPath << 7 << 7 << Shown(kTheorem2);
  QTest::newRow("neither, 1 shown") << RandomKind::kNeither << 1 << 5 << Shown(kNotEulerian);
  QTest::newRow("neither, 6 shown") << RandomKind::kNeither << 6 << 6 << Shown(kNotEulerian);
}

void GraphEntryTest::randomGraphsHaveTheirKind() {
  QFETCH(RandomKind, kind);
  QFETCH(int, count);
  QFETCH(int, drawn);
  QFETCH(QString, verdict);
  if (count != 3) user::PickCount(*input().ComboBox1, count);
  // Taken after the count is picked, so the undo below must return to that count with its matrix,
  // not to what the fixture left.
  const QString before = shown();
  // The kind's number is the item's place, which holds as long as the kinds open the submenu in
  // the order of the enum.
  QAction* item = menu(input(), "RandomMenu")->actions()[static_cast<int>(kind)];
  QSet<QString> graphs;
  for (int draw = 0; draw < 6; ++draw) {
    item->trigger();
    QCOMPARE(input().ComboBox1->currentText(), QString::number(drawn));
    QVERIFY(!input().Button3->isEnabled());
    graphs << shown();
    // The check is the measure of the kind: its box must give the row's verdict for each of the
    // six graphs.
    user::Click(*input().Button2);
    QCOMPARE(program_->takeBoxes(), QStringList(verdict));
    // Only the first draw has `before` right behind it; after a later one, undo leads to the
    // previous draw. The redo puts the drawn graph back before the loop goes on.
    if (draw == 0) {
      // One step back to what stood before, and forward again.
      pressInGrid(Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(shown(), before);
      pressInGrid(Qt::Key_Y, Qt::ControlModifier);
    }
  }
  // Repeats are allowed, as small graphs can coincide by chance; only six equal draws fail.
  QVERIFY2(graphs.size() > 1, "every draw gave the same graph");
}

void GraphEntryTest::pastesEveryForm_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("after");

  QTest::newRow("matrix, spaces") << "0 1 1\n1 0 0\n1 0 0"
                                  << "3: 011/100/100";
  // The newline after the last row must not count as a fifth row.
  QTest::newRow("matrix, tabs, as a spreadsheet copies it")
      << "0\t1\t0\t0\n1\t0\t1\t0\n0\t1\t0\t1\n0\t0\t1\t0\n"
      << "4: 0100/1010/0101/0010";
  QTest::newRow("matrix, commas, CRLF") << "0,1\r\n1,0\r\n"
                                        << "2: 01/10";
  QTest::newRow("matrix written together") << "0110\n1001\n1001\n0110"
                                           << "4: 0110/1001/1001/0110";
  // A single 0 is a matrix of one vertex without edges, while a single 5 is refused further down.
  QTest::newRow("one vertex") << "0"
                              << "1: 0";
  QTest::newRow("edge list") << "1-2, 2-3, 3-1"
                             << "3: 011/101/110";
  // The 5 standing alone names a vertex without edges and sets the count to five. Vertex 3 is not
  // mentioned at all and still gets its empty row.
  QTest::newRow("edge list, long dashes, a vertex without edges")
      << "1–2 2—4, 5"
      << "5: 01000/10010/00000/01000/00000";
  // Pairs may be split by a space. The largest number, 4, gives the count, so vertex 2 gets an
  // empty row.
  QTest::newRow("one pair a line, a blank line between") << "1 3\n\n3 4\n"
                                                         << "4: 0010/0000/1001/0010";
  // Ten is the largest count allowed. The one edge fills the last cell of row 1 and the first of
  // row 10.
  QTest::newRow("ten vertices") << "  1-10  "
                                << "10: 0000000001/0000000000/0000000000/0000000000/0000000000/"
                                   "0000000000/0000000000/0000000000/0000000000/1000000000";
}

void GraphEntryTest::pastesEveryForm() {
  QFETCH(QString, text);
  QFETCH(QString, after);
  QApplication::clipboard()->setText(text);
  pressInGrid(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(shown(), after);
  QVERIFY(!input().Button3->isEnabled());
  QCOMPARE(program_->takeBoxes(), QStringList());
  // One undo must bring back the old count together with the old matrix, even where the pasted
  // graph has another size.
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown(), kBefore);
}

void GraphEntryTest::refusesWhatIsNoGraph_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("box");

  // The shared end of the messages for text that is neither form, with an example of each.
  const QString both = QStringLiteral(
      ": матрицу смежности пишут строками из 0 и 1, например 011, а список рёбер — парами "
      "номеров вершин через дефис, например 1-2, 2-3.");
  QTest::newRow("neither") << "1-2\nпривет"
                           << "Строка 2: «привет» — не матрица смежности и не список рёбер" + both;
  QTest::newRow("a number alone") << "5"
                                  << "Строка 1: «5» — не матрица смежности и не список рёбер" +
                                         both;
  // A NUL byte is shown by its sign, and everything after it reaches the box too.
  QTest::newRow("a NUL byte") << QStringLiteral("1-2\n0.\0x")
                              << QStringLiteral(
                                     "Строка 2: «0.␀x» — не матрица смежности и не "
                                     "список рёбер") +
                                     both;
  // The number fits no integer type, yet it must be refused as out of range like 11 is. The box
  // quotes its first 30 digits and an ellipsis.
  QTest::newRow("a vertex of 500 digits") << "1-" + QString(500, QLatin1Char('9'))
                                          << "Строка 1: вершина «" + QString(30, QLatin1Char('9')) +
                                                 "…»: вершин может быть от 1 до 10.";
  // Row 1, column 2 holds 1 and row 2, column 1 holds 0. The mismatch is reported at row 2, where
  // the second cell of the pair is read; the pair 2 and 3 agrees.
  QTest::newRow("not symmetric")
      << "0 1 0\n0 0 1\n0 1 0"
      << "Строка 2: матрица не симметрична: в строке 2, столбце 1 стоит 0, а в строке 1, столбце "
         "2 — 1.";
  QTest::newRow("a loop in a matrix")
      << "0 1\n1 1"
      << "Строка 2: на диагонали стоит 1 — это петля 2-2: ребро не может соединять "
         "вершину с самой собой.";
  QTest::newRow("a loop in an edge list")
      << "1-2,\n3-3"
      << "Строка 2: петля 3-3: ребро не может соединять вершину с самой собой.";
  QTest::newRow("eleven vertices in an edge list")
      << "1-2, 2-11"
      << "Строка 1: вершина «11»: вершин может быть от 1 до 10.";
  QTest::newRow("eleven vertices in a matrix")
      << QString("00000000000\n").repeated(11)
      << "Строка 1: в матрице 11 столбцов, а вершин может быть от 1 до 10.";
  // Only white space, so there is no line to point at and the message has no line number.
  QTest::newRow("nothing") << " \n"
                           << "Текст пуст: вставьте матрицу смежности или список рёбер.";
  // A whole document pasted by mistake: refused by its length, before it is read.
  QTest::newRow("10 MiB of zeros")
      << QStringLiteral("0 ").repeated(5 * 1024 * 1024)
      << "Текст длиннее 64 КиБ (10240 КиБ), а граф из 10 вершин занимает меньше 1 КиБ: это не "
         "граф.";
}

void GraphEntryTest::refusesWhatIsNoGraph() {
  QFETCH(QString, text);
  QFETCH(QString, box);
  // The longest text is 2 × 5 × 1024 × 1024 = 10485760 characters, the 10240 KiB its box reports.
  QApplication::clipboard()->setText(text);
  pressInGrid(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(program_->takeBoxes(), QStringList(QStringLiteral("error: ") + box));
  QCOMPARE(shown(), kBefore);
  QVERIFY(input().Button3->isEnabled());  // nothing changed, Solve neither
  // No step was recorded: undo takes back the last click.
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  // Had the refused paste recorded a step, even one that changes nothing, this undo would stop at
  // kBefore.
  QCOMPARE(shown(), kBeforeThat);
}

void GraphEntryTest::pastesInThePictureToo() {
  openPicture();
  QApplication::clipboard()->setText(QStringLiteral("1-2, 2-3, 3-1"));
  // The key goes to the canvas, yet the graph is read from the input window: both windows work on
  // the same graph.
  press(picture(), *picture().Canvas, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(shown(), QStringLiteral("3: 011/101/110"));
  QCOMPARE(picture().VerdictText(), Shown(kTheorem1));
  // And «Вставить граф» in the grid's menu.
  QApplication::clipboard()->setText(QStringLiteral("0 1\n1 0"));
  action(input(), "PasteGraphAction")->trigger();
  QCOMPARE(shown(), QStringLiteral("2: 01/10"));
  QCOMPARE(program_->takeBoxes(), QStringList());
}

void GraphEntryTest::theDialogEntersATypedGraph() {
  // The dialog is deleted some time after it closes. The pointer then turns null, which is how the
  // tests see its end.
  QPointer<GraphDialog> dialog = openDialog();
  QVERIFY(dialog);
  // Typed keys need the focus in the dialog, so the test waits for it to become the active window.
  QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
  QCOMPARE(dialog->windowTitle(), QStringLiteral("Ввести граф"));
  QVERIFY(dialog->isModal());
  // Named for a screen reader: the field, its label and the buttons.
  QCOMPARE(dialog->Text->accessibleName(), QStringLiteral("Граф"));
  QCOMPARE(dialog->Label->buddy(), dialog->Text);
  QCOMPARE(dialog->OkButton->text(), QStringLiteral("Ввести"));
  QCOMPARE(dialog->CancelButton->text(), QStringLiteral("Отмена"));
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog->Text);
  QVERIFY(field && field->editableTextInterface());
  // Filled with the graph as it stands, all of it selected: typing replaces it.
  QCOMPARE(dialog->Text->toPlainText(), QStringLiteral("1-2, 2-3"));
  QVERIFY(dialog->Text->hasFocus());
  QTest::keyClicks(dialog->Text, QStringLiteral("1-2, 2-3, 3-1"));
  QTest::keyClick(dialog->Text, Qt::Key_Return);  // a new line, not the end
  QVERIFY(dialog->isVisible());
  QTest::keyClicks(dialog->Text, QStringLiteral("1-4"));
  user::Click(*dialog->OkButton);
  // The deletion happens in the event loop, so it is waited for and not checked at once.
  QTRY_VERIFY(dialog.isNull());
  // The text typed is 1-2, 2-3, 3-1 and, on the second line, 1-4. Vertex 1 is joined to all the
  // others, hence 0111, and vertex 4 only to it, hence 1000.
  QCOMPARE(shown(), QStringLiteral("4: 0111/1010/1100/1000"));
  QVERIFY(!input().Button3->isEnabled());
  QCOMPARE(program_->takeBoxes(), QStringList());
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown(), kBefore);

  // A graph without edges is shown as its matrix; Ctrl+Enter enters, here from the picture.
  user::PickCount(*input().ComboBox1, 2);
  openPicture();
  press(picture(), *picture().Canvas, Qt::Key_E, Qt::ControlModifier);
  // openDialog() presses the key in the grid, so the dialog opened from the picture is fetched
  // here.
  dialog = qobject_cast<GraphDialog*>(QApplication::activeModalWidget());
  QVERIFY(dialog);
  QCOMPARE(dialog->parentWidget(), &picture());
  // An edge list without edges could not tell that there are two vertices; the matrix keeps the
  // count.
  QCOMPARE(dialog->Text->toPlainText(), QStringLiteral("0 0\n0 0\n"));
  QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
  QTest::keyClicks(dialog->Text, QStringLiteral("2-3"));
  QTest::keyClick(dialog->Text, Qt::Key_Return, Qt::ControlModifier);
  QTRY_VERIFY(dialog.isNull());
  // The count grows from 2 to 3 with the largest number typed, and vertex 1 is left without edges.
  QCOMPARE(shown(), QStringLiteral("3: 000/001/010"));
}

void GraphEntryTest::theDialogKeepsAWrongTextAndCancels() {
  QPointer<GraphDialog> dialog = openDialog();
  QVERIFY(dialog);
  QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
  QTest::keyClicks(dialog->Text, QStringLiteral("1-2, 2-2"));
  QTest::keyClick(dialog->Text, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(program_->takeBoxes(),
           QStringList(QStringLiteral(
               "error: Строка 1: петля 2-2: ребро не может соединять вершину с самой собой.")));
  // The dialog must stay open with the text untouched after the error, so that the user can
  // correct it.
  QVERIFY(dialog && dialog->isVisible());
  QCOMPARE(dialog->Text->toPlainText(), QStringLiteral("1-2, 2-2"));
  QCOMPARE(shown(), kBefore);
  QVERIFY(input().Button3->isEnabled());
  // Tab leads out of the field, to the buttons.
  QTest::keyClick(dialog->Text, Qt::Key_Tab);
  // A plain text field takes Tab as a character by default, which would trap keyboard users in it.
  QVERIFY(!dialog->Text->hasFocus());

  // Escape closes it and changes nothing.
  QTest::keyClick(dialog, Qt::Key_Escape);
  QTRY_VERIFY(dialog.isNull());
  QCOMPARE(shown(), kBefore);
  QVERIFY(input().Button3->isEnabled());
  QCOMPARE(program_->takeBoxes(), QStringList());
  // «Отмена» the same, whatever was typed.
  dialog = openDialog();
  QVERIFY(dialog);
  QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
  QTest::keyClicks(dialog->Text, QStringLiteral("1-2"));
  user::Click(*dialog->CancelButton);
  QTRY_VERIFY(dialog.isNull());
  QCOMPARE(shown(), kBefore);
  pressInGrid(Qt::Key_Z, Qt::ControlModifier);
  // Neither the refused text nor the two cancelled dialogs may have left a step, so a single undo
  // takes back the last click.
  QCOMPARE(shown(), kBeforeThat);
}

void GraphEntryTest::copyThenPasteRestoresTheGraph() {
  user::ClickCell(*input().StringGrid1, 3, 1);  // the triangle
  pressInGrid(Qt::Key_C, Qt::ControlModifier);
  // The clipboard owns this object and may drop it when its contents change, so everything is read
  // from it before the next copy.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  QVERIFY(data);
  // A spreadsheet takes the matrix as a table, and so does Ctrl+V here.
  QCOMPARE(data->text(), QStringLiteral("0\t1\t1\n1\t0\t1\n1\t1\t0\n"));
  // A word processor gets the edge list too.
  QVERIFY(data->hasHtml());
  QVERIFY(data->html().contains(QStringLiteral("<table")));
  QVERIFY(data->html().contains(QStringLiteral("Рёбра: 1-2, 1-3, 2-3")));
  const QString triangle = shown();

  // Another count with an empty matrix, so the paste has to bring back the three vertices as well
  // as the edges.
  user::PickCount(*input().ComboBox1, 6);
  pressInGrid(Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(shown(), triangle);
  QCOMPARE(program_->takeBoxes(), QStringList());

  // The count box's edit field keeps its own copy and paste.
  QLineEdit& edit = *input().ComboBox1->lineEdit();
  // The field has the focus now, so Ctrl+A and Ctrl+C must reach it and not the graph's shortcut.
  // It copies 3, the count that the paste restored.
  press(input(), edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3"));

  // In the picture Ctrl+C copies the picture; «Копировать граф как текст» the graph.
  openPicture();
  press(picture(), *picture().Canvas, Qt::Key_C, Qt::ControlModifier);
  // Each copy replaces the clipboard's contents: first an image, then, with Shift held, the same
  // tab-separated matrix that the grid gives.
  QVERIFY(!QApplication::clipboard()->image().isNull());
  press(picture(), *picture().Canvas, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0\t1\t1\n1\t0\t1\n1\t1\t0\n"));
}

GROUPED_TEST_MAIN(GraphEntryTest);
#include "graph_entry_test.moc"
