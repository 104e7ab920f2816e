// The picture of the graph worked like a user: opened from the grid's context menu, F2 and the
// answer list; following the matrix through clicks, count changes and resets; the walk of a solve
// and its removal by an edit; edges drawn and vertices moved by dragging; the picture copied and
// saved, and a file that cannot be written.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "eulerpath/Unit5.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_under_test.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

using CellList = QList<QPoint>;  // (column, row) of each click

class PictureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }
  void init();
  void cleanup() { program_.reset(); }

  void opensFromTheGridTheAnswerListAndF2();
  void isPlacedClearOfTheInputAndAnswerWindows();
  void followsTheMatrix();
  void statesTheCheckWithItsReason_data();
  void statesTheCheckWithItsReason();
  void drawsTheWalkOfASolveUntilTheMatrixChanges();
  void dragBetweenVerticesIsAClickOnTheirCell();
  void dragToEmptySpaceMovesTheVertexUntilTheCountChanges();
  void aCountChangeOrResetCancelsADragInProgress_data();
  void aCountChangeOrResetCancelsADragInProgress();
  void hidesAndComesBackWithTheInputWindow();
  void copiesAndSavesThePicture();
  void aFileThatCannotBeWrittenShowsTheErrorBox();

 private:
  TForm2& input() { return program_->form2; }
  TForm5& picture() { return program_->forms.Form5(); }
  void openPicture();
  void drag(QPointF from, QPointF to);

  std::unique_ptr<ProgramUnderTest> program_;
};

void PictureWindowTest::init() {
  program_ = std::make_unique<ProgramUnderTest>();
  program_->openInputWindow();
}

void PictureWindowTest::openPicture() {
  input().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input()));
  QTest::keyClick(&input(), Qt::Key_F2);
  QTRY_VERIFY(picture().isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
}

void PictureWindowTest::drag(QPointF from, QPointF to) {
  const QPointF step = (to - from) / 4;
  QList<QPoint> path;
  for (int i = 0; i <= 4; ++i) path << (from + step * i).toPoint();
  user::DragThrough(*picture().Canvas, path);
}

void PictureWindowTest::opensFromTheGridTheAnswerListAndF2() {
  // A right click on the grid: a menu with "Рисунок графа", the cell untouched.
  QVERIFY(input().StringGrid1->toolTip().contains(QStringLiteral("F2")));
  user::ClickCell(*input().StringGrid1, 1, 1, Qt::RightButton);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = input().findChild<QMenu*>(QStringLiteral("GridMenu"))) && menu->isVisible());
  QCOMPARE(menu->actions(), QList<QAction*>{input().PictureAction});
  QCOMPARE(input().PictureAction->text(), QStringLiteral("Рисунок графа"));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                    menu->actionGeometry(input().PictureAction).center());
  QTRY_VERIFY(picture().isVisible());
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("0"));
  QCOMPARE(picture().windowTitle(), QStringLiteral("Рисунок графа"));
  picture().close();
  QVERIFY(!picture().isVisible());

  // F2 in the input window.
  openPicture();
  picture().close();

  // F2 in the answer window, and the answer list's context menu.
  program_->enterGraph(2, {{2, 1}});
  user::Click(*input().Button2);
  user::Click(*input().Button3);
  QTRY_VERIFY(program_->form4.isVisible());
  program_->form4.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program_->form4));
  QTest::keyClick(&program_->form4, Qt::Key_F2);
  QTRY_VERIFY(picture().isVisible());
  picture().close();
  QPlainTextEdit& memo = *program_->form4.Memo1;
  user::ClickAt(*memo.viewport(), memo.viewport()->rect().center(), Qt::RightButton);
  QTRY_VERIFY((menu = program_->form4.findChild<QMenu*>(QStringLiteral("AnswerMenu"))) &&
              menu->isVisible());
  QVERIFY(menu->actions().contains(program_->form4.PictureAction));
  QVERIFY(menu->actions().size() > 2);  // the list's own items come first
  menu->close();
  // Opening the picture changes nothing of the matrix or the Solve flag.
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("01/10"));
  QVERIFY(input().Button3->isEnabled());
}

void PictureWindowTest::isPlacedClearOfTheInputAndAnswerWindows() {
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  user::Click(*input().Button2);
  user::Click(*input().Button3);
  QTRY_VERIFY(program_->form4.isVisible());
  openPicture();
  const QRect screen = picture().screen()->availableGeometry();
  const QRect frame = picture().frameGeometry();
  QVERIFY(screen.contains(frame));
  QVERIFY(!frame.intersects(input().frameGeometry()));
  QVERIFY(!frame.intersects(program_->form4.frameGeometry()));
  QVERIFY(picture().minimumWidth() >= 300 && picture().minimumHeight() >= 300);
}

void PictureWindowTest::followsTheMatrix() {
  openPicture();
  const GraphCanvas& canvas = *picture().Canvas;
  QCOMPARE(picture().VerdictText(), Shown(kNotEulerian));
  program_->enterGraph(3, {{2, 1}});
  QVERIFY(picture().ReasonText().contains(QStringLiteral("3")));
  user::ClickCell(*input().StringGrid1, 3, 2);
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
  // The accessibility tree reads the same texts.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture().Canvas);
  QVERIFY(accessible);
  QTRY_COMPARE(accessible->text(QAccessible::Name), picture().VerdictText());
  QTRY_VERIFY(accessible->text(QAccessible::Description).contains(picture().ReasonText()));

  // A new count, and the matrix reset when the input window is shown again.
  user::PickCount(*input().ComboBox1, 5);
  QCOMPARE(canvas.VertexCentre(5).isNull(), false);
  QCOMPARE(picture().ReasonText(),
           QStringLiteral("В графе нет ни одного ребра, поэтому он не является эйлеровым."));
  program_->enterGraph(2, {{2, 1}});
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
  user::Click(*input().Button1);
  program_->form1.N4->trigger();
  QTRY_VERIFY(input().isVisible());
  QCOMPARE(picture().VerdictText(), Shown(kNotEulerian));

  // A count text that is not a number (deleted): the grid stays, and so does the picture.
  program_->enterGraph(2, {{2, 1}});
  const QString reason = picture().ReasonText();
  user::EditMenu(*input().ComboBox1, "Select All");
  user::EditMenu(*input().ComboBox1, "Delete");
  QCOMPARE(program_->takeBoxes().size(), 1);
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("01/10"));
  QCOMPARE(picture().ReasonText(), reason);
}

void PictureWindowTest::statesTheCheckWithItsReason_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<CellList>("clicks");
  QTest::addColumn<QString>("reasonHas");
  QTest::newRow("triangle") << 3 << CellList{{2, 1}, {3, 2}, {1, 3}} << QStringLiteral("1");
  QTest::newRow("path") << 3 << CellList{{2, 1}, {3, 2}} << QStringLiteral("3");
  QTest::newRow("star") << 4 << CellList{{2, 1}, {3, 1}, {4, 1}} << QStringLiteral("4");
  QTest::newRow("two triangles") << 6 << CellList{{2, 1}, {3, 2}, {1, 3}, {5, 4}, {6, 5}, {4, 6}}
                                 << QStringLiteral("{4, 5, 6}");
}

void PictureWindowTest::statesTheCheckWithItsReason() {
  QFETCH(int, count);
  QFETCH(CellList, clicks);
  QFETCH(QString, reasonHas);
  openPicture();
  program_->enterGraph(count, clicks);
  const QString stated = picture().VerdictText();
  QVERIFY(picture().ReasonText().contains(reasonHas));
  // Exactly what "Проверка" says now.
  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(), QStringList{stated});
}

void PictureWindowTest::drawsTheWalkOfASolveUntilTheMatrixChanges() {
  // Solved before the picture is first opened: it still shows the walk.
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  user::Click(*input().Button2);
  user::Click(*input().Button3);
  QCOMPARE(Lines(*program_->form4.Memo1), (QStringList{"1-3", "3-2", "2-1"}));
  openPicture();
  QCOMPARE(picture().Canvas->Walk(), (std::vector<int>{1, 2, 3, 1}));
  QVERIFY(picture().WalkLine().startsWith(QStringLiteral("Эйлеров цикл: 1 → 2 → 3 → 1")));

  // A click on a diagonal cell changes nothing: the walk stays.
  user::ClickCell(*input().StringGrid1, 2, 2);
  QVERIFY(!picture().WalkLine().isEmpty());
  // An edit removes it, as it switches Solve off.
  user::ClickCell(*input().StringGrid1, 3, 1);
  QVERIFY(picture().WalkLine().isEmpty());
  QVERIFY(picture().Canvas->Walk().empty());

  // A path: the first arrow leaves the start the check chose.
  program_->enterGraph(4, {{2, 1}, {3, 2}, {4, 3}});
  user::Click(*input().Button2);
  user::Click(*input().Button3);
  QCOMPARE(picture().Canvas->Walk(), (std::vector<int>{4, 3, 2, 1}));
  QVERIFY(picture().WalkLine().startsWith(QStringLiteral("Эйлеров путь: 4 → 3 → 2 → 1")));
}

void PictureWindowTest::dragBetweenVerticesIsAClickOnTheirCell() {
  program_->enterGraph(4, {{2, 1}, {3, 2}, {4, 3}, {1, 4}});
  user::Click(*input().Button2);
  QVERIFY(input().Button3->isEnabled());
  program_->takeBoxes();
  openPicture();
  const GraphCanvas& canvas = *picture().Canvas;
  drag(canvas.VertexCentre(1), canvas.VertexCentre(3));
  // The mirror pair toggled, Solve off, the cell current: as a click on it.
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("0111/1010/1101/1010"));
  QVERIFY(!input().Button3->isEnabled());
  const platform::TStringGrid& grid = input().StringGrid1->grid();
  QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(3, 1));
  // And back again.
  drag(canvas.VertexCentre(3), canvas.VertexCentre(1));
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("0101/1010/0101/1010"));
  QCOMPARE(program_->takeBoxes(), QStringList());
}

void PictureWindowTest::dragToEmptySpaceMovesTheVertexUntilTheCountChanges() {
  program_->enterGraph(3, {{2, 1}});
  openPicture();
  const GraphCanvas& canvas = *picture().Canvas;
  const QPointF before = canvas.VertexCentre(2);
  const QPointF target = (canvas.VertexCentre(1) + canvas.VertexCentre(3)) / 2 + QPointF(0, 10);
  drag(before, target);
  QVERIFY(QLineF(canvas.VertexCentre(2), target).length() < 2);
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("010/100/000"));
  // The move scales with the window.
  picture().resize(picture().size() * 1.5);
  QTRY_VERIFY(QLineF(canvas.VertexCentre(2), target).length() > 2);
  // A new count lays the vertices out on the circle again.
  user::PickCount(*input().ComboBox1, 4);
  user::PickCount(*input().ComboBox1, 3);
  QVERIFY(QLineF(canvas.VertexCentre(2), before).length() > 2);
  const QPointF top = canvas.VertexCentre(1);
  QVERIFY(top.y() < canvas.VertexCentre(2).y() && top.y() < canvas.VertexCentre(3).y());
  QVERIFY(canvas.VertexCentre(2).x() > top.x());  // clockwise from the top
}

void PictureWindowTest::aCountChangeOrResetCancelsADragInProgress_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<CellList>("clicks");
  QTest::addColumn<int>("from");
  QTest::addColumn<QList<int>>("keys");  // in the count box, while the mouse holds the drag
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("matrix");  // once the drag is over
  QTest::newRow("10 down to 3 with Up")
      << 10 << CellList{} << 10 << QList<int>(7, Qt::Key_Up) << 1 << QStringLiteral("000/000/000");
  QTest::newRow("3 up to 5 with Down") << 3 << CellList{{2, 1}} << 2 << QList<int>(2, Qt::Key_Down)
                                       << 5 << QStringLiteral("00000/00000/00000/00000/00000");
  // Alt+Down opens the list, Return takes the count shown again: the matrix is reset.
  QTest::newRow("the same count again")
      << 4 << CellList{{2, 1}, {3, 2}} << 3
      << QList<int>{Qt::Key_Down | int(Qt::AltModifier), Qt::Key_Return} << 4
      << QStringLiteral("0000/0000/0000/0000");
}

void PictureWindowTest::aCountChangeOrResetCancelsADragInProgress() {
  QFETCH(int, count);
  QFETCH(CellList, clicks);
  QFETCH(int, from);
  QFETCH(QList<int>, keys);
  QFETCH(int, to);
  QFETCH(QString, matrix);
  program_->enterGraph(count, clicks);
  openPicture();
  GraphCanvas& canvas = *picture().Canvas;
  const QPoint start = canvas.VertexCentre(from).toPoint();
  user::PressAt(canvas, start);
  user::MoveTo(canvas, start + QPoint(20, 20));
  // The keyboard to the input window's count box, the mouse button still held in the picture.
  input().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&input()));
  input().ComboBox1->setFocus(Qt::TabFocusReason);
  for (int key : keys) {
    QTest::keyClick(input().windowHandle(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
  }
  QTRY_VERIFY(!input().ComboBox1->view()->isVisible());
  QCOMPARE(MatrixText(*input().StringGrid1), matrix);
  // The rest of the drag, painted on the way, ends on a vertex of the new graph: nothing happens.
  const QPoint end = canvas.VertexCentre(to).toPoint();
  user::MoveTo(canvas, (start + end) / 2);
  canvas.grab();
  user::MoveTo(canvas, end);
  canvas.grab();
  user::ReleaseAt(canvas, end);
  canvas.grab();
  QCOMPARE(MatrixText(*input().StringGrid1), matrix);
  QCOMPARE(program_->takeBoxes(), QStringList());
  // And the next drag works as ever.
  drag(canvas.VertexCentre(1), canvas.VertexCentre(2));
  QVERIFY(MatrixText(*input().StringGrid1).startsWith(QStringLiteral("01")));
}

void PictureWindowTest::hidesAndComesBackWithTheInputWindow() {
  openPicture();
  user::Click(*input().Button1);
  QVERIFY(!picture().isVisible());
  program_->form1.N4->trigger();
  QTRY_VERIFY(picture().isVisible());
  user::CloseByTitleBar(input());
  QTRY_VERIFY(!input().isVisible());
  QVERIFY(!picture().isVisible());
  QVERIFY(program_->form1.isVisible());
  // Closed by the user, it stays closed when the input window comes back.
  program_->form1.N4->trigger();
  QTRY_VERIFY(picture().isVisible());
  user::CloseByTitleBar(picture());
  QTRY_VERIFY(!picture().isVisible());
  user::Click(*input().Button1);
  program_->form1.N4->trigger();
  QTRY_VERIFY(input().isVisible());
  QVERIFY(!picture().isVisible());
}

void PictureWindowTest::copiesAndSavesThePicture() {
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  openPicture();
  picture().CopyAction->trigger();
  QImage copied = QApplication::clipboard()->image();
  copied.setDevicePixelRatio(1);
  QVERIFY(!copied.isNull());
  QCOMPARE(copied.size(), picture().Canvas->size() * 2);
  QVERIFY(picture().CopyAction->shortcut() == QKeySequence::Copy);
  QVERIFY(picture().SaveAction->shortcut() == QKeySequence::Save);

  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("граф.png"));
  picture().SaveTo(png);
  QImage saved(png);
  QCOMPARE(saved.size(), copied.size());
  QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32),
           copied.convertToFormat(QImage::Format_ARGB32));

  const QString pdf = dir.filePath(QStringLiteral("граф.PDF"));
  picture().SaveTo(pdf);
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  QVERIFY(content.startsWith("%PDF-"));
  // Vector: the texts are text, not pixels.
  QVERIFY(!content.contains("/Subtype /Image"));
}

void PictureWindowTest::aFileThatCannotBeWrittenShowsTheErrorBox() {
  program_->enterGraph(2, {{2, 1}});
  openPicture();
  QTemporaryDir dir;
  // A folder that does not exist, a name that is a folder, a place where no file can be made.
  const QString paths[] = {dir.filePath(QStringLiteral("нет/граф.png")), dir.path(),
                           QStringLiteral("/proc/граф.pdf")};
  for (const QString& path : paths) {
    program_->dispatcher.Run([&] { picture().SaveTo(path); });
    const QStringList boxes = program_->takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("error: Не удалось сохранить рисунок в файл «") +
                                 path + QStringLiteral("»: ")),
             qPrintable(boxes[0]));
  }
  QVERIFY(!QFile::exists(paths[0]));
  // Nothing else changed.
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("01/10"));
  QVERIFY(picture().isVisible());
}

QTEST_MAIN(PictureWindowTest)
#include "picture_window_test.moc"
