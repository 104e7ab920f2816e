// «Скрывать ответ до проверки» in the picture's context menu, worked like a student: while it is
// on, the picture keeps the verdict, its reason and the mark of the odd vertices back until
// "Проверка" ran for the matrix as it stands; any change of the matrix hides them again. The
// degrees stay.
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "eulerpath/picture/picture_window.h"
#include "platform/qt/string_grid_view.h"
#include "tests/support/program_test.h"
#include "tests/support/test_group.h"

using namespace eulerpath;
using namespace eulerpath::testing;

class AnswerHiddenTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void init();

  void holdsTheAnswerBackUntilTheCheck();

 private:
  // Whether vertices 1 (odd) and 2 (even) are filled alike: the colour of each just below its
  // number, inside its disc.
  bool alike();
  QString heard() {
    return QAccessible::queryAccessibleInterface(picture().Canvas)->text(QAccessible::Name);
  }
};

void AnswerHiddenTest::init() {
  ProgramTest::init();
  program_->openInputWindow();
  // The path 1-2-3: vertices 1 and 3 odd, 2 even; not checked yet.
  program_->enterGraph(3, {{2, 1}, {3, 2}});
  program_->forms.ShowPicture();
  QVERIFY(QTest::qWaitForWindowExposed(&picture()));
}

bool AnswerHiddenTest::alike() {
  const QImage image = picture().Canvas->grab().toImage();  // as on screen
  // Inside the disc, below its number: the fill, clear of the outline and of the edges under it.
  const QPointF below(0, picture().Canvas->VertexDisc(1).height() * 0.35);
  return image.pixel((picture().Canvas->VertexCentre(1) + below).toPoint()) ==
         image.pixel((picture().Canvas->VertexCentre(2) + below).toPoint());
}

void AnswerHiddenTest::holdsTheAnswerBackUntilTheCheck() {
  QAction* hide = picture().HideAnswerAction;
  QVERIFY(hide && hide->isCheckable());
  QCOMPARE(hide->text(), QStringLiteral("Скрывать ответ до проверки"));
  QVERIFY(!hide->isChecked());  // off at first: the verdict follows every click
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
  const QString reason = picture().ReasonText();
  QVERIFY(!alike());  // the odd vertex is marked

  hide->trigger();
  QVERIFY(hide->isChecked());
  const QString hidden = picture().VerdictText();
  QVERIFY(hidden != Shown(kTheorem2));
  QVERIFY(!hidden.isEmpty());
  QVERIFY(picture().ReasonText() != reason);
  QVERIFY(!picture().ReasonText().contains(QStringLiteral("нечётн")));
  QTRY_COMPARE(heard(), hidden);  // a screen reader is not told either
  QVERIFY(alike());               // the odd vertex looks like an even one

  user::Click(*input().Button2);
  QCOMPARE(program_->takeBoxes(), QStringList(Shown(kTheorem2)));
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
  QCOMPARE(picture().ReasonText(), reason);
  QTRY_COMPARE(heard(), Shown(kTheorem2));
  QVERIFY(!alike());
  // The solve keeps it: the matrix stays as checked.
  user::Click(*input().Button3);
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
  QVERIFY(!picture().WalkLine().isEmpty());

  // A click on a cell hides it again, and so does its undo.
  user::ClickCell(*input().StringGrid1, 3, 1);
  QCOMPARE(picture().VerdictText(), hidden);
  user::Click(*input().Button2);
  QCOMPARE(picture().VerdictText(), Shown(kTheorem1));
  input().findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();
  QCOMPARE(picture().VerdictText(), hidden);
  QVERIFY(alike());

  // Turned off, the verdict shows at once, checked or not.
  hide->trigger();
  QCOMPARE(picture().VerdictText(), Shown(kTheorem2));
  QVERIFY(!alike());
  QCOMPARE(program_->takeBoxes(), QStringList(Shown(kTheorem1)));
}

GROUPED_TEST_MAIN(AnswerHiddenTest);
#include "answer_hidden_test.moc"
