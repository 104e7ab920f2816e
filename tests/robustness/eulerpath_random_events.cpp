// Seeded random events on the real eulerpath windows (offscreen, boxes answered at once), with the
// program's invariants checked after every event:
//   - exactly one of the main window, the input window and the exit confirmation on screen;
//   - the grid square, its view showing what the grid holds, the current cell a matrix cell;
//   - once the input window has been shown: headers 1..n and "М", the matrix symmetric with "0" on
//     the diagonal and only "0" or "1" in it, n the count text whenever that text is a good count;
//   - error boxes only for a bad count text, with its message; verdicts only from "Проверка", and
//     the one graph theory gives;
//   - the Solve flag on only after an Eulerian verdict with no change since (tracked here from the
//     events and boxes), off after every change, on right after an Eulerian verdict;
//   - the answer list changed only by a solve, and after one an Euler trail of the matrix.
// "Да" and closing the main window end the program: the run checks that it would end, then builds
// the windows afresh.
//
// Usage: eulerpath_random_events [--seed N] [--events N]  (or ROBUST_SEED, ROBUST_EVENTS)
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "eulerpath/help.h"
#include "platform/qt/string_grid_view.h"
#include "tests/robustness/event_run.h"
#include "tests/robustness/quiet_platform.h"
#include "tests/support/euler_oracle.h"
#include "tests/support/eulerpath_texts.h"
#include "tests/support/grid_text.h"
#include "tests/support/program_under_test.h"

using namespace robustness;
using eulerpath::testing::CountErrorBox;
using eulerpath::testing::GraphOfMatrix;
using eulerpath::testing::kTheorem1;
using eulerpath::testing::kTheorem2;
using eulerpath::testing::MatrixFault;
using eulerpath::testing::ProgramUnderTest;
using platform::qt::StringGridView;

namespace {

const char* const kProgram = "eulerpath_random_events";

// What the run knows of the program from the events it gave and the boxes it saw.
struct Model {
  bool inputShown = false;    // the input window has been on screen once
  bool solveAllowed = false;  // an Eulerian verdict, and no change since
};

// The state the invariants compare before and after an event.
struct Snapshot {
  std::string matrix;  // cells 1..n of the grid, "011/101/110"
  int colCount = 0;
  int rowCount = 0;
  std::string countText;
  bool inputVisible = false;
  bool solveEnabled = false;
  QString answer;
};

std::string Text(const QString& text) { return text.toStdString(); }

class EulerpathRun {
 public:
  explicit EulerpathRun(const RunSettings& settings) : settings_(settings), random_(settings.seed) {
    rebuild();
  }

  // Runs the events; returns the report of the first break, or "".
  std::string Run() {
    try {
      while (log_.count() < settings_.events) step();
    } catch (const Break& broken) {
      return log_.Report(kProgram, settings_, broken.what());
    }
    return "";
  }

  long rebuilds() const { return rebuilds_; }
  long verdicts() const { return verdicts_; }
  long solves() const { return solves_; }
  long errorBoxes() const { return errorBoxes_; }

 private:
  eulerpath::TForm1& form1() { return program_->form1; }
  eulerpath::TForm2& form2() { return program_->form2; }
  StringGridView& grid() { return *form2().StringGrid1; }

  void rebuild() {
    program_.reset();
    program_ = std::make_unique<ProgramUnderTest>();
    model_ = Model{};
    ++rebuilds_;
  }

  Snapshot snapshot() {
    Snapshot s;
    const platform::TStringGrid& cells = grid().grid();
    s.colCount = cells.ColCount();
    s.rowCount = cells.RowCount();
    s.matrix = testing_support::MatrixText(cells);
    s.countText = Text(form2().ComboBox1->currentText());
    s.inputVisible = form2().isVisible();
    s.solveEnabled = form2().Button3->isEnabled();
    s.answer = program_->form4.Memo1->toPlainText();
    return s;
  }

  // --- events -----------------------------------------------------------------------------------

  using Event = std::function<void()>;
  struct Choice {
    int weight;
    Event event;
  };

  void step() {
    std::vector<Choice> choices;
    if (form1().isVisible()) addMainWindowEvents(choices);
    if (form2().isVisible()) addInputWindowEvents(choices);
    if (program_->form3.isVisible()) addConfirmationEvents(choices);
    if (program_->form4.isVisible()) addAnswerWindowEvents(choices);
    if (auto* help = form1().findChild<eulerpath::HelpWindow*>(); help && help->isVisible())
      choices.push_back({1, [this, help] { act("close help", [help] { help->close(); }); }});
    Expect(!choices.empty(), "no window of the program is on screen");
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int pick = random_.Below(total);
    for (const Choice& choice : choices) {
      if (pick < choice.weight) {
        choice.event();
        return;
      }
      pick -= choice.weight;
    }
  }

  // An event that must not end the program: runs it, then checks every invariant.
  void act(const std::string& description, const std::function<void()>& event) {
    current_ = description;
    log_.Add(description);
    const Snapshot before = snapshot();
    program_->boxes.shown.clear();
    answerModalsAtOnce(event);
    check(before);
  }

  // An event that must end the program; the windows are built afresh afterwards.
  void end(std::string description, const std::function<void()>& event) {
    log_.Add(std::move(description));
    program_->boxes.shown.clear();
    const bool ended = eulerpath::testing::EndsTheProgram(event, 5);
    Expect(ended, "the program did not end");
    Expect(program_->boxes.shown.empty(), "a box was shown while the program ended");
    rebuild();
  }

  // A modal window opened by the event (the about box) is answered as soon as it shows.
  static void answerModalsAtOnce(const std::function<void()>& event) {
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    answer.start();
    event();
  }

  void addMainWindowEvents(std::vector<Choice>& choices) {
    eulerpath::TForm1& main = form1();
    choices.push_back(
        {8, [this, &main] { act("menu Решить задачу", [&] { main.N4->trigger(); }); }});
    choices.push_back(
        {2, [this, &main] { act("menu Закрыть программу", [&] { main.N2->trigger(); }); }});
    choices.push_back({1, [this, &main] { act("menu Помощь", [&] { main.N6->trigger(); }); }});
    choices.push_back({1, [this, &main] { act("menu О программе", [&] { main.N7->trigger(); }); }});
    choices.push_back({1, [this, &main] {
                         end("close the main window", [&] { main.windowHandle()->close(); });
                       }});
  }

  void addConfirmationEvents(std::vector<Choice>& choices) {
    eulerpath::TForm3& form = program_->form3;
    choices.push_back({1, [this, &form] { end("Да", [&] { clickButton(*form.Button1); }); }});
    choices.push_back({2, [this, &form] { act("Нет", [&] { clickButton(*form.Button2); }); }});
    choices.push_back({2, [this, &form] {
                         act("close the confirmation", [&] { form.windowHandle()->close(); });
                       }});
  }

  void addAnswerWindowEvents(std::vector<Choice>& choices) {
    eulerpath::TForm4& form = program_->form4;
    choices.push_back({1, [this, &form] { act("Закрыть", [&] { clickButton(*form.Button1); }); }});
    choices.push_back({1, [this, &form] {
                         act("close the answer window", [&] { form.windowHandle()->close(); });
                       }});
  }

  void addInputWindowEvents(std::vector<Choice>& choices) {
    choices.push_back({30, [this] { clickCellEvent(false); }});
    choices.push_back({6, [this] { clickCellEvent(true); }});
    choices.push_back({6, [this] { dragEvent(); }});
    choices.push_back({2, [this] { rightClickEvent(); }});
    choices.push_back({15, [this] { keyEvent(); }});
    choices.push_back({5, [this] { pickCountEvent(); }});
    choices.push_back({4, [this] { deleteInCountEvent(); }});
    choices.push_back({4, [this] { pasteCountEvent(); }});
    choices.push_back({3, [this] { countArrowEvent(); }});
    choices.push_back({10, [this] { act("Проверка", [this] { clickButton(*form2().Button2); }); }});
    choices.push_back(
        // Once Solve is on, solving is what a user does next.
        {form2().Button3->isEnabled() ? 40 : 10,
         [this] { act("Решить задачу", [this] { clickButton(*form2().Button3); }); }});
    choices.push_back({2, [this] { act("Выход", [this] { clickButton(*form2().Button1); }); }});
    choices.push_back({1, [this] {
                         act("close the input window", [this] { form2().windowHandle()->close(); });
                       }});
  }

  static void clickButton(QPushButton& button) {
    QWidget* window = button.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button.mapTo(window, button.rect().center()));
  }

  // A point of the grid's viewport: mostly the middle of a cell, headers included, at times any
  // pixel (grid lines and the empty area after the last cell).
  QPoint gridPoint(std::string& where) {
    const QWidget& viewport = *grid().viewport();
    if (random_.Percent(15)) {
      const QPoint at(random_.Below(viewport.width()), random_.Below(viewport.height()));
      where = "pixel " + std::to_string(at.x()) + "," + std::to_string(at.y());
      return at;
    }
    const int n = grid().grid().ColCount() - 1;
    const int col = random_.Between(0, n);
    const int row = random_.Between(0, n);
    where = "cell " + std::to_string(col) + "," + std::to_string(row);
    return grid().visualRect(grid().model()->index(row, col)).center();
  }

  QPoint inWindow(const QPoint& viewportPoint) {
    return grid().viewport()->mapTo(&form2(), viewportPoint);
  }

  void clickCellEvent(bool twice) {
    std::string where;
    const QPoint at = inWindow(gridPoint(where));
    act((twice ? "double click " : "click ") + where, [&] {
      if (twice) {
        QTest::mouseDClick(form2().windowHandle(), Qt::LeftButton, {}, at);
      } else {
        QTest::mouseClick(form2().windowHandle(), Qt::LeftButton, {}, at);
      }
    });
  }

  void rightClickEvent() {
    std::string where;
    const QPoint at = inWindow(gridPoint(where));
    act("right click " + where,
        [&] { QTest::mouseClick(form2().windowHandle(), Qt::RightButton, {}, at); });
  }

  void dragEvent() {
    std::string where;
    std::vector<QPoint> path{inWindow(gridPoint(where))};
    std::string description = "drag " + where;
    for (int moves = random_.Between(1, 4); moves > 0; --moves) {
      path.push_back(inWindow(gridPoint(where)));
      description += " -> " + where;
    }
    act(description, [&] {
      QWindow* window = form2().windowHandle();
      QTest::mousePress(window, Qt::LeftButton, {}, path.front());
      for (std::size_t i = 1; i < path.size(); ++i) QTest::mouseMove(window, path[i]);
      QTest::mouseRelease(window, Qt::LeftButton, {}, path.back());
    });
  }

  // A key to the input window, for whichever control has the focus there.
  void keyEvent() {
    struct Key {
      Qt::Key code;
      const char* text;
      const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_Left, "", "Left"},
        {Qt::Key_Right, "", "Right"},
        {Qt::Key_Up, "", "Up"},
        {Qt::Key_Down, "", "Down"},
        {Qt::Key_Home, "", "Home"},
        {Qt::Key_End, "", "End"},
        {Qt::Key_PageUp, "", "PageUp"},
        {Qt::Key_PageDown, "", "PageDown"},
        {Qt::Key_Tab, "\t", "Tab"},
        {Qt::Key_Backtab, "", "Shift+Tab"},
        {Qt::Key_Delete, "\x7f", "Delete"},
        {Qt::Key_Backspace, "\b", "Backspace"},
        {Qt::Key_Return, "\r", "Return"},
        {Qt::Key_Escape, "\x1b", "Escape"},
        {Qt::Key_Space, " ", "Space"},
        {Qt::Key_5, "5", "5"},
        {Qt::Key_0, "0", "0"},
        {Qt::Key_A, "a", "a"},
        {Qt::Key_unknown, "я", "я"},
        {Qt::Key_Minus, "-", "-"},
    };
    const Key& key = keys[random_.Below(std::size(keys))];
    const Qt::KeyboardModifiers modifiers =
        random_.Percent(10) ? Qt::ShiftModifier
                            : (random_.Percent(5) ? Qt::ControlModifier : Qt::NoModifier);
    const QString text = modifiers & Qt::ControlModifier ? QString() : QString::fromUtf8(key.text);
    QWidget* focus = form2().focusWidget();
    std::string description = std::string("key ") +
                              (modifiers & Qt::ShiftModifier     ? "Shift+"
                               : modifiers & Qt::ControlModifier ? "Ctrl+"
                                                                 : "") +
                              key.name + " on " +
                              (focus ? Text(focus->objectName()) : std::string("the window"));
    act(description, [&] {
      QTest::sendKeyEvent(QTest::Click, form2().windowHandle(), key.code, text, modifiers);
    });
  }

  void pickCountEvent() {
    // Small graphs more often: they pass the check more often, which lets the run solve.
    const int index =
        random_.Percent(60) ? random_.Between(1, 3) : random_.Below(form2().ComboBox1->count());
    act("pick count " + std::to_string(index + 1),
        [&] { form2().ComboBox1->setCurrentIndex(index); });
  }

  // Selects `length` characters from `from` of the count box's edit field, as the mouse would.
  void selectInCount(int from, int length) {
    QLineEdit& edit = *form2().ComboBox1->lineEdit();
    form2().ComboBox1->setFocus(Qt::MouseFocusReason);
    edit.setSelection(from, length);
  }

  void deleteInCountEvent() {
    const int size = form2().ComboBox1->currentText().size();
    const int from = random_.Between(0, size);
    const int length = random_.Between(0, size - from);
    act("Delete in the count text at " + std::to_string(from) + "+" + std::to_string(length), [&] {
      selectInCount(from, length);
      QTest::keyClick(form2().windowHandle(), Qt::Key_Delete);
    });
  }

  void pasteCountEvent() {
    static const char* const texts[] = {
        "1",          "2",   "3",  "4",  "5",  "7", "10", "",   "0", "11",           "-1",
        "+3",         "abc", "3a", " 4", "5 ", "٣", "М",  "00", "9", "999999999999", "2147483648",
        "-2147483648"};
    const char* text = texts[random_.Below(std::size(texts))];
    const int size = form2().ComboBox1->currentText().size();
    const int from = random_.Between(0, size);
    const int length = random_.Percent(60) ? size - from : random_.Between(0, size - from);
    act("paste \"" + std::string(text) + "\" over the count text at " + std::to_string(from) + "+" +
            std::to_string(length),
        [&] {
          selectInCount(from, length);
          QApplication::clipboard()->setText(QString::fromUtf8(text));
          form2().ComboBox1->lineEdit()->paste();
        });
  }

  void countArrowEvent() {
    const bool down = random_.Percent(50);
    act(down ? "Down in the count box" : "Up in the count box", [&] {
      form2().ComboBox1->setFocus(Qt::TabFocusReason);
      QTest::keyClick(form2().windowHandle(), down ? Qt::Key_Down : Qt::Key_Up);
    });
  }

  // --- invariants -------------------------------------------------------------------------------

  void check(const Snapshot& before) {
    const Snapshot after = snapshot();
    checkWindows();
    checkGridAndView(after);
    const bool errorShown = checkBoxes(before, after);
    checkSolveFlag(before, after, errorShown);
    checkAnswer(before, after, errorShown);
  }

  void checkWindows() {
    const int shown =
        int(form1().isVisible()) + int(form2().isVisible()) + int(program_->form3.isVisible());
    Expect(shown == 1, std::to_string(shown) +
                           " of the main window, input window and confirmation are on screen");
    Expect(QApplication::activeModalWidget() == nullptr, "a modal window is still open");
  }

  void checkGridAndView(const Snapshot& s) {
    const platform::TStringGrid& cells = grid().grid();
    const QAbstractItemModel& view = *grid().model();
    Expect(s.colCount == s.rowCount, "the grid is not square");
    Expect(view.columnCount() == s.colCount && view.rowCount() == s.rowCount,
           "the view's shape differs from the grid's");
    for (int r = 0; r < s.rowCount; ++r)
      for (int c = 0; c < s.colCount; ++c)
        Expect(Text(view.index(r, c).data().toString()) == cells.Cells(c, r),
               "the view shows cell " + std::to_string(c) + "," + std::to_string(r) +
                   " differently from the grid");
    Expect(cells.Col() >= 1 && cells.Col() < s.colCount && cells.Row() >= 1 &&
               cells.Row() < s.rowCount,
           "the current cell is not a matrix cell");
    Expect(grid().currentIndex() == view.index(cells.Row(), cells.Col()),
           "the view's current cell differs from the grid's");

    if (s.inputVisible) model_.inputShown = true;
    if (!model_.inputShown) return;
    const int n = s.colCount - 1;
    Expect(n >= 1 && n <= 10, "the matrix has " + std::to_string(n) + " vertices");
    Expect(cells.Cells(0, 0) == "М", "the corner is not М");
    for (int k = 1; k <= n; ++k)
      Expect(cells.Cells(0, k) == std::to_string(k) && cells.Cells(k, 0) == std::to_string(k),
             "the headers of vertex " + std::to_string(k) + " are wrong");
    const std::string fault = MatrixFault(s.matrix);
    Expect(fault.empty(), "matrix " + s.matrix + ": " + fault);
    if (CountErrorBox(s.countText, 10).empty())
      Expect(std::to_string(n) == std::to_string(std::stoi(s.countText)),
             "the count text is " + s.countText + " but the matrix has " + std::to_string(n) +
                 " vertices");
  }

  // Returns whether an error box was shown.
  bool checkBoxes(const Snapshot& before, const Snapshot& after) {
    bool error = false;
    int verdictsShown = 0;
    for (const auto& box : program_->boxes.shown) {
      if (box.kind == testing_support::ShownBox::kError) {
        error = true;
        ++errorBoxes_;
        const std::string expected = CountErrorBox(after.countText, 10);
        Expect(!expected.empty(), "error box \"" + box.text + "\" for the good count text \"" +
                                      after.countText + "\"");
        Expect(box.text == expected,
               "error box \"" + box.text + "\" where \"" + expected + "\" was due");
      } else {
        ++verdictsShown;
        ++verdicts_;
        const std::string expected = Judge(GraphOfMatrix(before.matrix)).Message();
        Expect(box.text == expected,
               "verdict \"" + box.text + "\" for " + before.matrix + ", not \"" + expected + "\"");
        Expect(after.matrix == before.matrix, "the check changed the matrix");
        if (box.text == kTheorem1 || box.text == kTheorem2) model_.solveAllowed = true;
      }
    }
    Expect(verdictsShown <= 1, "more than one verdict for one event");
    if (after.countText != before.countText && before.inputVisible && after.inputVisible)
      Expect(error == !CountErrorBox(after.countText, 10).empty(),
             "the count text became \"" + after.countText + "\" and " +
                 (error ? "an error box was shown" : "no error box was shown"));
    return error;
  }

  void checkSolveFlag(const Snapshot& before, const Snapshot& after, bool errorShown) {
    const bool verdictEulerian =
        !program_->boxes.shown.empty() &&
        std::any_of(program_->boxes.shown.begin(), program_->boxes.shown.end(),
                    [](auto& box) { return box.text == kTheorem1 || box.text == kTheorem2; });
    const bool reset = !errorShown && ((!before.inputVisible && after.inputVisible) ||
                                       after.countText != before.countText);
    const bool changed =
        after.matrix != before.matrix || after.colCount != before.colCount || reset;
    if (verdictEulerian) {
      Expect(after.solveEnabled, "Решить задачу is off right after an Eulerian verdict");
    } else if (changed) {
      model_.solveAllowed = false;
      Expect(!after.solveEnabled, "Решить задачу is on after the matrix changed");
    }
    Expect(!after.solveEnabled || model_.solveAllowed,
           "Решить задачу is on without an Eulerian verdict since the last change");
  }

  void checkAnswer(const Snapshot& before, const Snapshot& after, bool errorShown) {
    const bool solveClicked = current_ == "Решить задачу" && before.solveEnabled && !errorShown;
    if (after.answer == before.answer && !solveClicked) return;
    Expect(before.solveEnabled, "the answer list changed without a solve");
    ++solves_;
    Expect(program_->form4.isVisible(), "the answer window is not on screen after a solve");
    std::vector<std::string> lines;
    if (!after.answer.isEmpty())
      for (const QString& line : after.answer.split('\n')) lines.push_back(Text(line));
    const std::string fault = TrailFault(GraphOfMatrix(after.matrix), lines);
    Expect(fault.empty(), "answer for " + after.matrix + ": " + fault);
  }

  RunSettings settings_;
  Random random_;
  EventLog log_;
  std::string current_;  // the event being run
  std::unique_ptr<ProgramUnderTest> program_;
  Model model_;
  long rebuilds_ = 0;
  long verdicts_ = 0;
  long solves_ = 0;
  long errorBoxes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuietenPlatformNotes();
  return RunAndReport<EulerpathRun>(
      argc, argv, kProgram, [] { eulerpath::testing::PrepareTestApplication(); },
      [](const EulerpathRun& run) {
        return std::to_string(run.verdicts()) + " verdicts, " + std::to_string(run.solves()) +
               " solves, " + std::to_string(run.errorBoxes()) + " error boxes, " +
               std::to_string(run.rebuilds()) + " program starts";
      });
}
