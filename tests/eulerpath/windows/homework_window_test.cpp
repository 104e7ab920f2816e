// «Проверить домашнее задание…» worked like a teacher with a pile of papers: the dialog from the
// grid's and the picture's context menus, a variant's code and answers typed, «Верно n из n», one
// answer wrong named, a mistyped code refused with the error box and nothing graded, the next
// paper checked in the same dialog, and the input window left as it was.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "eulerpath/core/worksheet.h"
#include "eulerpath/homework_dialog.h"
#include "eulerpath/picture/picture_window.h"
#include "tests/support/euler_oracle.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"
#include "tests/support/user_actions.h"

using namespace eulerpath;
using namespace eulerpath::testing;

class HomeworkWindowTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void bothMenusOfferTheDialog();
  void aPileOfPapersIsGradedOneAfterAnother();

 private:
  // The answers of the key to `variant`, a line a task, the walks as «1: 1 2 3 1».
  static QString KeyAnswers(const WorksheetVariant& variant);
};

void HomeworkWindowTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  program_->enterGraph(4, {{2, 1}, {3, 2}, {4, 3}, {1, 4}});
}

QString HomeworkWindowTest::KeyAnswers(const WorksheetVariant& variant) {
  QStringList lines;
  for (std::size_t k = 0; k < variant.tasks.size(); ++k) {
    QStringList walk;
    for (int v : variant.tasks[k].walk) walk << QString::number(v);
    lines << QStringLiteral("%1: %2").arg(k + 1).arg(walk.isEmpty() ? QStringLiteral("нет")
                                                                    : walk.join(QLatin1Char(' ')));
  }
  return lines.join(QLatin1Char('\n'));
}

void HomeworkWindowTest::bothMenusOfferTheDialog() {
  for (QWidget* window : {static_cast<QWidget*>(&input()), static_cast<QWidget*>(&picture())}) {
    QAction* homework = action(*window, "HomeworkAction");
    QVERIFY(homework);
    QCOMPARE(homework->text(), QStringLiteral("Проверить домашнее задание…"));
    QVERIFY(homework->isEnabled());
    // Beside «Лист заданий…», in the same group of the menu.
    const QList<QAction*> actions = window->actions();
    const qsizetype at = actions.indexOf(homework);
    QVERIFY(at > 0);
    QCOMPARE(actions[at - 1]->objectName(), QStringLiteral("WorksheetAction"));
    homework->trigger();
    QPointer<HomeworkDialog> dialog = window->findChild<HomeworkDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Проверить домашнее задание"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog->Code));
    user::Click(*dialog->CloseButton);
    QTRY_VERIFY(!dialog);
  }
}

void HomeworkWindowTest::aPileOfPapersIsGradedOneAfterAnother() {
  const QString matrix =
      QString::fromStdString(MatrixOf(GraphOfGrid(program_->forms.State().Matrix())));
  WorksheetChoices choices;
  choices.tasks = 5;
  choices.seed = 3030;
  const std::vector<WorksheetVariant> variants = MakeVariants(choices, 2, Graph{});
  action(input(), "HomeworkAction")->trigger();
  QPointer<HomeworkDialog> dialog = input().findChild<HomeworkDialog*>();
  QVERIFY(dialog);
  QVERIFY(QTest::qWaitForWindowExposed(dialog));

  // Paper 1: typed as a pupil types, the code in small letters without its dash.
  QTest::keyClicks(dialog->Code, QString::fromStdString(variants[0].code).toLower().remove('-'));
  dialog->Answers->setPlainText(KeyAnswers(variants[0]));
  user::Click(*dialog->CheckButton);
  QCOMPARE(program_->takeBoxes(), QStringList());
  QVERIFY2(dialog->Result->text().startsWith(QStringLiteral("Верно 5 из 5.\nЗадание 1. Верно")),
           qPrintable(dialog->Result->text()));
  QCOMPARE(dialog->Result->accessibleName(), dialog->Result->text());

  // Paper 2: the other variant, task 3 answered with another task's line.
  dialog->Code->setText(QString::fromStdString(variants[1].code));
  QStringList lines = KeyAnswers(variants[1]).split(QLatin1Char('\n'));
  const auto& third = variants[1].tasks[2];
  lines[2] = third.walk.empty() ? QStringLiteral("3: 1 2") : QStringLiteral("3: нет");
  dialog->Answers->setPlainText(lines.join(QLatin1Char('\n')));
  QTest::keyClick(dialog->Answers, Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(program_->takeBoxes(), QStringList());
  const QString result = dialog->Result->text();
  QVERIFY2(result.startsWith(QStringLiteral("Верно 4 из 5.")), qPrintable(result));
  QVERIFY2(result.contains(QStringLiteral("\nЗадание 3. Неверно")), qPrintable(result));
  QVERIFY2(!result.contains(QStringLiteral("Задание 1. Неверно")), qPrintable(result));

  // Paper 3: the code mistyped, two neighbours swapped; nothing graded, the code selected.
  QString swapped = QString::fromStdString(variants[1].code);
  int at = 0;
  while (swapped[at] == swapped[at + 1] || swapped[at + 1] == QLatin1Char('-')) ++at;
  std::swap(swapped[at], swapped[at + 1]);
  dialog->Code->setText(swapped);
  user::Click(*dialog->CheckButton);
  QCOMPARE(program_->takeBoxes(),
           QStringList{QStringLiteral("error: Код варианта набран с ошибкой: сверьте его знак за "
                                      "знаком с листом заданий.")});
  QVERIFY(dialog->Result->text().isEmpty());
  QCOMPARE(dialog->Code->selectedText(), swapped);

  // The input window's graph is as it was, and no answer came.
  QCOMPARE(QString::fromStdString(MatrixOf(GraphOfGrid(program_->forms.State().Matrix()))), matrix);
  QVERIFY(!answer().isVisible());
  dialog->close();
}

GROUPED_TEST_MAIN(HomeworkWindowTest);
#include "homework_window_test.moc"
