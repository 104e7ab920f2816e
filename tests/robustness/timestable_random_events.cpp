// Seeded random events on the real timestable window, with the table's invariants checked.
//
// Offscreen, boxes answered at once; after every event:
//   - no box ever (nothing in this window may raise);
//   - the grid square with n + 1 columns for the size n the list shows, its view showing what the
//     grid holds, the current cell a data cell;
//   - headers "A".. across and "a".. down, the corner empty; every data cell either its product or
//     "0", and the "0"s in mirror pairs;
//   - a click on a data cell blanks it and its mirror and makes it current; a size chosen anew
//     gives a full table; activating the window again changes nothing; the wheel over the list
//     without the focus changes nothing; the pointer moving over the grid without a button
//     changes no cell and not the current cell, and highlights the data cell it rests on; F1
//     shows the help window and Escape there closes it, neither changing the table;
//   - «Проверь себя» (Ctrl+T) and answers typed into it: while a round runs every data cell is its
//     product or empty, in mirror pairs, empty exactly where the round has not had the pair
//     answered right, the cell asked is the current one, and the window is taller than designed;
//     with no round the window has its designed size.
//
// Usage: timestable_random_events [--seed N] [--events N]  (or ROBUST_SEED, ROBUST_EVENTS)
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/application.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/help_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/robustness/event_run.h"
#include "tests/robustness/grid_events.h"
#include "tests/robustness/key_events.h"
#include "tests/robustness/quiet_platform.h"
#include "tests/support/recording_boxes.h"
#include "tests/support/user_actions.h"
#include "timestable/Unit1.h"
#include "timestable/core/practice.h"
#include "timestable/practice_view.h"
#include "timestable/program.h"

using namespace robustness;
using platform::qt::StringGridView;
using timestable::TForm1;

namespace {

const char* const kProgram = "timestable_random_events";

struct Snapshot {
  std::vector<std::string> cells;  // every cell inside the counts, row by row
  int count = 0;                   // ColCount
  QPoint current;
  QString size;  // the list's text
  bool listOpen = false;
  bool practice = false;  // a round runs, or its summary stands under the table
  bool asking = false;    // a round asks: a finished one leaves the table as it is without one
};

std::string Text(const QString& text) { return text.toStdString(); }

class TimestableRun {
 public:
  explicit TimestableRun(const RunSettings& settings)
      : settings_(settings), random_(settings.seed), form_(dispatcher_) {
    grid_ = form_.StringGrid1;
    list_ = form_.ComboBox1;
    other_.setWindowTitle(QStringLiteral("another program"));
    other_.resize(200, 100);
    other_.show();
    form_.show();
    activate(form_);
  }

  std::string Run() {
    try {
      check(snapshot());  // the table built by the first activation
      while (log_.count() < settings_.events) step();
    } catch (const Break& broken) {
      return log_.Report(kProgram, settings_, broken.what());
    }
    return "";
  }

  long sizeChanges() const { return sizeChanges_; }

 private:
  static void activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window, 1000)) throw Break("a window did not become active");
  }

  Snapshot snapshot() const {
    Snapshot s;
    const platform::TStringGrid& grid = grid_->grid();
    s.count = grid.ColCount();
    s.current = {grid.Col(), grid.Row()};
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) s.cells.push_back(grid.Cells(c, r));
    s.size = list_->currentText();
    s.listOpen = list_->view()->isVisible();
    s.practice = form_.Practice->Running();
    s.asking = form_.Practice->Asking();
    return s;
  }

  void step() {
    const bool listOpen = list_->view()->isVisible();
    const bool helpOpen = HelpWindow() && HelpWindow()->isVisible();
    RunOneOf(random_, {
                          {30, [this] { clickEvent(false); }},
                          {6, [this] { clickEvent(true); }},
                          {6, [this] { dragEvent(); }},
                          {8, [this] { pointEvent(); }},
                          {15, [this] { keyEvent(); }},
                          {3, [this] { act("click the size list", [this] { clickList(); }); }},
                          {listOpen ? 8 : 0, [this] { pickInOpenListEvent(); }},
                          {3, [this] { wheelEvent(); }},
                          {2, [this] { activationEvent("activate another window", other_); }},
                          {3, [this] { activationEvent("activate the table window", form_); }},
                          {listOpen ? 0 : 1, [this] { helpEvent(); }},
                          {listOpen ? 0 : 2, [this] { practiceKeyEvent(); }},
                          {asking() && !listOpen ? 25 : 0, [this] { answerEvent(); }},
                          {helpOpen && !listOpen ? 3 : 0, [this] { closeHelpEvent(); }},
                      });
  }

  void act(const std::string& description, const std::function<void()>& event,
           const std::function<void(const Snapshot&, const Snapshot&)>& expect = {}) {
    log_.Add(description);
    const Snapshot before = snapshot();
    event();
    const Snapshot after = snapshot();
    check(after);
    if (after.size != before.size) {
      ++sizeChanges_;
      for (int r = 1; r < after.count; ++r)
        for (int c = 1; c < after.count; ++c)
          Expect(after.cells[r * after.count + c] == std::to_string(c * r),
                 "the size changed to " + Text(after.size) + " but the table is not full");
    }
    if (expect) expect(before, after);
  }

  Qt::KeyboardModifiers maybeShift(std::string& description) {
    if (!random_.Percent(20)) return Qt::NoModifier;
    description = "Shift+" + description;
    return Qt::ShiftModifier;
  }

  void clickEvent(bool twice) {
    const GridPoint point = RandomGridPoint(random_, *grid_);
    std::string description = twice ? "double click" : "click";
    const Qt::KeyboardModifiers modifiers = maybeShift(description);
    act(
        description + " " + point.where,
        [&] {
          if (twice) {
            DoubleClickGrid(*grid_, point, modifiers);
          } else {
            ClickGrid(*grid_, point, Qt::LeftButton, modifiers);
          }
        },
        [&](const Snapshot& before, const Snapshot& after) {
          // A plain click on a data cell, with no list open to swallow it.
          const QPoint cell = point.cell;
          if (before.listOpen || before.asking || modifiers != Qt::NoModifier || cell.x() < 1 ||
              cell.y() < 1)
            return;
          const int n = after.count;
          Expect(after.cells[cell.y() * n + cell.x()] == "0" &&
                     after.cells[cell.x() * n + cell.y()] == "0",
                 "the clicked cell or its mirror is not blank");
          Expect(grid_->grid().Col() == cell.x() && grid_->grid().Row() == cell.y(),
                 "the clicked cell is not the current one");
        });
  }

  void dragEvent() {
    const GridPoint press = RandomGridPoint(random_, *grid_);
    std::string description = "drag";
    const Qt::KeyboardModifiers modifiers = maybeShift(description);
    const std::vector<GridPoint> moves = RandomMoves(random_, *grid_);
    act(description + " " + PathText(press, moves),
        [&] { DragOnGrid(*grid_, press, moves, modifiers); });
  }

  // The pointer comes from the grid's top left corner, so that it does move even where it rested
  // on the point already.
  void pointEvent() {
    const GridPoint point = RandomGridPoint(random_, *grid_);
    act(
        "point at " + point.where,
        [&] {
          testing_support::user::PointAt(*grid_->viewport(), QPoint(0, 0));
          testing_support::user::PointAt(*grid_->viewport(), point.at);
        },
        [&](const Snapshot& before, const Snapshot& after) {
          Expect(after.cells == before.cells && after.current == before.current,
                 "pointing changed the table or its current cell");
          const QPoint cell = point.cell;
          if (before.listOpen || cell.x() < 1 || cell.y() < 1) return;
          // The cell asked lies under the answer field, which takes the pointer.
          if (asking() && form_.Practice->Answer->geometry().contains(
                              grid_->viewport()->mapTo(&form_, point.at)))
            return;
          Expect(grid_->highlightedCell() == cell, "the cell pointed at is not highlighted");
        });
  }

  void keyEvent() {
    static const Key keys[] = {
        {Qt::Key_Left, "", "Left", {}},
        {Qt::Key_Right, "", "Right", {}},
        {Qt::Key_Up, "", "Up", {}},
        {Qt::Key_Down, "", "Down", {}},
        {Qt::Key_Home, "", "Home", {}},
        {Qt::Key_End, "", "End", {}},
        {Qt::Key_Home, "", "Ctrl+Home", Qt::ControlModifier},
        {Qt::Key_End, "", "Ctrl+End", Qt::ControlModifier},
        {Qt::Key_PageUp, "", "PageUp", {}},
        {Qt::Key_PageDown, "", "PageDown", {}},
        {Qt::Key_Tab, "\t", "Tab", {}},
        {Qt::Key_Backtab, "", "Shift+Tab", Qt::ShiftModifier},
        {Qt::Key_Delete, "\x7f", "Delete", {}},
        {Qt::Key_Return, "\r", "Return", {}},
        {Qt::Key_Escape, "\x1b", "Escape", {}},
        {Qt::Key_Space, " ", "Space", {}},
        {Qt::Key_F4, "", "F4", {}},
        {Qt::Key_Down, "", "Alt+Down", Qt::AltModifier},
        {Qt::Key_5, "5", "5", {}},
        {Qt::Key_A, "a", "a", {}},
        {Qt::Key_unknown, "я", "я", {}},
    };
    const KeyPress press = RandomKeyPress(random_, keys, {.shiftPercent = 20});
    const QWidget* focus = QApplication::focusWidget();
    act("key " + press.name + " on " +
            (list_->view()->isVisible() ? std::string("the open list")
             : focus                    ? Text(focus->objectName())
                                        : std::string("the window")),
        [&] { SendKeyPress(*form_.windowHandle(), press); });
  }

  void clickList() { testing_support::user::Click(*list_); }

  // With the list open: moves through it with the arrow keys and takes an item with Return, or
  // closes it with Escape.
  void pickInOpenListEvent() {
    const int steps = random_.Between(-3, 3);
    const bool take = random_.Percent(80);
    act("in the open list " + std::to_string(steps) + " steps, then " +
            (take ? "Return" : "Escape"),
        [&] {
          QWindow* window = form_.windowHandle();
          for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(window, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
          QTest::keyClick(window, take ? Qt::Key_Return : Qt::Key_Escape);
        });
  }

  // The wheel over the list: without the focus it changes nothing.
  void wheelEvent() {
    const int angle = random_.Pick({-240, -120, -60, 60, 120, 240});
    bool focused = false;
    act(
        "wheel " + std::to_string(angle) + " over the size list",
        [&] {
          QCoreApplication::processEvents();  // a focus change still on its way
          focused = list_->hasFocus();
          testing_support::user::TurnWheel(*list_, angle);
        },
        [&](const Snapshot& before, const Snapshot& after) {
          if (focused || before.listOpen) return;
          Expect(after.size == before.size && after.cells == before.cells && !list_->hasFocus(),
                 "the wheel changed the size list without the focus");
        });
  }

  void check(const Snapshot& s) {
    Expect(
        boxes_.shown.empty(),
        "a box was shown: " + (boxes_.shown.empty() ? std::string() : boxes_.shown.front().text));
    const platform::TStringGrid& grid = grid_->grid();
    const QAbstractItemModel& view = *grid_->model();
    const int n = s.count - 1;
    Expect(grid.RowCount() == s.count, "the grid is not square");
    Expect(std::to_string(n) == Text(s.size),
           "the list shows " + Text(s.size) + " but the table has size " + std::to_string(n));
    Expect(view.columnCount() == s.count && view.rowCount() == s.count,
           "the view's shape differs from the grid's");
    Expect(grid.Col() >= 1 && grid.Col() <= n && grid.Row() >= 1 && grid.Row() <= n,
           "the current cell is not a data cell");
    Expect(grid_->currentIndex() == view.index(grid.Row(), grid.Col()),
           "the view's current cell differs from the grid's");
    auto cell = [&](int c, int r) -> const std::string& { return s.cells[r * s.count + c]; };
    Expect(cell(0, 0).empty(), "the corner is not empty");
    for (int r = 0; r <= n; ++r) {
      for (int c = 0; c <= n; ++c) {
        const std::string at = "cell " + std::to_string(c) + "," + std::to_string(r);
        Expect(Text(view.index(r, c).data().toString()) == cell(c, r),
               "the view shows " + at + " differently from the grid");
        if (r == 0 && c > 0)
          Expect(cell(c, r) == std::string(1, char('A' + c - 1)), at + " is not its letter");
        if (c == 0 && r > 0)
          Expect(cell(c, r) == std::string(1, char('a' + r - 1)), at + " is not its letter");
        if (r == 0 || c == 0) continue;
        const std::string blank = s.asking ? "" : "0";
        Expect(cell(c, r) == std::to_string(c * r) || cell(c, r) == blank,
               at + " holds \"" + cell(c, r) + "\"");
        Expect((cell(c, r) == blank) == (cell(r, c) == blank), at + " is blank without its mirror");
        if (s.asking) {
          const timestable::CellMark mark = form_.Practice->Round()->Mark(c, r);
          const bool open = mark == timestable::CellMark::Waiting ||
                            mark == timestable::CellMark::Current ||
                            mark == timestable::CellMark::Wrong;
          Expect(open == cell(c, r).empty(), at + " is blank where the round has it answered");
        }
      }
    }
    const QSize designed(297, 323);
    if (!s.practice) {
      Expect(form_.size() == designed, "with no round the window is not at its designed size");
    } else {
      Expect(form_.width() == designed.width() && form_.height() > designed.height(),
             "during a round the window has no room under the list");
      if (asking()) {
        const timestable::Factors asked = form_.Practice->Round()->Current();
        Expect(grid.Col() == asked.ACol && grid.Row() == asked.ARow,
               "the cell asked is not the current one");
      }
    }
  }

  // A round runs and asks.
  bool asking() const {
    const timestable::PracticeRound* round = form_.Practice->Round();
    return round && !round->Finished();
  }

  void practiceKeyEvent() {
    act("key Ctrl+T", [&] {
      QTest::sendKeyEvent(QTest::Click, form_.windowHandle(), Qt::Key_T, QString(),
                          Qt::ControlModifier);
    });
  }

  // Into the focused control: mostly the product asked, else another number or an empty answer;
  // handed in with Return or Tab.
  void answerEvent() {
    const timestable::Factors asked = form_.Practice->Round()->Current();
    const int kind = random_.Between(0, 9);
    const std::string answer = kind < 7   ? std::to_string(asked.Product())
                               : kind < 9 ? std::to_string(asked.Product() + random_.Between(1, 9))
                                          : std::string();
    const bool tab = random_.Percent(30);
    act("type " + (answer.empty() ? std::string("nothing") : answer) + (tab ? " Tab" : " Return"),
        [&] {
          QWindow* window = form_.windowHandle();
          for (char digit : answer)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(Qt::Key_0 + (digit - '0')),
                                QString(QChar(digit)), {});
          QTest::sendKeyEvent(QTest::Click, window, tab ? Qt::Key_Tab : Qt::Key_Return,
                              tab ? QStringLiteral("\t") : QStringLiteral("\r"), {});
        });
  }

  // The program's help window, null while none was made.
  static platform::qt::HelpWindow* HelpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* help = qobject_cast<platform::qt::HelpWindow*>(window)) return help;
    }
    return nullptr;
  }

  static void TableKept(const Snapshot& before, const Snapshot& after) {
    Expect(after.cells == before.cells && after.size == before.size,
           "the help window changed the table");
  }

  // F1 to the table window: while it is the active window, the help shows.
  void helpEvent() {
    act(
        "key F1",
        [&] {
          const bool active = form_.isActiveWindow();
          QTest::sendKeyEvent(QTest::Click, form_.windowHandle(), Qt::Key_F1, QString(), {});
          if (active) Expect(HelpWindow() && HelpWindow()->isVisible(), "F1 showed no help window");
        },
        TableKept);
  }

  void closeHelpEvent() {
    act(
        "key Escape in the help window",
        [&] {
          activate(*HelpWindow());
          QTest::keyClick(HelpWindow()->windowHandle(), Qt::Key_Escape);
          Expect(!HelpWindow()->isVisible(), "Escape left the help window open");
        },
        TableKept);
  }

  void activationEvent(const std::string& description, QWidget& window) {
    act(
        description, [&] { activate(window); },
        [](const Snapshot& before, const Snapshot& after) {
          Expect(after.cells == before.cells, "the activation changed the table");
        });
  }

  RunSettings settings_;
  Random random_;
  EventLog log_;
  testing_support::RecordingBoxes boxes_;
  platform::qt::Dispatcher dispatcher_{boxes_};
  QWidget other_;  // another program's window, as far as the table window can tell
  TForm1 form_;
  StringGridView* grid_ = nullptr;
  QComboBox* list_ = nullptr;
  long sizeChanges_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuietenPlatformNotes();
  return RunAndReport<TimestableRun>(
      argc, argv, kProgram, [] { timestable::PrepareApplication(*qApp); },
      [](const TimestableRun& run) { return std::to_string(run.sizeChanges()) + " size changes"; });
}
