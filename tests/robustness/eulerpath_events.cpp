// The random events a user can give the eulerpath windows, each with its weight.
#include "tests/robustness/eulerpath_events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "eulerpath/help.h"
#include "platform/qt/string_grid_view.h"
#include "tests/robustness/eulerpath_invariants.h"
#include "tests/robustness/eulerpath_model.h"
#include "tests/robustness/grid_events.h"
#include "tests/robustness/key_events.h"

namespace robustness {

using testing_support::user::Click;

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

std::vector<Choice> EulerpathEvents::Choices(eulerpath::testing::ProgramUnderTest& program) {
  program_ = &program;
  std::vector<Choice> choices;
  if (program.form1.isVisible()) addMainWindowEvents(choices);
  if (program.form2.isVisible()) addInputWindowEvents(choices);
  if (program.form3.isVisible()) addConfirmationEvents(choices);
  if (program.form4.isVisible()) addAnswerWindowEvents(choices);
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
  choices.push_back({2, [this] { runner_.Act("Выход", [this] { Click(*form2().Button1); }); }});
  choices.push_back({1, [this] {
                       runner_.Act("close the input window",
                                   [this] { form2().windowHandle()->close(); });
                     }});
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
