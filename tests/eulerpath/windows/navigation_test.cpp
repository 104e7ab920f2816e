// Widget tests of moving between eulerpath's windows.
//
// Every row of the lifecycle table, the mended close of the exit confirmation, the end of the
// program, the help window (menu and F1 from every window, Escape, its text) and the about box,
// Enter on the focused button, windows asked for again while minimised, and the picture of the
// graph, which leaves and comes back with the input window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "eulerpath/help.h"
#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/about_box.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::AboutBoxFault;
using testing_support::CloseBox;
using testing_support::MatrixText;
using testing_support::OpenAboutBox;

class NavigationTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void comingBackToTheInputWindowResetsTheMatrixKeepingTheCount();
  void leavingAWindowKeepsTheAnswer_data();
  void leavingAWindowKeepsTheAnswer();
  void notLeavingAtTheConfirmationBringsTheMainWindowBack_data();
  void notLeavingAtTheConfirmationBringsTheMainWindowBack();
  void theProgramEndsOnlyWithTheMainWindow_data();
  void theProgramEndsOnlyWithTheMainWindow();
  void helpExplainsTheStepsAndTheConditions();
  void f1ShowsHelpFromEveryWindowAndEscapeClosesIt_data();
  void f1ShowsHelpFromEveryWindowAndEscapeClosesIt();
  void aboutBoxNamesTheProgramAndItsVersion_data();
  void aboutBoxNamesTheProgramAndItsVersion();
  void enterPressesTheFocusedButton_data();
  void enterPressesTheFocusedButton();
  void aMinimisedWindowComesBackWhenAskedForAgain_data();
  void aMinimisedWindowComesBackWhenAskedForAgain();
  void thePictureLeavesAndComesBackWithTheInputWindow_data();
  void thePictureLeavesAndComesBackWithTheInputWindow();

 private:
  QList<QWidget*> onScreen() const;
  QStringList namesOnScreen() const;  // their object names
  void openInputWindow();
  // Opens the input window and solves the triangle, so that the answer window is on screen.
  void solveTriangle();
  // Brings the program to `where`: "main window", "input window", "answer window" (after the
  // triangle is solved) or "exit confirmation"; returns that window, made active.
  QWidget& reach(const QString& where);
};

namespace {

// Leaves `window` by `button` or by the title-bar close.
void leave(QWidget& window, QAbstractButton& button, bool byTitleBar) {
  if (byTitleBar) {
    user::CloseByTitleBar(window);
  } else {
    user::Click(button);
  }
}

}  // namespace

QList<QWidget*> NavigationTest::onScreen() const {
  QList<QWidget*> windows;
  for (QWidget* w :
       QList<QWidget*>{&program_->form1, &program_->form2, &program_->form3, &program_->form4}) {
    if (w->isVisible()) windows << w;
  }
  return windows;
}

QStringList NavigationTest::namesOnScreen() const {
  QStringList names;
  for (const QWidget* w : onScreen()) names << w->objectName();
  return names;
}

void NavigationTest::openInputWindow() {
  user::ChooseMenu(program_->form1, program_->form1.N3, program_->form1.N4);
  QTRY_VERIFY(program_->form2.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&program_->form2));
}

void NavigationTest::solveTriangle() {
  openInputWindow();
  TForm2& form = program_->form2;
  user::PickCount(*form.ComboBox1, 3);
  for (QPoint cell : {QPoint(2, 1), QPoint(3, 1), QPoint(3, 2)}) {
    user::ClickCell(*form.StringGrid1, cell.x(), cell.y());
  }
  user::Click(*form.Button2);
  user::Click(*form.Button3);
  QCOMPARE(program_->takeBoxes(), QStringList{Shown(kTheorem1)});
  QTRY_VERIFY(program_->form4.isVisible());
  QCOMPARE(Lines(*program_->form4.Memo1), (QStringList{"1-3", "3-2", "2-1"}));
}

void NavigationTest::comingBackToTheInputWindowResetsTheMatrixKeepingTheCount() {
  openInputWindow();
  QCOMPARE(onScreen(), QList<QWidget*>{&program_->form2});
  TForm2& form = program_->form2;
  user::PickCount(*form.ComboBox1, 4);
  user::ClickCell(*form.StringGrid1, 4, 1);
  user::Click(*form.Button1);
  QCOMPARE(onScreen(), QList<QWidget*>{&program_->form1});
  // Hidden, the window keeps what was entered.
  QCOMPARE(MatrixText(*form.StringGrid1), QStringLiteral("0001/0000/0000/1000"));

  openInputWindow();
  QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("4"));
  QCOMPARE(MatrixText(*form.StringGrid1), QStringLiteral("0000/0000/0000/0000"));
  QVERIFY(!form.Button3->isEnabled());
  QVERIFY(program_->takeBoxes().isEmpty());
}

void NavigationTest::leavingAWindowKeepsTheAnswer_data() {
  QTest::addColumn<QString>("form");  // left by its Button1 or its title-bar close
  QTest::addColumn<bool>("byTitleBar");
  QTest::addColumn<QStringList>("after");  // the windows on screen afterwards
  // Leaving the input window leaves the answer window on screen.
  QTest::newRow("Выход") << "Form2" << false << QStringList{"Form1", "Form4"};
  QTest::newRow("input window's title-bar close")
      << "Form2" << true << QStringList{"Form1", "Form4"};
  QTest::newRow("Закрыть") << "Form4" << false << QStringList{"Form2"};
  QTest::newRow("answer window's title-bar close") << "Form4" << true << QStringList{"Form2"};
}

void NavigationTest::leavingAWindowKeepsTheAnswer() {
  QFETCH(QString, form);
  QFETCH(bool, byTitleBar);
  QFETCH(QStringList, after);
  solveTriangle();
  QWidget& window = program_->window(form);
  auto* button = window.findChild<QAbstractButton*>(QStringLiteral("Button1"));
  QVERIFY(button);
  leave(window, *button, byTitleBar);
  QCOMPARE(namesOnScreen(), after);
  QCOMPARE(Lines(*program_->form4.Memo1), (QStringList{"1-3", "3-2", "2-1"}));
  QVERIFY(program_->takeBoxes().isEmpty());
}

void NavigationTest::notLeavingAtTheConfirmationBringsTheMainWindowBack_data() {
  QTest::addColumn<bool>("byTitleBar");
  QTest::newRow("Нет") << false;
  QTest::newRow("title-bar close acts as Нет") << true;
}

void NavigationTest::notLeavingAtTheConfirmationBringsTheMainWindowBack() {
  QFETCH(bool, byTitleBar);
  TForm1& main = program_->form1;
  user::ChooseMenu(main, main.N1, main.N2);
  QTRY_COMPARE(onScreen(), QList<QWidget*>{&program_->form3});
  QVERIFY(QTest::qWaitForWindowExposed(&program_->form3));
  const bool ended =
      EndsTheProgram([&] { leave(program_->form3, *program_->form3.Button2, byTitleBar); }, 1);
  QVERIFY(!ended);
  QCOMPARE(onScreen(), QList<QWidget*>{&main});
}

void NavigationTest::theProgramEndsOnlyWithTheMainWindow_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Закрыть программу, then Да") << "yes";
  QTest::newRow("main window's title-bar close") << "close";
  QTest::newRow("main window closed with the answer window on screen") << "close with answer";
}

void NavigationTest::theProgramEndsOnlyWithTheMainWindow() {
  QFETCH(QString, way);
  TForm1& main = program_->form1;
  if (way == "close with answer") {
    solveTriangle();  // the main window hides, which does not end the program
    user::Click(*program_->form2.Button1);
    QCOMPARE(onScreen(), (QList<QWidget*>{&main, &program_->form4}));
  }
  if (way == "yes") {
    user::ChooseMenu(main, main.N1, main.N2);
    QTRY_VERIFY(program_->form3.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&program_->form3));
  }
  QVERIFY(EndsTheProgram([&] {
    if (way == "yes") {
      user::Click(*program_->form3.Button1);
    } else {
      user::CloseByTitleBar(main);
    }
  }));
  QVERIFY(!main.isVisible());
}

QWidget& NavigationTest::reach(const QString& where) {
  QWidget* window = &program_->form1;
  if (where == "input window") {
    openInputWindow();
    window = &program_->form2;
  } else if (where == "answer window") {
    solveTriangle();
    window = &program_->form4;
  } else if (where == "exit confirmation") {
    user::ChooseMenu(program_->form1, program_->form1.N1, program_->form1.N2);
    window = &program_->form3;
  }
  [&] { QTRY_VERIFY(window->isVisible()); }();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) qWarning("%s is not active", qPrintable(where));
  return *window;
}

void NavigationTest::helpExplainsTheStepsAndTheConditions() {
  TForm1& main = program_->form1;
  QVERIFY(!program_->forms.Help());  // made when first asked for
  user::ChooseMenu(main, main.N6);
  HelpWindow* help = program_->forms.Help();
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(help->windowTitle(), QStringLiteral("Помощь"));
  QVERIFY(main.isVisible());
  // Opened in the middle of the screen, not wherever a window system without opinions puts it.
  const QPoint centre = help->screen()->geometry().center();
  QTRY_VERIFY((help->geometry().center() - centre).manhattanLength() <= 2);
  const QString text = help->Text->toPlainText();
  for (const char* part :
       {"за четыре шага", "Шаг 1", "Шаг 2", "Шаг 3", "Шаг 4", "Нажмите кнопку «Проверка»",
        "«Решить задачу»", "Степень вершины", "Матрица смежности", "Теорема 1", "Теорема 2",
        "тогда и только тогда", "больше двух", "степени 0", "от конца к началу", "F1", "Esc"}) {
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }
  // What a teacher asked for: the terms, the reasons, the program's own rule named as a rule, and
  // the warnings about what clears or toggles the matrix.
  for (const char* part :
       {"Эйлеров граф имеет эйлеров цикл, полуэйлеров граф — эйлеров путь, но не цикл",
        "Компонента связности", "лемма о рукопожатиях",
        "единица в строке i и столбце j (и симметрично в строке j и столбце i)",
        "Если читать список сверху вниз, получится тот же маршрут в обратном направлении — он "
        "тоже эйлеров",
        "Правило программы: граф с вершиной без рёбер (степени 0) она не считает эйлеровым",
        "у треугольника с отдельной вершиной есть эйлеров цикл",
        "кнопка «Выход» и выбор числа вершин (даже того же) очищают матрицу",
        "клавишами со стрелками переключает каждую клетку"}) {
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }

  // The help stays on screen while the user works in the input window.
  openInputWindow();
  QVERIFY(help->isVisible());
}

void NavigationTest::f1ShowsHelpFromEveryWindowAndEscapeClosesIt_data() {
  QTest::addColumn<QString>("where");
  for (const char* where : {"main window", "input window", "answer window", "exit confirmation"})
    QTest::newRow(where) << where;
}

void NavigationTest::f1ShowsHelpFromEveryWindowAndEscapeClosesIt() {
  QFETCH(QString, where);
  QWidget& window = reach(where);
  const QList<QWidget*> before = onScreen();

  QTest::keyClick(&window, Qt::Key_F1);
  HelpWindow* help = program_->forms.Help();
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(onScreen(), before);  // nothing hidden, the matrix and the answer kept
  QVERIFY(QTest::qWaitForWindowActive(help));

  QTest::keyClick(help->Text, Qt::Key_Escape);
  QTRY_VERIFY(!help->isVisible());
  QCOMPARE(onScreen(), before);
  QVERIFY(program_->takeBoxes().isEmpty());
}

void NavigationTest::aboutBoxNamesTheProgramAndItsVersion_data() {
  QTest::addColumn<int>("key");  // how the user closes the box; 0 for a click on OK
  QTest::newRow("OK clicked") << 0;
  QTest::newRow("Escape") << int(Qt::Key_Escape);
  QTest::newRow("Enter") << int(Qt::Key_Return);
}

// The box opens without an event loop of its own, so that a screen reader's press of the menu
// item returns at once; it still takes all input until it is closed.
void NavigationTest::aboutBoxNamesTheProgramAndItsVersion() {
  QFETCH(int, key);
  TForm1& main = program_->form1;
  user::ChooseMenu(main, main.N7);
  QCOMPARE(AboutBoxFault({QStringLiteral("<b>Программа нахождения эйлерова пути в графе</b>"),
                          QStringLiteral("Версия 1.0.0"), QStringLiteral("эйлеров цикл или путь")}),
           QString());
  QPointer<QMessageBox> box = OpenAboutBox();
  CloseBox(*box, key);
  QTRY_VERIFY(!box);  // closed and deleted
  QCOMPARE(onScreen(), QList<QWidget*>{&main});
  QVERIFY(program_->takeBoxes().isEmpty());
}

void NavigationTest::enterPressesTheFocusedButton_data() {
  QTest::addColumn<QString>("where");
  QTest::addColumn<QString>("button");  // object name in that window
  QTest::addColumn<int>("key");
  QTest::addColumn<QStringList>("onScreen");  // object names, afterwards
  QTest::addColumn<QStringList>("boxes");

  QTest::newRow("Проверка by Return") << "input window"
                                      << "Button2" << int(Qt::Key_Return) << QStringList{"Form2"}
                                      << QStringList{Shown(kNotEulerian)};
  QTest::newRow("Выход by the keypad's Enter")
      << "input window"
      << "Button1" << int(Qt::Key_Enter) << QStringList{"Form1"} << QStringList{};
  QTest::newRow("Решить задачу by Return")
      << "answer window"
      << "Form2/Button3" << int(Qt::Key_Return) << QStringList{"Form2", "Form4"} << QStringList{};
  QTest::newRow("Закрыть by Return")
      << "answer window"
      << "Button1" << int(Qt::Key_Return) << QStringList{"Form2"} << QStringList{};
  QTest::newRow("Нет by Return") << "exit confirmation"
                                 << "Button2" << int(Qt::Key_Return) << QStringList{"Form1"}
                                 << QStringList{};
}

void NavigationTest::enterPressesTheFocusedButton() {
  QFETCH(QString, where);
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(QStringList, onScreen);
  QFETCH(QStringList, boxes);
  QWidget* window = &reach(where);
  if (button.contains('/')) {  // a button of another window, made active
    window = &program_->window(button.section('/', 0, 0));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  auto* pressed = window->findChild<QPushButton*>(button.section('/', -1));
  QVERIFY(pressed);
  pressed->setFocus();
  program_->form4.Memo1->clear();  // a solve fills it again

  QTest::keyClick(pressed, Qt::Key(key),
                  key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  QCOMPARE(namesOnScreen(), onScreen);
  QCOMPARE(program_->takeBoxes(), boxes);
  if (button == "Form2/Button3") QCOMPARE(Lines(*program_->form4.Memo1).size(), 3);
}

void NavigationTest::aMinimisedWindowComesBackWhenAskedForAgain_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("askedBy");
  QTest::newRow("answer window, by Решить задачу") << "answer"
                                                   << "solve";
  QTest::newRow("help window, by Помощь") << "help"
                                          << "menu";
  QTest::newRow("help window, by F1 in the input window") << "help"
                                                          << "F1";
}

void NavigationTest::aMinimisedWindowComesBackWhenAskedForAgain() {
  QFETCH(QString, window);
  QFETCH(QString, askedBy);
  TForm1& main = program_->form1;
  QWidget* shown = nullptr;
  if (window == "answer") {
    solveTriangle();
    shown = &program_->form4;
  } else {
    user::ChooseMenu(main, main.N6);
    shown = program_->forms.Help();
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
  }
  shown->showMinimized();
  QTRY_VERIFY(shown->isMinimized());

  if (askedBy == "solve") {
    user::Click(*program_->form2.Button3);
  } else if (askedBy == "menu") {
    user::ChooseMenu(main, main.N6);
  } else {
    QTest::keyClick(&reach("input window"), Qt::Key_F1);
  }
  QTRY_VERIFY(!shown->isMinimized());
  QVERIFY(shown->isVisible());
  QVERIFY(program_->takeBoxes().isEmpty());
}

void NavigationTest::thePictureLeavesAndComesBackWithTheInputWindow_data() {
  QTest::addColumn<bool>("byTitleBar");   // the input window left by its title-bar close
  QTest::addColumn<QString>("askedBy");   // how the picture is asked for in the answer window
  QTest::addColumn<bool>("pictureOpen");  // when the input window was left
  QTest::newRow("Выход, then F2") << false << "F2" << false;
  QTest::newRow("title-bar close, then the answer list's menu") << true << "menu" << false;
  QTest::newRow("Выход with the picture open, then F2") << false << "F2" << true;
  QTest::newRow("title-bar close with the picture open, then the menu") << true << "menu" << true;
}

void NavigationTest::thePictureLeavesAndComesBackWithTheInputWindow() {
  QFETCH(bool, byTitleBar);
  QFETCH(QString, askedBy);
  QFETCH(bool, pictureOpen);
  solveTriangle();
  TForm2& input = program_->form2;
  TForm4& answer = program_->form4;
  PictureWindow& picture = program_->forms.Picture();
  if (pictureOpen) {
    QTest::keyClick(&reach("answer window"), Qt::Key_F2);
    QTRY_VERIFY(picture.isVisible());
  }
  leave(input, *input.Button1, byTitleBar);
  QVERIFY(!picture.isVisible());

  // In the answer window, still on screen, the picture cannot be opened: it would edit a matrix
  // nobody sees, which the next "Решить задачу" would reset.
  QCOMPARE(namesOnScreen(), (QStringList{"Form1", "Form4"}));
  QVERIFY(!answer.PictureAction->isEnabled());
  answer.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&answer));
  if (askedBy == "F2") {
    QTest::keyClick(&answer, Qt::Key_F2);
  } else {
    QPlainTextEdit& memo = *answer.Memo1;
    user::ClickAt(*memo.viewport(), memo.viewport()->rect().center(), Qt::RightButton);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = answer.findChild<QMenu*>(QStringLiteral("AnswerMenu"))) &&
                menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(menu->actions().contains(answer.PictureAction));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(answer.PictureAction).center());
    menu->close();
  }
  QVERIFY(!picture.isVisible());
  QCOMPARE(MatrixText(*input.StringGrid1), QStringLiteral("011/101/110"));
  QVERIFY(input.Button3->isEnabled());

  // Back with the input window, and behind it: the keys go to the input window.
  user::ChooseMenu(program_->form1, program_->form1.N3, program_->form1.N4);
  QTRY_VERIFY(input.isVisible());
  QTRY_COMPARE(picture.isVisible(), pictureOpen);
  QTRY_COMPARE(QApplication::activeWindow(), &input);
  QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &input);
  QVERIFY(answer.PictureAction->isEnabled());
  QVERIFY(program_->takeBoxes().isEmpty());
}

GROUPED_TEST_MAIN(NavigationTest);
#include "navigation_test.moc"
