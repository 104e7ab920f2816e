// The random events a user can give the eulerpath windows, each with its weight.
#include "tests/robustness/eulerpath_events.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "eulerpath/help.h"
#include "eulerpath/picture/modes/mode_list.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/robustness/eulerpath_invariants.h"
#include "tests/robustness/eulerpath_model.h"
#include "tests/robustness/grid_events.h"
#include "tests/robustness/key_events.h"

namespace robustness {

using testing_support::user::Click;

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

// The picture of the graph when it is on screen; it is made only when first asked for.
eulerpath::PictureWindow* ShownPicture() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* picture = qobject_cast<eulerpath::PictureWindow*>(window);
        picture && picture->isVisible())
      return picture;
  }
  return nullptr;
}

// `matrix` ("011/101/110") with the edge a-b toggled.
std::string Toggled(std::string matrix, int a, int b) {
  const int n =
      static_cast<int>(matrix.find('/') == std::string::npos ? matrix.size() : matrix.find('/'));
  for (const auto& [row, col] : {std::pair{a, b}, std::pair{b, a}}) {
    char& cell = matrix[(row - 1) * (n + 1) + (col - 1)];
    cell = cell == '1' ? '0' : '1';
  }
  return matrix;
}

}  // namespace

std::vector<Choice> EulerpathEvents::Choices(eulerpath::testing::ProgramUnderTest& program) {
  program_ = &program;
  std::vector<Choice> choices;
  if (dialogs_.Add(choices, program)) return choices;
  if (program.form1.isVisible()) addMainWindowEvents(choices);
  if (program.form2.isVisible()) addInputWindowEvents(choices);
  if (program.form3.isVisible()) addConfirmationEvents(choices);
  if (program.form4.isVisible()) addAnswerWindowEvents(choices);
  if (auto* picture = ShownPicture()) addPictureEvents(choices, *picture);
  if (auto* help = program.forms.Help(); help && help->isVisible())
    choices.push_back({1, [this, help] { runner_.Act("close help", [help] { help->close(); }); }});
  return choices;
}

void EulerpathEvents::addMainWindowEvents(std::vector<Choice>& choices) {
  eulerpath::TForm1& main = program_->form1;
  choices.push_back(
      {8, [this, &main] { runner_.Act("menu Решить задачу", [&] { main.N4->trigger(); }); }});
  choices.push_back(
      {2, [this, &main] { runner_.Act("menu Закрыть программу", [&] { main.N2->trigger(); }); }});
  choices.push_back(
      {1, [this, &main] { runner_.Act("menu Помощь", [&] { main.N6->trigger(); }); }});
  choices.push_back(
      {1, [this, &main] { runner_.Act("menu О программе", [&] { main.N7->trigger(); }); }});
  choices.push_back({1, [this, &main] {
                       runner_.End("close the main window", [&] { main.windowHandle()->close(); });
                     }});
}

void EulerpathEvents::addConfirmationEvents(std::vector<Choice>& choices) {
  eulerpath::TForm3& form = program_->form3;
  choices.push_back({1, [this, &form] { runner_.End("Да", [&] { Click(*form.Button1); }); }});
  choices.push_back({2, [this, &form] { runner_.Act("Нет", [&] { Click(*form.Button2); }); }});
  choices.push_back({2, [this, &form] {
                       runner_.Act("close the confirmation", [&] { form.windowHandle()->close(); });
                     }});
}

void EulerpathEvents::addAnswerWindowEvents(std::vector<Choice>& choices) {
  eulerpath::TForm4& form = program_->form4;
  choices.push_back({1, [this, &form] { runner_.Act("Закрыть", [&] { Click(*form.Button1); }); }});
  choices.push_back({1, [this, &form] {
                       runner_.Act("close the answer window",
                                   [&] { form.windowHandle()->close(); });
                     }});
}

void EulerpathEvents::addInputWindowEvents(std::vector<Choice>& choices) {
  choices.push_back({30, [this] { clickCellEvent(false); }});
  choices.push_back({6, [this] { clickCellEvent(true); }});
  choices.push_back({6, [this] { dragEvent(); }});
  choices.push_back({2, [this] { rightClickEvent(); }});
  choices.push_back({15, [this] { keyEvent(); }});
  choices.push_back({5, [this] { pickCountEvent(); }});
  choices.push_back({4, [this] { deleteInCountEvent(); }});
  choices.push_back({4, [this] { pasteCountEvent(); }});
  choices.push_back({3, [this] { countArrowEvent(); }});
  choices.push_back({3, [this] { wheelOverCountEvent(); }});
  choices.push_back({10, [this] { runner_.Act("Проверка", [this] { Click(*form2().Button2); }); }});
  choices.push_back(
      // Once Solve is on, solving is what a user does next.
      {form2().Button3->isEnabled() ? 40 : 10,
       [this] { runner_.Act("Решить задачу", [this] { Click(*form2().Button3); }); }});
  addActionEvents(choices);
  choices.push_back({2, [this] { runner_.Act("Выход", [this] { Click(*form2().Button1); }); }});
  choices.push_back({1, [this] {
                       runner_.Act("close the input window",
                                   [this] { form2().windowHandle()->close(); });
                     }});
}

void EulerpathEvents::addPictureEvents(std::vector<Choice>& choices,
                                       eulerpath::PictureWindow& picture) {
  choices.push_back({12, [this, &picture] { pictureDragEvent(picture); }});
  choices.push_back({8, [this, &picture] { pictureButtonEvent(picture); }});
  choices.push_back({4, [this, &picture] { pictureKeyEvent(picture); }});
  choices.push_back({1, [this, &picture] {
                       runner_.Act("close the picture", [&] { picture.windowHandle()->close(); });
                     }});
}

// A drag in the picture, pressed on a vertex or anywhere and released on a vertex or anywhere,
// at times with the count changed or the matrix reset from the keyboard while the button is held.
// Checked inside: a drag from one vertex to another toggles their edge and nothing else; one
// across a change or reset leaves the matrix as the change left it; any other changes nothing;
// no box is shown.
void EulerpathEvents::pictureDragEvent(eulerpath::PictureWindow& picture) {
  eulerpath::GraphCanvas& canvas = *picture.Canvas;
  const int n = grid().grid().ColCount() - 1;
  // A vertex, or 0 for a random pixel.
  const auto aim = [this](int vertices) {
    return random_.Percent(75) ? random_.Between(1, vertices) : 0;
  };
  const int pressVertex = aim(n);
  const QPoint pressPixel(random_.Below(canvas.width()), random_.Below(canvas.height()));
  const QPoint movePixel(random_.Below(canvas.width()), random_.Below(canvas.height()));
  // While the button is held: 0 nothing; 1 Up or Down in the count box; 2 the count list opened
  // and an item taken with Return, the one shown included (a reset).
  const int interruption = random_.Percent(50) ? 0 : random_.Pick({1, 2});
  const bool down = random_.Percent(50);
  const int presses = random_.Between(1, 7);
  const int item = random_.Percent(40) ? -1 : random_.Below(form2().ComboBox1->count());
  const int releaseSlot = random_.Between(1, 10);  // a vertex of the graph as it will be then
  const bool releaseOnVertex = random_.Percent(75);
  const QPoint releasePixel(random_.Below(canvas.width()), random_.Below(canvas.height()));

  std::string description =
      "picture drag from " + (pressVertex ? "vertex " + std::to_string(pressVertex)
                                          : "pixel " + std::to_string(pressPixel.x()) + "," +
                                                std::to_string(pressPixel.y()));
  if (interruption == 1)
    description += ", " + std::string(down ? "Down" : "Up") + " x" + std::to_string(presses) +
                   " in the count box";
  if (interruption == 2)
    description +=
        ", count list " + (item < 0 ? std::string("shown item") : std::to_string(item + 1));
  description += releaseOnVertex ? ", to vertex slot " + std::to_string(releaseSlot)
                                 : ", to pixel " + std::to_string(releasePixel.x()) + "," +
                                       std::to_string(releasePixel.y());

  runner_.Act(description, [&] {
    using namespace testing_support::user;
    const QPoint start = pressVertex ? canvas.VertexCentre(pressVertex).toPoint() : pressPixel;
    const int from = canvas.VertexAt(start);
    const std::string before = TakeSnapshot(*program_).matrix;
    PressAt(canvas, start);
    MoveTo(canvas, movePixel);
    canvas.repaint();
    std::string kept = before;
    // A reset relabels the headers; a count change inserts or removes rows.
    const QAbstractItemModel* model = grid().model();
    QSignalSpy relabelled(model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy resized(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy grown(model, &QAbstractItemModel::rowsInserted);
    if (interruption != 0) {
      QWindow* window = form2().windowHandle();
      QComboBox& box = *form2().ComboBox1;
      box.setFocus(Qt::TabFocusReason);
      if (interruption == 1) {
        for (int i = 0; i < presses; ++i) QTest::keyClick(window, down ? Qt::Key_Down : Qt::Key_Up);
      } else {
        QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
        const int steps = item < 0 ? 0 : item - box.view()->currentIndex().row();
        for (int i = 0; i < std::abs(steps); ++i)
          QTest::keyClick(window, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Return);
      }
      kept = TakeSnapshot(*program_).matrix;
    }
    const int vertices = grid().grid().ColCount() - 1;
    const QPoint end = releaseOnVertex
                           ? canvas.VertexCentre((releaseSlot - 1) % vertices + 1).toPoint()
                           : releasePixel;
    const int to = canvas.VertexAt(end);
    MoveTo(canvas, end);
    canvas.repaint();
    ReleaseAt(canvas, end);
    canvas.repaint();
    const std::string after = TakeSnapshot(*program_).matrix;
    Expect(program_->boxes.shown.empty(), "a box was shown during a drag in the picture");
    // A mode that runs takes the drawing's clicks as its own.
    if (picture.RunningMode()) return;
    ++pictureDrags_;
    if (!relabelled.isEmpty() || !resized.isEmpty() || !grown.isEmpty()) {
      ++draggedAcrossAChange_;
      Expect(after == kept, "a drag across a count change or reset changed the matrix");
    } else if (from != 0 && to != 0 && from != to) {
      Expect(after == Toggled(before, from, to), "a drag from vertex " + std::to_string(from) +
                                                     " to " + std::to_string(to) +
                                                     " did not toggle their edge alone");
    } else {
      Expect(after == before, "a drag that ended on no other vertex changed the matrix");
    }
  });
}

// The actions that open a dialog or start a mode of the picture, as a user takes them from the
// grid's context menu or a screen reader by their object names; a mode's entry comes from the
// list of modes, so that a new mode is reached too.
void EulerpathEvents::addActionEvents(std::vector<Choice>& choices) {
  // Opening a dialog changes nothing; a mode that cannot start on the graph says why in an error
  // box, and one that starts may enter a graph of its own (a riddle).
  std::vector<std::pair<const char*, Outcome::Kind>> actions = {
      {"EnterGraphAction", Outcome::kKeeps}, {"CheckAnswerAction", Outcome::kKeeps},
      {"WorksheetAction", Outcome::kKeeps},  {"HomeworkAction", Outcome::kKeeps},
      {"OpenGraphAction", Outcome::kKeeps},  {"SaveGraphAction", Outcome::kKeeps}};
  for (const eulerpath::ModeEntry& mode : eulerpath::PictureModes())
    if (mode.actionName) actions.push_back({mode.actionName, Outcome::kMayRefuse});
  for (const auto& [name, kind] : actions) {
    auto* action = form2().findChild<QAction*>(QString::fromLatin1(name));
    Expect(action != nullptr, std::string("the input window has no ") + name);
    if (!action->isEnabled()) continue;
    choices.push_back({1, [this, action, name, kind] {
                         ++actionsTaken_[name];
                         runner_.Answer("menu " + Text(action->text()), {kind, {}},
                                        [action] { action->trigger(); });
                       }});
  }
}

std::string EulerpathEvents::actionTally() const {
  std::string tally;
  for (const auto& [name, count] : actionsTaken_)
    tally += (tally.empty() ? "" : ", ") + name + " " + std::to_string(count);
  return tally;
}

// A button below the drawing: of the mode running, or of those on offer (the playback's).
void EulerpathEvents::pictureButtonEvent(eulerpath::PictureWindow& picture) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* button : picture.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled()) buttons.push_back(button);
  }
  if (buttons.empty()) return;
  QAbstractButton* button = buttons[random_.Below(static_cast<int>(buttons.size()))];
  runner_.Act("picture button " + Text(button->objectName()) + " «" + Text(button->text()) + "»",
              [button] { Click(*button); });
}

// A key to the drawing, which the mode running takes, or the playback's keys.
void EulerpathEvents::pictureKeyEvent(eulerpath::PictureWindow& picture) {
  static const Key keys[] = {
      {Qt::Key_Home, "", "Home"},
      {Qt::Key_End, "", "End"},
      {Qt::Key_Left, "", "Left"},
      {Qt::Key_Right, "", "Right"},
      {Qt::Key_Up, "", "Up"},
      {Qt::Key_Down, "", "Down"},
      {Qt::Key_Space, " ", "Space"},
      {Qt::Key_Return, "\r", "Return"},
      {Qt::Key_Escape, "\x1b", "Escape"},
      {Qt::Key_Backspace, "\b", "Backspace"},
      {Qt::Key_Tab, "\t", "Tab"},
      {Qt::Key_1, "1", "1"},
      {Qt::Key_2, "2", "2"},
      {Qt::Key_3, "3", "3"},
  };
  const KeyPress press = RandomKeyPress(random_, keys, {.shiftPercent = 5, .ctrlPercent = 5});
  runner_.Act("key " + press.name + " on the drawing", [&] {
    picture.Canvas->setFocus(Qt::OtherFocusReason);
    SendKeyPress(*picture.windowHandle(), press);
  });
}

void EulerpathEvents::clickCellEvent(bool twice) {
  const GridPoint point = RandomGridPoint(random_, grid());
  runner_.Act((twice ? "double click " : "click ") + point.where, [&] {
    if (twice) {
      DoubleClickGrid(grid(), point);
    } else {
      ClickGrid(grid(), point, Qt::LeftButton);
    }
  });
}

// A right click on a data cell opens the grid's menu: the user then picks "Рисунок графа" or
// closes the menu with Escape, before anything else.
void EulerpathEvents::rightClickEvent() {
  const GridPoint point = RandomGridPoint(random_, grid());
  const bool pick = random_.Percent(50);
  runner_.Act("right click " + point.where + (pick ? ", Рисунок графа" : ", Escape"), [&] {
    ClickGrid(grid(), point, Qt::RightButton);
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    if (pick && !menu->actions().isEmpty()) {
      menu->actions().front()->trigger();
      menu->close();
    } else {
      QTest::keyClick(menu, Qt::Key_Escape);
    }
  });
}

void EulerpathEvents::dragEvent() {
  const GridPoint press = RandomGridPoint(random_, grid());
  const std::vector<GridPoint> moves = RandomMoves(random_, grid());
  runner_.Act("drag " + PathText(press, moves), [&] { DragOnGrid(grid(), press, moves); });
}

// A key to the input window, for whichever control has the focus there.
void EulerpathEvents::keyEvent() {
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
      {Qt::Key_F2, "", "F2"},
  };
  const KeyPress press = RandomKeyPress(random_, keys, {.shiftPercent = 10, .ctrlPercent = 5});
  QWidget* focus = form2().focusWidget();
  runner_.Act("key " + press.name + " on " +
                  (focus ? Text(focus->objectName()) : std::string("the window")),
              [&] { SendKeyPress(*form2().windowHandle(), press); });
}

// Opens the count list from the keyboard, steps to an item and takes it with Return.
void EulerpathEvents::pickCountEvent() {
  // Small graphs more often: they pass the check more often, which lets the run solve.
  QComboBox& box = *form2().ComboBox1;
  const int index = random_.Percent(60) ? random_.Between(1, 3) : random_.Below(box.count());
  runner_.Act("pick count " + std::to_string(index + 1), [&] {
    QWindow* window = form2().windowHandle();
    box.setFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
    Expect(box.view()->isVisible(), "Alt+Down did not open the count list");
    const int steps = index - box.view()->currentIndex().row();
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(window, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Return);
    CheckCountPicked(*program_, index + 1);
  });
}

// The wheel over the count box, with or without the focus.
void EulerpathEvents::wheelOverCountEvent() {
  QComboBox& box = *form2().ComboBox1;
  const bool focus = random_.Percent(50);
  const int angle = random_.Pick({-240, -120, -60, 60, 120, 240});
  runner_.Act("wheel " + std::to_string(angle) + " over the count box" + (focus ? ", focused" : ""),
              [&] {
                if (focus) box.setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();  // a focus change still on its way
                const bool focused = box.hasFocus();
                const Snapshot before = TakeSnapshot(*program_);
                testing_support::user::TurnWheel(box, angle);
                if (!focused) CheckWheelChangedNothing(*program_, before);
              });
}

// Selects `length` characters from `from` of the count box's edit field, as the mouse would.
void EulerpathEvents::selectInCount(int from, int length) {
  QLineEdit& edit = *form2().ComboBox1->lineEdit();
  form2().ComboBox1->setFocus(Qt::MouseFocusReason);
  edit.setSelection(from, length);
}

void EulerpathEvents::deleteInCountEvent() {
  const int size = form2().ComboBox1->currentText().size();
  const int from = random_.Between(0, size);
  const int length = random_.Between(0, size - from);
  runner_.Act("Delete in the count text at " + std::to_string(from) + "+" + std::to_string(length),
              [&] {
                selectInCount(from, length);
                QTest::keyClick(form2().windowHandle(), Qt::Key_Delete);
              });
}

void EulerpathEvents::pasteCountEvent() {
  static const char* const texts[] = {
      "1",          "2",   "3",  "4",  "5",  "7", "10", "",   "0", "11",           "-1",
      "+3",         "abc", "3a", " 4", "5 ", "٣", "М",  "00", "9", "999999999999", "2147483648",
      "-2147483648"};
  const char* text = texts[random_.Below(std::size(texts))];
  const int size = form2().ComboBox1->currentText().size();
  const int from = random_.Between(0, size);
  const int length = random_.Percent(60) ? size - from : random_.Between(0, size - from);
  runner_.Act("paste \"" + std::string(text) + "\" over the count text at " + std::to_string(from) +
                  "+" + std::to_string(length),
              [&] {
                selectInCount(from, length);
                QApplication::clipboard()->setText(QString::fromUtf8(text));
                form2().ComboBox1->lineEdit()->paste();
              });
}

void EulerpathEvents::countArrowEvent() {
  const bool down = random_.Percent(50);
  runner_.Act(down ? "Down in the count box" : "Up in the count box", [&] {
    form2().ComboBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form2().windowHandle(), down ? Qt::Key_Down : Qt::Key_Up);
  });
}

}  // namespace robustness
