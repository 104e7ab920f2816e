// The student's own walk in the picture, worked like a user: started by its button, stepped by
// typed numbers, clicks on vertices and edges and a drag as a pencil goes, each step's sentence
// under the drawing and first in its description, refused steps changing nothing, steps taken back,
// a bridge marked, a drag editing nothing, and any change of the matrix ending the walk.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "eulerpath/Unit4.h"
#include "eulerpath/answer_dialog.h"
#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/picture_scene.h"
#include "eulerpath/picture/modes/playback_bar.h"
#include "eulerpath/picture/modes/riddle_panel.h"
#include "eulerpath/picture/modes/trace_bar.h"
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
  void nothingOnScreenGivesTheWalkAway();
  void aBridgeIsMarkedAndTheStuckWalkGoesBackToIt();
  void aGraphWithoutAWalkDoesNotStart();
  void aChangeOfTheMatrixOrEscapeEndsTheWalk();
  void anAnswerIsCheckedWithoutChangingTheGraph();
  void riddlesAreGradedWithDegreesHiddenUntilAnswered();
  void aWrongRiddleAnswerMayBeGivenAgainCountedOnce();
  void theInputWindowsCheckEndsAnOpenRiddleNotCounted();

 private:
  TraceBar& bar() { return picture().Mode<TraceBar>(); }
  QAction& traceAction() {
    return *picture().findChild<QAction*>(QStringLiteral("TraceAction"),
                                          Qt::FindDirectChildrenOnly);
  }
  GraphCanvas& canvas() { return *picture().Canvas; }
  // The graph of `edges` on `count` vertices entered and solved, the picture open with the walk
  // started and the drawing focused.
  void start(int count, const QString& edges);
  void type(int v) { QTest::keyClick(&canvas(), v == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + v)); }
  // The step's sentence stands in the drawing in place of the verdict's reason.
  QString sentence() const { return picture_->Canvas->ReasonText(); }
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
  QVERIFY(picture().Mode<PlaybackBar>().isVisible());
  user::Click(*bar().StartButton);
  QVERIFY(bar().Running());
  QVERIFY(!picture().Mode<PlaybackBar>().isVisible());  // one mode at a time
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
  QCOMPARE(sentence(), QStringLiteral("Вершина 1 не подходит для начала: её степень 2 чётная, а "
                                      "эйлеров путь начинается в вершине с нечётной степенью"));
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

void PracticeTest::nothingOnScreenGivesTheWalkAway() {
  start(5, QStringLiteral("1-2 1-5 2-3 3-4 4-5 2-5"));  // the house: a path between 2 and 5
  TForm4& answer = program_->forms.Form4();
  const QString lines = answer.Memo1->toPlainText();
  QVERIFY(!lines.isEmpty());
  const std::string reason = Explain(GraphOfGrid(program_->forms.State().Matrix())).reason;
  const auto checkNothingGivenAway = [&] {
    QVERIFY(!answer.isVisible());
    for (const QString& text : {canvas().VerdictText(), canvas().ReasonText(), canvas().WalkLine(),
                                Description(canvas())}) {
      QVERIFY2(!text.contains(QString::fromStdString(reason)), qPrintable(text));
      QVERIFY2(!text.contains(QStringLiteral("2 или 5")), qPrintable(text));
    }
    // The sentence in the verdict's letter; the degrees stay, as the clue.
    QCOMPARE(canvas().ReasonText(), QString::fromStdString(bar().Trace()->Sentence()));
    QVERIFY(!canvas().ShownModeMarks()->degreesHidden);
    QVERIFY(canvas().VertexName(2).contains(QStringLiteral("степень 3")));
  };
  checkNothingGivenAway();
  QCOMPARE(
      sentence(),
      QStringLiteral("Выберите начало: эйлеров путь начинается в вершине с нечётной степенью"));
  type(4);
  checkNothingGivenAway();
  QVERIFY(sentence().startsWith(QStringLiteral("Вершина 4 не подходит для начала: её степень 2")));
  type(5);
  checkNothingGivenAway();
  // Ended, the answer window comes back with its lines, and the reason with it.
  QTest::keyClick(&canvas(), Qt::Key_Escape);
  QVERIFY(!bar().Running());
  QTRY_VERIFY(answer.isVisible());
  QCOMPARE(answer.Memo1->toPlainText(), lines);
  QCOMPARE(canvas().ReasonText(), QString::fromStdString(reason));
  // A walk started with the answer window closed leaves it closed.
  answer.hide();
  traceAction().trigger();
  QVERIFY(bar().Running());
  user::Click(*bar().StartButton);
  QVERIFY(!bar().Running());
  QVERIFY(!answer.isVisible());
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
  traceAction().trigger();
  QVERIFY(!picture().Mode<TraceBar>().Running());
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
  QVERIFY(picture().Mode<PlaybackBar>().isVisible());         // the playback back
  QCOMPARE(canvas().Walk(), (std::vector<int>{1, 2, 3, 1}));  // the program's own walk again

  traceAction().trigger();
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

void PracticeTest::anAnswerIsCheckedWithoutChangingTheGraph() {
  program_->solveGraph(5, QStringLiteral("1-2 1-5 2-3 3-4 4-5 2-5"));
  const std::string matrix = testing_support::MatrixText(program_->forms.State().Matrix());
  const bool solve = program_->forms.State().Solve();
  auto* action = input().findChild<QAction*>(QStringLiteral("CheckAnswerAction"));
  QVERIFY(action);
  action->trigger();
  auto* dialog = qobject_cast<AnswerDialog*>(QApplication::activeModalWidget());
  QVERIFY(dialog);
  const struct {
    const char* text;
    const char* result;  // its start; nullptr for an error box
    int selected;        // the line selected, 0 for none
  } cases[] = {
      {"2-1\n1-5\n5-2\n2-3\n3-4\n4-5",
       "Верно: эйлеров путь из 6 рёбер. Ответ отличается от ответа программы", 0},
      {"5-1\n1-2\n2-4", "Строка 3: вершины 2 и 4 не соединены ребром", 3},
      {"5 → 1 → 2 → 5 → 4 → 3 → 2", "Верно: эйлеров путь из 6 рёбер", 0},
      {"1-x", nullptr, 0},
  };
  for (const auto& c : cases) {
    dialog->Text->setPlainText(QString::fromUtf8(c.text));
    user::Click(*dialog->CheckButton);
    const QStringList boxes = program_->takeBoxes();
    if (c.result == nullptr) {
      QCOMPARE(boxes,
               QStringList{QStringLiteral(
                   "error: Строка 1: «1-x» — не ребро: ребро пишется «a-b», например «1-2».")});
      QVERIFY(dialog->Result->text().isEmpty());
      continue;
    }
    QVERIFY(boxes.isEmpty());
    QVERIFY2(dialog->Result->text().startsWith(QString::fromUtf8(c.result)),
             qPrintable(dialog->Result->text()));
    QCOMPARE(dialog->Result->accessibleName(), dialog->Result->text());
    if (c.selected > 0) {
      QCOMPARE(dialog->Text->textCursor().blockNumber(), c.selected - 1);
      QCOMPARE(dialog->Text->textCursor().selectedText(), QStringLiteral("2-4"));
    }
  }
  QCOMPARE(testing_support::MatrixText(program_->forms.State().Matrix()), matrix);
  QCOMPARE(program_->forms.State().Solve(), solve);
  dialog->close();
}

void PracticeTest::riddlesAreGradedWithDegreesHiddenUntilAnswered() {
  program_->forms.ShowPicture();
  picture_ = &picture();
  QVERIFY(QTest::qWaitForWindowExposed(picture_));
  RiddlePanel& riddle = picture().Mode<RiddlePanel>();
  const auto graph = [](const char* edges) { return ParseGraph(edges).graph; };
  riddle.Pose(graph("1-2, 1-5, 2-3, 3-4, 4-5, 2-5"));  // the house: a path, 2 and 5 odd
  QVERIFY(riddle.isVisible());
  QVERIFY(!picture().Mode<TraceBar>().isVisible());
  QCOMPARE(GraphOfGrid(program_->forms.State().Matrix()).edges.size(), 6u);
  // Hidden: the degrees in the drawing and in the vertices' names, the verdict.
  QVERIFY(canvas().ShownModeMarks()->degreesHidden);
  for (int v = 1; v <= 5; ++v)
    QCOMPARE(canvas().VertexName(v), QStringLiteral("Вершина %1").arg(v));
  QCOMPARE(canvas().VerdictText(), QString::fromUtf8(kAnswerHiddenText));
  // Answered wrong: 2 clicked, 4 typed in the drawing, a path from 1.
  user::ClickAt(canvas(), canvas().VertexCentre(2).toPoint());
  canvas().setFocus();
  QTest::keyClick(&canvas(), Qt::Key_4);
  QCOMPARE(riddle.OddVertices->text(), QStringLiteral("2 4"));
  QCOMPARE(canvas().ShownModeMarks()->chosen, (std::vector<int>{2, 4}));
  user::Click(*riddle.PathButton);
  riddle.StartVertex->setText(QStringLiteral("1"));
  user::Click(*riddle.CheckButton);
  QVERIFY(riddle.Answered());
  const QStringList grades = riddle.Result->text().split(QLatin1Char('\n'));
  QCOMPARE(grades.mid(0, 2), (QStringList{QStringLiteral("Вершина 4 чётная: степень 2"),
                                          QStringLiteral("Вершина 5 нечётная: степень 3")}));
  QVERIFY(grades[2].startsWith(QStringLiteral("Верно: у графа есть эйлеров путь")));
  QCOMPARE(
      grades[3],
      QStringLiteral("Неверно: эйлеров путь начинается в вершине с нечётной степенью: 2 или 5"));
  QCOMPARE(riddle.ScoreLabel->text(), QStringLiteral("Загадок решено верно: 0 из 1"));
  // Then the verdict as without a riddle, and the degrees.
  QCOMPARE(canvas().VerdictText(), QStringLiteral("Граф является Эйлеровым по 2 теореме"));
  QCOMPARE(canvas().VertexName(4), QStringLiteral("Вершина 4, степень 2, чётная"));
  QVERIFY(Description(canvas()).startsWith(riddle.Result->text()));

  // K5 answered right.
  riddle.Pose(graph("1-2, 1-3, 1-4, 1-5, 2-3, 2-4, 2-5, 3-4, 3-5, 4-5"));
  QVERIFY(riddle.OddVertices->text().isEmpty());
  QVERIFY(!riddle.PathButton->isChecked());
  user::Click(*riddle.CircuitButton);
  user::Click(*riddle.CheckButton);
  QCOMPARE(riddle.ScoreLabel->text(), QStringLiteral("Загадок решено верно: 1 из 2"));

  // A riddle left for another graph counts as not solved, and ends.
  riddle.Pose(graph("1-2, 1-3, 1-4"));
  riddle.OddVertices->setText(QStringLiteral("1 2 3 4"));
  user::ClickCell(*input().StringGrid1, 3, 2);
  QVERIFY(!riddle.Running());
  QVERIFY(!riddle.isVisible());
  QCOMPARE(riddle.Score().Text(), "Загадок решено верно: 1 из 3");
  QVERIFY(!canvas().ShownModeMarks());
  QCOMPARE(canvas().VertexName(1), QStringLiteral("Вершина 1, степень 3, нечётная"));
}

void PracticeTest::aWrongRiddleAnswerMayBeGivenAgainCountedOnce() {
  program_->forms.ShowPicture();
  picture_ = &picture();
  QVERIFY(QTest::qWaitForWindowExposed(picture_));
  RiddlePanel& riddle = picture().Mode<RiddlePanel>();
  riddle.Pose(ParseGraph("1-2, 1-5, 2-3, 3-4, 4-5, 2-5").graph);  // the house: a path, 2 and 5 odd
  // The riddle's own words name its own button.
  QVERIFY(riddle.Question->text().contains(QStringLiteral("«Проверить»")));
  QVERIFY(canvas().ReasonText().contains(QStringLiteral("«Проверить»")));
  QVERIFY(!canvas().ReasonText().contains(QStringLiteral("«Проверка»")));
  riddle.OddVertices->setText(QStringLiteral("2"));
  user::Click(*riddle.CircuitButton);
  user::Click(*riddle.CheckButton);
  QVERIFY(riddle.Answered());
  QVERIFY(!riddle.Solved());
  QCOMPARE(riddle.ScoreLabel->text(), QStringLiteral("Загадок решено верно: 0 из 1"));
  // Still open: the answer mended, by a click too, and checked again.
  QVERIFY(riddle.CheckButton->isEnabled());
  QVERIFY(riddle.OddVertices->isEnabled());
  user::ClickAt(canvas(), canvas().VertexCentre(5).toPoint());
  QCOMPARE(riddle.OddVertices->text(), QStringLiteral("2 5"));
  user::Click(*riddle.PathButton);
  riddle.StartVertex->setText(QStringLiteral("5"));
  user::Click(*riddle.CheckButton);
  QVERIFY(riddle.Solved());
  QVERIFY(riddle.Result->text().startsWith(QStringLiteral("Верно: нечётные вершины — 2 и 5")));
  // The count keeps the first answer; a right one closes the questions.
  QCOMPARE(riddle.ScoreLabel->text(), QStringLiteral("Загадок решено верно: 0 из 1"));
  QVERIFY(!riddle.CheckButton->isEnabled());
  user::Click(*riddle.CheckButton);
  QCOMPARE(riddle.Score().Total(), 1);
  // The next riddle is counted anew.
  riddle.Pose(ParseGraph("1-2, 2-3, 1-3").graph);
  user::Click(*riddle.CircuitButton);
  user::Click(*riddle.CheckButton);
  QCOMPARE(riddle.ScoreLabel->text(), QStringLiteral("Загадок решено верно: 1 из 2"));
}

void PracticeTest::theInputWindowsCheckEndsAnOpenRiddleNotCounted() {
  program_->forms.ShowPicture();
  picture_ = &picture();
  QVERIFY(QTest::qWaitForWindowExposed(picture_));
  RiddlePanel& riddle = picture().Mode<RiddlePanel>();
  const QString house = QStringLiteral("1-2, 1-5, 2-3, 3-4, 4-5, 2-5");
  riddle.Pose(ParseGraph(house.toStdString()).graph);
  riddle.OddVertices->setText(QStringLiteral("2 5"));
  // «Проверка» does all it always does: the verdict, and «Решить задачу» on.
  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(),
           QStringList(QStringLiteral("Граф является Эйлеровым по 2 теореме")));
  QVERIFY(input().Button3->isEnabled());
  // The riddle ends, not counted, and the picture says why, in the drawing and to screen readers.
  const QString forfeited = QString::fromUtf8(kRiddleForfeited);
  QVERIFY(!riddle.Running());
  QVERIFY(riddle.Forfeited());
  QVERIFY(!picture().RunningMode());
  QVERIFY(riddle.isVisible());
  QCOMPARE(riddle.Result->text(), forfeited);
  QCOMPARE(riddle.ScoreLabel->text(),
           QStringLiteral("Загадок решено верно: 0 из 1, не засчитано: 1"));
  QCOMPARE(canvas().WalkLine(), forfeited);
  QVERIFY(Description(canvas()).startsWith(forfeited));
  QCOMPARE(canvas().VerdictText(), QStringLiteral("Граф является Эйлеровым по 2 теореме"));
  QVERIFY(!riddle.CheckButton->isEnabled());
  QCOMPARE(GraphOfGrid(program_->forms.State().Matrix()), ParseGraph(house.toStdString()).graph);
  // The next riddle takes the word away, and is counted as any.
  user::Click(*riddle.NextButton);
  QVERIFY(riddle.Running());
  QVERIFY(!riddle.Forfeited());
  QVERIFY(canvas().WalkLine() != forfeited);
  // An answered riddle is not given away by the check: it goes on.
  user::Click(*riddle.CheckButton);
  QVERIFY(riddle.Answered());
  user::Click(*input().Button2);
  program_->takeBoxes();
  QVERIFY(riddle.Running());
  QVERIFY(!riddle.Forfeited());
  QCOMPARE(riddle.Score().Total(), 2);
  QCOMPARE(riddle.Score().Forfeited(), 1);
  // Forfeited again, the word goes with another graph.
  riddle.Next();
  user::Click(*input().Button2);
  program_->takeBoxes();
  QVERIFY(riddle.Forfeited());
  user::ClickCell(*input().StringGrid1, 1, 2);
  QVERIFY(!riddle.Forfeited());
  QVERIFY(!riddle.isVisible());
  QVERIFY(!canvas().ShownModeMarks());
  QCOMPARE(riddle.Score().Forfeited(), 2);
}

GROUPED_TEST_MAIN(PracticeTest);
#include "practice_test.moc"
