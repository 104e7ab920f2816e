// The student's own walk in the picture, worked like a user: started by its button, stepped by
// typed numbers, clicks on vertices and edges and a drag as a pencil goes, each step's sentence
// under the drawing and first in its description, refused steps changing nothing, steps taken back,
// a bridge marked, a drag editing nothing, and any change of the matrix ending the walk.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/grid_text.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"

using namespace eulerpath;
using namespace eulerpath::testing;

namespace {

QString Description(QWidget& widget) {
  return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description);
}

}  // namespace

class PracticeTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void walksTheHouseByTypedAndClickedSteps();
  void aBridgeIsMarkedAndTheStuckWalkGoesBackToIt();
  void aGraphWithoutAWalkDoesNotStart();
  void aChangeOfTheMatrixOrEscapeEndsTheWalk();

 private:
  TraceBar& bar() { return *picture().Trace; }
  GraphCanvas& canvas() { return *picture().Canvas; }
  // The graph of `edges` on `count` vertices entered and solved, the picture open with the walk
  // started and the drawing focused.
  void start(int count, const QString& edges);
  void type(int v) { QTest::keyClick(&canvas(), v == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + v)); }
  QString sentence() const { return picture_->Trace->StepLabel->text(); }
  // The sentence is under the drawing and first in its description.
  void checkSentenceTold();
  PictureWindow* picture_ = nullptr;
};

void PracticeTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  picture_ = nullptr;
}

void PracticeTest::start(int count, const QString& edges) {
  program_->solveGraph(count, edges);
  program_->forms.ShowPicture();
  picture_ = &picture();
  QVERIFY(QTest::qWaitForWindowExposed(picture_));
  QVERIFY(picture().Playback->isVisible());
  user::Click(*bar().StartButton);
  QVERIFY(bar().Running());
  QVERIFY(!picture().Playback->isVisible());  // one mode at a time
  QCOMPARE(bar().StartButton->text(), QStringLiteral("Закончить"));
  picture().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(picture_));
  canvas().setFocus();
}

void PracticeTest::checkSentenceTold() {
  QVERIFY(!sentence().isEmpty());
  QCOMPARE(sentence(), QString::fromStdString(bar().Trace()->Sentence()));
  QVERIFY2(Description(canvas()).startsWith(sentence() + QLatin1Char('\n')),
           qPrintable(Description(canvas())));
}

void PracticeTest::walksTheHouseByTypedAndClickedSteps() {
  start(5, QStringLiteral("1-2 1-5 2-3 3-4 4-5 2-5"));
  const std::string matrix = testing_support::MatrixText(program_->forms.State().Matrix());
  type(1);  // an even vertex cannot start the path
  QCOMPARE(sentence(),
           QStringLiteral("Эйлеров путь начинается в вершине с нечётной степенью: 2 или 5"));
  checkSentenceTold();
  type(2);
  QCOMPARE(bar().Trace()->Walk(), std::vector<int>{2});
  QCOMPARE(canvas().ShownModeMarks()->ringed, 2);
  // A click on vertex 1, a click near the middle of edge 1-5, a drag from 5 to 4 as a pencil goes.
  user::ClickAt(canvas(), canvas().VertexCentre(1).toPoint());
  user::ClickAt(canvas(), ((canvas().VertexCentre(1) + canvas().VertexCentre(5)) / 2).toPoint());
  user::DragThrough(canvas(),
                    {canvas().VertexCentre(5).toPoint(),
                     ((canvas().VertexCentre(5) + canvas().VertexCentre(4)) / 2).toPoint(),
                     canvas().VertexCentre(4).toPoint()});
  QCOMPARE(bar().Trace()->Walk(), (std::vector<int>{2, 1, 5, 4}));
  QCOMPARE(testing_support::MatrixText(program_->forms.State().Matrix()), matrix);
  QCOMPARE(sentence(), QStringLiteral("Шаг 3: 5-4, вы в вершине 4. Осталось рёбер: 3"));
  checkSentenceTold();
  QCOMPARE(canvas().ShownModeMarks()->faded.size(), 3u);
  QCOMPARE(canvas().Layout().markers.size(), 3u);  // the steps numbered on the edges
  QCOMPARE(canvas().WalkLine(), QStringLiteral("Ваш путь: 2 → 1 → 5 → 4"));
  // Refused steps change nothing.
  type(1);
  QCOMPARE(sentence(), QStringLiteral("Вершины 4 и 1 не соединены ребром"));
  type(5);
  QCOMPARE(sentence(), QStringLiteral("Ребро 4-5 уже пройдено"));
  QCOMPARE(bar().Trace()->Steps(), 3);
  // Taken back by Backspace, Ctrl+Z and the button, then walked again.
  QTest::keyClick(&canvas(), Qt::Key_Backspace);
  QTest::keyClick(&canvas(), Qt::Key_Z, Qt::ControlModifier);
  user::Click(*bar().BackButton);
  QCOMPARE(bar().Trace()->Walk(), std::vector<int>{2});
  QCOMPARE(testing_support::MatrixText(program_->forms.State().Matrix()), matrix);  // no undo
  for (int v : {5, 1, 2, 3, 4, 5}) type(v);
  QCOMPARE(sentence(), QStringLiteral("Верно: эйлеров путь из 6 рёбер: 2 → 5 → 1 → 2 → 3 → 4 → 5"));
  checkSentenceTold();
}

void PracticeTest::aBridgeIsMarkedAndTheStuckWalkGoesBackToIt() {
  start(6, QStringLiteral("1-2 2-3 1-3 3-4 4-5 5-6 4-6"));
  type(4);
  type(3);
  QVERIFY2(sentence().startsWith(
               QStringLiteral("4-3 — мост: рёбра 4-5, 4-6, 5-6 после него станут недоступны")),
           qPrintable(sentence()));
  QCOMPARE(canvas().ShownModeMarks()->warned, (std::vector<std::pair<int, int>>{{3, 4}}));
  for (int v : {1, 2, 3}) type(v);
  QVERIFY(bar().Trace()->Stuck());
  QVERIFY(bar().WrongButton->isVisible());
  QCOMPARE(bar().WrongButton->text(), QStringLiteral("Вернуться к шагу 1"));
  QTest::keyClick(&canvas(), Qt::Key_Return);
  QCOMPARE(bar().Trace()->Walk(), std::vector<int>{4});
  QVERIFY(canvas().ShownModeMarks()->warned.empty());
  QVERIFY(!bar().WrongButton->isVisible());
}

void PracticeTest::aGraphWithoutAWalkDoesNotStart() {
  program_->enterGraph(4, {{2, 1}, {3, 1}, {4, 1}});  // a star: four odd degrees
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
  picture().TraceAction->trigger();
  QVERIFY(!picture().Trace->Running());
  const QStringList boxes = program_->takeBoxes();
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes.front().startsWith(QStringLiteral("error: Граф не является Эйлеровым. ")),
           qPrintable(boxes.front()));
  QVERIFY(!picture().Canvas->ShownModeMarks());
}

void PracticeTest::aChangeOfTheMatrixOrEscapeEndsTheWalk() {
  start(3, QStringLiteral("1-2 2-3 1-3"));
  type(1);
  QTest::keyClick(&canvas(), Qt::Key_Escape);
  QVERIFY(!bar().Running());
  QVERIFY(!canvas().ShownModeMarks());
  QVERIFY(!canvas().Mode());
  QVERIFY(picture().Playback->isVisible());                   // the playback back
  QCOMPARE(canvas().Walk(), (std::vector<int>{1, 2, 3, 1}));  // the program's own walk again

  picture().TraceAction->trigger();
  QVERIFY(bar().Running());
  type(2);
  user::ClickCell(*input().StringGrid1, 3, 1);  // the edge 1-3 goes
  QVERIFY(!bar().Running());
  QVERIFY(!canvas().ShownModeMarks());
  QCOMPARE(Description(canvas()).indexOf(QStringLiteral("Начало в вершине")), -1);
  // Without a mode a drag between vertices edits the graph again.
  user::DragThrough(canvas(),
                    {canvas().VertexCentre(1).toPoint(),
                     ((canvas().VertexCentre(1) + canvas().VertexCentre(3)) / 2).toPoint(),
                     canvas().VertexCentre(3).toPoint()});
  QVERIFY(program_->forms.State().Matrix().Cells(3, 1) == "1");
}

GROUPED_TEST_MAIN(PracticeTest);
#include "practice_test.moc"
