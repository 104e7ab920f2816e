// The search played back in the picture of the graph, worked like a user and a screen reader: the
// buttons and keys step through the recorded search, each step showing where the search stands,
// the calls still open, the edges walked, its sentence and the answer line it wrote; playing runs
// to the end at the chosen pace; a change of the matrix ends it all.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "eulerpath/picture/modes/playback_bar.h"
#include "eulerpath/picture/modes/trace_bar.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/euler_oracle.h"
#include "tests/support/grid_text.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;

namespace {

using Edges = std::set<std::pair<int, int>>;

// Where the search stands after the first `step` of `steps`, replayed here as the call stack it
// is: a go calls, a finish returns.
struct Replayed {
  std::vector<int> open;
  Edges walked;
};

Replayed Replay(const std::vector<SearchStep>& steps, int step) {
  Replayed r{{steps.front().from}, {}};
  for (int i = 0; i < step; ++i) {
    if (steps[i].kind == SearchStep::Kind::kGo) {
      r.walked.insert({std::min(steps[i].from, steps[i].to), std::max(steps[i].from, steps[i].to)});
      r.open.push_back(steps[i].to);
    } else {
      r.open.pop_back();
    }
  }
  return r;
}

// The line highlighted in the answer list, -1 for none, -2 for more than one.
int HighlightedLine(const QPlainTextEdit& memo) {
  int line = -1;
  for (const QTextEdit::ExtraSelection& mark : memo.extraSelections()) {
    if (mark.format.background().style() == Qt::NoBrush) continue;
    line = line == -1 ? mark.cursor.blockNumber() : -2;
  }
  return line;
}

// The lines of the answer list shown greyed, in order.
std::vector<int> GreyedLines(const QPlainTextEdit& memo) {
  std::set<int> lines;
  for (const QTextEdit::ExtraSelection& mark : memo.extraSelections()) {
    if (!mark.format.hasProperty(QTextFormat::ForegroundBrush)) continue;
    const QTextDocument& document = *memo.document();
    const int first = document.findBlock(mark.cursor.selectionStart()).blockNumber();
    const int last = document.findBlock(mark.cursor.selectionEnd()).blockNumber();
    for (int line = first; line <= last; ++line) lines.insert(line);
  }
  return {lines.begin(), lines.end()};
}

// The edge an answer line "p-a" names.
std::pair<int, int> EdgeOfLine(const QString& line) {
  const QStringList ends = line.split(QLatin1Char('-'));
  return {ends.value(0).toInt(), ends.value(1).toInt()};
}

QString Description(QWidget& widget) {
  return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description);
}

// Presses `button` through its accessible action, as a screen reader does.
void PressAccessibly(QPushButton& button) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
  QVERIFY(iface && iface->actionInterface());
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class PlaybackTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void stepsThroughTheSearchWithButtonsAndKeys_data();
  void stepsThroughTheSearchWithButtonsAndKeys();
  void playsToTheEndAtTheChosenPace();
  void aChangeOfTheMatrixEndsThePlayback();
  void aScreenReaderStepsAndHearsTheStep();
  void theAnswerListLooksAsBeforeOnceThePictureCloses();
  void aLongSearchIsNotOneOrangeMass();
  void aStepDrawnInPartsLooksAsDrawnWhole_data();
  void aStepDrawnInPartsLooksAsDrawnWhole();

 private:
  PlaybackBar& bar() { return picture().Mode<PlaybackBar>(); }
  // The graph of `edges` ("1-2 2-3") on `count` vertices checked and solved, the picture open.
  void solve(int count, const QString& edges);
  // The drawing has the focus, as after a click on it.
  void focusDrawing();
  // Checks what step `step` shows against the recorded search and the answer list.
  void checkStep(int step);
  // The drawing as the canvas shows it now, and drawn whole again from nothing: the same pixels.
  void checkDrawnAsWhole(const QString& when);
};

void PlaybackTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
}

void PlaybackTest::solve(int count, const QString& edges) {
  program_->solveGraph(count, edges);
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
}

void PlaybackTest::checkDrawnAsWhole(const QString& when) {
  GraphCanvas& canvas = *picture().Canvas;
  const QImage shown = canvas.grab().toImage();
  canvas.Redraw();
  const QImage whole = canvas.grab().toImage();
  QCOMPARE(shown.size(), whole.size());
  // A line drawn in pieces rounds its antialiased rim a few levels differently; anything drawn
  // or left out wrongly differs by far more.
  constexpr int kRounding = 6;
  int differing = 0;
  QRect where;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = shown.pixel(x, y);
      const QRgb b = whole.pixel(x, y);
      if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b))}) <= kRounding)
        continue;
      ++differing;
      where |= QRect(x, y, 1, 1);
    }
  }
  QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ, in %3,%4 %5x%6")
                                          .arg(when)
                                          .arg(differing)
                                          .arg(where.x())
                                          .arg(where.y())
                                          .arg(where.width())
                                          .arg(where.height())));
}

void PlaybackTest::focusDrawing() {
  picture().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&picture()));
  picture().Canvas->setFocus();
  QCOMPARE(QApplication::focusWidget(), picture().Canvas);
}

void PlaybackTest::checkStep(int step) {
  const InputState& state = program_->forms.State();
  const std::vector<SearchStep>& steps = state.SearchSteps();
  const int total = static_cast<int>(steps.size());
  QCOMPARE(bar().Step(), step);
  const QString sentence = bar().StepLabel->text();
  QVERIFY2(sentence.startsWith(QStringLiteral("Шаг %1 из %2: ").arg(step).arg(total)),
           qPrintable(sentence));
  int line = -1;
  if (step > 0) {
    const SearchStep& last = steps[step - 1];
    if (last.kind == SearchStep::Kind::kGo) {
      QVERIFY2(sentence.endsWith(QStringLiteral("из вершины %1 по ребру %1-%2 в вершину %2")
                                     .arg(last.from)
                                     .arg(last.to)),
               qPrintable(sentence));
    } else if (last.line >= 0) {
      line = last.line;
      // The sentence names the very line the answer list holds.
      QVERIFY2(sentence.endsWith(QStringLiteral("в список добавлена строка ") +
                                 Shown(state.AnswerLines()[line])),
               qPrintable(sentence));
    }
  }
  QCOMPARE(HighlightedLine(*program_->form4.Memo1), line);
  if (line >= 0) {
    const QTextBlock block = program_->form4.Memo1->document()->findBlockByNumber(line);
    QCOMPARE(block.text(), Shown(state.AnswerLines()[line]));
  }
  // The lines not written yet are greyed, the text of the list whole.
  int written = 0;
  for (int i = 0; i < step; ++i) {
    if (steps[i].kind == SearchStep::Kind::kFinish && steps[i].line >= 0)
      written = steps[i].line + 1;
  }
  std::vector<int> unwritten;
  for (int i = written; i < static_cast<int>(state.AnswerLines().size()); ++i)
    unwritten.push_back(i);
  QCOMPARE(GreyedLines(*program_->form4.Memo1), unwritten);
  QStringList whole;
  for (const std::string& text : state.AnswerLines()) whole << Shown(text);
  QCOMPARE(program_->form4.Memo1->toPlainText(), whole.join(QLatin1Char('\n')));
  // Stuck with edges still to walk: the route ends there only for now, a closed walk is spliced.
  const bool edgesLeft = std::any_of(steps.begin() + step, steps.end(), [](const SearchStep& s) {
    return s.kind == SearchStep::Kind::kGo;
  });
  if (step > 0 && steps[step - 1].kind == SearchStep::Kind::kFinish && edgesLeft) {
    QVERIFY2(sentence.contains(QStringLiteral("вклеен")), qPrintable(sentence));
  }

  const std::optional<PlaybackFrame>& shown = picture().Canvas->ShownPlaybackFrame();
  if (step == total) {
    // The end is the finished walk with its numbered markers.
    QVERIFY(!shown);
    QCOMPARE(picture().Canvas->Layout().markers.size(), state.AnswerLines().size());
    return;
  }
  QVERIFY(shown);
  const Replayed expected = Replay(steps, step);
  QCOMPARE(shown->open, expected.open);
  // The ring on the vertex the step went to, or on the one it finished.
  const bool finish = step > 0 && steps[step - 1].kind == SearchStep::Kind::kFinish;
  QCOMPARE(shown->current, finish ? steps[step - 1].from : expected.open.back());
  QCOMPARE(Edges(shown->consumed.begin(), shown->consumed.end()), expected.walked);
  // The edge marked as just written is the edge of the line written.
  const std::pair<int, int> none{0, 0};
  QCOMPARE(shown->written, line >= 0 ? EdgeOfLine(Shown(state.AnswerLines()[line])) : none);
  QStringList open;
  for (int v : expected.open) open << QString::number(v);
  // Whole for a screen reader, on the label as far as it has room.
  const QString openCalls = QStringLiteral("Ещё не закончены: ") + open.join(QStringLiteral(" → "));
  QCOMPARE(bar().OpenCallsLabel->accessibleName(), openCalls);
  const QString shownCalls = bar().OpenCallsLabel->text();
  QVERIFY2(shownCalls == openCalls ||
               (shownCalls.startsWith(QStringLiteral("Ещё не закончены: … → ")) &&
                openCalls.endsWith(shownCalls.mid(shownCalls.indexOf(QStringLiteral("…")) + 1))),
           qPrintable(shownCalls));
  QVERIFY2(Description(*picture().Canvas).startsWith(sentence + QLatin1Char('\n') + openCalls),
           qPrintable(Description(*picture().Canvas)));
  // The step numbers on the edges walked so far, and on no other.
  const std::vector<int> numbers = picture().Canvas->MarkerNumbers();
  std::vector<int> drawn;
  for (int number : numbers) {
    if (number != 0) drawn.push_back(number);
  }
  std::sort(drawn.begin(), drawn.end());
  std::vector<int> walked(expected.walked.size());
  std::iota(walked.begin(), walked.end(), 1);
  QCOMPARE(drawn, walked);
  QVERIFY2(Description(*picture().Canvas).startsWith(sentence + QLatin1Char('\n')),
           qPrintable(Description(*picture().Canvas)));
}

void PlaybackTest::stepsThroughTheSearchWithButtonsAndKeys_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("edges");
  QTest::newRow("triangle") << 3 << QStringLiteral("1-2 2-3 1-3");
  QTest::newRow("house") << 5 << QStringLiteral("1-2 1-5 2-3 3-4 4-5 2-5");
  QTest::newRow("two triangles sharing 3") << 5 << QStringLiteral("1-2 2-3 1-3 3-4 4-5 3-5");
  QTest::newRow("K5") << 5 << QStringLiteral("1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5");
}

void PlaybackTest::stepsThroughTheSearchWithButtonsAndKeys() {
  QFETCH(int, count);
  QFETCH(QString, edges);
  solve(count, edges);
  const InputState& state = program_->forms.State();
  const int total = static_cast<int>(state.SearchSteps().size());
  QCOMPARE(StepsFault(GraphOfMatrix(testing_support::MatrixText(state.Matrix())),
                      state.SearchSteps().front().from, state.SearchSteps(), state.AnswerLines()),
           "");

  // After the solve: at the end, the picture as it is without a playback.
  QVERIFY(bar().isVisible());
  QCOMPARE(bar().Total(), total);
  QVERIFY(!picture().Canvas->ShownPlaybackFrame());
  QCOMPARE(HighlightedLine(*program_->form4.Memo1), -1);
  QVERIFY(!bar().ForwardButton->isEnabled());
  const QImage finished = picture().Canvas->Image(1);

  user::Click(*bar().FirstButton);
  checkStep(0);
  QVERIFY(!bar().BackButton->isEnabled());
  QVERIFY(picture().Canvas->Image(1) != finished);
  // Forward to the end, by button and by key in turn.
  focusDrawing();
  for (int step = 1; step <= total; ++step) {
    if (step % 2 == 1) {
      user::Click(*bar().ForwardButton);
    } else {
      QTest::keyClick(picture().Canvas, Qt::Key_Right);
    }
    checkStep(step);
  }
  QVERIFY(!bar().ForwardButton->isEnabled());
  QCOMPARE(picture().Canvas->Image(1), finished);

  // Back by key and button, then Home and End.
  QTest::keyClick(picture().Canvas, Qt::Key_Left);
  checkStep(total - 1);
  user::Click(*bar().BackButton);
  checkStep(total - 2);
  QTest::keyClick(picture().Canvas, Qt::Key_Home);
  checkStep(0);
  QTest::keyClick(picture().Canvas, Qt::Key_End);
  checkStep(total);
  QCOMPARE(picture().Canvas->Image(1), finished);
  user::Click(*bar().FirstButton);
  user::Click(*bar().LastButton);
  checkStep(total);
}

void PlaybackTest::playsToTheEndAtTheChosenPace() {
  solve(5, QStringLiteral("1-2 2-3 1-3 3-4 4-5 3-5"));
  const int total = bar().Total();
  // «Медленнее» and «Быстрее» in the drawing's context menu change the pace by steps.
  QVERIFY(picture().Canvas->actions().contains(bar().SlowerAction));
  QVERIFY(picture().Canvas->actions().contains(bar().FasterAction));
  QVERIFY(bar().SlowerAction->isVisible());
  const int first = bar().Interval();
  QVERIFY(first >= 500 && first <= 2000);  // about a step a second
  bar().SlowerAction->trigger();
  QVERIFY(bar().Interval() > first);
  while (bar().FasterAction->isEnabled()) {
    const int before = bar().Interval();
    bar().FasterAction->trigger();
    QVERIFY(bar().Interval() < before);
  }

  // From the end, playing starts again from the first step.
  QCOMPARE(bar().PlayButton->text(), QStringLiteral("Воспроизвести"));
  user::Click(*bar().PlayButton);
  QVERIFY(bar().Playing());
  QCOMPARE(bar().PlayButton->text(), QStringLiteral("Пауза"));
  QVERIFY(bar().Step() < total);
  QTRY_COMPARE(bar().Step(), total);
  QTRY_VERIFY(!bar().Playing());
  QCOMPARE(bar().PlayButton->text(), QStringLiteral("Воспроизвести"));
  checkStep(total);
  // It stays at the end.
  QTest::qWait(4 * bar().Interval());
  QCOMPARE(bar().Step(), total);

  // Space in the drawing plays and pauses; a step by hand pauses too.
  user::Click(*bar().FirstButton);
  focusDrawing();
  QTest::keyClick(picture().Canvas, Qt::Key_Space);
  QVERIFY(bar().Playing());
  QTRY_VERIFY(bar().Step() >= 2);
  QTest::keyClick(picture().Canvas, Qt::Key_Space);
  QVERIFY(!bar().Playing());
  const int paused = bar().Step();
  QTest::qWait(4 * bar().Interval());
  checkStep(paused);
  QTest::keyClick(picture().Canvas, Qt::Key_Space);
  QVERIFY(bar().Playing());
  QTest::keyClick(picture().Canvas, Qt::Key_Left);
  QVERIFY(!bar().Playing());
}

void PlaybackTest::aChangeOfTheMatrixEndsThePlayback() {
  solve(3, QStringLiteral("1-2 2-3 1-3"));
  user::Click(*bar().FirstButton);
  user::Click(*bar().ForwardButton);
  user::Click(*bar().ForwardButton);
  user::Click(*bar().ForwardButton);
  user::Click(*bar().ForwardButton);  // the finish of 1: no line yet
  user::Click(*bar().ForwardButton);  // the finish of 3: line 0
  QCOMPARE(HighlightedLine(*program_->form4.Memo1), 0);
  user::Click(*bar().PlayButton);
  QVERIFY(bar().Playing());
  const QSize drawing = picture().Canvas->size();

  // An edge taken away in the grid: the walk is gone, and so is everything played.
  user::ClickCell(*input().StringGrid1, 3, 1);
  QVERIFY(!bar().Playing());
  QVERIFY(!bar().isVisible());
  QVERIFY(!picture().Canvas->ShownPlaybackFrame());
  QCOMPARE(HighlightedLine(*program_->form4.Memo1), -1);
  QVERIFY(!bar().SlowerAction->isVisible());
  QVERIFY(!Description(*picture().Canvas).startsWith(QStringLiteral("Шаг")));
  // The window gave up the bar's room: the drawing keeps its size.
  QTRY_COMPARE(picture().Canvas->size(), drawing);
  // The keys do nothing without a walk.
  focusDrawing();
  QTest::keyClick(picture().Canvas, Qt::Key_Home);
  QVERIFY(!picture().Canvas->ShownPlaybackFrame());

  // Solved again: the bar is back, at the end of the new search.
  user::ClickCell(*input().StringGrid1, 3, 1);
  program_->checkAndSolve();
  program_->takeBoxes();
  QVERIFY(bar().isVisible());
  QCOMPARE(bar().Step(), bar().Total());
  QVERIFY(!picture().Canvas->ShownPlaybackFrame());
  QTRY_COMPARE(picture().Canvas->size(), drawing);
}

void PlaybackTest::aScreenReaderStepsAndHearsTheStep() {
  solve(5, QStringLiteral("1-2 1-5 2-3 3-4 4-5 2-5"));
  const QList<std::pair<QPushButton*, QString>> buttons = {
      {bar().FirstButton, QStringLiteral("В начало")},
      {bar().BackButton, QStringLiteral("Шаг назад")},
      {bar().ForwardButton, QStringLiteral("Шаг вперёд")},
      {bar().LastButton, QStringLiteral("В конец")},
      {bar().PlayButton, QStringLiteral("Воспроизвести")}};
  for (const auto& [button, name] : buttons) {
    QCOMPARE(button->text(), name);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
  }

  PressAccessibly(*bar().FirstButton);
  QTRY_COMPARE(bar().Step(), 0);  // a press is a click a moment later
  checkStep(0);
  for (int step = 1; step <= 3; ++step) {
    PressAccessibly(*bar().ForwardButton);
    QTRY_COMPARE(bar().Step(), step);
    checkStep(step);
  }
  QVERIFY(Description(*picture().Canvas)
              .startsWith(QStringLiteral("Шаг 3 из %1: из вершины ").arg(bar().Total())));
  PressAccessibly(*bar().BackButton);
  QTRY_COMPARE(bar().Step(), 2);
  checkStep(2);
  PressAccessibly(*bar().PlayButton);
  QTRY_VERIFY(bar().Playing());
  QCOMPARE(QAccessible::queryAccessibleInterface(bar().PlayButton)->text(QAccessible::Name),
           QStringLiteral("Пауза"));
  PressAccessibly(*bar().PlayButton);
  QTRY_VERIFY(!bar().Playing());
  PressAccessibly(*bar().LastButton);
  QTRY_COMPARE(bar().Step(), bar().Total());
  checkStep(bar().Total());
}

void PlaybackTest::theAnswerListLooksAsBeforeOnceThePictureCloses() {
  solve(5, QStringLiteral("1-2 2-3 1-3 3-4 4-5 3-5"));
  QPlainTextEdit& memo = *program_->form4.Memo1;
  const QString lines = memo.toPlainText();
  user::Click(*bar().FirstButton);
  QCOMPARE(GreyedLines(memo), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  bar().GoTo(8);  // 3-4-5-3 spliced in, the line 1-3 written
  QCOMPARE(GreyedLines(memo), (std::vector<int>{1, 2, 3, 4, 5}));
  QCOMPARE(HighlightedLine(memo), 0);
  // The greyed text is whole and selectable, as the list always is.
  memo.selectAll();
  QCOMPARE(memo.textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
           lines);

  picture().close();
  QVERIFY(memo.extraSelections().isEmpty());
  QCOMPARE(memo.toPlainText(), lines);
  // Opened again on the same step: the list follows it again.
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
  QCOMPARE(bar().Step(), 8);
  QCOMPARE(GreyedLines(memo), (std::vector<int>{1, 2, 3, 4, 5}));
  // At the end every line is written.
  user::Click(*bar().LastButton);
  QCOMPARE(GreyedLines(memo), std::vector<int>{});
  QCOMPARE(HighlightedLine(memo), 5);
  // Leaving the input window takes the picture with it.
  user::Click(*bar().BackButton);
  QCOMPARE(GreyedLines(memo), std::vector<int>{5});
  user::Click(*input().Button1);
  QVERIFY(memo.extraSelections().isEmpty());
}

void PlaybackTest::aLongSearchIsNotOneOrangeMass() {
  // All pairs of 10 vertices but 1-2, 3-4, ..., 9-10: 40 edges, every degree 8.
  QStringList edges;
  for (int a = 1; a <= 10; ++a) {
    for (int b = a + 1; b <= 10; ++b) {
      if (!(a % 2 == 1 && b == a + 1)) edges << QStringLiteral("%1-%2").arg(a).arg(b);
    }
  }
  solve(10, edges.join(QLatin1Char(' ')));
  // Where the most calls are open: the search has gone deepest.
  int deepest = 0;
  std::size_t most = 0;
  for (int step = 0; step <= bar().Total(); ++step) {
    const PlaybackFrame frame = FrameAt(program_->forms.State().SearchSteps(), step);
    if (frame.open.size() > most) {
      most = frame.open.size();
      deepest = step;
    }
  }
  QVERIFY(most > 30);
  bar().GoTo(deepest);
  const QImage image = picture().Canvas->Image(1).convertToFormat(QImage::Format_RGB32);
  int orange = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - 0xe6) < 40 && std::abs(c.green() - 0x7e) < 40 &&
          std::abs(c.blue() - 0x22) < 60)
        ++orange;
    }
  }
  const double share = double(orange) / (image.width() * image.height());
  qInfo("orange share at step %d of %d with %zu calls open: %.3f", deepest, bar().Total(), most,
        share);
  QVERIFY2(share < 0.08, qPrintable(QString::number(share)));
  // Every edge walked shows its number.
  const std::vector<int> numbers = picture().Canvas->MarkerNumbers();
  QCOMPARE(static_cast<std::size_t>(
               std::count_if(numbers.begin(), numbers.end(), [](int n) { return n > 0; })),
           picture().Canvas->ShownPlaybackFrame()->consumed.size());
}

GROUPED_TEST_MAIN(PlaybackTest);
void PlaybackTest::aStepDrawnInPartsLooksAsDrawnWhole_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("edges");
  QTest::newRow("a bow-tie, with a splice") << 5 << "1-2 2-3 1-3 3-4 4-5 3-5";
  QTest::newRow("the complete graph on five vertices")
      << 5 << "1-2 1-3 1-4 1-5 2-3 2-4 2-5 3-4 3-5 4-5";
}

void PlaybackTest::aStepDrawnInPartsLooksAsDrawnWhole() {
  // A step draws again only what looks different; the picture must be the one a whole redraw
  // gives, forwards, back and to the ends, and along the student's own walk.
  QFETCH(int, count);
  QFETCH(QString, edges);
  solve(count, edges);
  bar().First();
  checkDrawnAsWhole(QStringLiteral("first step"));
  while (bar().Step() < bar().Total()) {
    bar().Forward();
    checkDrawnAsWhole(QStringLiteral("step %1").arg(bar().Step()));
  }
  bar().Back();
  bar().Back();
  checkDrawnAsWhole(QStringLiteral("two steps back"));
  bar().Last();
  checkDrawnAsWhole(QStringLiteral("the end"));
  const std::vector<int> walk = picture().Canvas->Walk();
  TraceBar& trace = picture().Mode<TraceBar>();
  trace.Start();
  for (int v : walk) {
    trace.Choose(v);
    checkDrawnAsWhole(QStringLiteral("walked to %1").arg(v));
  }
  trace.TakeBack();
  checkDrawnAsWhole(QStringLiteral("a step taken back"));
  trace.End();
}

#include "playback_test.moc"
