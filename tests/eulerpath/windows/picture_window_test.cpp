// The picture of the graph worked like a user: opened from the grid's context menu, F2 and the
// answer list; following the matrix through clicks, count changes and resets; the walk of a solve
// and its removal by an edit; edges drawn and vertices moved by dragging; the picture copied
// (saving it: picture_saving_test.cpp).
#include "eulerpath/picture/picture_window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/qt/string_grid_view.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

using CellList = QList<QPoint>;  // (column, row) of each click

class PictureWindowTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void opensFromTheGridTheAnswerListAndF2();
  void isPlacedClearOfTheInputAndAnswerWindows();
  void followsTheMatrix();
  void statesTheCheckWithItsReason_data();
  void statesTheCheckWithItsReason();
  void drawsTheWalkOfASolveUntilTheMatrixChanges();
  void drawsEachStepOnItsOwnEdgeClearOfDiscsAndLabels_data();
  void drawsEachStepOnItsOwnEdgeClearOfDiscsAndLabels();
  void dragBetweenVerticesIsAClickOnTheirCell();
  void dragToEmptySpaceMovesTheVertexUntilTheCountChanges();
  void aMoveKeepsTheVertexInsideAndNeverEdits_data();
  void aMoveKeepsTheVertexInsideAndNeverEdits();
  void edgesBendRoundAVertexMovedOntoThem();
  void hoverAndHintTellHowToEdit();
  void eachVertexIsAnAccessibleChildOfTheDrawing();
  void saysWhenTheAnswerWindowShowsAnEarlierGraph();
  void aCountChangeOrResetCancelsADragInProgress_data();
  void aCountChangeOrResetCancelsADragInProgress();
  void hidesAndComesBackWithTheInputWindow();
  void copiesThePicture();

 private:
  void openPicture();
  void drag(QPointF from, QPointF to);
};

void PictureWindowTest::init() {
  ProgramTest::init();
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

// "1-2 1-3 ... " for every pair of 1..n that `joined` takes.
template <typename Joined>
QString EdgesWhere(int n, Joined joined) {
  QStringList edges;
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (joined(a, b)) edges << QStringLiteral("%1-%2").arg(a).arg(b);
  return edges.join(QLatin1Char(' '));
}

void PictureWindowTest::opensFromTheGridTheAnswerListAndF2() {
  // A right click on the grid: a menu with "Рисунок графа", the cell untouched.
  QVERIFY(input().StringGrid1->toolTip().contains(QStringLiteral("F2")));
  user::ClickCell(*input().StringGrid1, 1, 1, Qt::RightButton);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = input().findChild<QMenu*>(QStringLiteral("GridMenu"))) && menu->isVisible());
  QVERIFY(!menu->actions().isEmpty());
  QCOMPARE(menu->actions().first(), input().PictureAction);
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
  program_->checkAndSolve();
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
  program_->checkAndSolve();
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
           QStringLiteral("В графе нет ни одного ребра, а по правилу программы граф с вершиной без "
                          "рёбер не считается эйлеровым."));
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
  // Graph theory finds an Euler circuit here; the check does not, by a rule of its own.
  QTest::newRow("triangle beside a lone vertex")
      << 4 << CellList{{2, 1}, {3, 2}, {1, 3}} << QStringLiteral("по правилу программы");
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
  program_->checkAndSolve();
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
  program_->checkAndSolve();
  QCOMPARE(picture().Canvas->Walk(), (std::vector<int>{4, 3, 2, 1}));
  QVERIFY(picture().WalkLine().startsWith(QStringLiteral("Эйлеров путь: 4 → 3 → 2 → 1")));
}

void PictureWindowTest::drawsEachStepOnItsOwnEdgeClearOfDiscsAndLabels_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("edges");
  QTest::newRow("K5") << 5 << EdgesWhere(5, [](int, int) { return true; });
  QTest::newRow("bow-tie") << 5 << QStringLiteral("1-2 2-3 1-3 3-4 4-5 3-5");
  QTest::newRow("path through 6") << 6 << QStringLiteral("1-2 2-3 3-4 4-5 5-6 1-6 1-4");
  // Every vertex joined to the next three round the circle: 30 edges, every degree 6.
  QTest::newRow("30 edges on 10") << 10 << EdgesWhere(10, [](int a, int b) {
    return b - a <= 3 || b - a >= 7;
  });
  // All pairs but 1-2, 3-4, ..., 9-10: 40 edges, every degree 8.
  QTest::newRow("40 edges on 10") << 10 << EdgesWhere(10, [](int a, int b) {
    return !(a % 2 == 1 && b == a + 1);
  });
}

void PictureWindowTest::drawsEachStepOnItsOwnEdgeClearOfDiscsAndLabels() {
  QFETCH(int, count);
  QFETCH(QString, edges);
  program_->solveGraph(count, edges);
  openPicture();
  // As it opens: beside the input and answer windows, where it may be narrower than designed. The
  // window grows by the playback bar below the drawing; the drawing keeps its size.
  QVERIFY(picture().Canvas->width() <= 520 && picture().Canvas->height() <= 560);
  const GraphCanvas& canvas = *picture().Canvas;
  const PictureLayout& layout = canvas.Layout();
  const std::vector<int>& walk = canvas.Walk();
  QCOMPARE(layout.markers.size(), walk.size() - 1);
  QCOMPARE(int(layout.markers.size()), int(edges.count(QLatin1Char('-'))));
  const double r = canvas.VertexDisc(1).width() / 2;
  const QRectF inside = canvas.rect();
  const auto clear = [](const QRectF& a, const QRectF& b) { return !a.intersects(b); };
  // Each marker lies on the edge of its step, pointing from where the step starts.
  for (std::size_t i = 0; i < layout.markers.size(); ++i) {
    const StepMarker& marker = layout.markers[i];
    const QPointF from = canvas.VertexCentre(walk[i]);
    const QPointF to = canvas.VertexCentre(walk[i + 1]);
    const QLineF edge(from, to);
    const QPointF centre(marker.centre.x, marker.centre.y);
    const QLineF along(from, centre);
    const double across =
        std::abs(edge.dx() * (centre.y() - from.y()) - edge.dy() * (centre.x() - from.x())) /
        edge.length();
    QVERIFY2(across < 0.5 && along.length() < edge.length(), qPrintable(QString::number(i + 1)));
    QVERIFY(marker.heading.x * edge.dx() + marker.heading.y * edge.dy() > 0);
  }
  // No marker over another, a disc or a degree label; no label over a disc or an edge.
  for (std::size_t i = 0; i < layout.markers.size(); ++i) {
    const auto [disc, head] = MarkerShape(layout.markers[i], layout.markerRadius);
    for (const Circle& part : {disc, head}) {
      const QString step = QStringLiteral("step %1").arg(i + 1);
      QVERIFY2(inside.contains(QPointF(part.centre.x, part.centre.y)), qPrintable(step));
      for (int v = 1; v <= count; ++v) {
        QVERIFY2(Length(part.centre - layout.centres[v]) >= r + part.radius,
                 qPrintable(step + QStringLiteral(", disc %1").arg(v)));
        QVERIFY2(layout.degreeLabels[v].DistanceTo(part.centre) >= part.radius,
                 qPrintable(step + QStringLiteral(", label %1").arg(v)));
      }
      for (std::size_t k = 0; k < layout.markers.size(); ++k) {
        if (k == i) continue;
        const auto [otherDisc, otherHead] = MarkerShape(layout.markers[k], layout.markerRadius);
        for (const Circle& other : {otherDisc, otherHead}) {
          QVERIFY2(Length(part.centre - other.centre) >= part.radius + other.radius,
                   qPrintable(step + QStringLiteral(", step %1").arg(k + 1)));
        }
      }
    }
  }
  for (int v = 1; v <= count; ++v) {
    const QRectF label(QPointF(layout.degreeLabels[v].left, layout.degreeLabels[v].top),
                       QPointF(layout.degreeLabels[v].right, layout.degreeLabels[v].bottom));
    QVERIFY(inside.contains(label));
    for (int w = 1; w <= count; ++w) {
      const QPointF centre = canvas.VertexCentre(w);
      QVERIFY2(layout.degreeLabels[v].DistanceTo({centre.x(), centre.y()}) >= r,
               qPrintable(QStringLiteral("label %1, disc %2").arg(v).arg(w)));
      if (w != v) {
        const QRectF other(QPointF(layout.degreeLabels[w].left, layout.degreeLabels[w].top),
                           QPointF(layout.degreeLabels[w].right, layout.degreeLabels[w].bottom));
        QVERIFY(clear(label, other));
      }
    }
    for (const EdgeRoute& route : layout.routes) QVERIFY(!route.Crosses(layout.degreeLabels[v]));
  }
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

void PictureWindowTest::aMoveKeepsTheVertexInsideAndNeverEdits_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("past the right border") << QStringLiteral("right");
  QTest::newRow("past the bottom") << QStringLiteral("below");
  QTest::newRow("far past the top left corner") << QStringLiteral("top left");
  QTest::newRow("just beside vertex 1") << QStringLiteral("beside 1");
}

void PictureWindowTest::aMoveKeepsTheVertexInsideAndNeverEdits() {
  QFETCH(QString, where);
  program_->solveGraph(4, QStringLiteral("1-2 2-3 3-4 1-4"));
  openPicture();
  const GraphCanvas& canvas = *picture().Canvas;
  const double r = canvas.VertexDisc(1).width() / 2;
  const QPointF before = canvas.VertexCentre(3);
  const QPointF target =
      where == QLatin1String("right")      ? QPointF(canvas.width() + 60, before.y())
      : where == QLatin1String("below")    ? QPointF(before.x(), canvas.height() + 80)
      : where == QLatin1String("top left") ? QPointF(-100, -100)
                                           : canvas.VertexCentre(1) + QPointF(r * 1.5, 0);
  const std::vector<int> walk = canvas.Walk();
  drag(before, target);
  // Moved, and nothing else: the matrix, the Solve flag and the walk stay.
  QVERIFY(QLineF(canvas.VertexCentre(3), before).length() > r);
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("0101/1010/0101/1010"));
  QVERIFY(input().Button3->isEnabled());
  QCOMPARE(canvas.Walk(), walk);
  QCOMPARE(program_->takeBoxes(), QStringList());
  // Wholly inside the drawing, above its texts, and off the other discs.
  const QRectF disc = canvas.VertexDisc(3);
  QVERIFY(QRectF(canvas.rect()).contains(disc));
  QVERIFY(disc.bottom() < canvas.height() * 0.75);
  for (int v : {1, 2, 4}) QVERIFY(QLineF(canvas.VertexCentre(v), disc.center()).length() > 2 * r);
}

void PictureWindowTest::edgesBendRoundAVertexMovedOntoThem() {
  program_->enterGraph(6, {{2, 1}, {3, 2}});
  openPicture();
  const GraphCanvas& canvas = *picture().Canvas;
  const double r = canvas.VertexDisc(1).width() / 2;
  QVERIFY(canvas.Layout().routes[0].Straight());  // 1-2
  const QPointF middle = (canvas.VertexCentre(1) + canvas.VertexCentre(2)) / 2;
  drag(canvas.VertexCentre(6), middle);
  QCOMPARE(canvas.VertexAt(middle), 6);
  QCOMPARE(MatrixText(*input().StringGrid1),
           QStringLiteral("010000/101000/010000/000000/000000/000000"));
  // 1-2 goes round vertex 6 now, clear of its disc; 2-3 was never in the way.
  const EdgeRoute& bent = canvas.Layout().routes[0];
  QVERIFY(!bent.Straight());
  QVERIFY(bent.DistanceTo({middle.x(), middle.y()}) >= r * 1.4);
  QVERIFY(canvas.Layout().routes[1].Straight());
}

void PictureWindowTest::hoverAndHintTellHowToEdit() {
  program_->enterGraph(4, {{2, 1}});
  openPicture();
  GraphCanvas& canvas = *picture().Canvas;
  QVERIFY(canvas.toolTip().contains(QStringLiteral("от вершины к вершине")));
  QVERIFY(canvas.toolTip().contains(QStringLiteral("на свободное место")));
  const QString hint =
      QStringLiteral("Проведите мышью от вершины к вершине, чтобы добавить или убрать ребро");
  QCOMPARE(canvas.HintLine(), hint);
  // The vertex under the mouse is highlighted and the pointer says it can be taken.
  user::MoveTo(canvas, canvas.VertexCentre(2).toPoint());
  QCOMPARE(canvas.Hovered(), 2);
  QCOMPARE(canvas.cursor().shape(), Qt::PointingHandCursor);
  const QImage highlighted = canvas.grab().toImage();
  user::MoveTo(canvas, QPoint(4, 4));
  QCOMPARE(canvas.Hovered(), 0);
  QVERIFY(canvas.grab().toImage() != highlighted);
  // A move, or an edge drawn in the grid, leaves the hint; the first edge drawn here ends it.
  drag(canvas.VertexCentre(4), canvas.VertexCentre(4) + QPointF(0, 30));
  user::ClickCell(*input().StringGrid1, 3, 2);
  QCOMPARE(canvas.HintLine(), hint);
  drag(canvas.VertexCentre(1), canvas.VertexCentre(3));
  QCOMPARE(MatrixText(*input().StringGrid1), QStringLiteral("0110/1010/1100/0000"));
  QCOMPARE(canvas.HintLine(), QString());
}

void PictureWindowTest::eachVertexIsAnAccessibleChildOfTheDrawing() {
  program_->enterGraph(4, {{2, 1}, {3, 2}, {1, 3}});
  openPicture();
  GraphCanvas& canvas = *picture().Canvas;
  QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(&canvas);
  QVERIFY(drawing);
  QCOMPARE(drawing->childCount(), 4);
  const QStringList names{QStringLiteral("Вершина 1, степень 2, чётная"),
                          QStringLiteral("Вершина 2, степень 2, чётная"),
                          QStringLiteral("Вершина 3, степень 2, чётная"),
                          QStringLiteral("Вершина 4, степень 0, без рёбер")};
  for (int i = 0; i < 4; ++i) {
    QAccessibleInterface* vertex = drawing->child(i);
    QVERIFY(vertex && vertex->isValid());
    QCOMPARE(vertex->text(QAccessible::Name), names[i]);
    QCOMPARE(vertex->role(), QAccessible::Graphic);
    QCOMPARE(vertex->parent(), drawing);
    QCOMPARE(drawing->indexOfChild(vertex), i);
    // Where the vertex is drawn, in screen coordinates, as a reader and a test find it.
    const QPoint centre = canvas.mapToGlobal(canvas.VertexCentre(i + 1).toPoint());
    QVERIFY(vertex->rect().contains(centre));
    QVERIFY(drawing->rect().contains(vertex->rect()));
    QCOMPARE(drawing->childAt(centre.x(), centre.y()), vertex);
  }
  QAccessibleInterface* fourth = drawing->child(3);
  // An edge changes the names of its ends; a new count, the children.
  user::ClickCell(*input().StringGrid1, 4, 3);
  QCOMPARE(drawing->child(2)->text(QAccessible::Name),
           QStringLiteral("Вершина 3, степень 3, нечётная"));
  QCOMPARE(fourth->text(QAccessible::Name), QStringLiteral("Вершина 4, степень 1, нечётная"));
  user::PickCount(*input().ComboBox1, 3);
  QCOMPARE(drawing->childCount(), 3);
  QVERIFY(!fourth->isValid());
  QCOMPARE(drawing->child(0)->text(QAccessible::Name),
           QStringLiteral("Вершина 1, степень 0, без рёбер"));
}

void PictureWindowTest::saysWhenTheAnswerWindowShowsAnEarlierGraph() {
  const QString earlier = QStringLiteral("Список в окне «Ответ» относится к прежнему графу");
  // Solved, then changed before the picture is first opened.
  program_->solveGraph(3, QStringLiteral("1-2 2-3 1-3"));
  user::ClickCell(*input().StringGrid1, 3, 1);
  openPicture();
  QCOMPARE(picture().Canvas->EarlierAnswerLine(), earlier);
  QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(picture().Canvas);
  QVERIFY(drawing->text(QAccessible::Description).endsWith(earlier));
  // The answer window closed: nothing to warn of.
  user::Click(*program_->form4.Button1);
  QVERIFY(!program_->form4.isVisible());
  QCOMPARE(picture().Canvas->EarlierAnswerLine(), QString());
  // A solve fits; an edit while the list is on screen makes it an earlier graph's again.
  user::ClickCell(*input().StringGrid1, 3, 1);
  program_->checkAndSolve();
  QTRY_VERIFY(program_->form4.isVisible());
  QCOMPARE(picture().Canvas->EarlierAnswerLine(), QString());
  drag(picture().Canvas->VertexCentre(1), picture().Canvas->VertexCentre(2));
  QCOMPARE(picture().Canvas->EarlierAnswerLine(), earlier);
  QVERIFY(picture().Canvas->WalkLine().isEmpty());
  // The copy shows the graph only, not what the windows say of each other.
  const QImage copy = picture().Canvas->Image(1);
  QVERIFY(!copy.isNull());
  user::CloseByTitleBar(program_->form4);
  QTRY_COMPARE(picture().Canvas->EarlierAnswerLine(), QString());
  QCOMPARE(picture().Canvas->Image(1), copy);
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

void PictureWindowTest::copiesThePicture() {
  program_->enterGraph(3, {{2, 1}, {3, 2}, {1, 3}});
  openPicture();
  picture().CopyAction->trigger();
  QImage copied = QApplication::clipboard()->image();
  copied.setDevicePixelRatio(1);
  QVERIFY(!copied.isNull());
  QCOMPARE(copied.size(), picture().Canvas->size() * 2);
  QImage drawn = picture().Canvas->Image(2);
  drawn.setDevicePixelRatio(1);
  QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
           drawn.convertToFormat(QImage::Format_ARGB32));
  QVERIFY(picture().CopyAction->shortcut() == QKeySequence::Copy);
  QVERIFY(picture().SaveAction->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

GROUPED_TEST_MAIN(PictureWindowTest);
#include "picture_window_test.moc"
