// Moving between the windows: every row of the lifecycle table, the mended close of the exit
// confirmation, the end of the program, and the help window and about box of the main menu.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "eulerpath/help.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_under_test.h"

using namespace eulerpath;
using namespace eulerpath::testing;
using testing_support::MatrixText;

class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareTestApplication(); }
  void init() { program_ = std::make_unique<ProgramUnderTest>(); }
  void cleanup() { program_.reset(); }

  void comingBackToTheInputWindowResetsTheMatrixKeepingTheCount();
  void leavingAWindowKeepsTheAnswer_data();
  void leavingAWindowKeepsTheAnswer();
  void notLeavingAtTheConfirmationBringsTheMainWindowBack_data();
  void notLeavingAtTheConfirmationBringsTheMainWindowBack();
  void theProgramEndsOnlyWithTheMainWindow_data();
  void theProgramEndsOnlyWithTheMainWindow();
  void helpExplainsTheStepsAndTheConditions();
  void aboutBoxNamesTheProgramAndItsVersion();

 private:
  QList<QWidget*> onScreen() const;
  void openInputWindow();
  // Opens the input window and solves the triangle, so that the answer window is on screen.
  void solveTriangle();

  std::unique_ptr<ProgramUnderTest> program_;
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
  QStringList names;
  for (const QWidget* w : onScreen()) names << w->objectName();
  QCOMPARE(names, after);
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

void NavigationTest::helpExplainsTheStepsAndTheConditions() {
  TForm1& main = program_->form1;
  user::ChooseMenu(main, main.N6);
  auto* help = main.findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(help->windowTitle(), QStringLiteral("Помощь"));
  QVERIFY(main.isVisible());
  // Opened in the middle of the screen, not wherever a window system without opinions puts it.
  const QPoint centre = help->screen()->geometry().center();
  QVERIFY((help->geometry().center() - centre).manhattanLength() <= 2);
  const QString text = help->Text->toPlainText();
  for (const char* part : {"Шаг 1", "Шаг 2", "Шаг 3", "Шаг 4", "«Проверка»", "«Решить задачу»",
                           "Теорема 1", "Теорема 2", "степени 0", "связным"}) {
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }

  // The help stays on screen while the user works in the input window.
  openInputWindow();
  QVERIFY(help->isVisible());
}

void NavigationTest::aboutBoxNamesTheProgramAndItsVersion() {
  TForm1& main = program_->form1;
  QString title;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    title = box->windowTitle();
    text = box->text() + "\n" + box->informativeText();
    box->button(QMessageBox::Ok)->click();
  });
  user::ChooseMenu(main, main.N7);
  QCOMPARE(title, QStringLiteral("О программе"));
  QVERIFY(text.contains(QStringLiteral("Программа нахождения эйлерова пути в графе")));
  QVERIFY(text.contains(QStringLiteral("Версия 1.0.0")));
  QVERIFY(text.contains(QStringLiteral("эйлеров цикл или путь")));
  QCOMPARE(onScreen(), QList<QWidget*>{&main});
  QVERIFY(program_->takeBoxes().isEmpty());
}

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
