// The fewest strokes and the postman's route as modes of the picture, worked like a user: chosen
// from the picture's menu, the strokes drawn over the faded graph and listed under it, the route's
// repeated edges doubled and its steps played by buttons and keys, the sentence first in the
// drawing's description; one mode at a time, a change of the matrix or Escape ending it, and a
// graph they cannot show refused by an error box that changes nothing.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <sstream>

#include "eulerpath/core/graph_text.h"
#include "eulerpath/core/picture_scene.h"
#include "eulerpath/picture/modes/postman_bar.h"
#include "eulerpath/picture/modes/strokes_bar.h"
#include "eulerpath/picture/modes/trace_bar.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"

using namespace eulerpath;
using namespace eulerpath::testing;

namespace {

constexpr char kK4[] = "1-2 1-3 1-4 2-3 2-4 3-4";
constexpr char kHouse[] = "1-2 1-5 2-3 3-4 4-5 2-5";
constexpr char kTwoTriangles[] = "1-2 2-3 1-3 4-5 5-6 4-6";

QString Description(QWidget& widget) {
  return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description);
}

// How often each edge u-v (u < v) is passed by `walks`.
std::map<std::pair<int, int>, int> Passed(const std::vector<std::vector<int>>& walks) {
  std::map<std::pair<int, int>, int> passed;
  for (const auto& walk : walks)
    for (std::size_t i = 1; i < walk.size(); ++i)
      ++passed[{std::min(walk[i - 1], walk[i]), std::max(walk[i - 1], walk[i])}];
  return passed;
}

}  // namespace

class StrokesRouteTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void k4IsDrawnInTwoStrokesToldApart();
  void theRouteOfK4IsPlayedStepByStepWithItsRepeatedEdgesDoubled();
  void oneModeAtATimeAndAChangeOfTheMatrixEndsIt();
  void aGraphTheyCannotShowIsRefusedAndNothingChanges_data();
  void aGraphTheyCannotShowIsRefusedAndNothingChanges();

 private:
  // The graph of `edges` on `count` vertices entered by clicks, the picture open and focused.
  void open(int count, const char* edges);
  QAction& action(const char* name) {
    return *picture().findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }
  GraphCanvas& canvas() { return *picture().Canvas; }
  StrokesBar& strokes() { return picture().Mode<StrokesBar>(); }
  PostmanBar& postman() { return picture().Mode<PostmanBar>(); }
  void key(Qt::Key k) { QTest::keyClick(&canvas(), k); }
};

void StrokesRouteTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
}

void StrokesRouteTest::open(int count, const char* edges) {
  QList<QPoint> clicks;
  std::istringstream in(edges);
  for (std::string edge; in >> edge;) {
    const auto dash = edge.find('-');
    clicks.append(QPoint(std::stoi(edge.substr(dash + 1)), std::stoi(edge.substr(0, dash))));
  }
  program_->enterGraph(count, clicks);
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
  picture().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&picture()));
}

void StrokesRouteTest::k4IsDrawnInTwoStrokesToldApart() {
  open(4, kK4);
  action("StrokesAction").trigger();
  QVERIFY(strokes().Running());
  QVERIFY(strokes().isVisible());
  const Strokes& shown = *strokes().Shown();
  QCOMPARE(shown.strokes.size(), 2u);
  const auto passed = Passed(shown.strokes);
  QCOMPARE(passed.size(), 6u);
  QVERIFY(std::all_of(passed.begin(), passed.end(), [](const auto& p) { return p.second == 1; }));
  // Drawn over the faded graph, each in its own dash; listed under the drawing; the sentence under
  // it and first in its description.
  const auto& marks = canvas().ShownModeMarks();
  QVERIFY(marks);
  QCOMPARE(marks->strokes, shown.strokes);
  QCOMPARE(marks->faded.size(), 6u);
  QCOMPARE(canvas().WalkLine(), QString::fromStdString(shown.lines[0] + "; " + shown.lines[1]));
  const QString sentence = QStringLiteral(
      "Нужно 2 росчерка: нечётных вершин четыре, каждый росчерк начинается и кончается в "
      "нечётной вершине");
  QCOMPARE(strokes().SentenceLabel->text(), sentence);
  QVERIFY2(Description(canvas()).startsWith(sentence + QLatin1Char('\n')),
           qPrintable(Description(canvas())));
  // The menu entry again ends it, as Escape does.
  action("StrokesAction").trigger();
  QVERIFY(!strokes().Running());
  QVERIFY(!canvas().ShownModeMarks());
  action("StrokesAction").trigger();
  key(Qt::Key_Escape);
  QVERIFY(!strokes().Running());
  QVERIFY(!strokes().isVisible());
  QVERIFY(program_->takeBoxes().isEmpty());
}

void StrokesRouteTest::theRouteOfK4IsPlayedStepByStepWithItsRepeatedEdgesDoubled() {
  open(4, kK4);
  action("PostmanAction").trigger();
  QVERIFY(postman().Running());
  const PostmanRoute& route = *postman().Shown();
  QCOMPARE(route.Length(), 8);
  QCOMPARE(route.walk.front(), 1);
  QCOMPARE(route.walk.back(), 1);
  QCOMPARE(Passed({route.walk}).size(), 6u);
  // The whole route first: every step numbered, the edges walked twice doubled.
  QCOMPARE(postman().Step(), 8);
  QCOMPARE(canvas().ShownModeMarks()->doubled, route.twice);
  QCOMPARE(route.twice.size(), 2u);
  QCOMPARE(canvas().Layout().markers.size(), 8u);
  const QString told = postman().RouteLabel->text();
  QVERIFY(told.startsWith(QString::fromStdString(route.sentence) + QLatin1Char('\n')));
  QVERIFY2(Description(canvas()).startsWith(told + QLatin1Char('\n')),
           qPrintable(Description(canvas())));
  QVERIFY(!postman().ForwardButton->isEnabled());

  key(Qt::Key_Home);
  QCOMPARE(postman().Step(), 0);
  QCOMPARE(canvas().WalkLine(), QStringLiteral("Шаг 0 из 8: почтальон выходит из вершины 1"));
  QCOMPARE(canvas().ShownModeMarks()->ringed, 1);
  QVERIFY(!postman().BackButton->isEnabled());
  user::Click(*postman().ForwardButton);
  user::Click(*postman().ForwardButton);
  QCOMPARE(postman().Step(), 2);
  QCOMPARE(canvas().ShownModeMarks()->ringed, route.walk[2]);
  QCOMPARE(canvas().Layout().markers.size(), 2u);
  QCOMPARE(canvas().WalkLine(), QString::fromStdString(RouteStepAt(route, 2).text));
  key(Qt::Key_Left);
  QCOMPARE(postman().Step(), 1);
  key(Qt::Key_End);
  QCOMPARE(postman().Step(), 8);
  user::Click(*postman().EndButton);
  QVERIFY(!postman().Running());
  QVERIFY(!canvas().ShownModeMarks());
}

void StrokesRouteTest::oneModeAtATimeAndAChangeOfTheMatrixEndsIt() {
  open(5, kHouse);
  action("PostmanAction").trigger();
  QVERIFY(postman().Running());
  action("StrokesAction").trigger();
  QVERIFY(strokes().Running());
  QVERIFY(!postman().Running());
  QVERIFY(!postman().isVisible());
  action("TraceAction").trigger();
  QVERIFY(picture().Mode<TraceBar>().Running());
  QVERIFY(!strokes().Running());
  action("StrokesAction").trigger();
  QCOMPARE(strokes().Shown()->strokes.size(), 1u);  // the house has a path
  user::ClickCell(*input().StringGrid1, 2, 1);      // the edge 1-2 goes
  QVERIFY(!strokes().Running());
  QVERIFY(!canvas().ShownModeMarks());
  QVERIFY(program_->takeBoxes().isEmpty());
}

void StrokesRouteTest::aGraphTheyCannotShowIsRefusedAndNothingChanges_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("edges");
  QTest::addColumn<QString>("mode");
  QTest::addColumn<QString>("error");
  QTest::newRow("strokes of no edges")
      << 3 << QString() << "StrokesAction"
      << QStringLiteral("error: В графе нет рёбер: рисовать нечего.");
  QTest::newRow("a route of no edges")
      << 3 << QString() << "PostmanAction"
      << QStringLiteral("error: В графе нет рёбер: почтальону нечего обходить.");
  QTest::newRow("a route in two pieces")
      << 6 << QString::fromLatin1(kTwoTriangles) << "PostmanAction"
      << QStringLiteral(
             "error: Маршрута нет: граф состоит из 2 частей, {1, 2, 3} и {4, 5, 6}, а замкнутый "
             "маршрут не может перейти с одной части на другую.");
}

void StrokesRouteTest::aGraphTheyCannotShowIsRefusedAndNothingChanges() {
  QFETCH(int, count);
  QFETCH(QString, edges);
  QFETCH(QString, mode);
  QFETCH(QString, error);
  open(count, edges.toLatin1().constData());
  // What ran before goes on: the strokes, where the graph has edges.
  const bool before = !edges.isEmpty();
  if (before) action("StrokesAction").trigger();
  QCOMPARE(strokes().Running(), before);
  action(mode.toLatin1().constData()).trigger();
  QCOMPARE(program_->takeBoxes(), QStringList{error});
  QCOMPARE(strokes().Running(), before);
  QVERIFY(!postman().Running());
  QCOMPARE(canvas().ShownModeMarks().has_value(), before);
}

GROUPED_TEST_MAIN(StrokesRouteTest);
#include "strokes_route_test.moc"
